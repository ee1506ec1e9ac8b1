# The options every fuzzing run shares (sourced by scripts/fuzz.sh and scripts/fuzz-campaign.sh).
# Input size bounds.  The reader and the settings loader are linear, so they get room for long
# lines; the whole run and the search comparison are also bounded by their number of segments
# (in the targets), because the straightforward figure search grows with the fourth power of them.
declare -A max_len=([exchange_reader]=65536 [settings]=16384 [calculation]=4096 [figure_search]=4096 [faces]=48)
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:symbolize=1
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

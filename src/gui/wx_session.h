#pragma once

namespace qx {

// The window toolkit, started only when a window or a dialog is to be shown, so that a
// calculation run never needs a display.
class CWxSession {
 public:
  CWxSession(int& argc, char** argv);
  ~CWxSession();
  CWxSession(const CWxSession&) = delete;
  CWxSession& operator=(const CWxSession&) = delete;

  // True when the toolkit runs; the first call starts it.  False when there is no display or
  // the toolkit cannot start; later calls then do not try again.
  bool Start();

 private:
  enum class State { kNotStarted, kRunning, kUnavailable };
  bool TryStart();

  int& argc_;
  char** argv_;
  State state_ = State::kNotStarted;
};

}  // namespace qx

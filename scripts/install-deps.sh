#!/usr/bin/env bash
# Installs the Debian packages that are not installed yet, from the lists of
# scripts/debian-packages/: qx (building and running qx), tests, bench, windows, and
# arrangement, which only the bench build needs (install-deps.sh qx bench arrangement).
# Usage: install-deps.sh [list...]   (qx, tests, bench and windows by default)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
lists=("$@")
[ ${#lists[@]} -gt 0 ] || lists=(qx tests bench windows)
missing=()
for list in "${lists[@]}"; do
  file=$here/debian-packages/$list.txt
  [ -f "$file" ] || { echo "install-deps: no package list $file" >&2; exit 1; }
  while read -r package _; do
    case "$package" in ''|'#'*) continue ;; esac
    case " ${missing[*]} " in *" $package "*) continue ;; esac
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' \
      || missing+=("$package")
  done < "$file"
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

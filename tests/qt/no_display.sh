#!/usr/bin/env bash
# Without a display the game says in one line how to play, instead of a Qt platform error.
set -u
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT
out=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$1" --data-dir "$data" 2>&1)
code=$?
[[ $code -eq 2 ]] || { echo "exit code $code, expected 2"; echo "$out"; exit 1; }
[[ $(wc -l <<<"$out") -eq 1 ]] || { echo "expected one line: $out"; exit 1; }
grep -q "xvfb-run" <<<"$out" || { echo "no hint: $out"; exit 1; }

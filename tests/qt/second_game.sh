#!/usr/bin/env bash
# While a game holds its data folder, a second game or save command on it says so in one line and exits non-zero.
set -u
game="$1"
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
expected="brackwyn: another Brackwyn game is already running on the data folder $dir"
for command in "--screenshot $dir/shot.png" "--export-save $dir/save.json"; do
  # flock(1) holds the same lock a running game holds.
  out=$(QT_QPA_PLATFORM=offscreen flock "$dir/.lock" "$game" --data-dir "$dir" $command 2>&1)
  code=$?
  [[ $code -ne 0 ]] || { echo "$command: started beside a running game"; exit 1; }
  # Only the game's own lines count (Qt may note its runtime folder).
  [[ "$(grep '^brackwyn' <<<"$out")" == "$expected" ]] || { echo "$command: expected one line, got: $out"; exit 1; }
done
QT_QPA_PLATFORM=offscreen "$game" --data-dir "$dir" --export-save "$dir/save.json" >/dev/null ||
  { echo "the folder stayed locked after the holder ended"; exit 1; }

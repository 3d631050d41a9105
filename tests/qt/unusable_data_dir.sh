#!/usr/bin/env bash
# A data folder that cannot be created must give a clear message and a non-zero exit, not a crash.
set -u
out=$(QT_QPA_PLATFORM=offscreen "$1" --data-dir /proc/brackwyn-cannot-exist 2>&1)
code=$?
[[ $code -eq 1 ]] || { echo "exit code $code, expected 1"; echo "$out"; exit 1; }
grep -q "data folder is not usable" <<<"$out" || { echo "no clear message: $out"; exit 1; }

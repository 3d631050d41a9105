#!/usr/bin/env bash
set -eu
out=$(QT_QPA_PLATFORM=offscreen "$1" --help)
for option in --data-dir --services-dir --screenshot --screen --version --first-frame --visit-screens --export-save --import-save; do
  grep -q -- "$option" <<<"$out" || { echo "--help does not list $option"; exit 1; }
done

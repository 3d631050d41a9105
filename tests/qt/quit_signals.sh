#!/usr/bin/env bash
# SIGTERM, SIGINT and SIGHUP end the game as its own quit does: a clean exit
# with "LastTime" stored. Usage: quit_signals.sh BRACKWYN KEY_SALT
set -u
game=$1
salt=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software
last_time_key=$(printf '%s' "LastTime$salt" | sha256sum | cut -d' ' -f1)
# The game says the analytics are ready once it has started; a slow machine gets this long.
start_timeout_steps=150

for signal in TERM INT HUP; do
  data="$work/$signal"
  "$game" --data-dir "$data" --services-dir "$work/services-$signal" >"$work/$signal.log" 2>&1 &
  pid=$!
  for ((step = 0; step < start_timeout_steps; ++step)); do
    grep -q "Analytics loaded" "$work/$signal.log" && break
    sleep 0.2
  done
  kill -s "$signal" "$pid"
  wait "$pid"
  code=$?
  [[ $code -eq 0 ]] || { echo "SIG$signal: exit code $code, expected a clean quit"; cat "$work/$signal.log"; exit 1; }
  stored=$(sqlite3 "$data/prefs.sqlite3" "SELECT count(*) FROM prefs WHERE key = '$last_time_key'")
  [[ $stored -eq 1 ]] || { echo "SIG$signal: LastTime was not stored"; exit 1; }
done
echo "every quit signal quits cleanly"

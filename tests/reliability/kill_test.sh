#!/usr/bin/env bash
# Starts the real game offscreen with its scripted player on a fresh data
# folder, kills it with SIGKILL at random moments and starts it again each
# time; after every kill the checker reads the store and both inventory files
# back. Usage: kill_test.sh BRACKWYN CHECKER [KILLS]. KILL_TEST_SEED repeats a run.
set -euo pipefail
game=$1
checker=$2
kills=${3:-20}
seed=${KILL_TEST_SEED:-$(( $(date +%s) % 32768 ))}
RANDOM=$seed
echo "kill test seed $seed"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software

# Milliseconds the game runs before a kill: past its start, into the play.
shortest_run_ms=2000
run_spread_ms=3000

for ((kill_number = 1; kill_number <= kills; kill_number++)); do
  "$game" --data-dir "$work/data" --services-dir "$work/services" --accept-terms \
    --autoplay $((seed * 100 + kill_number)) >"$work/game.log" 2>&1 &
  pid=$!
  run_ms=$((shortest_run_ms + RANDOM % run_spread_ms))
  sleep "$(printf '%d.%03d' $((run_ms / 1000)) $((run_ms % 1000)))"
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "the game stopped by itself before kill $kill_number:"
    cat "$work/game.log"
    exit 1
  fi
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null || true
  if ! "$checker" "$work/data" "$work/state"; then
    echo "kill $kill_number of $kills, after ${run_ms} ms, left data that does not read back"
    exit 1
  fi
done
echo "$kills kills survived"

#!/usr/bin/env bash
# A start on a full disk keeps the save: on a small tmpfs (in a mount namespace of
# its own, so nothing leaks out) a played save is exported, the disk filled, the
# game started, the disk freed, and the save exported again: the same values and
# lists, and nothing set aside. Skipped (77) where mounting is not allowed.
set -u
game="$1"
if [[ "${FULL_DISK_INSIDE:-}" != 1 ]]; then
  FULL_DISK_INSIDE=1 unshare -m "$0" "$@" 2>/dev/null
  code=$?
  # unshare itself failing (no privilege) counts as a skip.
  [[ $code -eq 1 ]] && ! unshare -m true 2>/dev/null && exit 77
  exit $code
fi
disk=$(mktemp -d)
trap 'umount "$disk" 2>/dev/null; rm -rf "$disk"' EXIT
mount -t tmpfs -o size=4m tmpfs "$disk" || exit 77
export QT_QPA_PLATFORM=offscreen
fail() { echo "$*"; exit 1; }
contents() { python3 -c 'import json,sys; b=json.load(open(sys.argv[1]))["body"]; print(json.dumps([b["values"],b["backpack"],b["equipped"]], sort_keys=True))' "$1"; }

"$game" --data-dir "$disk/data" --services-dir "$disk/services" --accept-terms --screenshot "$disk/first.png" \
  >/dev/null 2>&1 || fail "the first start failed"
"$game" --data-dir "$disk/data" --export-save "$disk/before.json" >/dev/null 2>&1 || fail "export failed"
dd if=/dev/zero of="$disk/filler" bs=4k >/dev/null 2>&1
"$game" --data-dir "$disk/data" --services-dir "$disk/services" --screenshot "$disk/full.png" >/dev/null 2>&1
rm -f "$disk/filler"
ls "$disk/data" | grep -q damaged && fail "a healthy file was set aside: $(ls "$disk/data")"
"$game" --data-dir "$disk/data" --export-save "$disk/after.json" >/dev/null 2>&1 || fail "export failed"
before=$(contents "$disk/before.json")
after=$(contents "$disk/after.json")

python3 - "$before" "$after" <<'PY' || fail "the save changed across a start on a full disk"
import json, sys
before, after = (json.loads(a) for a in sys.argv[1:])
# A start writes its own time stamps, energy and daily check; the rest must be the same.
moving = {"LastTime", "LastDay", "Energy"}
strip = lambda values: {k: v for k, v in values.items() if k not in moving}
if strip(before[0]) != strip(after[0]) or before[1:] != after[1:]:
    print({k: (before[0].get(k), after[0].get(k)) for k in set(before[0]) | set(after[0]) if before[0].get(k) != after[0].get(k)})
    sys.exit(1)
PY

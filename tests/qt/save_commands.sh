#!/usr/bin/env bash
# Export and import from the command line, with no display: a save carried to
# a fresh data dir reads back the same, and a damaged file is refused with a
# message, a failing exit status and the save left as it was.
set -eu
game="$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM

fail() { echo "$*"; exit 1; }
# The values and lists of an exported file, without what differs between two exports.
contents() { python3 -c 'import json,sys; b=json.load(open(sys.argv[1]))["body"]; print(json.dumps([b["values"],b["backpack"],b["equipped"]], sort_keys=True))' "$1"; }

"$game" --data-dir "$work/first" --export-save "$work/first.json" >/dev/null || fail "export failed"
python3 - "$work/first.json" "$work/played.json" <<'PY'
import hashlib, json, sys
root = json.load(open(sys.argv[1]))
values = root["body"]["values"]
values.update({"Level": 57, "Gold": 424242, "Experience": 9001, "StatsFights": 310, "GlobalAutoHeal": 70, "Language": "German"})
root["body"]["backpack"] = [{"id": "sword_01", "name": "Short sword", "type": 0, "sprite": "sword_01", "attack": 9,
                             "deff": 0, "level": 12, "price": 5000000000, "min_lvl": 1}]
body = json.dumps(root["body"], separators=(",", ":"), ensure_ascii=False)
root["checksum"] = hashlib.sha256(body.encode()).hexdigest()
json.dump(root, open(sys.argv[2], "w"), ensure_ascii=False)
PY

"$game" --data-dir "$work/second" --import-save "$work/played.json" >/dev/null || fail "import failed"
"$game" --data-dir "$work/second" --export-save "$work/second.json" >/dev/null || fail "export after import failed"
[ "$(contents "$work/played.json")" = "$(contents "$work/second.json")" ] || fail "the imported save reads back differently"

head -c 300 "$work/played.json" >"$work/cut.json"
if "$game" --data-dir "$work/second" --import-save "$work/cut.json" 2>"$work/err.txt" >/dev/null; then
  fail "a truncated save was imported"
fi
grep -q "Spielstand" "$work/err.txt" || fail "no clear message for a truncated save: $(cat "$work/err.txt")"
"$game" --data-dir "$work/second" --export-save "$work/third.json" >/dev/null
[ "$(contents "$work/second.json")" = "$(contents "$work/third.json")" ] || fail "a refused import changed the save"
if "$game" --data-dir "$work/second" --import-save "$work/missing.json" 2>/dev/null; then
  fail "a missing file was imported"
fi
if "$game" --data-dir "$work/second" --export-save "" 2>/dev/null; then
  fail "an export to no file at all succeeded"
fi

# A change a stopped game left half done that cannot be finished stops both commands before they touch the save.
# Unit 0 is the one a fresh store has committed; its file cannot be written over the folder in its place.
mkdir -p "$work/stuck/blocked"
printf '%s' '{"unit":0,"files":[{"name":"blocked","before":null,"after":"x"}]}' >"$work/stuck/Save.journal"
if "$game" --data-dir "$work/stuck" --import-save "$work/played.json" 2>"$work/err.txt" >/dev/null; then
  fail "an import ran over a change left half done"
fi
grep -q "half done" "$work/err.txt" || fail "no clear message for a change left half done: $(cat "$work/err.txt")"
if "$game" --data-dir "$work/stuck" --export-save "$work/stuck.json" 2>/dev/null; then
  fail "an export ran over a change left half done"
fi

#!/usr/bin/env bash
# Installs the build into a scratch root and starts the installed binary there:
# it must report its version and draw the start screen from the installed content.
set -eu
build=$1
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
DESTDIR="$root" cmake --install "$build" --prefix /usr >/dev/null
game="$root/usr/bin/brackwyn"
for file in share/applications/net.brackwyn.rpg.desktop share/metainfo/net.brackwyn.rpg.metainfo.xml \
            share/icons/hicolor/scalable/apps/net.brackwyn.rpg.svg share/icons/hicolor/256x256/apps/net.brackwyn.rpg.png \
            share/brackwyn/content/config.json; do
  [[ -f "$root/usr/$file" ]] || { echo "not installed: $file"; exit 1; }
done
[[ -n "$(find "$root/usr/lib" -name 'libbrackwyn_music.so')" ]] || { echo "not installed: the music module"; exit 1; }
QT_QPA_PLATFORM=offscreen "$game" --version | grep -qx "brackwyn $2" || { echo "--version does not say $2"; exit 1; }
# The installed binary looks for its content beside its own folder (share/brackwyn/content).
QT_QPA_PLATFORM=offscreen QT_QUICK_BACKEND=software "$game" --data-dir "$root/data" --accept-terms \
  --screenshot "$root/start.png" 2>"$root/stderr"
[[ -s "$root/start.png" ]] || { echo "no screenshot from the installed binary"; exit 1; }
if grep -q "music is off, its module did not load" "$root/stderr"; then cat "$root/stderr"; exit 1; fi

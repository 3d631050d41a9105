#!/usr/bin/env bash
# Installs the .deb into a fresh Debian 12 root and starts the game the way the
# desktop menu does (the Exec line of its entry) in a real X window, then saves
# a screenshot. Needs root, debootstrap and network access to its default package
# sources (the chroot then uses apt's own configured sources); not part of make test.
# Usage: check_fresh_install.sh PACKAGE.deb ROOT_DIR SCREENSHOT.png
set -euo pipefail
package=$(realpath "$1")
root=$2
screenshot=$3
settle_seconds=8

[[ -d "$root/usr" ]] || debootstrap --variant=minbase bookworm "$root"
mountpoint -q "$root/proc" || mount -t proc proc "$root/proc"
trap 'umount "$root/proc"' EXIT
cp /etc/resolv.conf "$root/etc/resolv.conf"
cp "$package" "$root/tmp/brackwyn.deb"
chroot "$root" /bin/bash -c "apt-get update -q && DEBIAN_FRONTEND=noninteractive \
  apt-get install -y -q /tmp/brackwyn.deb xvfb xauth x11-apps netpbm" >/dev/null

cat > "$root/tmp/start_from_menu.sh" <<SCRIPT
#!/bin/bash
set -u
exec_line=\$(sed -n 's/^Exec=//p' /usr/share/applications/net.brackwyn.rpg.desktop | sed 's/ %[fFuU]//g')
export HOME=/tmp/player
mkdir -p "\$HOME"
\$exec_line 2>/tmp/game.err &
pid=\$!
sleep $settle_seconds
kill -0 \$pid || { echo "the game exited early:"; cat /tmp/game.err; exit 1; }
xwd -root -silent | xwdtopnm 2>/dev/null | pnmtopng >/tmp/from_menu.png
kill \$pid
if grep -q "its module did not load" /tmp/game.err; then cat /tmp/game.err; exit 1; fi
echo "started from the menu entry and drew its window"
SCRIPT
chmod +x "$root/tmp/start_from_menu.sh"
chroot "$root" xvfb-run -a -s "-screen 0 720x1280x24" /tmp/start_from_menu.sh
cp "$root/tmp/from_menu.png" "$screenshot"

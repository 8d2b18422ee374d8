#!/usr/bin/env bash
# The favourite-folder manager on a virtual 1920x1200 screen: three
# favourite folders, File > Open, Options > Manage Favorite Folders, the
# second folder chosen; the window's screenshot goes to docs/favorite_folders.png.
# Usage: scripts/favorites_shot.sh [program]   (default build/voltrane)
# Needs xvfb-run, xdotool and imagemagick. Uses a throw-away home folder;
# the program's "Favorite Folders.vfl" is put back as it was.
set -euo pipefail
cd "$(dirname "$0")/.."
program=${1:-build/voltrane}

if [ "${2:-}" != "--on-screen" ]; then
  exec xvfb-run -a -s "-screen 0 1920x1200x24" "$0" "$program" --on-screen
fi

home=$(mktemp -d)
mkdir -p "$home/run" "$home/Documents"
chmod 700 "$home/run"
list="$(dirname "$program")/Favorite Folders.vfl"
saved=""
if [ -e "$list" ]; then saved="$home/saved.vfl"; cp "$list" "$saved"; fi
# Favourites are kept as typed and never tested, so they can be examples.
printf '%s\r\n' "/home/anna/Documents/Voltrane/Drawings/" "/home/anna/Projects/Plant 4/" \
  "/media/anna/USB/Drawings/" > "$list"
HOME="$home" XDG_RUNTIME_DIR="$home/run" "$program" &
app=$!
cleanup() {
  kill "$app" 2>/dev/null || true
  if [ -n "$saved" ]; then cp "$saved" "$list"; else rm -f "$list"; fi
  rm -rf "$home"
}
trap cleanup EXIT

wait_for() {
  for _ in $(seq 200); do
    xdotool search --name "$1" >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "timed out waiting for window: $1" >&2
  exit 1
}
focus() { xdotool search --name "$1" | head -1 | xargs xdotool windowfocus --sync; }

wait_for "Voltrane - Current Library"
sleep 1
focus "Voltrane - Current Library"
xdotool key ctrl+o
wait_for "File Path = "
sleep 0.5
focus "File Path = "
xdotool key alt+o
sleep 0.4
xdotool key m
wait_for "Managing Favorite Folders"
sleep 0.5
w=$(xdotool search --name "Managing Favorite Folders" | head -1)
eval "$(xdotool getwindowgeometry --shell "$w")"
# The second entry of the list (2220 twips in, 960 + 120 + 120 down, plus one row).
xdotool mousemove $((X + 2220 / 15 + 120 / 15 + 40)) $((Y + (960 + 120) / 15 + 24)) click 1
sleep 0.5
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" docs/favorite_folders.png

#!/usr/bin/env bash
# A user's round trip through the file dialog, by mouse and keyboard, on a
# virtual 1920x1200 screen: draw three contacts and a line, File > Save As
# into "Drawings", File > New, File > Open with its preview, and the drawing
# is back. Screenshots go to docs/. Uses a throw-away home folder.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != "--on-screen" ]; then
  scripts/setup.sh xdotool imagemagick bc
  cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  cmake --build build
  exec xvfb-run -a -s "-screen 0 1920x1200x24" "$0" --on-screen
fi

home=$(mktemp -d)
mkdir -p "$home/run" "$home/Documents"
chmod 700 "$home/run"
HOME="$home" XDG_RUNTIME_DIR="$home/run" build/voltrane &
app=$!
trap 'kill "$app" 2>/dev/null || true; rm -rf "$home"' EXIT

# Waits until a window whose name matches $1 exists (or is gone with "gone").
wait_for() {
  for _ in $(seq 100); do
    if [ "${2:-}" = gone ]; then
      xdotool search --name "$1" >/dev/null 2>&1 || return 0
    else
      xdotool search --name "$1" >/dev/null 2>&1 && return 0
    fi
    sleep 0.1
  done
  echo "timed out waiting for window: $1 ${2:-}" >&2
  exit 1
}
# Without a window manager the keyboard goes where it is sent: to the window
# whose name matches $1.
focus() {
  xdotool search --name "$1" | head -1 | xargs xdotool windowfocus --sync
}
# The dialog's geometry as X Y W H.
dialog_geometry() {
  local w
  w=$(xdotool search --name "$1" | head -1)
  eval "$(xdotool getwindowgeometry --shell "$w")"
  echo "$X $Y $WIDTH $HEIGHT"
}
shot() {
  read -r x y w h < <(dialog_geometry "$1")
  import -window root -crop "${w}x${h}+${x}+${y}" "$2"
}
# Chooses a file by clicking into the file list and typing its first letters.
choose_file() {
  read -r x y _ _ < <(dialog_geometry "File Path = ")
  xdotool mousemove $((x + 330)) $((y + 118)) click 1
  sleep 0.3
  xdotool type --delay 60 "$1"
  sleep 0.8
}

source scripts/screen_helpers.sh

wait_for "Voltrane - Current Library"
sleep 1

# Draw: three normally open contacts and a line below them.
button 23
clickat 1 1; clickat 2 1; clickat 3 1
button 3
clickat 1 2; at 2 2; at 3.5 2
clickat 3.5 2; xdotool click --repeat 2 --delay 80 1; sleep 0.4
xdotool mousemove 26 31 click 1; sleep 0.3   # RESET

# File > Save As: type a name and press Enter; it is saved into "Drawings".
focus "Voltrane - Current Library"
xdotool key alt+f
sleep 0.3
xdotool key a
wait_for "File Path = "
sleep 0.5
focus "File Path = "
xdotool type --delay 60 "My Circuit"
shot "File Path = " docs/file_dialog_save_as.png
xdotool key Return
wait_for "File Path = " gone
test -f "$home/Documents/Voltrane/Drawings/My Circuit.vtd"

# File > New empties the canvas; File > Open with the preview brings the
# drawing back.
focus "Voltrane - Current Library"
xdotool key ctrl+n
wait_for "File Name: Untitled"
xdotool key ctrl+o
wait_for "File Path = "
choose_file "My"
shot "Open\.\.\. " docs/file_dialog_preview.png
xdotool key Return
wait_for "File Name: .*My Circuit.vtd"
sleep 0.5
import -window root -crop 720x480+0+0 +repage docs/file_dialog_round_trip.png
echo "Round trip done: My Circuit.vtd opened again."

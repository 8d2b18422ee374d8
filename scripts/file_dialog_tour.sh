#!/usr/bin/env bash
# A user's round trip through the file dialog, by mouse and keyboard, on a
# virtual 1920x1200 screen: File > Open with its preview, Save As under a new
# name into "Drawings", File > New, File > Open again, and the drawing is
# back. Screenshots of the dialog go to docs/. Uses a throw-away home folder.
set -euo pipefail
cd "$(dirname "$0")/.."

if [ "${1:-}" != "--on-screen" ]; then
  scripts/setup.sh xdotool imagemagick x11-utils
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

wait_for "Voltrane - Current Library"
sleep 1

# File > Open, choose the forward starter: the dialog previews it.
focus "Voltrane - Current Library"
xdotool key ctrl+o
wait_for "File Path = "
choose_file "Motor F"
shot "Open\.\.\. " docs/file_dialog_preview.png
xdotool key Return
wait_for "Open\.\.\. " gone

# File > Save As: the name box proposes the drawing's name; type a new one.
focus "Voltrane - Current Library"
xdotool key alt+f
sleep 0.3
xdotool key a
wait_for "File Path = "
sleep 0.5
focus "File Path = "
xdotool type --delay 60 "My Starter"
shot "File Path = " docs/file_dialog_save_as.png
xdotool key Return
wait_for "File Path = " gone
test -f "$home/Documents/Voltrane/Drawings/My Starter.vtd"

# File > New empties the canvas; File > Open brings the drawing back.
focus "Voltrane - Current Library"
xdotool key ctrl+n
wait_for "File Name: Untitled"
xdotool key ctrl+o
wait_for "File Path = "
choose_file "My"
shot "Open\.\.\. " docs/file_dialog_reopen.png
xdotool key Return
wait_for "File Name: .*My Starter.vtd"
sleep 0.5
import -window root -crop 1920x1000+0+0 -resize 60% docs/file_dialog_round_trip.png
echo "Round trip done: My Starter.vtd opened again."

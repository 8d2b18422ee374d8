#!/usr/bin/env bash
# A user's session on the canvas, by mouse and keyboard, on a 1920x1200 Xvfb
# screen: pick the normally open contact, place three, draw a line, type a
# text label, select two contacts with a band, delete them and undo. Takes a
# screenshot with the band dragged, one after the delete and one at the end.
#   xvfb-run -a -s "-screen 0 1920x1200x24" scripts/canvas_session.sh [program] [out-folder]
# Needs xdotool and imagemagick.
set -euo pipefail
program=${1:-build/voltrane}
out=${2:-docs}
source "$(dirname "$0")/screen_helpers.sh"
start_program "$program" 3

# The part of the screen with the tool bar, the palette's top and the drawing.
shot() { import -window root -crop 720x480+0+0 +repage "$1"; }

button 23                         # Normally Open Contact
clickat 1 1; clickat 2 1; clickat 3 1
button 3                          # Line
clickat 1 2.5; at 2 2.5; at 3 2.5
clickat 3 2.5; xdotool click --repeat 2 --delay 80 1; sleep 0.4   # a double click ends the line
button 0                          # Text
at 2 3.5; at 2.05 3.5
xdotool type --delay 60 "MOTOR START"; xdotool key Return; sleep 0.4
xdotool mousemove 26 31 click 1; sleep 0.3   # RESET
at 0.5 0.5; xdotool mousedown 1; at 1.5 1.2; at 2.6 1.6; sleep 0.3
shot "$out/canvas-band.png"
xdotool mouseup 1; sleep 0.3
xdotool key shift+Delete; sleep 0.5
shot "$out/canvas-deleted.png"
xdotool key ctrl+z; sleep 0.5
at 5 5
shot "$out/canvas-session.png"

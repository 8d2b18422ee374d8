#!/usr/bin/env bash
# Colours and the page layout dialog, by mouse and keyboard, on a 1920x1200
# Xvfb screen: lines and contacts drawn in four colours from the tool bar's
# palette, a screenshot with the palette open; then Layout > More Choices,
# 297 mm x 420 mm in landscape chosen, a screenshot of the dialog.
#   xvfb-run -a -s "-screen 0 1920x1200x24" scripts/colour_layout_tour.sh [program] [out-folder]
# Needs xdotool, bc and imagemagick.
set -euo pipefail
program=${1:-build/voltrane}
out=${2:-docs}
source "$(dirname "$0")/screen_helpers.sh"
start_program "$program" 8

# The colour button, and swatch i of the palette that opens under it.
palette() { xdotool mousemove 65 32 click 1; sleep 0.3; }
swatch() { xdotool mousemove $((65 + 20 * ($1 % 9))) $((57 + 20 * ($1 / 9))) click 1; sleep 0.3; }
line() { clickat "$1" "$2"; at "$3" "$4"; clickat "$3" "$4"; xdotool click --repeat 2 --delay 80 1; sleep 0.4; }

palette; swatch 5                       # blue
button 3                                # Line
line 1 1 1 5; line 6 1 6 5
palette; swatch 0                       # red
button 23                               # Normally Open Contact
clickat 2 1; clickat 4 1
palette; swatch 21                      # green
button 23
clickat 2 2.5; clickat 4 2.5
palette; swatch 1                       # orange
button 3
line 1 4 6 4
xdotool mousemove 26 31 click 1; sleep 0.3   # RESET
palette
import -window root -crop 720x560+0+0 +repage "$out/drawing-in-colour.png"
swatch 26                               # black again; the palette closes

xdotool key alt+l; sleep 0.3; xdotool key c; sleep 1
win=$(xdotool search --name "Document Layout" | head -1)
eval "$(xdotool getwindowgeometry --shell "$win")"
sx() { echo $((X + $1 / 15)); }
sy() { echo $((Y + $1 / 15)); }
# "297mm x 420mm" and "Landscape", in twips within the dialog.
xdotool mousemove "$(sx 500)" "$(sy $((1380 + 3600 + 200)))" click 1; sleep 0.3
xdotool mousemove "$(sx 500)" "$(sy $((180 + 600 + 200)))" click 1; sleep 0.5
import -window root -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" +repage "$out/page-layout-dialog.png"

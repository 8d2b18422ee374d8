#!/usr/bin/env bash
# Copy, paste and nudge by mouse and keyboard on a 1920x1200 Xvfb screen:
# place two contacts and a line, select them with a band, Edit > Copy
# (Ctrl+C), give the first point and two paste points, end with Esc, then
# select the last copy with a band and nudge it right and down with
# Shift+arrows. Takes the screenshot docs/canvas-copy-paste.png.
#   xvfb-run -a -s "-screen 0 1920x1200x24" scripts/copy_paste_session.sh [program] [out-folder]
# Needs xdotool, bc and imagemagick.
set -euo pipefail
program=${1:-build/voltrane}
out=${2:-docs}
source "$(dirname "$0")/screen_helpers.sh"
start_program "$program" 3

shot() { import -window root -crop 720x600+0+0 +repage "$1"; }
band() { at "$1" "$2"; xdotool mousedown 1; at "$3" "$4"; at "$5" "$6"; xdotool mouseup 1; sleep 0.3; }

button 23                         # Normally Open Contact
clickat 1 1; clickat 2 1
button 3                          # Line
clickat 1 1.5; clickat 2 1.5
xdotool key Escape; sleep 0.3
band 0.5 0.5 1.5 1.2 2.6 1.7      # the two contacts, their labels and the line
xdotool key ctrl+c; sleep 0.6
xdotool key Return; sleep 0.4     # the copy instructions, shown once
clickat 1 1                       # the first point
clickat 1 2.5                     # two copies
clickat 3.5 1
xdotool key Escape; sleep 0.4
band 3.1 0.5 4 1.2 5.1 1.7        # the second copy
xdotool key shift+Right shift+Right shift+Down; sleep 0.5
at 6 4
shot "$out/canvas-copy-paste.png"

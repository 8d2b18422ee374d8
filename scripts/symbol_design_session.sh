#!/usr/bin/env bash
# Making a user symbol by mouse and keyboard on a 1920x1200 Xvfb screen:
# places a contact on the drawing, presses "Design Symbol", draws two lines
# and a circle in the design area, presses "Save Symbol", clicks the
# insertion point, types the name "Pilot Light" into the Symbol Manager and saves,
# presses "Exit Design" (the contact comes back) and places the new user
# button's symbol twice, then opens the new button's Manage menu with a right
# click. Takes the screenshots docs/symbol-design.png,
# docs/symbol-manager.png, docs/symbol-placed.png and docs/symbol-manage-menu.png.
#   xvfb-run -a -s "-screen 0 1920x1200x24" scripts/symbol_design_session.sh [program] [out-folder]
# Needs xdotool, bc and imagemagick.
set -euo pipefail
program=${1:-build/voltrane}
out=${2:-docs}
source "$(dirname "$0")/screen_helpers.sh"
start_program "$program" 4

# The bottom bar's "Design Symbol" (later "Exit Design") and "Save Symbol".
design_symbol() { xdotool mousemove 794 1187 click 1; sleep 0.8; }
save_symbol() { xdotool mousemove 898 1187 click 1; sleep 0.6; }
# The design area shows about a fifth of the page's width at 408 pixels to
# the inch, from the same top-left corner; its 1 inch guide box spans
# x 0.5 to 1.5 and y 0.25 to 1.25.
dat() {
  xdotool mousemove $((X0 + $(printf '%.0f' "$(echo "$1 * 408" | bc)"))) \
                    $((Y0 + $(printf '%.0f' "$(echo "$2 * 408" | bc)")))
  sleep 0.15
}
dclick() { dat "$1" "$2"; xdotool click 1; sleep 0.3; }

button 23                         # the drawing: a normally open contact
clickat 1 1
design_symbol                     # the drawing is put aside
button 3                          # Line
dclick 0.5 0.75; dclick 0.875 0.75
xdotool key Escape; sleep 0.3     # Esc ends the line and its tool
button 3
dclick 1.125 0.75; dclick 1.5 0.75
xdotool key Escape; sleep 0.3
button 9                          # Large Circle: the click is its leftmost point
dclick 0.875 0.75
xdotool key Escape; sleep 0.3
dat 1.6 1.1
import -window root -crop 960x720+0+0 +repage "$out/symbol-design.png"

save_symbol
xdotool key Return; sleep 0.4     # "Please click on the insertion point."
dclick 0.5 0.75                   # the left end of the first line
# Without a window manager the new dialog gets no keyboard focus by itself:
# a click into its name box gives it.
manager=$(xdotool search --name "^Symbol Manager$" | head -1)
xdotool mousemove --window "$manager" 110 98 click 1; sleep 0.3
xdotool type --delay 60 "Pilot Light"; sleep 0.4
import -window root -crop 1180x720+0+0 +repage "$out/symbol-manager.png"
xdotool key Return; sleep 0.6     # Enter in the name box saves the symbol
xdotool key Return; sleep 0.6     # "Symbol Saved"

design_symbol                     # "Exit Design": the contact comes back
user_button 7                     # the new button, the last one
clickat 2 2
clickat 2 3
at 4 2; at 4.05 2
import -window root -crop 1180x400+0+0 +repage "$out/symbol-placed.png"

xdotool key Escape; sleep 0.4     # RESET: the symbol no longer follows the pointer
xdotool mousemove $((UX0 + 14 + 29 * 1)) $((64 + 29 * 1)) click 3; sleep 0.8
import -window root -crop 700x260+700+0 +repage "$out/symbol-manage-menu.png"
xdotool key Escape; sleep 0.3

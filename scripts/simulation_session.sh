#!/usr/bin/env bash
# The circuit simulation driven by mouse and keyboard on a 1920x1200 Xvfb
# screen. Circuit "Circuit Seal vs. No Seal": Start2 pressed and released
# (CR2 seals itself in), shown in the voltage view and in the current view,
# then Stop2 pressed. Circuit "On Delay Timer": Start1 pressed and released,
# then the 5-second relay left to run out. A screenshot after each stage.
#   xvfb-run -a -s "-screen 0 1920x1200x24" scripts/simulation_session.sh [program] [out-folder]
# Needs xdotool, bc and imagemagick.
set -euo pipefail
program=${1:-build/voltrane}
out=${2:-docs}
source "$(dirname "$0")/screen_helpers.sh"
start_program "$program" 3

# The simulation panel and the top of the page.
shot() { import -window root -crop 860x600+0+0 +repage "$1"; }
# User Mode > Circuit Simulation > the n-th circuit (0, 1 or 2). The menu
# "User Mode" stands at x 296 in drawing mode and at x 40 in simulation
# mode, where only it and Help are left.
circuit() {
    local x=$2
    xdotool mousemove "$x" 8 click 1; sleep 1                   # User Mode
    xdotool mousemove $((x + 44)) 51; sleep 1                     # Circuit Simulation
    xdotool mousemove $((x + 174)) 51; sleep 0.5
    xdotool mousemove $((x + 174)) $((51 + 22 * $1)) click 1; sleep 2
}
# Press and release the push button at (x, y) inches, holding it a moment.
# Each step opens a drawing: a slow (debug) build needs the pauses.
push() { at "$1" "$2"; xdotool mousedown 1; sleep 1.5; xdotool mouseup 1; sleep 1.5; }
# The panel's "View Current" and "View Voltage" buttons.
view_current() { xdotool mousemove 384 31 click 1; sleep 1.5; }
view_voltage() { xdotool mousemove 240 31 click 1; sleep 1.5; }

circuit 0 296
push 4.75 3.25                    # Start2: CR2 seals itself in
shot "$out/simulation-voltage.png"
view_current
shot "$out/simulation-current.png"
view_voltage
at 2.25 3.25; xdotool mousedown 1; sleep 1.5   # Stop2 held
shot "$out/simulation-stop2.png"
xdotool mouseup 1; sleep 1.5

circuit 1 40
push 4.25 0.75                    # Start1: CR1 seals in, T1 starts timing
shot "$out/simulation-timing.png"
sleep 5.5                         # the relay's 5 seconds
shot "$out/simulation-expired.png"

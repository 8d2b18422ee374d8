#!/usr/bin/env bash
# The shipped user symbols on a first start, on a 1920x1200 Xvfb screen:
# picks the Motor button beside the page, places two motors, leaves the
# pointer preview of a third, and takes a screenshot of the page's top with
# the user buttons.
#   xvfb-run -a -s "-screen 0 1920x1200x24" scripts/user_symbols_session.sh [program] [out-folder]
# Needs xdotool, bc and imagemagick.
set -euo pipefail
program=${1:-build/voltrane}
out=${2:-docs}
source "$(dirname "$0")/screen_helpers.sh"
start_program "$program" 4


user_button 1                     # Motor
clickat 1 1
clickat 1 2
user_button 5                     # Ground
clickat 3 1.5
user_button 1
at 3 3; at 3.05 3
import -window root -crop 1180x400+0+0 +repage "$out/user_symbols.png"

#!/usr/bin/env bash
# The main window just after start-up, as the README shows it: run on a
# 1920x1080 Xvfb screen, it saves docs/main_window.png.
#   xvfb-run -a -s "-screen 0 1920x1080x24" scripts/main_window_shot.sh [program] [out-folder]
# Needs imagemagick.
set -euo pipefail
program=${1:-build/voltrane}
out=${2:-docs}
source "$(dirname "$0")/screen_helpers.sh"
start_program "$program" 4

import -window root "$out/main_window.png"

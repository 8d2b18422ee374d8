#!/usr/bin/env bash
# The help window as Help > Contents opens it, as the README shows it: run on
# an Xvfb screen, it saves docs/help_window.png, the window's inside at the
# size the window opens in (6645 x 7305 twips under its menu bar: 443 x 487
# pixels and the menu bar on a 96 dpi screen).
#   xvfb-run -a -s "-screen 0 1920x1200x24" scripts/help_window_shot.sh [program] [out-folder]
# Needs xdotool and imagemagick.
set -euo pipefail
program=${1:-build/voltrane}
out=${2:-docs}
source "$(dirname "$0")/screen_helpers.sh"
start_program "$program" 4

xdotool search --name "Voltrane - Current Library" | head -1 | xargs xdotool windowfocus --sync
xdotool key F1
for _ in $(seq 100); do
  help=$(xdotool search --name '^Help Contents$' | head -1) && [ -n "$help" ] && break
  sleep 0.1
done
[ -n "${help:-}" ] || { echo "the help window did not open" >&2; exit 1; }
sleep 1
import -window "$help" "$out/help_window.png"

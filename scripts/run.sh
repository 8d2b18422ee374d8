#!/usr/bin/env bash
# Installs what is missing, builds Voltrane and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."

# The program is a desktop window: without a display Qt can only abort, so
# say how to start it on a virtual screen instead.
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  echo "Voltrane needs a graphical display, and none is set (DISPLAY is empty)." >&2
  echo "Start it from a desktop session, or on a virtual screen with:" >&2
  echo "  scripts/setup.sh && xvfb-run -a -s \"-screen 0 1920x1200x24\" scripts/run.sh" >&2
  echo "(scripts/setup.sh installs xvfb-run with the rest of what is missing)." >&2
  exit 1
fi

scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build
exec build/voltrane "$@"

# Pointer helpers for driving the program on a 1920x1200 Xvfb screen with
# xdotool; sourced by the scripted sessions.
# The page's top-left corner on the screen and 96 pixels to the inch.
X0=120 Y0=47
px() { echo $((X0 + $(printf '%.0f' "$(echo "$1 * 96" | bc)"))); }
py() { echo $((Y0 + $(printf '%.0f' "$(echo "$1 * 96" | bc)"))); }
# Palette button i: a grid of four columns of 29-pixel buttons.
button() { xdotool mousemove $((16 + 29 * ($1 % 4))) $((64 + 29 * ($1 / 4))) click 1; sleep 0.3; }
at() { xdotool mousemove "$(px "$1")" "$(py "$2")"; sleep 0.15; }
clickat() { at "$1" "$2"; xdotool click 1; sleep 0.3; }
# User button k (in the library's order): rows of six 29-pixel buttons right
# of the page frame.
UX0=${UX0:-958}
user_button() { xdotool mousemove $((UX0 + 14 + 29 * ($1 % 6))) $((64 + 29 * ($1 / 6))) click 1; sleep 0.3; }
# Starts the program $1 with home and runtime folders of its own, which go
# with the program when the script ends, and gives its window $2 seconds
# (START_WAIT, when set, instead: a build with sanitizers starts slower).
start_program() {
  work=$(mktemp -d)
  export HOME=$work/home XDG_RUNTIME_DIR=$work/run
  mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
  chmod 700 "$XDG_RUNTIME_DIR"
  "$1" &
  pid=$!
  trap 'kill $pid 2>/dev/null || true; rm -rf "$work"' EXIT
  sleep "${START_WAIT:-$2}"
}

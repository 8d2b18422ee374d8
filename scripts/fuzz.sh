#!/usr/bin/env bash
# Runs one libFuzzer target of fuzz/ under AddressSanitizer and
# UndefinedBehaviorSanitizer.
#
#   scripts/fuzz.sh --list            the target names, one a line
#   scripts/fuzz.sh TARGET SECONDS    installs what is missing (Debian 12),
#                                     builds the targets in build-fuzz/ with
#                                     clang, seeds the target's corpus and
#                                     runs it for SECONDS
#
# The corpus grows in build-fuzz/corpus/TARGET/ from run to run; an input
# that crashes, leaks, trips a sanitizer, breaks a check of the target or
# runs too long is kept in build-fuzz/findings/TARGET/ and the script exits
# non-zero. FUZZ_JOBS sets the build's parallel jobs (3 by default); any
# further arguments go to libFuzzer.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"

targets() {
  for f in fuzz/*_fuzzer.cpp; do basename "$f" .cpp; done
}

usage() {
  echo "usage: $0 --list | TARGET SECONDS [libFuzzer options]" >&2
  exit 2
}

[ $# -ge 1 ] || usage
if [ "$1" = "--list" ]; then
  targets
  exit 0
fi
[ $# -ge 2 ] || usage
target="$1"
seconds="$2"
shift 2
[[ "$target" == *_fuzzer && -f "fuzz/$target.cpp" ]] || { echo "no fuzz target named $target; try --list" >&2; exit 2; }
[[ "$seconds" =~ ^[0-9]+$ ]] && [ "$seconds" -gt 0 ] || { echo "SECONDS must be a positive whole number" >&2; exit 2; }

# clang 14, its libFuzzer runtime and llvm-14 for llvm-symbolizer (only
# recommended by clang, so a fresh machine would lack it and a finding would
# print bare addresses), with the packages of the ordinary build.
scripts/setup.sh clang libclang-rt-14-dev llvm-14

build=build-fuzz
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
# -O1 keeps the sanitizers' reports exact and runs several times faster than
# -O0; assertions stay on.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-g -O1" \
  -DCMAKE_CXX_COMPILER=clang++ -DVOLTRANE_FUZZ=ON -DVOLTRANE_SANITIZE=ON \
  "${launcher[@]}" >/dev/null
cmake --build "$build" -j "${FUZZ_JOBS:-3}" --target "$target"

# Seeds: what the program ships and the test files, where the target reads
# that kind of file. The drawing and user-symbol targets take a first byte of
# their own (the file date or the scale), so their seeds get one.
corpus="$build/corpus/$target"
findings="$build/findings/$target"
mkdir -p "$corpus" "$findings"
seed() {  # seed PREFIX FILE...
  local prefix="$1" f
  shift
  for f in "$@"; do
    [ -f "$f" ] || continue
    { printf "$prefix"; cat "$f"; } >"$corpus/seed-$(basename "$f" | tr ' ' '_')"
  done
}
case "$target" in
  parser_fuzzer) seed '\004' tests/data/files/*.vtd tests/data/files/*.tpl data/*.vtd data/*.tpl ;;
  preferences_fuzzer) seed '' data/UserPreferences.upf ;;
  user_symbol_fuzzer) seed '\000' data/User\ Symbols/*.uds ;;
  help_fuzzer) seed '' data/Help_Topics.vht ;;
  favorites_fuzzer) seed '' fuzz/seeds/favorites/* ;;
esac

export QT_QPA_PLATFORM=offscreen
export ASAN_SYMBOLIZER_PATH="${ASAN_SYMBOLIZER_PATH:-/usr/lib/llvm-14/bin/llvm-symbolizer}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
export LSAN_OPTIONS="${LSAN_OPTIONS:-suppressions=$root/fuzz/lsan.supp:print_suppressions=0}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"
exec "$build/fuzz/$target" "$corpus" -max_total_time="$seconds" -timeout=60 \
  -artifact_prefix="$findings/" -print_final_stats=1 "$@"

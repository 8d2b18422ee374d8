#!/usr/bin/env bash
# Start-up time of voltrane: from starting the program until its main window
# is shown, laid out and mapped with its caption, as the median of several
# runs on a 1920x1080 Xvfb screen. Usage: bench/startup_bench.sh [runs] [symbols]
# With a symbol count the default user library holds that many symbols
# (copies of the shipped Motor), all loaded at every start.
# VOLTRANE_BENCH_BUILD=<build folder> times the program of an existing build
# instead of building build-bench/.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
runs=${1:-15}
symbols=${2:-0}
build=${VOLTRANE_BENCH_BUILD:-$root/build-bench}  # another build may be given
caption="Voltrane - Current Library: User Symbols - File Name: Untitled"

for tool in xvfb-run xwininfo; do
    command -v "$tool" >/dev/null || { echo "$tool is needed (Debian packages xvfb and x11-utils)" >&2; exit 1; }
done

if [ "${VOLTRANE_BENCH_INNER:-}" != 1 ]; then
    if [ -z "${VOLTRANE_BENCH_BUILD:-}" ]; then
        cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
        cmake --build "$build" >/dev/null
    fi
    exec xvfb-run -a -s "-screen 0 1920x1080x24" env VOLTRANE_BENCH_INNER=1 "$0" "$runs" "$symbols"
fi

home=$(mktemp -d)
trap 'rm -rf "$home"' EXIT
mkdir -p "$home/Documents" "$home/runtime"
chmod 700 "$home/runtime"

# One start in milliseconds; the window is looked for every 2 ms.
one_start() {
    local start end pid
    start=$(date +%s%N)
    HOME="$home" XDG_RUNTIME_DIR="$home/runtime" "$build/voltrane" 2>/dev/null &
    pid=$!
    for _ in $(seq 5000); do
        if xwininfo -name "$caption" 2>/dev/null | grep -q IsViewable; then break; fi
        sleep 0.002
    done
    end=$(date +%s%N)
    kill "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    echo $(((end - start) / 1000000))
}

one_start >/dev/null  # the first start makes the data folder; not counted
if [ "$symbols" -gt 0 ]; then
    library="$home/Documents/Voltrane"
    : >"$library/User Symbols.lib"
    for i in $(seq "$symbols"); do
        for ending in .uds .bmp _Cyan.bmp; do
            cp "$library/User Symbols/Motor$ending" "$library/User Symbols/Symbol $i$ending"
        done
        printf 'Symbol %s\r\n' "$i" >>"$library/User Symbols.lib"
    done
fi
times=$(for _ in $(seq "$runs"); do one_start; done | sort -n)
echo "start-up times (ms):" $times
echo "$times" | awk '{t[NR] = $1} END {m = (NR % 2) ? t[(NR + 1) / 2] : (t[NR / 2] + t[NR / 2 + 1]) / 2;
    printf "median %s ms over %d runs\n", m, NR}'

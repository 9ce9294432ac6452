#!/usr/bin/env bash
# The command line's trace of a 20-surface lens as a whole process, without a display,
# against the program's start-up to its first painted window (offscreen). Called by
# scripts/bench.sh once it has built BUILD_DIR.
# Usage: scripts/bench_command_line.sh BUILD_DIR RUNS
set -euo pipefail
build_dir="$1"
runs="$2"
work="$(mktemp -d /tmp/paraxial-bench-cli-XXXXXX)"
trap 'rm -rf "$work"' EXIT

{
    echo "surface,r,d,nd"
    for row in $(seq 1 20); do
        magnitude=$((40 + 7 * row))
        if ((row % 2 == 1)); then r="$magnitude" n=O_S-BSL7; else r="-$magnitude" n=AIR; fi
        if ((row == 20)); then echo "$row,$r,,"; else echo "$row,$r,$((2 + row % 5)),$n"; fi
    done
} > "$work/lens20.csv"

seconds() { # seconds COMMAND...: wall seconds of one run, from the clock's nanoseconds
    local start end
    start="$(date +%s%N)"
    "$@" > /dev/null
    end="$(date +%s%N)"
    awk -v ns="$((end - start))" 'BEGIN { printf "%.4f\n", ns / 1e9 }'
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: > "$work/trace.txt"
: > "$work/window.txt"
for _ in $(seq "$runs"); do # alternate, so both see the same machine load
    seconds env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM \
        "$build_dir/app/paraxial" --trace "$work/lens20.csv" >> "$work/trace.txt"
    seconds env QT_QPA_PLATFORM=offscreen "$build_dir/bench/bench_startup" >> "$work/window.txt"
done
trace_time="$(median < "$work/trace.txt")"
window_time="$(median < "$work/window.txt")"
awk -v tt="$trace_time" -v wt="$window_time" -v n="$runs" 'BEGIN {
    ratio = wt / tt
    printf "%-34s %10s\n", "", "median s"
    printf "%-34s %10.4f\n", "paraxial --trace, 20 surfaces", tt
    printf "%-34s %10.4f\n", "start-up to the first window", wt
    printf "the command line is %.1f times faster (goal at least 3: %s), %d runs each\n", ratio, (ratio >= 3 ? "met" : "MISSED"), n
}'

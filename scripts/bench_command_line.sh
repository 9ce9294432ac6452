#!/usr/bin/env bash
# The command line's trace of a 20-surface lens as a whole process, without a display,
# against the program's start-up to its first painted frame (offscreen), in seconds and
# in instructions (callgrind). Called by scripts/bench.sh once it has built BUILD_DIR.
# Usage: scripts/bench_command_line.sh BUILD_DIR RUNS
set -euo pipefail
build_dir="$1"
runs="$2"
source "$(dirname "${BASH_SOURCE[0]}")/lib.sh"
source "$(dirname "${BASH_SOURCE[0]}")/bench_lib.sh"
use_offscreen_runtime bench-cli
work="$runtime_dir"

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
trace=(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM
    "$build_dir/app/paraxial" --trace "$work/lens20.csv")

(
    unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM
    count_instructions "$work/trace.instructions" "$build_dir/app/paraxial" --trace "$work/lens20.csv"
)
count_instructions "$work/window.instructions" "$build_dir/bench/bench_startup"
: > "$work/trace.txt"
: > "$work/window.txt"
for _ in $(seq "$runs"); do # alternate, so both see the same machine load
    seconds "${trace[@]}" >> "$work/trace.txt"
    first_paint "$build_dir/bench/bench_startup" >> "$work/window.txt"
done
trace_time="$(median < "$work/trace.txt")"
window_time="$(median < "$work/window.txt")"
trace_instructions="$(instructions_of "$work/trace.instructions" program)"
window_instructions="$(instructions_of "$work/window.instructions" first-paint)"
awk -v tt="$trace_time" -v wt="$window_time" -v ti="$trace_instructions" \
    -v wi="$window_instructions" -v n="$runs" 'BEGIN {
    ratio = wt / tt
    counted = ti != "-" && wi != "-"
    instruction_ratio = counted ? wi / ti : 0
    printf "%-34s %10s %16s\n", "", "median s", "instructions"
    printf "%-34s %10.4f %16s\n", "paraxial --trace, 20 surfaces", tt, ti
    printf "%-34s %10.4f %16s\n", "start-up to the first frame", wt, wi
    printf "the command line is %.1f times faster, %s times fewer instructions (goal at least 3: time %s, instructions %s), %d runs each\n",
        ratio, counted ? sprintf("%.1f", instruction_ratio) : "-", (ratio >= 3 ? "met" : "MISSED"),
        counted ? (instruction_ratio >= 3 ? "met" : "MISSED") : "-", n
}'

#!/usr/bin/env bash
# Builds in Release and prints every benchmark beside its baseline from the same run:
# the commands and reading a lens file (Google Benchmark), the start-up against a minimal
# Qt program, and the command line's --trace against a window start.
# Usage: scripts/bench.sh [start-up runs, default 21]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
runs="${1:-21}"

scripts/deps.sh test
scripts/build.sh build-bench -DCMAKE_BUILD_TYPE=Release -DPARAXIAL_BUILD_TESTS=OFF \
    -DPARAXIAL_BUILD_BENCH=ON

source scripts/lib.sh
use_offscreen_runtime bench

echo "== Commands =="
build-bench/bench/bench_commands --benchmark_min_time=0.2

echo
echo "== Prescription file: reading a 20-surface file =="
build-bench/bench/bench_file --benchmark_min_time=0.2

echo
echo "== Start-up: the program's start-up path against a minimal Qt Widgets program =="
# Wall seconds (from the clock, finer than time's own figure) and peak resident
# kilobytes (as /usr/bin/time -v reports them) of one run.
measure() {
    local start end
    start="$(date +%s%N)"
    /usr/bin/time -v "$1" 2> "$runtime_dir/time.txt" > /dev/null
    end="$(date +%s%N)"
    awk -v ns="$((end - start))" '
        /Maximum resident set size/ { rss = $2 }
        END { printf "%.4f %d\n", ns / 1e9, rss }' FS=': ' "$runtime_dir/time.txt"
}
median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

: > "$runtime_dir/program.txt"
: > "$runtime_dir/minimal.txt"
for _ in $(seq "$runs"); do # alternate, so both see the same machine load
    measure build-bench/bench/bench_startup >> "$runtime_dir/program.txt"
    measure build-bench/bench/bench_startup_minimal >> "$runtime_dir/minimal.txt"
done
program_time="$(cut -d' ' -f1 "$runtime_dir/program.txt" | median)"
minimal_time="$(cut -d' ' -f1 "$runtime_dir/minimal.txt" | median)"
program_rss="$(cut -d' ' -f2 "$runtime_dir/program.txt" | sort -n | tail -n1)"
minimal_rss="$(cut -d' ' -f2 "$runtime_dir/minimal.txt" | sort -n | tail -n1)"
awk -v pt="$program_time" -v mt="$minimal_time" -v pr="$program_rss" -v mr="$minimal_rss" -v n="$runs" 'BEGIN {
    ratio = pt / mt; extra = (pr - mr) / 1024
    printf "%-22s %12s %14s\n", "", "median s", "peak RSS MB"
    printf "%-22s %12.4f %14.1f\n", "paraxial start-up", pt, pr / 1024
    printf "%-22s %12.4f %14.1f\n", "minimal Qt program", mt, mr / 1024
    printf "wall-time ratio %.2f (goal at most 1.3: %s), %d runs each\n", ratio, ratio <= 1.3 ? "met" : "MISSED", n
    printf "extra resident memory %.1f MB (goal at most 15 MB: %s)\n", extra, extra <= 15 ? "met" : "MISSED"
}'

echo
echo "== Command line: --trace against a window start =="
scripts/bench_command_line.sh build-bench "$runs"

#!/usr/bin/env bash
# Builds in Release and prints every benchmark beside its baseline from the same run:
# the commands and reading a lens file (Google Benchmark, medians of repetitions), the
# start-up to the first painted frame against two minimal Qt programs, and the command
# line's --trace against a window start. Beside every timed ratio stands the same ratio
# in instructions, counted by callgrind, which the machine's load cannot change.
# Usage: scripts/bench.sh [start-up runs, default 21] [benchmark repetitions, default 9]
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"
runs="${1:-21}"
repetitions="${2:-9}"

scripts/deps.sh test
scripts/build.sh build-bench -DCMAKE_BUILD_TYPE=Release -DPARAXIAL_BUILD_TESTS=OFF \
    -DPARAXIAL_BUILD_BENCH=ON

source scripts/lib.sh
source scripts/bench_lib.sh
use_offscreen_runtime bench
can_count_instructions || echo "valgrind is missing: no instruction counts (scripts/deps.sh test installs it)"

# Google Benchmark cases: counted once under callgrind, then timed, repetitions
# interleaved at random so that a passing load spreads over all of them.
run_cases() {
    local counts="$runtime_dir/$(basename "$1").instructions"
    count_instructions "$counts" "$1" --count-instructions
    PARAXIAL_BENCH_INSTRUCTIONS="$counts" "$1" --benchmark_min_time=0.2 \
        --benchmark_repetitions="$repetitions" --benchmark_enable_random_interleaving=true
}

echo "== Commands =="
run_cases build-bench/bench/bench_commands

echo
echo "== Prescription file: reading a 20-surface file =="
run_cases build-bench/bench/bench_file

echo
echo "== Start-up to the first painted frame: the program against minimal Qt Widgets programs =="
# Seconds from just before the start to the first painted frame, as the program reports
# them, and peak resident kilobytes (as /usr/bin/time -v reports them) of one run.
measure() {
    local seconds
    seconds="$(first_paint /usr/bin/time -v "$1" 2> "$runtime_dir/time.txt")"
    awk -v s="$seconds" '/Maximum resident set size/ { print s, $2 }' FS=': ' "$runtime_dir/time.txt"
}

programs=(bench_startup bench_startup_minimal bench_startup_label)
for program in "${programs[@]}"; do
    : > "$runtime_dir/$program.txt"
    count_instructions "$runtime_dir/$program.instructions" "build-bench/bench/$program"
done
for _ in $(seq "$runs"); do # in turn, so that all see the same machine load
    for program in "${programs[@]}"; do
        measure "build-bench/bench/$program" >> "$runtime_dir/$program.txt"
    done
done
summary=()
for program in "${programs[@]}"; do
    summary+=("$(cut -d' ' -f1 "$runtime_dir/$program.txt" | median)"
        "$(cut -d' ' -f2 "$runtime_dir/$program.txt" | sort -n | tail -n1)"
        "$(instructions_of "$runtime_dir/$program.instructions" first-paint)")
done
awk -v n="$runs" -v values="${summary[*]}" 'BEGIN {
    split(values, v, " ")
    split("paraxial start-up|empty window|one Chinese label", label, "|")
    printf "%-20s %10s %12s %16s\n", "", "median s", "peak RSS MB", "instructions"
    for (p = 0; p < 3; ++p) {
        printf "%-20s %10.4f %12.1f %16s\n", label[p + 1], v[3 * p + 1], v[3 * p + 2] / 1024, v[3 * p + 3]
    }
    for (p = 1; p < 3; ++p) {
        time_ratio = v[1] / v[3 * p + 1]
        counted = v[3] != "-" && v[3 * p + 3] != "-"
        instruction_ratio = counted ? v[3] / v[3 * p + 3] : 0
        extra = (v[2] - v[3 * p + 2]) / 1024
        printf "against the %s: time ratio %.2f, instruction ratio %s (goal at most 1.3: time %s, instructions %s); extra memory %.1f MB (goal at most 15 MB: %s)\n",
            label[p + 1], time_ratio, counted ? sprintf("%.2f", instruction_ratio) : "-",
            time_ratio <= 1.3 ? "met" : "MISSED", counted ? (instruction_ratio <= 1.3 ? "met" : "MISSED") : "-",
            extra, extra <= 15 ? "met" : "MISSED"
    }
    printf "%d runs each\n", n
}'

echo
echo "== Command line: --trace against a window start =="
scripts/bench_command_line.sh build-bench "$runs"

#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ with clang (libFuzzer, AddressSanitizer and
# UndefinedBehaviorSanitizer) and runs each for SECONDS, starting from its committed
# seeds in fuzz/corpus/TARGET/. Prints the runs and executions per second of every target
# and exits non-zero when any target finds a crash, a leak, a timeout or runs out of memory.
# Usage: scripts/fuzz.sh [SECONDS] [TARGET ...]   (default 60 s, every target)
# Targets are declared in fuzz/CMakeLists.txt; fuzz/TARGET.options, when present, holds
# extra libFuzzer flags for that target on one line.
# PARAXIAL_FUZZ_BUILD overrides the build folder (default build-fuzz).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
shift || true
build_dir="${PARAXIAL_FUZZ_BUILD:-$root/build-fuzz}"

mkdir -p "$build_dir"
cmake -S "$root/fuzz" -B "$build_dir" -G Ninja -DCMAKE_CXX_COMPILER=clang++ \
    > "$build_dir/configure.log" 2>&1 || { cat "$build_dir/configure.log"; exit 1; }

if (($# > 0)); then
    targets=("$@")
else
    mapfile -t targets < "$build_dir/fuzz_targets.txt"
fi
cmake --build "$build_dir" --parallel "$(nproc)" --target "${targets[@]}"

# Forms under test need a display: Qt's offscreen platform and a private runtime folder.
source "$root/scripts/lib.sh"
use_offscreen_runtime fuzz

stat_of() { # stat_of NAME LOG: a value of libFuzzer's final statistics
    sed -n "s/^stat::$1: *//p" "$2" | tail -n 1
}

failed=()
printf '%-24s %8s %12s %10s  %s\n' target seconds runs execs/s result
for target in "${targets[@]}"; do
    # New inputs go to a working corpus in the build folder; the committed seeds stay as
    # they are. Crashing inputs are kept in the build folder's artifacts.
    work_corpus="$build_dir/corpus/$target"
    artifacts="$build_dir/artifacts/$target"
    log="$build_dir/$target.log"
    mkdir -p "$work_corpus" "$artifacts"
    options=()
    if [[ -f "$root/fuzz/$target.options" ]]; then
        read -r -a options < "$root/fuzz/$target.options"
    fi
    result=ok
    if ! "$build_dir/$target" -max_total_time="$seconds" -print_final_stats=1 \
        -artifact_prefix="$artifacts/" "${options[@]}" \
        "$work_corpus" "$root/fuzz/corpus/$target" > "$log" 2>&1; then
        result="FAILED (log: $log)"
        failed+=("$target")
    fi
    printf '%-24s %8s %12s %10s  %s\n' "$target" "$seconds" \
        "$(stat_of number_of_executed_units "$log")" "$(stat_of average_exec_per_sec "$log")" \
        "$result"
done

for target in "${failed[@]}"; do
    echo "== $target =="
    grep -E -A 30 'ERROR|SUMMARY|invariant broken|runtime error|deadly signal' \
        "$build_dir/$target.log" | head -n 60 || tail -n 40 "$build_dir/$target.log"
    ls -1 "$build_dir/artifacts/$target"
done
((${#failed[@]} == 0))

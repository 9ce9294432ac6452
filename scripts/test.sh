#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the sanitizer build, a short
# fuzz run, then the normal build, whose test summary closes the output.
# PARAXIAL_FUZZ_SECONDS sets the fuzz time per target (default 30; 0 skips fuzzing).
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$root"

scripts/deps.sh test

source scripts/lib.sh
use_offscreen_runtime test
jobs="$(nproc)"

echo "== AddressSanitizer and UndefinedBehaviorSanitizer build =="
scripts/build.sh build-sanitize -DCMAKE_BUILD_TYPE=Debug -DPARAXIAL_SANITIZE=ON -DPARAXIAL_BUILD_TESTS=ON
# Qt and fontconfig keep caches alive until exit; leak reports there are not ours.
ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
    ctest --test-dir build-sanitize --output-on-failure --parallel "$jobs" --timeout 300

fuzz_seconds="${PARAXIAL_FUZZ_SECONDS:-30}"
if [[ "$fuzz_seconds" != 0 && -x scripts/fuzz.sh ]]; then
    echo "== Fuzzing, $fuzz_seconds s a target =="
    scripts/fuzz.sh "$fuzz_seconds"
fi

echo "== Build and tests =="
scripts/build.sh build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DPARAXIAL_SANITIZE=OFF -DPARAXIAL_BUILD_TESTS=ON
ctest --test-dir build --output-on-failure --parallel "$jobs" --timeout 300

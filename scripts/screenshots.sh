#!/usr/bin/env bash
# Builds the program and writes pictures of both windows, drawn by Qt's offscreen
# platform with a biconvex singlet entered: docs/form1.png, docs/form2.png and
# docs/firstorder.png.
# Usage: scripts/screenshots.sh [BUILD_DIR]   (default: build)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${1:-$root/build}"

cmake -S "$root" -B "$build_dir" -G Ninja > /dev/null
cmake --build "$build_dir" --parallel "$(nproc)" --target paraxial_screenshot

source "$root/scripts/lib.sh"
use_offscreen_runtime screenshots
mkdir -p "$root/docs"
"$build_dir/tools/screenshot/paraxial_screenshot" "$root/docs/form1.png" "$root/docs/form2.png" \
    "$root/docs/firstorder.png"
echo "Wrote $root/docs/form1.png, $root/docs/form2.png and $root/docs/firstorder.png"

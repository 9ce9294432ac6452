#!/usr/bin/env bash
# Builds the program and writes pictures of both windows, drawn by Qt's offscreen
# platform: the main window with the walkthrough's biconvex singlet (docs/form1.png), the
# layout window with that singlet (docs/form2-singlet.png) and with the five-surface
# example lens (docs/form2.png), and the first-order window of the singlet
# (docs/firstorder.png).
# Usage: scripts/screenshots.sh [BUILD_DIR]   (default: build)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build_dir="${1:-$root/build}"

cmake -S "$root" -B "$build_dir" -G Ninja > /dev/null
cmake --build "$build_dir" --parallel "$(nproc)" --target paraxial_screenshot

source "$root/scripts/lib.sh"
use_offscreen_runtime screenshots
mkdir -p "$root/docs"
pictures=("$root/docs/form1.png" "$root/docs/form2-singlet.png" "$root/docs/form2.png"
    "$root/docs/firstorder.png")
"$build_dir/tools/screenshot/paraxial_screenshot" "${pictures[@]}"
echo "Wrote ${pictures[*]}"

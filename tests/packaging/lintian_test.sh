#!/usr/bin/env bash
# Builds the Debian package from BUILD_DIR and checks it with lintian: no error allowed.
# Also checks that the desktop entry names exactly one main category. Exits 77 (skipped)
# where lintian is not installed.
# Usage: lintian_test.sh BUILD_DIR DESKTOP_FILE
set -euo pipefail
build_dir="$1"
desktop_file="$2"

main_categories="$(awk -F= '$1 == "Categories" { print $2 }' "$desktop_file" | tr ';' '\n' |
    grep -cxE 'AudioVideo|Audio|Video|Development|Education|Game|Graphics|Network|Office|Science|Settings|System|Utility' || true)"
if [[ "$main_categories" != 1 ]]; then
    echo "the desktop entry names $main_categories main categories, not one" >&2
    exit 1
fi

if ! command -v lintian > /dev/null; then
    echo "SKIPPED: lintian is not installed (scripts/deps.sh test installs it)"
    exit 77
fi

work="$(mktemp -d /tmp/paraxial-lintian-XXXXXX)"
trap 'rm -rf "$work"' EXIT
cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$work" > "$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; exit 1; }
package="$(find "$work" -maxdepth 1 -name '*.deb' | head -n 1)"
# Tags of level error make lintian fail; the rest is shown for information.
status=0
lintian --fail-on error --info "$package" > "$work/lintian.txt" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian.txt" || true
exit "$status"

#!/usr/bin/env bash
# Starts the program (offscreen) where fontconfig knows no font at all: it must say once
# on standard error which font package to install, and still open its windows.
set -uo pipefail
program="$1"
expected="paraxial: no installed font can draw the Chinese captions; install the Debian package fonts-wqy-microhei"
work="$(mktemp -d /tmp/paraxial-nofont-XXXXXX)"
trap 'rm -rf "$work"' EXIT
mkdir "$work/fonts" "$work/cache" "$work/runtime"
cat > "$work/fonts.conf" << CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "fonts.dtd">
<fontconfig><dir>$work/fonts</dir><cachedir>$work/cache</cachedir></fontconfig>
CONF

FONTCONFIG_FILE="$work/fonts.conf" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$work/runtime" \
    timeout 5 "$program" < /dev/null > /dev/null 2> "$work/err"
code=$?
count="$(grep -cxF "$expected" "$work/err")"
if [[ $code -ne 124 || "$count" != 1 ]]; then
    echo "FAILED: exit $code (124: still running when stopped), notice $count times; stderr:"
    cat "$work/err"
    exit 1
fi
echo "passed"

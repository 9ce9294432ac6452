#!/usr/bin/env bash
# Starts the program on Xvfb under a small window manager, enters the biconvex singlet
# through the boxes and buttons, runs the forward trace, reads the back focal distance
# back through the clipboard and closes the window as its title-bar button would.
set -uo pipefail
program="$1"

for tool in Xvfb openbox xdotool xclip wmctrl xprop; do
    if ! command -v "$tool" > /dev/null; then
        echo "SKIPPED: $tool is not installed (scripts/deps.sh test installs it)"
        exit 77
    fi
done

work="$(mktemp -d /tmp/paraxial-display-XXXXXX)"
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2> /dev/null; done
    wait 2> /dev/null
    rm -rf "$work"
}
trap cleanup EXIT
fail() {
    echo "FAILED: $*"
    exit 1
}

Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3> "$work/display" 2> "$work/xvfb.log" &
pids+=($!)
for _ in $(seq 100); do
    [[ -s "$work/display" ]] && break
    sleep 0.1
done
[[ -s "$work/display" ]] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
export DISPLAY=":$(head -n1 "$work/display")"
unset QT_QPA_PLATFORM WAYLAND_DISPLAY
export XDG_RUNTIME_DIR="$work"

openbox > "$work/openbox.log" 2>&1 &
pids+=($!)
sleep 1

"$program" > "$work/program.log" 2>&1 &
program_pid=$!

window="$(timeout 30 xdotool search --sync --onlyvisible --name '^Form1$' | head -n1)"
[[ -n "$window" ]] || fail "the main window 'Form1' did not appear: $(cat "$work/program.log")"
sleep 1

# The outer bounds are the client area plus the frame the window manager reports.
eval "$(xdotool getwindowgeometry --shell "$window")"
read -r left right top bottom < <(xprop -id "$window" _NET_FRAME_EXTENTS |
    sed -n 's/.*= *\([0-9]*\), *\([0-9]*\), *\([0-9]*\), *\([0-9]*\).*/\1 \2 \3 \4/p')
outer="$((WIDTH + ${left:-0} + ${right:-0}))x$((HEIGHT + ${top:-0} + ${bottom:-0}))"
echo "main window: client ${WIDTH}x${HEIGHT}, outer $outer"
[[ "$outer" == "776x569" ]] || fail "the main window's outer size is $outer, not 776x569"

# Clicks the middle of a control given by its left, top, width and height.
click() {
    xdotool mousemove --window "$window" "$(($1 + $3 / 2))" "$(($2 + $4 / 2))" click 1
    sleep 0.3
}
# Replaces the text of the box under the pointer.
type_text() {
    xdotool key --clearmodifiers ctrl+a BackSpace
    xdotool type --delay 50 -- "$1"
    sleep 0.3
}

click 480 40 97 21 && type_text "2"                       # Edit5
click 480 104 161 21 && type_text "第一面"                 # ComboBox1
click 480 168 121 21 && type_text "60"                    # Edit6
click 480 232 121 21 && type_text "6"                     # Edit7
click 480 296 145 21 && type_text "o_s-bsl7"              # ComboBox2 (upper-cases)
click 632 296 73 25                                       # 加入
click 480 104 161 21 && type_text "第二面"
click 480 168 121 21 && type_text "-120"
click 632 296 73 25                                       # 加入
click 72 464 129 33                                       # 執行(正向追跡)

click 416 368 121 24                                      # Edit1
xdotool key --clearmodifiers ctrl+a ctrl+c
sleep 0.5
back_focal="$(timeout 5 xclip -o -selection clipboard 2> /dev/null)"
echo "back focal distance read from the window: '$back_focal'"
[[ "$back_focal" == "75.6910171508789" ]] || fail "Edit1 holds '$back_focal'"

wmctrl -c Form1
for _ in $(seq 100); do
    kill -0 "$program_pid" 2> /dev/null || break
    sleep 0.1
done
if kill -0 "$program_pid" 2> /dev/null; then
    fail "the program is still running after its main window was closed"
fi
wait "$program_pid"
status=$?
[[ "$status" == 0 ]] || fail "the program ended with exit code $status"
if xdotool search --name '^Form2$' > /dev/null 2>&1; then
    fail "the layout window outlived the program"
fi
echo "PASSED: singlet entered, Edit1 reads 75.6910171508789, closing Form1 ended the program with 0"

#!/usr/bin/env bash
# Usage: tests/main_test.sh RUVEK PLAYTEST
# Plays the real game in a real window on a virtual X server, with real key presses and mouse clicks: into the
# settings by keys, the next language by a click, back by Escape, and out through the quit dialog by clicks. First it
# makes sure that a missing display or OpenGL ES 3 stops the game with one line. Where to look and click comes from
# the layout, which the play tool reads off at the window's size (tests/play/window_points.play).
# Exits 77 (skipped) when Xvfb, xdotool or xwd is missing; `scripts/setup --tests` installs them.
set -euo pipefail

ruvek=$1
playtest=$2
# The leak check's tracer can itself crash at exit while the driver's threads still run; the unit tests
# check for leaks without a window.
export ASAN_OPTIONS=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
for tool in Xvfb xdotool xwd; do
    command -v $tool >/dev/null || { echo "$tool is missing"; exit 77; }
done

work=$(mktemp -d)
server=
game=
finish() {
    [[ -z $game ]] || kill "$game" 2>/dev/null || true
    [[ -z $server ]] || kill "$server" 2>/dev/null || true
    rm -rf "$work"
}
trap finish EXIT

fail() {
    echo "FAILED: $*"
    echo "--- the game's output:"
    tail -n 30 "$work/game.log" || true
    exit 1
}

exec 3>"$work/display"
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp >"$work/server.log" 2>&1 &
server=$!
exec 3>&-
for _ in $(seq 100); do
    [[ -s $work/display ]] && break
    sleep 0.1
done
[[ -s $work/display ]] || fail "Xvfb did not start"
export DISPLAY=:$(cat "$work/display")

# Without a display, or without OpenGL ES 3, the game says so in one line and fails.
refuses() {
    local pattern=$1 status=0
    shift
    env "$@" "$ruvek" --data-dir "$work/data" >"$work/game.log" 2>"$work/errors.log" || status=$?
    ((status != 0)) || fail "$*: the game did not fail"
    [[ $(wc -l <"$work/errors.log") == 1 ]] || fail "$*: not one line: $(cat "$work/errors.log")"
    grep -q "$pattern" "$work/errors.log" || fail "$*: $(cat "$work/errors.log")"
}
refuses "There is no display" -u DISPLAY
refuses "OpenGL ES 3 is not available" MESA_GLES_VERSION_OVERRIDE=2.0

width=960
height=540
"$playtest" run "$(dirname "$0")/play/window_points.play" --size ${width}x$height >"$work/points.txt" 2>&1 ||
    fail "the layout could not be read: $(tail -n 3 "$work/points.txt")"
# Sets NAME_x and NAME_y to a point of a control, at fractions FX FY of its rectangle from the left and the top, in
# the window's pixels from its top left; the play tool gives rectangles from the bottom left.
point() {
    local number='\([-0-9]*\)' found x y
    found=$(sed -n "s|^\(.*/\)\{0,1\}$2 is at .* on the screen from $number $number to $number $number\$|\2 \3 \4 \5|p" \
        "$work/points.txt" | head -n 1)
    [[ -n $found ]] || fail "the layout has no $2"
    read -r x y < <(awk -v fx="$3" -v fy="$4" -v h=$height \
        '{ printf "%d %d\n", $1 + ($3 - $1) * fx, h - $4 + ($4 - $2) * fy }' <<<"$found")
    printf -v "$1_x" %s "$x"
    printf -v "$1_y" %s "$y"
}
# Off the play button's picture, on its orange face; off the language's name, on its cream field; on the dialog's OK,
# beside its word.
point play Play 0.2 0.5
point field Language/Stepper/Field 0.25 0.5
point next Language/Stepper/Next 0.5 0.5
point quit Quit 0.5 0.5
point ok OK 0.2 0.5

"$ruvek" --window ${width}x$height --data-dir "$work/data" >"$work/game.log" 2>&1 &
game=$!
window=$(timeout 30 xdotool search --sync --name '^Ruvekland$' | head -n 1) || fail "no window appeared"

# The colour of a pixel of the window, at a place given in the window's own pixels.
word() { od -An -tu1 -j "$2" -N 4 "$1" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }'; }
pixel() {
    xwd -id "$window" -silent >"$work/shot.xwd" 2>/dev/null || return 1
    local header bits line colours
    header=$(word "$work/shot.xwd" 0)
    bits=$(word "$work/shot.xwd" 44)
    line=$(word "$work/shot.xwd" 48)
    colours=$(word "$work/shot.xwd" 76)
    od -An -tu1 -j $((header + colours * 12 + $2 * line + $1 * bits / 8)) -N 3 "$work/shot.xwd" |
        awk '{ print $3, $2, $1 }'
}
# Waits until the pixel at X Y is orange (the menu's main buttons) or cream (the settings' panels).
wait_for() {
    local x=$1 y=$2 kind=$3 what=$4
    for _ in $(seq 300); do
        if read -r r g b < <(pixel "$x" "$y"); then
            case $kind in
                orange) ((r > 200 && g > 120 && g < 200 && b < 120)) && return 0 ;;
                cream) ((r > 230 && g > 220 && b > 200)) && return 0 ;;
            esac
        fi
        sleep 0.1
    done
    fail "$what did not show (last pixel: ${r-?} ${g-?} ${b-?})"
}
click() {
    xdotool mousemove --window "$window" "$1" "$2"
    sleep 0.2
    xdotool click 1
}

wait_for "$play_x" "$play_y" orange "the menu's Play button"
# Through the server's test extension, as a keyboard would: keys go to the window under the pointer.
xdotool mousemove --window "$window" $((width / 2)) 20
xdotool key Left
sleep 0.3
xdotool key Return
wait_for "$field_x" "$field_y" cream "the settings page"

click "$next_x" "$next_y"
for _ in $(seq 100); do
    grep -qs '"language" "Czech"' "$work/data/preferences.txt" && break
    sleep 0.1
done
grep -qs '"language" "Czech"' "$work/data/preferences.txt" || fail "a click on the next language did not choose Czech"

xdotool key Escape
wait_for "$play_x" "$play_y" orange "the menu, after Escape,"
click "$quit_x" "$quit_y"
wait_for "$ok_x" "$ok_y" orange "the quit dialog's OK button"
click "$ok_x" "$ok_y"

for _ in $(seq 100); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$game" 2>/dev/null && fail "the game did not quit"
status=0
wait "$game" || status=$?
game=
((status == 0)) || fail "the game quit with status $status"
echo "The game answered keys and clicks in a real window, and quit cleanly."

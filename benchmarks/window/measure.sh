#!/bin/sh
# Launches the game in a virtual X display with the frame probe, and prints the time to its first frame and what
# its frames cost, at the menu and then in the first level. Usage: benchmarks/window/measure.sh BUILD_DIR [FRAMES]
set -e
build=${1:-build/release}
probe=$(mktemp -d)/frame_probe.so
# shellcheck disable=SC2046 # the flags are words of their own
c++ -O2 -shared -fPIC -o "$probe" "$(dirname "$0")/frame_probe.cpp" $(sdl2-config --cflags) -ldl
data=$(mktemp -d)
RUVEK_PROBE_FRAMES=${2:-600} RUVEK_PROBE_LEVEL=1 LD_PRELOAD="$probe" xvfb-run -a -s "-screen 0 1280x720x24" \
    "$build/ruvek" --window 1280x720 --data-dir "$data"
rm -rf "$data" "$(dirname "$probe")"

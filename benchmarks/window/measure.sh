#!/bin/sh
# Launches the game in a virtual X display with the frame probe, and prints the time to its first frame and what
# its frames cost, at the menu and then in a level. Usage: benchmarks/window/measure.sh BUILD_DIR [FRAMES [LEVEL...]]
# LEVEL counts from 1, the forest, in the menu's order; past the first, the game starts on a save that has them all.
set -e
build=${1:-build/release}
frames=${2:-600}
[ $# -gt 2 ] && shift 2 || set -- 1
probe=$(mktemp -d)/frame_probe.so
# shellcheck disable=SC2046 # the flags are words of their own
c++ -O2 -shared -fPIC -o "$probe" "$(dirname "$0")/frame_probe.cpp" $(sdl2-config --cflags) -ldl
for level in "$@"; do
    data=$(mktemp -d)
    if [ "$level" -gt 1 ]; then
        levels=""
        for name in $(sed -n 's|^levels: \[\(.*\)\]|\1|p' content/Resources/GameData.yaml | tr -d ' ' | tr ',' ' '); do
            id=${name#levels/}
            levels="$levels${levels:+,}{\\\"ID\\\":\\\"$id\\\",\\\"unlockedStages\\\":[{\\\"ID\\\":\\\"$id-start\\\"}]}"
        done
        printf 'text "save_data_0" "{\\"ID\\":0,\\"unlockedLevels\\":[%s]}"\nend\n' "$levels" >"$data/preferences.txt"
    fi
    echo "level $level:"
    RUVEK_PROBE_FRAMES=$frames RUVEK_PROBE_LEVEL=$level LD_PRELOAD="$probe" xvfb-run -a -s "-screen 0 1280x720x24" \
        "$build/ruvek" --window 1280x720 --data-dir "$data"
    rm -rf "$data"
done
rm -rf "$(dirname "$probe")"

#!/usr/bin/env bash
# Redesigns the given levels toward the difficulty curve, several at a time, each with a few
# seeds until the real game confirms one; a level that cannot reach its goal still gets the turns
# in flight of its page, or at least its gears moved out of sight. Writes the records and scripts into the source tree.
# Usage: tools/redesign-levels.sh [-j JOBS] [-s STEPS] LEVEL...
# Rebuild (cmake --build --preset release) after a run: the records are compiled into the game.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=8
steps=1200
while getopts "j:s:" opt; do
    case "$opt" in
    j) jobs=$OPTARG ;;
    s) steps=$OPTARG ;;
    *) exit 2 ;;
    esac
done
shift $((OPTIND - 1))
tool=build/release/tools/kb_levels
logs=${REDESIGN_LOGS:-build/redesign}
mkdir -p "$logs"
export tool steps logs
redesign_one() {
    local level=$1
    # A seed at the level's full goal, then one allowed a little less.
    for try in "1" "3 --relaxed"; do
        # shellcheck disable=SC2086
        if "$tool" redesign "$level" --seed $try --steps "$steps" --write \
            >"$logs/$level.log" 2>&1; then
            echo "level $level: redesigned (seed $try)"
            return 0
        fi
    done
    # Short of its place on the curve, a level still gets the turns in flight of its page.
    for seed in 1 2; do
        if "$tool" redesign "$level" --seed "$seed" --steps "$steps" --in-flight-rules --write \
            >"$logs/$level.log" 2>&1; then
            echo "level $level: turns in flight (seed $seed)"
            return 0
        fi
    done
    # A board still needing its gears out of sight gets them moved, with what they hide, alone.
    if "$tool" judge "$level" | grep -q "a gear"; then
        for seed in 1 2; do
            if "$tool" redesign "$level" --seed "$seed" --steps "$steps" --gears-only --write \
                >"$logs/$level.log" 2>&1; then
                echo "level $level: gears moved out of sight (seed $seed)"
                return 0
            fi
        done
    fi
    echo "level $level: kept as it was ($(tail -1 "$logs/$level.log"))"
}
export -f redesign_one
printf '%s\n' "$@" | xargs -P "$jobs" -I{} bash -c 'redesign_one {}'

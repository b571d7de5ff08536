#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every file the build compiles, as listed in
# BUILD/compile_commands.json (default build/debug, which the debug preset writes). Any finding
# fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/debug}
if [ ! -f "$build/compile_commands.json" ]; then
    echo "tidy.sh: no $build/compile_commands.json; configure that build first" >&2
    exit 1
fi
# The build's flags are GCC's: clang does not know every warning they switch off, and with
# -Werror an unknown one would stop every file.
# The script echoes each command it starts, and clang-tidy counts the warnings it read in the
# libraries' headers and passed over; only the findings are worth reading.
run-clang-tidy-14 -p "$build" -j "${TIDY_JOBS:-$(nproc)}" -quiet \
    -extra-arg=-Wno-unknown-warning-option 2>&1 |
    sed -E '/^clang-tidy-14 /d; s/[0-9]+ warnings? generated\.$//; /^$/d'

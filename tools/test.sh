#!/usr/bin/env bash
# Configures, builds and runs every test: the format check, the debug build's tests, the
# address-sanitizer build's (optimised at -O1) and the thread-sanitizer build's (the store's and
# the unpacker's tests alone), the clang-tidy checks over the debug build and the fuzz targets.
#
# The phases share the machine's cores side by side: the builds are made one after another,
# each with every core, and each build's tests start as soon as it is made, clang-tidy as soon as
# the debug build is configured. The debug and the address-sanitizer tests, the longest, share the cores
# between them; the format check, the thread-sanitizer tests and clang-tidy take what the others
# leave. Every phase writes to build/test-logs/PHASE.log; once all have ended the script prints
# their accounts in a fixed order and ends in one line for everything, or in the names of the
# phases that failed.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
cores=$(nproc)
logs=build/test-logs
rm -rf "$logs"
mkdir -p "$logs"
started=$SECONDS

# Every source file stays in the repository's format. The version is pinned: another
# clang-format release lays out the same source differently.
sources() {
    if [ "$(git rev-parse --show-toplevel 2>/dev/null)" = "$(pwd -P)" ]; then
        git ls-files -z '*.cpp' '*.h'
    else
        # An exported copy has no repository to ask; the build folders hold no sources of ours.
        find . -path ./build -prune -o -type f \( -name '*.cpp' -o -name '*.h' \) -print0
    fi
}

check_format() {
    sources | xargs -0 -r -n 40 -P "$cores" clang-format-14 --dry-run --Werror
    echo "format: every source file in the repository's format"
}

configure() {
    cmake --preset "$1" >/dev/null
}

build() {
    cmake --build --preset "$1" -j "$cores" -- --quiet
}

# ctest itself stays quiet: the tests end in kb_test_summary's account (every failure with
# what it printed, every skipped test with its reason, one closing line).
run_tests() {
    local preset=$1 jobs=$2
    local results="build/$preset/test-results.xml"
    rm -f "$results"
    ctest --preset "$preset" -j "$jobs" --quiet --output-junit test-results.xml || true
    "build/$preset/tools/kb_test_summary" "$preset" "$results"
}

# The fuzz targets, 20 s each, where clang is there to build them.
fuzz() {
    if command -v clang++ >/dev/null 2>&1; then
        FUZZ_JOBS=$cores bash tools/fuzz.sh 20
        echo "fuzz: 20 s per target, no failure"
    else
        echo "fuzz: skipped, no clang++"
    fi
}

# A phase is a line of this script's functions, run in a shell of its own that stops at the
# first failing command; its output goes to its log, its exit status and seconds to PHASE.status.
export -f sources check_format configure build run_tests fuzz
export cores
phases=()
run_phase() {
    local name=$1 nice=$2 line=$3
    local from=$SECONDS status=0
    nice -n "$nice" bash -euo pipefail -c "$line" >"$logs/$name.log" 2>&1 || status=$?
    echo "$status $((SECONDS - from))" >"$logs/$name.status"
    return $status
}
# The same in the background.
start() {
    phases+=("$1")
    run_phase "$@" &
}
# The same here; false when it failed.
run() {
    phases+=("$1")
    run_phase "$@"
}

half=$(((cores + 1) / 2))
rest=$((cores - half > 0 ? cores - half : 1))
start format 10 check_format
# clang-tidy reads the sources with the flags the debug build's configuration lists; it needs
# nothing the build makes, so it starts beside the build, on what the build leaves.
if run "debug configure" 0 "configure debug"; then
    start tidy 10 "TIDY_JOBS=$cores bash tools/tidy.sh build/debug"
    if run "debug build" 0 "build debug"; then
        echo "test.sh: debug built; its tests running beside clang-tidy"
        start "debug tests" 0 "run_tests debug $half"
    fi
fi
if run "asan build" 0 "configure asan && build asan"; then
    echo "test.sh: asan built; its tests running"
    start "asan tests" 0 "run_tests asan $rest"
fi
# The thread-sanitizer build holds only the tests of the code that runs on several threads.
if run "tsan build" 0 "configure tsan && build tsan"; then
    echo "test.sh: tsan built; its tests and the fuzz targets running"
    start "tsan tests" 10 "run_tests tsan $cores"
fi
start fuzz 0 fuzz
wait

failed=()
closing=()
times=()
for name in "${phases[@]}"; do
    read -r status seconds <"$logs/$name.status"
    times+=("$name ${seconds} s")
    case $name in
    *build | *configure)
        # A build that went through has nothing to tell.
        if [ "$status" -ne 0 ]; then
            cat "$logs/$name.log"
        fi
        ;;
    *)
        cat "$logs/$name.log"
        if [ "$status" -eq 0 ]; then
            closing+=("$(tail -n 1 "$logs/$name.log")")
        fi
        ;;
    esac
    if [ "$status" -ne 0 ]; then
        failed+=("$name")
    fi
done
(IFS=';'; echo "test.sh: phase times: ${times[*]}" | sed 's/;/, /g')
elapsed=$((SECONDS - started))
if [ ${#failed[@]} -ne 0 ]; then
    (IFS=';'; echo "test.sh: failed: ${failed[*]} (after ${elapsed} s)" | sed 's/;/, /g') >&2
    exit 1
fi
(IFS=';'; echo "test.sh: everything passed in ${elapsed} s. ${closing[*]}" | sed 's/;/; /g')

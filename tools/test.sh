#!/usr/bin/env bash
# Configures, builds and runs every test: the debug build and the sanitizer builds, then the
# static checks.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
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
sources | xargs -0 -r clang-format-14 --dry-run --Werror
jobs=$(nproc)
# ctest itself stays quiet: each build's tests end in kb_test_summary's account (every failure
# with what it printed, every skipped test with its reason, one closing line), and the script
# ends in one line for everything.
closing=()
# The thread-sanitizer build holds only the tests of the code that runs on several threads.
for preset in debug asan tsan; do
    cmake --preset "$preset" >/dev/null
    echo "test.sh: building $preset"
    cmake --build --preset "$preset" -j "$jobs" -- --quiet
    echo "test.sh: running the $preset tests"
    results="build/$preset/test-results.xml"
    rm -f "$results"
    ctest --preset "$preset" -j "$jobs" --quiet --output-junit test-results.xml || true
    status=0
    account=$("build/$preset/tools/kb_test_summary" "$preset" "$results") || status=$?
    echo "$account"
    if [ $status -ne 0 ]; then
        echo "test.sh: the $preset tests failed" >&2
        exit 1
    fi
    closing+=("$(tail -n 1 <<<"$account")")
done
# The checks of .clang-tidy over every file the debug build compiles.
TIDY_JOBS=$jobs bash tools/tidy.sh build/debug
# The fuzz targets, 20 s each, where clang is there to build them.
if command -v clang++ >/dev/null 2>&1; then
    bash tools/fuzz.sh 20
    closing+=("fuzz: 20 s per target, no failure")
else
    closing+=("fuzz: skipped, no clang++")
fi
(IFS=';'; echo "test.sh: everything passed. ${closing[*]}" | sed 's/;/; /g')

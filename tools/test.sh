#!/usr/bin/env bash
# Configures, builds and runs every test: the debug build and the sanitizer build.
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
for preset in debug asan; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    ctest --preset "$preset" -j "$jobs"
done
# The fuzz targets, 20 s each, where clang is there to build them.
if command -v clang++ >/dev/null 2>&1; then
    bash tools/fuzz.sh 20
else
    echo "test.sh: no clang++, the fuzz targets are skipped"
fi

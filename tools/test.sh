#!/usr/bin/env bash
# Configures, builds and runs every test: the debug build and the sanitizer build.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/install-deps.sh
# Every source file stays in the repository's format.
git ls-files '*.cpp' '*.h' | xargs clang-format --dry-run --Werror
jobs=$(nproc)
for preset in debug asan; do
    cmake --preset "$preset" >/dev/null
    cmake --build --preset "$preset" -j "$jobs"
    SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy \
        ctest --preset "$preset" -j "$jobs"
done
# The fuzz targets, 20 s each, where clang is there to build them.
if command -v clang++ >/dev/null 2>&1; then
    bash tools/fuzz.sh 20
else
    echo "test.sh: no clang++, the fuzz targets are skipped"
fi

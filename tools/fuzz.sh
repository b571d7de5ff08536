#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for SECONDS (default 60), starting from the
# seed corpora in tests/fuzz/corpus/. What a run finds new stays in build/fuzz/corpus/, never in
# the repository; a crash leaves its input in build/fuzz/ and fails the script.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
if ! command -v clang++ >/dev/null 2>&1; then
    echo "fuzz.sh: clang++ is not installed" >&2
    exit 1
fi
build=build/fuzz
cmake -S tests/fuzz -B "$build" -G Ninja -DCMAKE_CXX_COMPILER=clang++ >/dev/null
cmake --build "$build" -j "${FUZZ_JOBS:-6}" -- --quiet
targets=(script particle_plist skeleton_json skeleton_atlas)
pids=()
for target in "${targets[@]}"; do
    mkdir -p "$build/corpus/$target" "$build/crashes/$target"
    # The targets run side by side, one process each.
    "$build/kb_fuzz_$target" -max_total_time="$seconds" -max_len=65536 -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 \
        -artifact_prefix="$build/crashes/$target/" \
        "$build/corpus/$target" "tests/fuzz/corpus/$target" \
        >"$build/$target.log" 2>&1 &
    pids+=($!)
done
status=0
for i in "${!targets[@]}"; do
    if wait "${pids[$i]}"; then
        echo "fuzz $seconds s: ${targets[$i]}: $(grep -o 'stat::number_of_executed_units: [0-9]*' \
            "$build/${targets[$i]}.log" | grep -o '[0-9]*$') runs, no failure"
    else
        echo "fuzz: ${targets[$i]} failed; see $build/${targets[$i]}.log" >&2
        tail -n 40 "$build/${targets[$i]}.log" >&2
        status=1
    fi
done
exit $status

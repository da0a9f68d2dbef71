#!/bin/sh
# Builds the libFuzzer targets with clang in a separate build folder and runs the
# highlighter fuzzer for about a minute. Exits non-zero when an input crashes it.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-60}
corpus=$build/corpus/scripthighlighter

cmake -S "$root" -B "$build" \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIVANTO_FUZZERS=ON -DBUILD_TESTING=OFF
cmake --build "$build" --target fuzz_scripthighlighter -j"$(nproc)"

mkdir -p "$corpus"
# A few seeds so that the first minute starts from real scripts.
printf 'AAAAfunction f(a) {\n  if (a[0] > 1) { /* x */ return "s\\"t"; }\n}\n' >"$corpus/seed1"
printf 'BBBBlabel: x = a ? b : c; // {\n/* {\n(] */ case 1: #if\n' >"$corpus/seed2"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
exec "$build/bin/fuzz_scripthighlighter" -max_total_time="$seconds" -max_len=512 \
    -timeout=10 -print_final_stats=1 "$corpus"

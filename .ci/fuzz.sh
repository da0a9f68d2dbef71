#!/bin/sh
# Builds the libFuzzer targets with clang in a separate build folder and runs each for
# about a minute. Exits non-zero when an input crashes one of them.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${FUZZ_BUILD_DIR:-$root/build-fuzz}
seconds=${FUZZ_SECONDS:-60}

cmake -S "$root" -B "$build" \
    -DCMAKE_C_COMPILER=clang-14 -DCMAKE_CXX_COMPILER=clang++-14 \
    -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBRIVANTO_FUZZERS=ON -DBUILD_TESTING=OFF
cmake --build "$build" --target fuzz_scripthighlighter fuzz_xmlnode -j"$(nproc)"

# A few seeds so that the first minute starts from real scripts and documents; the first
# bytes choose how the rest is read (see each target).
corpus=$build/corpus/scripthighlighter
mkdir -p "$corpus"
printf 'AAAAfunction f(a) {\n  if (a[0] > 1) { /* x */ return "s\\"t"; }\n}\n' >"$corpus/seed1"
printf 'BBBBlabel: x = a ? b : c; // {\n/* {\n(] */ case 1: #if\n' >"$corpus/seed2"
xmlcorpus=$build/corpus/xmlnode
mkdir -p "$xmlcorpus"
printf '0<?xml version="1.0" encoding="UTF-8"?>\n<Graph>\n  <Action type="KNN_teaser" version="2.08"/>\n</Graph>\n' >"$xmlcorpus/seed1"
printf '2<Message envelope="X12"><a b="1" c=\x27&lt;&amp;\x27><!-- x --><![CDATA[<a>]]><?p q?></a></Message>' >"$xmlcorpus/seed2"
printf '0<!DOCTYPE a SYSTEM "a.dtd"><a xmlns:p="u" p:b="1">\r\n<p:c/></a>' >"$xmlcorpus/seed3"

export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
"$build/bin/fuzz_scripthighlighter" -max_total_time="$seconds" -max_len=512 \
    -timeout=10 -print_final_stats=1 "$corpus"
# Long enough to reach both limits (256 levels, 256 attributes).
"$build/bin/fuzz_xmlnode" -max_total_time="$seconds" -max_len=4096 -timeout=10 \
    -dict="$root/fuzz/xmlnode.dict" -print_final_stats=1 "$xmlcorpus"

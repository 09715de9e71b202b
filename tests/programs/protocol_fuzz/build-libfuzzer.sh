#!/usr/bin/env bash
# Builds the libFuzzer form of the protocol fuzz target in a clang tree of its own (libFuzzer and
# clang's sanitizer runtime cannot be mixed with the default compiler's objects). Never fails the
# outer build: without a working clang the test that runs it reports itself skipped.
#   build-libfuzzer.sh SOURCE_DIR BUILD_DIR
src=$1
out=$2
command -v clang++ >/dev/null || { echo "protocol fuzz: clang++ not found, libFuzzer form skipped"; exit 0; }
rm -f "$out/tests/programs/protocol_fuzz/protocol_fuzz.ok"
if cmake -S "$src" -B "$out" -G Ninja -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
     -DCMAKE_BUILD_TYPE=Debug -DVEXA_SANITIZE=ON -DVEXA_BUILD_BENCH=OFF \
     -DCMAKE_CXX_FLAGS=-fsanitize=fuzzer-no-link >"$out.configure.log" 2>&1 &&
   cmake --build "$out" --target protocol_fuzz >"$out.build.log" 2>&1; then
  touch "$out/tests/programs/protocol_fuzz/protocol_fuzz.ok"
else
  echo "protocol fuzz: the clang build failed (see $out.build.log); libFuzzer form skipped"
fi
exit 0

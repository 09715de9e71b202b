#!/usr/bin/env bash
# Builds the libFuzzer form of the media fuzz target in the clang tree that the protocol fuzz target
# has configured. Never fails the outer build: without it the test reports itself skipped.
#   build-libfuzzer.sh CLANG_TREE
out=$1
ok="$out/tests/programs/media_fuzz/media_fuzz.ok"
rm -f "$ok"
[ -f "$out/build.ninja" ] || { echo "media fuzz: no clang tree, libFuzzer form skipped"; exit 0; }
cmake "$out" >"$out.media-configure.log" 2>&1
cmake --build "$out" --target media_fuzz >"$out.media-build.log" 2>&1 ||
  echo "media fuzz: the clang build failed (see $out.media-build.log); libFuzzer form skipped"
exit 0

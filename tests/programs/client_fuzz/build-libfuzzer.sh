#!/usr/bin/env bash
# Builds the libFuzzer form of the client fuzz target in the clang tree that the protocol fuzz target
# has configured. Never fails the outer build: without it the test reports itself skipped.
#   build-libfuzzer.sh CLANG_TREE
out=$1
ok="$out/tests/programs/client_fuzz/client_fuzz.ok"
rm -f "$ok"
[ -f "$out/build.ninja" ] || { echo "client fuzz: no clang tree, libFuzzer form skipped"; exit 0; }
cmake "$out" >"$out.client-configure.log" 2>&1
# Marked here, not only after a link: a build with nothing to do must leave the form usable.
if cmake --build "$out" --target client_fuzz -j 4 >"$out.client-build.log" 2>&1; then
  touch "$ok"
else
  echo "client fuzz: the clang build failed (see $out.client-build.log); libFuzzer form skipped"
fi
exit 0

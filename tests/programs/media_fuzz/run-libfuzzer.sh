#!/usr/bin/env bash
# Runs the libFuzzer form of the media fuzz target for a bounded time; exit 77 (skipped) when it
# could not be built.
#   run-libfuzzer.sh CLANG_TREE SECONDS
bin="$1/tests/programs/media_fuzz/media_fuzz"
[ -x "$bin" ] && [ -e "$bin.ok" ] || { echo "libFuzzer form not built: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
exec "$bin" -max_total_time="$2" -max_len=8192 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1

#!/usr/bin/env bash
# Runs the libFuzzer form for a bounded time; exit 77 (skipped) when it could not be built.
#   run-libfuzzer.sh BUILD_DIR SECONDS
bin="$1/tests/programs/protocol_fuzz/protocol_fuzz"
[ -x "$bin" ] && [ -e "$bin.ok" ] || { echo "libFuzzer form not built: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
exec "$bin" -max_total_time="$2" -max_len=4096 -timeout=10 -rss_limit_mb=2048 -print_final_stats=1

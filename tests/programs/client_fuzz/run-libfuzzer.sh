#!/usr/bin/env bash
# Runs the libFuzzer form of the client fuzz target for a bounded time on the seeds the random loop
# writes; exit 77 (skipped) when it could not be built.
#   run-libfuzzer.sh CLANG_TREE SECONDS SEED_WRITER
# The leak suppressions come from the test's environment (LSAN_OPTIONS).
bin="$1/tests/programs/client_fuzz/client_fuzz"
[ -x "$bin" ] && [ -e "$bin.ok" ] || { echo "libFuzzer form not built: skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$3" --write-seeds "$work/corpus" || exit 1
cd "$work"
exec "$bin" corpus -max_total_time="$2" -max_len=70000 -timeout=20 -rss_limit_mb=4096 -print_final_stats=1

#!/usr/bin/env bash
# run-installed.sh BUILD_DIR PREFIX: installs the client into PREFIX and starts it from there.
set -uo pipefail
build=$1
prefix=$2
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || { echo "cmake --install failed"; exit 1; }
client="$prefix/bin/vexa-client"
[ -x "$client" ] || { echo "no executable at $client"; exit 1; }
[ -f "$prefix/bin/assets/client_config.xml" ] || { echo "assets not installed beside the executable"; exit 1; }
[ "$(id -u)" -ne 0 ] || export QTWEBENGINE_DISABLE_SANDBOX=1
unset VEXA_ASSETS
# Started from another folder, so nothing is found relative to the working directory; stopped once it
# has started up (or after 30 seconds).
out="$prefix/client.log"
(cd / && exec "$client") >"$out" 2>&1 &
pid=$!
for _ in $(seq 300); do
  grep -qF "start up complete!" "$out" && break
  kill -0 "$pid" 2>/dev/null || break
  sleep 0.1
done
kill "$pid" 2>/dev/null
wait "$pid" 2>/dev/null
grep -qF "assets folder $prefix/bin/assets" "$out" ||
  { echo "the client did not take the assets beside it:"; cat "$out"; exit 1; }
grep -qF "start up complete!" "$out" || { echo "the client did not start up:"; cat "$out"; exit 1; }
echo "the installed client started up with $prefix/bin/assets"

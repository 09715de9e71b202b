#!/usr/bin/env bash
# run-installed.sh BUILD_DIR PREFIX: installs the client into PREFIX as a desktop application, checks
# the layout a packager ships, and starts the installed client from there.
set -uo pipefail
build=$1
prefix=$2
fail() {
  echo "$*"
  exit 1
}
rm -rf "$prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null || fail "cmake --install failed"

client="$prefix/bin/vexa-client"
id=com.vexa.client
desktop="$prefix/share/applications/$id.desktop"
metainfo="$prefix/share/metainfo/$id.metainfo.xml"
icon="$prefix/share/icons/hicolor/scalable/apps/$id.svg"
[ -x "$client" ] || fail "no executable at $client"
[ -f "$prefix/share/vexa-client/client_config.xml" ] || fail "assets not installed under share/vexa-client"
[ ! -e "$prefix/bin/assets" ] || fail "assets still installed beside the executable"
[ ! -e "$prefix/share/vexa-client/desktop" ] || fail "the desktop files are installed among the assets"
for f in "$desktop" "$metainfo" "$icon"; do [ -f "$f" ] || fail "not installed: $f"; done
readelf -S "$client" | grep -qE '\.(symtab|debug_info)' && fail "the installed executable is not stripped"
grep -qx 'Exec=vexa-client %u' "$desktop" || fail "the desktop entry does not start the client with the link"
grep -q '^MimeType=.*x-scheme-handler/vexaapp;' "$desktop" || fail "the desktop entry does not handle vexaapp links"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry names another icon"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" ||
  fail "the metadata does not launch the installed desktop entry"
grep -q '<svg ' "$icon" || fail "the icon is not an SVG"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$desktop" || fail "desktop-file-validate refused $desktop"
fi
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$metainfo" >/dev/null || fail "appstreamcli refused $metainfo"
fi

[ "$(id -u)" -ne 0 ] || export QTWEBENGINE_DISABLE_SANDBOX=1
unset VEXA_ASSETS
# start EXPECTED_ASSETS [ARGS...]: starts the installed client from another folder, so nothing is found
# relative to the working directory; stops it once it has started up (or after 30 seconds) and checks
# the assets folder it took.
start() {
  local expected=$1
  shift
  local out="$prefix/client.log"
  (cd / && exec "$client" "$@") >"$out" 2>&1 &
  local pid=$!
  for _ in $(seq 300); do
    grep -qF "start up complete!" "$out" && break
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  grep -qF "assets folder $expected" "$out" || { echo "the client did not take $expected:"; cat "$out"; exit 1; }
  grep -qF "start up complete!" "$out" || { echo "the client did not start up:"; cat "$out"; exit 1; }
}

start "$prefix/share/vexa-client"
# A folder named by the user still wins over the installed one.
other="$prefix/other-assets"
cp -r "$prefix/share/vexa-client" "$other"
VEXA_ASSETS="$other" start "$other"
start "$other" --assets "$other"
echo "the installed client started up with $prefix/share/vexa-client"

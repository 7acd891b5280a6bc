#!/usr/bin/env bash
# Takes the pictures of the desktop program under a private Xvfb server, in German and English:
# the main window on each page with a compression spring designed as a user would, the header
# data, wire diameter and coil adjustment dialogs, and the help window. They land in
# docs/screenshots/ (or the directory given).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DODOVIR_BUILD_DIR:-$root/build}
out=${1:-$root/docs/screenshots}
bash "$root/scripts/deps.sh" xvfb >/dev/null
bash "$root/scripts/build.sh" >/dev/null
cmake --build "$build" --target uishots >/dev/null
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
until [ -s "$work/display" ]; do sleep 0.05; done
mkdir -p "$out"
for lang in de en; do
  DISPLAY=:$(cat "$work/display") QT_QPA_PLATFORM=xcb XDG_CONFIG_HOME="$work/config" \
    XDG_STATE_HOME="$work/state" "$build/bin/uishots" "$out" "$lang"
done
echo "pictures in $out"

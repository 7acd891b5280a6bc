#!/usr/bin/env bash
# Times the desktop program from its start to the main window showing a spring file, and reads its
# resident memory at that moment. Runs under a private Xvfb server (installed when missing).
# Usage: bash scripts/bench-startup.sh [RUNS]   (default 5)
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DODOVIR_BUILD_DIR:-$root/build}
runs=${1:-5}
bash "$root/scripts/deps.sh" xvfb xdotool >/dev/null
bash "$root/scripts/build.sh" >/dev/null
work=$(mktemp -d)
# The server picks a free display itself, so other X servers on the machine are left alone.
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
until [ -s "$work/display" ]; do sleep 0.05; done
export DISPLAY=:$(cat "$work/display") XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state
mkdir -p "$XDG_CONFIG_HOME/dodovir"
# Confirmed and German, so that no welcome window stands between start and main window.
printf '[General]\nLANGUAGE=49\nCONFIRMED=1\nVERSION=8.1\n' >"$XDG_CONFIG_HOME/dodovir/dodovir.ini"
"$build/bin/dodovir-cli" design compression material=02 De=22 F2=100 s2=10 L0=40 \
  --standard-wire -o "$work/sample.tvf" >/dev/null
sleep 0.5
for i in $(seq "$runs"); do
  start=$(date +%s.%N)
  "$build/bin/dodovir" "$work/sample.tvf" >/dev/null 2>&1 &
  pid=$!
  # The caption names the spring type once the spring is shown. (xdotool's own --sync waits half a
  # second between looks, too coarse for this.)
  until xdotool search --onlyvisible --name "Druckfeder" >/dev/null 2>&1; do sleep 0.005; done
  end=$(date +%s.%N)
  rss=$(awk '/VmRSS/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  awk -v s="$start" -v e="$end" -v r="$rss" -v i="$i" \
    'BEGIN { printf "run %d: main window with the spring after %.3f s, resident memory %.1f MB\n", i, e - s, r / 1024 }'
done

#!/usr/bin/env bash
# Builds the programs and runs the main job on a sample: designs a compression spring from what is
# known (material, outside diameter, a force with its travel, the free length), takes the next
# standard wire diameter and saves the spring file. With a display (DISPLAY or WAYLAND_DISPLAY) the
# desktop program opens that spring; without one its data sheet report is printed instead.
# Extra arguments are passed to dodovir-cli.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DODOVIR_BUILD_DIR:-$root/build}
bash "$root/scripts/build.sh" >/dev/null
cli="$build/bin/dodovir-cli"
if [ $# -gt 0 ]; then
  exec "$cli" "$@"
fi
sample="$build/sample-compression.tvf"
rc=0
"$cli" --lang en design compression material=02 De=22 F2=100 s2=10 L0=40 --standard-wire \
  -o "$sample" >/dev/null || rc=$?
if [ "$rc" -ne 0 ] && [ "$rc" -ne 3 ]; then exit "$rc"; fi
echo "Designed and saved: $sample"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  echo "Starting the desktop program: $build/bin/dodovir $sample"
  exec "$build/bin/dodovir" "$sample"
fi
echo
"$cli" --lang en report "$sample"
echo
echo "No display here: start the desktop program on a desktop with $build/bin/dodovir [FILE] [DIR]"

#!/usr/bin/env bash
# Builds the program and runs its main job on a sample: designs a compression spring from what is
# known (material, outside diameter, a force with its travel, the free length), takes the next
# standard wire diameter, saves the spring file and prints its data sheet report.
# Extra arguments are passed to dodovir-cli instead.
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
echo
"$cli" --lang en report "$sample"

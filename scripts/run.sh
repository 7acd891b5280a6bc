#!/usr/bin/env bash
# Builds the program and runs the command line on a sample: the material table and a new tension
# spring. Extra arguments are passed to dodovir-cli instead.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DODOVIR_BUILD_DIR:-$root/build}
bash "$root/scripts/build.sh" >/dev/null
cli="$build/bin/dodovir-cli"
if [ $# -gt 0 ]; then
  exec "$cli" "$@"
fi
"$cli" materials
echo
"$cli" --lang en cells tension

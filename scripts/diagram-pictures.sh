#!/usr/bin/env bash
# Designs a compression spring with fatigue and relaxation data, a tension and a torsion spring and
# turns the pages of their diagram printouts into PNG pictures under docs/diagrams/ (or the
# directory given), in German and English, for a look at what `dodovir-cli diagrams` prints.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DODOVIR_BUILD_DIR:-$root/build}
out=${1:-$root/docs/diagrams}
bash "$root/scripts/build.sh" >/dev/null
cli=$build/bin/dodovir-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

# Material 03 has relaxation data, and "dauerfest" adds the Goodman diagram: two pages.
"$cli" design compression material=03 De=22 F1=50 F2=100 s2=10 L0=40 dynamic=1 --standard-wire \
  -o "$work/compression.tvf" >/dev/null
"$cli" design tension material=02 De=20 F0=5 F1=20 F2=45 s2=20 L0=60 --standard-wire \
  -o "$work/tension.tvf" >/dev/null
"$cli" design torsion material=02 De=20 M1=800 M2=2000 alpha2=90 RH=20 LSH=25 LSR=30 \
  --standard-wire -o "$work/torsion.tvf" >/dev/null

# Pictures of an earlier run may have more pages than this one.
rm -f "$out"/{de,en}-{compression,tension,torsion}-*.png
for lang in de en; do
  for type in compression tension torsion; do
    "$cli" --lang "$lang" diagrams "$work/$type.tvf" -o "$work/$lang-$type.pdf" >/dev/null
    pdftoppm -r 90 -png "$work/$lang-$type.pdf" "$out/$lang-$type"
  done
done
echo "pictures in $out"

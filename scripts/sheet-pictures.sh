#!/usr/bin/env bash
# Designs one spring of each type and turns its DIN form sheet and the first page of its three
# data sheet kinds into PNG pictures under docs/ (or the directory given), for a look at the pages.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DODOVIR_BUILD_DIR:-$root/build}
out=${1:-$root/docs}
bash "$root/scripts/build.sh" >/dev/null
cli=$build/bin/dodovir-cli
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"

"$cli" design compression material=02 De=22 F1=50 F2=100 s2=10 L0=40 --standard-wire \
  -o "$work/compression.tvf" >/dev/null
# This tension spring keeps the message to adjust its eyes, so the message box shows its "!".
"$cli" design tension material=02 De=20 F0=5 F1=20 F2=45 s2=20 L0=60 --standard-wire \
  -o "$work/tension.tvf" >/dev/null
"$cli" design torsion material=02 De=20 M1=800 M2=2000 alpha2=90 RH=20 LSH=25 LSR=30 \
  --standard-wire -o "$work/torsion.tvf" >/dev/null

for type in compression tension torsion; do
  "$cli" formsheet "$work/$type.tvf" -o "$work/formsheet-$type.pdf" >/dev/null
  pdftoppm -r 90 -png -singlefile "$work/formsheet-$type.pdf" "$out/formsheet-$type"
  for kind in complete production control; do
    "$cli" datasheet "$work/$type.tvf" --kind "$kind" -o "$work/datasheet-$type-$kind.pdf" >/dev/null
    pdftoppm -r 90 -png -singlefile -f 1 -l 1 "$work/datasheet-$type-$kind.pdf" \
      "$out/datasheet-$type-$kind"
  done
done
echo "pictures in $out"

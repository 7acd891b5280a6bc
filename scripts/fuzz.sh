#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for SECONDS (default 60), one after the
# other, on a working corpus seeded from fuzz/corpus/ and the built data files. Prints per target
# the executions, seconds, corpus size and coverage; exits non-zero when a target found a crash,
# leak or timeout (the input lands in $build/artifacts/TARGET/).
#
#   bash scripts/fuzz.sh [SECONDS] [TARGET...]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${DODOVIR_FUZZ_BUILD_DIR:-$root/build-fuzz}
all_targets=(fuzz_spring_text fuzz_translation_file fuzz_layout_file fuzz_design_args)

seconds=60
if [ $# -gt 0 ] && [[ $1 =~ ^[0-9]+$ ]]; then
  seconds=$1
  shift
fi
targets=("$@")
[ ${#targets[@]} -eq 0 ] && targets=("${all_targets[@]}")
for t in "${targets[@]}"; do
  if [[ " ${all_targets[*]} " != *" $t "* ]]; then
    echo "fuzz.sh: unknown target '$t' (targets: ${all_targets[*]})" >&2
    exit 2
  fi
done

bash "$root/scripts/deps.sh" cmake ninja-build clang libclang-rt-14-dev
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DDODOVIR_FUZZ=ON \
  -DDODOVIR_BUILD_TESTS=OFF -DDODOVIR_BUILD_BENCH=OFF >/dev/null
nice cmake --build "$build" --target lngc "${targets[@]}" -- -j2 >/dev/null

# Seeds a working corpus once; later runs go on from what earlier runs found.
seed() {
  local t=$1 dir=$build/corpus/$1
  [ -d "$dir" ] && return
  mkdir -p "$dir"
  [ -d "$root/fuzz/corpus/$t" ] && cp "$root/fuzz/corpus/$t"/* "$dir"/
  local bin=$build/bin
  case $t in
    fuzz_spring_text) cp "$root"/tests/data/springs/*.tvf "$dir"/ ;;
    fuzz_translation_file)
      cp "$bin/DODOVIR.LNG" "$dir/full.lng"
      # One small table keeps the inputs short; cut and patched copies reach the damage checks.
      "$build/tools/lngc" -o "$dir/small.lng" "$root/data/texts/files.tsv"
      head -c 3000 "$dir/small.lng" >"$dir/cut.lng"
      cp "$dir/small.lng" "$dir/huge-text-count.lng"
      printf '\377\377\377\177' | dd of="$dir/huge-text-count.lng" bs=1 seek=2 conv=notrunc status=none
      cp "$dir/small.lng" "$dir/huge-language-count.lng"
      printf '\377\377' | dd of="$dir/huge-language-count.lng" bs=1 seek=6 conv=notrunc status=none
      ;;
    fuzz_layout_file)
      cp "$bin"/*.QSF "$dir"/
      head -c 400 "$bin/TVFDIN_DRU.QSF" >"$dir/cut.qsf"
      cp "$bin/DODOVIR.QSF" "$dir/version3.qsf"
      printf '\003' | dd of="$dir/version3.qsf" bs=1 seek=0 conv=notrunc status=none
      ;;
  esac
}

mkdir -p "$build/logs"
failed=()
printf '%-22s %10s %8s %8s %9s %7s %8s  %s\n' target executions seconds corpus size cov ft result
for t in "${targets[@]}"; do
  seed "$t"
  mkdir -p "$build/artifacts/$t"
  log=$build/logs/$t.log
  rc=0
  start=$SECONDS
  nice -n 10 "$build/bin/$t" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$build/artifacts/$t/" "$build/corpus/$t" \
    >"$log" 2>&1 || rc=$?
  execs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  secs=$((SECONDS - start))
  stats=$(grep -E '^#[0-9]+.*cov: ' "$log" | tail -n 1 || true)
  cov=$(sed -n 's/.*cov: \([0-9]*\).*/\1/p' <<<"$stats")
  ft=$(sed -n 's/.*ft: \([0-9]*\).*/\1/p' <<<"$stats")
  files=$(find "$build/corpus/$t" -type f | wc -l)
  size=$(du -sh --apparent-size "$build/corpus/$t" | cut -f1)
  result=ok
  if [ "$rc" -ne 0 ]; then
    result="FOUND (exit $rc, see $log)"
    failed+=("$t")
  fi
  printf '%-22s %10s %8s %8s %9s %7s %8s  %s\n' "$t" "${execs:-?}" "$secs" "$files" "$size" \
    "${cov:-?}" "${ft:-?}" "$result"
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "fuzz.sh: findings in ${failed[*]}; the inputs are in $build/artifacts/" >&2
  exit 1
fi

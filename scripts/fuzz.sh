#!/usr/bin/env bash
# Builds the fuzzers with clang (AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for SECONDS (default 25), starting from the seeds in
# fuzz/corpus. Inputs that fail land in build-fuzz/crash-*.
#   bash scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-25}"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPENNAVENTA_WITH_QT=OFF -DPENNAVENTA_FUZZ=ON >/dev/null
cmake --build build-fuzz --target fuzz_decimal_parse fuzz_whole_parse fuzz_format
for name in decimal_parse whole_parse format; do
  corpus="${name%_parse}"
  work="build-fuzz/corpus-$corpus"
  mkdir -p "$work"
  dict=()
  [ "$corpus" = format ] || dict=(-dict=fuzz/decimal.dict)
  echo "fuzzing $name for ${seconds}s"
  # New inputs go to the build folder's corpus; the repository's seeds are only read.
  "./build-fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -max_len=512 -timeout=20 \
    -artifact_prefix=build-fuzz/ -print_final_stats=1 "${dict[@]}" "$work" "fuzz/corpus/$corpus" 2>&1 |
    grep -E "^(stat::number_of_executed_units|stat::peak_rss_mb|==[0-9]+==|SUMMARY|.*MISMATCH|parse of|format of|Real6|cents of|rounding of|whole-number)" || true
  test "${PIPESTATUS[0]}" -eq 0
done

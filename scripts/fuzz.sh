#!/usr/bin/env bash
# Builds the fuzzers with clang (AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for SECONDS (default 25), starting from the seeds in
# fuzz/corpus. Inputs that fail land in build-fuzz/crash-*.
#   bash scripts/fuzz.sh [SECONDS]
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-25}"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz
for name in decimal_parse whole_parse format form soft_extended paste; do
  corpus="${name%_parse}"
  corpus="${corpus%_extended}"
  work="build-fuzz/corpus-$corpus"
  mkdir -p "$work"
  dict=()
  case "$corpus" in decimal | whole | paste) dict=(-dict=fuzz/decimal.dict) ;; esac
  echo "fuzzing $name for ${seconds}s"
  # New inputs go to the build folder's corpus; the repository's seeds are only read.
  log="build-fuzz/fuzz-$name.log"
  status=0
  "./build-fuzz/fuzz/fuzz_$name" -max_total_time="$seconds" -max_len=512 -timeout=20 \
    -artifact_prefix=build-fuzz/ -print_final_stats=1 "${dict[@]}" "$work" "fuzz/corpus/$corpus" >"$log" 2>&1 ||
    status=$?
  grep -E "^stat::(number_of_executed_units|peak_rss_mb)" "$log" || true
  if [ "$status" -ne 0 ]; then
    tail -n 40 "$log"
    echo "fuzz_$name found a problem; the input is in build-fuzz/crash-*" >&2
    exit 1
  fi
done

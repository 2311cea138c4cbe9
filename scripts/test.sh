#!/usr/bin/env bash
# Builds everything and runs every test: the suite; the toolkit-free suite
# again with the software extended arithmetic, on x86-64 and (cross-built,
# under qemu) on aarch64; a short run of the fuzzers; the same suite again
# built with AddressSanitizer and UndefinedBehaviorSanitizer (the
# differential slice and the monkey are part of every suite).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# Also for the test discovery that runs during the build.
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen
cmake --preset default >/dev/null
cmake --build --preset default
ctest --preset default -j "$(nproc)"

# The software extended arithmetic on x86-64: the toolkit-free suite
# (unit tests, differential slices, the monkey, every scenario through the
# toolkit-free runner) built with it instead of the x87 unit.
cmake --preset soft >/dev/null
cmake --build --preset soft
ctest --preset soft -j "$(nproc)"

# The same on aarch64, cross-built and run under qemu.
bash scripts/test-aarch64.sh

bash scripts/fuzz.sh 25

export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1:strict_string_checks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize
ctest --preset sanitize -j "$(nproc)"

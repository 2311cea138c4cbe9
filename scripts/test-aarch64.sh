#!/usr/bin/env bash
# Cross-builds the toolkit-free core, its tests and pennaventa-replay-core
# for aarch64 (where long double is no x87 format, so the software extended
# arithmetic is chosen) and runs them under qemu-aarch64: the unit tests, the
# differential slice against the exact GMP reference, and every scenario file
# through the toolkit-free runner, byte for byte against the same expected
# output as the x86-64 player. The monkey (100,000 actions, minutes under
# emulation) runs natively in the other suites.
#   bash scripts/test-aarch64.sh
set -euo pipefail
cd "$(dirname "$0")/.."
export LC_ALL=C.UTF-8
cmake --preset aarch64 >/dev/null
# No x87 unit there: the software extended arithmetic must have been chosen.
grep -q '^PENNAVENTA_SOFT_EXTENDED:BOOL=ON' build-aarch64/CMakeCache.txt
cmake --build --preset aarch64
ctest --preset aarch64 -j "$(nproc)" -E "^monkey/"

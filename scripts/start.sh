#!/usr/bin/env bash
# Builds Pennaventa and starts the window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build --target pennaventa
exec ./build/src/app/qt/pennaventa

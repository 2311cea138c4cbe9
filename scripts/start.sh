#!/usr/bin/env bash
# Builds Pennaventa and starts the window.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default --target pennaventa
exec ./build/src/window/pennaventa

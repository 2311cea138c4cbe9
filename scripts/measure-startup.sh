#!/usr/bin/env bash
# Measures how fast Pennaventa's window appears and how much memory it takes,
# against the least a Qt Widgets program needs to show a window of the same
# size, both built in this run with the same compiler and flags.
#
#   bash scripts/measure-startup.sh [RUNS]     (default 20)
#
# Each run starts the program on a private Xvfb display and stops the clock
# when the X server reports its window mapped (bench/map_timer.cpp: no
# polling, the MapNotify event itself), then reads the resident memory half a
# second later. The two programs take turns, so a busy machine slows both
# alike; the medians and their ratio are printed.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
bash scripts/setup.sh
cmake --preset bench >/dev/null
cmake --build --preset bench --target pennaventa pennaventa_minimal_window pennaventa_map_timer >/dev/null

timer=build-bench/bench/pennaventa_map_timer
programs=(build-bench/src/window/pennaventa build-bench/bench/pennaventa_minimal_window)
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

export XDG_RUNTIME_DIR="$out/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  set -euo pipefail
  timer=$1 runs=$2 out=$3; shift 3
  for p in "$@"; do "$timer" "$p" >/dev/null; done  # warm the page cache
  for ((i = 0; i < runs; i++)); do
    for p in "$@"; do "$timer" "$p" >>"$out/$(basename "$p")"; done
  done
' _ "$timer" "$runs" "$out" "${programs[@]}"

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }
read -r p_ms < <(cut -d' ' -f1 "$out/pennaventa" | median)
read -r m_ms < <(cut -d' ' -f1 "$out/pennaventa_minimal_window" | median)
read -r p_kb < <(cut -d' ' -f2 "$out/pennaventa" | median)
read -r m_kb < <(cut -d' ' -f2 "$out/pennaventa_minimal_window" | median)

printf '%-28s %12s %14s\n' "median of $runs runs" "to mapped" "resident"
printf '%-28s %9.1f ms %10d KiB\n' "pennaventa" "$p_ms" "$p_kb"
printf '%-28s %9.1f ms %10d KiB\n' "minimal Qt Widgets window" "$m_ms" "$m_kb"
awk -v a="$p_ms" -v b="$m_ms" -v c="$p_kb" -v d="$m_kb" \
  'BEGIN {printf "%-28s %12.2f %14.2f\n", "ratio", a / b, c / d}'

#!/usr/bin/env bash
# Measures how fast Pennaventa's window appears and how much memory it takes,
# against the least a Qt Widgets program needs to show a window of the same
# size, both built in this run with the same compiler and flags.
#
#   bash scripts/measure-startup.sh [RUNS] [OTHER_PROGRAM ...]   (default 20 runs)
#
# Each run starts the program on a private Xvfb display and stops the clock
# twice on the X server's own events (bench/map_timer.cpp, no polling): when
# its window is mapped (MapNotify) and when the window is first painted (the
# first XDamage report of its contents: what the user sees), notes the
# processor time the program had used by its first paint (steady on a busy
# machine, where the clock also counts waiting for a processor), and reads
# the resident memory half a second later. The programs take turns, so a busy
# machine slows all alike; medians, quartiles and the ratios to the minimal
# window are printed. The same minimal window with one line of text shows
# what any window with text pays on top (the system's font configuration). Other programs given on the command line (for example a
# local variant) take their turns too.
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-20}
shift || true
bash scripts/setup.sh
cmake --preset bench >/dev/null
cmake --build --preset bench --target pennaventa pennaventa_minimal_window pennaventa_minimal_text_window \
  pennaventa_map_timer >/dev/null

timer=build-bench/bench/pennaventa_map_timer
programs=(build-bench/src/window/pennaventa build-bench/bench/pennaventa_minimal_window
  build-bench/bench/pennaventa_minimal_text_window "$@")
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT

export XDG_RUNTIME_DIR="$out/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A display number of our own (-n), so that measurements run at the same time
# by others do not race for the same one.
xvfb-run -a -n $((100 + $$ % 500)) -s "-screen 0 1024x768x24" bash -c '
  set -euo pipefail
  timer=$1 runs=$2 out=$3; shift 3
  for p in "$@"; do "$timer" "$p" >/dev/null; done  # warm the page cache
  for ((i = 0; i < runs; i++)); do
    for p in "$@"; do "$timer" "$p" >>"$out/$(basename "$p")"; done
  done
' _ "$timer" "$runs" "$out" "${programs[@]}"

# quantile Q of the numbers on standard input (0.5: the median), interpolated
quantile() {
  sort -g | awk -v q="$1" '{v[NR] = $1} END {
    h = (NR - 1) * q + 1; l = int(h); u = (l < NR) ? l + 1 : l
    print v[l] + (h - l) * (v[u] - v[l])}'
}
column_of() { cut -d' ' -f"$2" "$out/$(basename "$1")"; }
stat_of() { column_of "$1" "$2" | quantile "$3"; }

minimal=${programs[1]}
m_map=$(stat_of "$minimal" 1 0.5)
m_paint=$(stat_of "$minimal" 2 0.5)
m_kb=$(stat_of "$minimal" 3 0.5)
m_cpu=$(stat_of "$minimal" 4 0.5)

printf 'median of %d interleaved runs [first quartile, third quartile]\n' "$runs"
printf '%-28s %21s %21s %21s %11s\n' "" "to mapped (ms)" "to first paint (ms)" "processor (ms)" "resident"
for p in "${programs[@]}"; do
  name=$(basename "$p")
  [ "$p" = "$minimal" ] && name="minimal Qt Widgets window"
  row=()
  for c in 1 2 4; do
    row+=("$(stat_of "$p" $c 0.5)" "$(stat_of "$p" $c 0.25)" "$(stat_of "$p" $c 0.75)")
  done
  printf '%-28s %6.1f [%5.1f %5.1f]  %6.1f [%5.1f %5.1f]  %6.1f [%5.1f %5.1f]  %7.0f KiB\n' "$name" \
    "${row[@]}" "$(stat_of "$p" 3 0.5)"
done
for p in "${programs[@]}"; do
  [ "$p" = "$minimal" ] && continue
  awk -v name="$(basename "$p")" -v a="$(stat_of "$p" 1 0.5)" -v b="$m_map" \
    -v c="$(stat_of "$p" 2 0.5)" -v d="$m_paint" -v g="$(stat_of "$p" 4 0.5)" -v h="$m_cpu" \
    -v e="$(stat_of "$p" 3 0.5)" -v f="$m_kb" \
    'BEGIN {printf "%-28s %20.2fx %20.2fx %20.2fx %+7.0f KiB\n", "ratio " name, a / b, c / d, g / h, e - f}'
done

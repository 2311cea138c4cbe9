#!/bin/bash
# The programs at the edges of their contract, one case a call: a reader that
# goes away, a closed standard output, a line that never ends, a scale factor
# Qt cannot use, "-" for standard input. Each says what happened in German
# and ends with its documented exit code.
#   edges.sh CASE REPLAY REPLAY_CORE PENNAVENTA
set -u
case=$1 replay=$2 core=$3 program=$4
work=$(mktemp -d) || exit 1
trap 'rm -rf "$work"' EXIT
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
failed=0
fail() { echo "FAILED: $*" >&2; failed=1; }
expect_code() { [ "$2" = "$3" ] || fail "$1: exit $2, wanted $3; stderr: $(head -c 300 "$work/err")"; }
expect_err() { grep -qxF -- "$2" "$work/err" || fail "$1: stderr is not '$2' but: $(head -c 300 "$work/err")"; }

rate='date 2002-05-05
set K_Zins 8
show K_Rate
'

case $case in
broken-pipe)
  # The reader stops after ten bytes; the player has far more to say.
  for p in "$replay" "$core"; do
    { printf '%s' "$rate"; for i in $(seq 1 20000); do echo "show K_Rate"; done; } >"$work/many.scn"
    "$p" "$work/many.scn" 2>"$work/err" | head -c 10 >/dev/null
    code=${PIPESTATUS[0]}
    expect_code "$(basename "$p") into a closed pipe" "$code" 1
    expect_err "$(basename "$p")" "$(basename "$p"): Standardausgabe: Der Empfänger liest nicht mehr"
  done
  # The window's help into a pipe whose reader has already gone.
  { sleep 0.5; "$program" --help 2>"$work/err"; echo $? >"$work/code"; } | true
  wait
  expect_code "pennaventa --help into a closed pipe" "$(cat "$work/code")" 1
  expect_err "pennaventa" "pennaventa: Standardausgabe: Der Empfänger liest nicht mehr"
  ;;
closed-stdout)
  for p in "$replay" "$program"; do
    "$p" --version >&- 2>"$work/err"
    code=$?
    expect_code "$(basename "$p") --version without standard output" $code 1
    expect_err "$(basename "$p")" "$(basename "$p"): Standardausgabe: Nicht geöffnet oder schon geschlossen"
  done
  ;;
endless-line)
  # A line that never ends is refused at the bound, not read for ever.
  for p in "$replay" "$core"; do
    yes x | tr -d '\n' | timeout 60 "$p" >"$work/out" 2>"$work/err"
    code=${PIPESTATUS[2]}
    expect_code "$(basename "$p") on an endless line" "$code" 2
    grep -q "^line 1: Zeile länger als 1048576 Bytes: 'xxxx" "$work/err" || fail "$(basename "$p"): $(head -c 200 "$work/err")"
    [ ! -s "$work/out" ] || fail "$(basename "$p") printed: $(head -c 100 "$work/out")"
  done
  ;;
scale-factor)
  # Qt would draw at any number: one that makes no window is not passed on.
  for factor in 0 nan 1000 -2 1,5 abc 0.05; do
    printf '%s' "$rate" | QT_SCALE_FACTOR=$factor "$replay" >"$work/out" 2>"$work/err"
    code=$?
    expect_code "QT_SCALE_FACTOR=$factor" $code 0
    expect_err "QT_SCALE_FACTOR=$factor" \
      "pennaventa-replay: QT_SCALE_FACTOR „$factor“ wird nicht beachtet: erlaubt ist eine Zahl von 0.1 bis 10."
    [ "$(cat "$work/out")" = "K_Rate=833.33" ] || fail "QT_SCALE_FACTOR=$factor: $(head -c 100 "$work/out")"
  done
  for factor in 0.1 1 2 10; do
    printf '%s' "$rate" | QT_SCALE_FACTOR=$factor "$replay" >"$work/out" 2>"$work/err"
    code=$?
    expect_code "QT_SCALE_FACTOR=$factor" $code 0
    [ ! -s "$work/err" ] || fail "QT_SCALE_FACTOR=$factor: $(head -c 200 "$work/err")"
  done
  ;;
dash-is-stdin)
  for p in "$replay" "$core"; do
    printf '%s' "$rate" | "$p" - >"$work/out" 2>"$work/err"
    code=$?
    expect_code "$(basename "$p") -" $code 0
    [ "$(cat "$work/out")" = "K_Rate=833.33" ] || fail "$(basename "$p") -: $(head -c 100 "$work/out") $(head -c 200 "$work/err")"
  done
  ;;
*)
  fail "no case $case"
  ;;
esac
exit $failed

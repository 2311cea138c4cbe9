#!/bin/bash
# What the player and the program do when a write fails or the input is no
# scenario: the exit code, one German line on standard error with the name
# escaped, and the older file kept. Each case is one row of a table of
# attacks on the programs' output.
#   player_writes.sh REPLAY PENNAVENTA WORK [tmpfs|kill]
set -u
replay=$1 program=$2 work=$3 part=${4:-}
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
failed=0
fail() { echo "FAILED: $*" >&2; failed=1; }

# [TO=FILE] run NAME EXPECTED_CODE STDERR_REGEX COMMAND...: the code and
# standard error; standard output goes to "out", or to FILE.
run() {
  local name=$1 code=$2 pattern=$3
  shift 3
  "$@" >"${TO:-$work/out}" 2>"$work/err"
  local got=$?
  # "none": no message about a file.
  if [ "$got" != "$code" ] || { [ "$pattern" = none ] && grep -q "lässt sich" "$work/err"; } ||
     { [ "$pattern" != none ] && ! grep -qE -- "$pattern" "$work/err"; }; then
    fail "$name: exit $got (wanted $code), stderr: $(head -c 300 "$work/err")"
  fi
}

plan='page Kredit
set K_Summe 100000
set K_Zins 5
set K_Tilgung 1
'

if [ "$part" = tmpfs ]; then
  # A nearly full disk: the failed export says why, the old file stays.
  [ "$(id -u)" = 0 ] || { echo "needs root to mount a tmpfs"; exit 77; }
  mkdir small && mount -t tmpfs -o size=64k tmpfs small 2>/dev/null || { echo "cannot mount a tmpfs here"; exit 77; }
  trap 'umount "$work/small"' EXIT
  printf 'alt;1\n' >small/plan.csv
  cp small/plan.csv old.csv
  dd if=/dev/zero of=small/fill bs=1k count=56 2>/dev/null
  run "export on a full disk" 1 "^line 5: „small/plan.csv“ lässt sich nicht schreiben: Kein Platz mehr auf dem Gerät$" \
    "$replay" <(printf '%sexport small/plan.csv\n' "$plan")
  cmp -s small/plan.csv old.csv || fail "the old plan.csv was changed"
  cp small/plan.csv old.png
  run "shot on a full disk" 1 "Kein Platz mehr auf dem Gerät" "$replay" <(printf 'shot small/plan.csv\n')
  cmp -s small/plan.csv old.png || fail "the old picture was changed"
  [ "$(ls small)" = "$(printf 'fill\nplan.csv')" ] || fail "left behind: $(ls small)"
  exit $failed
fi

if [ "$part" = kill ]; then
  # kill -9 while a large picture is written over a good one: the old
  # picture or the new one, whole, never neither.
  printf 'shot pic.png\n' | QT_SCALE_FACTOR=3 "$replay" || fail "first picture"
  for delay in 0.2 0.4 0.6 0.8 1.0 1.2 1.4; do
    { echo "set K_Summe 9999999"; for i in $(seq 1 40); do echo "set K_Zins $i"; echo "shot pic.png"; done; } >many.scn
    QT_SCALE_FACTOR=3 "$replay" many.scn &
    pid=$!
    sleep "$delay"
    kill -9 "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
    # A whole PNG ends in its IEND chunk.
    [ "$(tail -c 8 pic.png | od -An -tx1 | tr -d ' \n')" = "49454e44ae426082" ] || fail "after kill at ${delay}s: pic.png is not whole ($(stat -c %s pic.png) bytes)"
  done
  # The picture is written unnamed until it is whole: no hidden rest stays.
  [ -z "$(ls -A | grep -v -e '^pic.png$' -e '^many.scn$' -e '^runtime$')" ] || fail "left by the kills: $(ls -A)"
  exit $failed
fi

# /dev/full: the true reason, for the export and the picture; the scenario plays on.
run "export /dev/full" 1 "^line 5: „/dev/full“ lässt sich nicht schreiben: Kein Platz mehr auf dem Gerät$" \
  "$replay" <(printf '%sexport /dev/full\nshow K_Rate\n' "$plan")
grep -qx "K_Rate=500.00" out || fail "export /dev/full: the scenario did not play on: $(cat out)"
run "shot /dev/full" 1 "^line 1: „/dev/full“ lässt sich nicht schreiben: Kein Platz mehr auf dem Gerät$" \
  "$replay" <(printf 'shot /dev/full\n')

# A FIFO with a reader is written into and stays a FIFO; without one, refused.
mkfifo pipe
cat pipe >from_pipe &
reader=$!
run "export into a FIFO" 0 none "$replay" <(printf '%sexport pipe\n' "$plan")
wait $reader
[ -p pipe ] || fail "the FIFO was replaced"
head -1 from_pipe | grep -q $'^\xEF\xBB\xBFMonat;' || fail "the FIFO's reader got: $(head -c 100 from_pipe)"
run "export into a FIFO without reader" 1 "„pipe“ lässt sich nicht schreiben: Niemand liest aus der FIFO" \
  "$replay" <(printf '%sexport pipe\n' "$plan")
[ -p pipe ] || fail "the FIFO was replaced"

# /dev/null (as root: writable, and a device): written into, never replaced.
run "export /dev/null" 0 none "$replay" <(printf '%sexport /dev/null\n' "$plan")
[ -c /dev/null ] || fail "/dev/null is no longer a device"

# A name with an escape sequence reaches the terminal escaped.
run "escaped name" 1 '^line 1: „/nonexist/a\\x1B\[31mRED\.csv“ lässt sich nicht schreiben: Datei oder Ordner nicht vorhanden$' \
  "$replay" <(printf 'export /nonexist/a\033[31mRED.csv\n')
grep -q $'\033' err && fail "a raw escape character reached standard error"

# Folders, missing files and devices as scenarios: a message and exit 2.
run "a folder as scenario" 2 "^pennaventa-replay: „/tmp“ lässt sich nicht lesen: Ist ein Ordner$" "$replay" /tmp
run "a missing scenario" 2 "^pennaventa-replay: „fehlt\.scn“ lässt sich nicht lesen: Datei oder Ordner nicht vorhanden$" \
  "$replay" fehlt.scn
run "a folder as standard input" 2 "^pennaventa-replay: die Standardeingabe lässt sich nicht lesen: Ist ein Ordner$" \
  "$replay" </tmp

# Standard output that takes nothing: exit 1 and a message.
TO=/dev/full run "player output to /dev/full" 1 "^pennaventa-replay: Standardausgabe: Kein Platz mehr auf dem Gerät$" \
  "$replay" <(printf 'show\n')
TO=/dev/full run "help to /dev/full" 1 "^pennaventa: Standardausgabe: Kein Platz mehr auf dem Gerät$" "$program" --help
TO=/dev/full run "version to /dev/full" 1 "^pennaventa-replay: Standardausgabe:" "$replay" --version

# A huge scenario with a bad last line: found while reading, in bounded
# memory, from a file and from a pipe.
yes 'show K_Summe' | head -n 7700000 >huge.scn # 100 MB
echo 'jump' >>huge.scn
lines=$(wc -l <huge.scn)
measure=()
[ -x /usr/bin/time ] && measure=(/usr/bin/time -f '%M' -o rss)
for source in file pipe; do
  echo 0 >rss
  if [ $source = file ]; then
    "${measure[@]}" "$replay" huge.scn >out 2>err
  else
    cat huge.scn | "${measure[@]}" "$replay" >out 2>err
  fi
  code=$?
  [ $code = 2 ] && grep -qx "line $lines: unbekannte Aktion 'jump'" err || fail "huge scenario ($source): exit $code, $(head -c 200 err)"
  # Resident memory in KiB: the program itself, not the 100 MB. Not under
  # AddressSanitizer, whose quarantine keeps every freed line's memory
  # (up to 256 MB) on purpose.
  if [ -z "${PENNAVENTA_SANITIZED:-}" ]; then
    [ "$(tail -1 rss)" -lt 60000 ] || fail "huge scenario ($source): $(tail -1 rss) KiB resident"
  fi
done
rm -f huge.scn

exit $failed

#!/bin/bash
# The player's `oeffnen` with every kind of file that is no calculation: one
# MESSAGE line naming the file, the calculation on screen exactly as it was
# (fields, model, key figures, verdict), and nothing written. A save that
# fails prints its MESSAGE and ends the run with exit code 1.
#   player_files.sh REPLAY WORK
set -u
replay=$1 work=$2
rm -rf "$work" && mkdir -p "$work" && cd "$work" || exit 1
export LC_ALL=C.UTF-8 QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR=$work/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# The files opened in a folder of their own: the run's output goes beside it.
mkdir dateien && cd dateien || exit 1
failed=0
fail() { echo "FAILED: $*" >&2; failed=1; }

state='date 2012-06-01
set K_Summe 250000
plan Sondertilgung 1000
angebot
set K_Zins 4,5
page Sparen
set S_Rate 100
'
probe='show
model
kennzahlen
vergleich-urteil
'
printf '%sspeichern gut.pennaventa\n' "$state" | "$replay" >/dev/null 2>&1 || fail "the good file not saved"

# Each kind, made from the good file.
printf 'Hallo,\nanbei die Zahlen.\n' >brief.pennaventa
head -c 700 gut.pennaventa >abgeschnitten.pennaventa
printf '\x89PNG\r\n\x1a\n\0\0\0\rIHDR' >bild.pennaventa
cp gut.pennaventa gross.pennaventa && truncate -s 2M gross.pennaventa
sed '1s/ 1$/ 7/' gut.pennaventa >neuer.pennaventa
sed 's/^feld K_Zins /feld K_Zinssatz /' gut.pennaventa >feld.pennaventa
sed 's/^plan Sondertilgung /plan Sondertilgungen /' gut.pennaventa >plan.pennaventa
sed 's/^wert KreditJahre .*/wert KreditJahre 70000/' gut.pennaventa >wert.pennaventa
mkdir ordner.pennaventa
kinds="brief abgeschnitten bild gross neuer feld plan wert ordner fehlt"

scenario=$state$probe
for k in $kinds; do scenario+="oeffnen $k.pennaventa
"; done
scenario+="oeffnen /proc/self/mem
$probe"
before=$(ls -la --time-style=+%s.%N . | grep -v " \.\.$")
printf '%s' "$scenario" | "$replay" >"$work/out" 2>"$work/err" || fail "exit $? opening: $(head -c 300 "$work/err")"
after=$(ls -la --time-style=+%s.%N . | grep -v " \.\.$")
[ "$before" = "$after" ] || fail "opening wrote something: $(diff <(echo "$before") <(echo "$after"))"

n=$(grep -c '^MESSAGE ' "$work/out")
[ "$n" = 11 ] || fail "$n messages, wanted 11: $(grep '^MESSAGE' "$work/out")"
for k in $kinds; do
  grep -q "^MESSAGE .*„$k.pennaventa“" "$work/out" || fail "no message naming $k.pennaventa"
done
grep -q '^MESSAGE .*Zeile [0-9]*: Das Feld .K_Zinssatz. gibt es nicht' "$work/out" || fail "the unknown field's line"
# The state printed before and after the refused files: the same.
grep -v '^MESSAGE ' "$work/out" >"$work/state"
lines=$(wc -l <"$work/state")
head -n $((lines / 2)) "$work/state" >"$work/first"
tail -n $((lines / 2)) "$work/state" >"$work/second"
cmp -s "$work/first" "$work/second" || fail "the calculation changed: $(diff "$work/first" "$work/second" | head -20)"

# A save that cannot be written.
printf '%sspeichern /dev/full\nspeichern kein/ordner.pennaventa\nspeichern ordner.pennaventa\n' "$state" |
  "$replay" >"$work/out" 2>"$work/err"
code=$?
[ "$code" = 1 ] || fail "exit $code after failed saves, wanted 1"
[ "$(grep -c '^MESSAGE .*lässt sich nicht speichern: ' "$work/out")" = 3 ] || fail "save messages: $(cat "$work/out" "$work/err")"
[ -d ordner.pennaventa ] || fail "the folder was replaced"
exit $failed

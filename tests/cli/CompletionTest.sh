#!/usr/bin/env bash
# The bash completion of vendaro-calc: it parses, it offers every option that --help names,
# and it completes the values it knows.
#   CompletionTest.sh COMPLETION_SCRIPT VENDARO_CALC
set -euo pipefail
script=$1
calc=$2

bash -n "$script"
# shellcheck source=/dev/null
source "$script"

fail() { echo "completion: $*" >&2; exit 1; }

# Completes the words of a command line whose last word is being typed.
complete_line() {
    COMP_WORDS=("$@")
    COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
    COMPREPLY=()
    _vendaro_calc
    printf '%s\n' "${COMPREPLY[@]}"
}

offered=$(complete_line vendaro-calc --)
# The help read once: a grep -q that stops reading at its match would leave the calculator
# writing into a closed pipe.
help=$("$calc" --help)
for option in $(grep -oE -- '--[a-z][a-z-]*[a-z]' <<<"$help" | sort -u); do
    grep -qxF -- "$option" <<<"$offered" || fail "'$option' of --help is not offered: $offered"
done
for option in $offered; do
    grep -qF -- "$option" <<<"$help" || fail "'$option' is offered but --help lacks it"
done

[ "$(complete_line vendaro-calc --fo)" = --format ] || fail "--fo does not give --format"
[ "$(complete_line vendaro-calc --format A)" = $'A3\nA4' ] || fail "--format values"
[ "$(complete_line vendaro-calc --format = A)" = $'A3\nA4' ] || fail "--format=A values"
[ "$(complete_line vendaro-calc --format =)" = $'A3\nA4' ] || fail "--format= values"
[ "$(complete_line vendaro-calc --sheet 33)" = 330x487 ] || fail "--sheet values"
[ -z "$(complete_line vendaro-calc --width '')" ] || fail "--width offers values"
[ "$(complete_line vendaro-calc --width 90 --j)" = --json ] || fail "after a value"
[ "$(complete_line vendaro-calc --json --ru)" = --run ] || fail "after a flag"
[ "$(complete_line vendaro-calc --strict --ru)" = --run ] || fail "after --strict"
[ "$(complete_line vendaro-calc --encoding c)" = cp1251 ] || fail "--encoding values"
[ "$(complete_line vendaro-calc --delimiter t)" = tab ] || fail "--delimiter values"
[ "$(complete_line vendaro-calc --grain u)" = upright ] || fail "--grain values"
[ "$(complete_line vendaro-calc --grain = t)" = turned ] || fail "--grain=t values"
[ -z "$(complete_line vendaro-calc --gap '')" ] || fail "--gap offers values"
[ "$(complete_line vendaro-calc --parent B)" = $'B2\nB1' ] || fail "--parent values"
[ "$(complete_line vendaro-calc --sheet SRA)" = $'SRA3\nSRA2\nSRA1' ] || fail "--sheet names"
for option in --margins --spoilage --makeready; do
    [ -z "$(complete_line vendaro-calc "$option" '')" ] || fail "$option offers values"
done
[ "$(complete_line vendaro-calc --plan --ble)" = --bleed ] || fail "after --plan"
[ "$(complete_line vendaro-calc --sheets A)" = $'A3\nA4' ] || fail "--sheets values"
[ "$(complete_line vendaro-calc --sheets A3,3)" = $'A3,320x450\nA3,330x487' ] ||
    fail "--sheets values after a comma: $(complete_line vendaro-calc --sheets A3,3)"
# An option already given is not offered again, nor --sheet once --format is given.
given=$(complete_line vendaro-calc --width 90 --json --format=A4 --)
for option in --width --json --format --sheet; do
    ! grep -qxF -- "$option" <<<"$given" || fail "'$option' offered again: $given"
done
grep -qxF -- --height <<<"$given" || fail "--height not offered after others: $given"
# --sheets names the sheets, so neither --format nor --sheet goes with it; --batch takes
# neither --sheets nor --svg.
given=$(complete_line vendaro-calc --sheets=A3,A4 --)
for option in --sheets --format --sheet --batch; do
    ! grep -qxF -- "$option" <<<"$given" || fail "'$option' offered after --sheets: $given"
done
grep -qxF -- --svg <<<"$given" || fail "--svg not offered after --sheets: $given"
given=$(complete_line vendaro-calc --batch jobs.csv --)
for option in --sheets --svg; do
    ! grep -qxF -- "$option" <<<"$given" || fail "'$option' offered after --batch: $given"
done
given=$(complete_line vendaro-calc --gang jobs.csv --)
for option in --batch --width --height --run --plan --sheets; do
    ! grep -qxF -- "$option" <<<"$given" || fail "'$option' offered after --gang: $given"
done
# The press, the paper, the cut programs and the press sheets go with a gang.
for option in --layout-cost --margins --stock --parent --spoilage --makeready --cuts --impose; do
    grep -qxF -- "$option" <<<"$given" || fail "'$option' not offered after --gang: $given"
done
given=$(complete_line vendaro-calc --svg plan.svg --)
! grep -qxF -- --batch <<<"$given" || fail "--batch offered after --svg: $given"
# The stock gives the sheets and their parents; --margins stands for the two margins.
given=$(complete_line vendaro-calc --stock stock.csv --)
for option in --sheets --format --sheet --parent; do
    ! grep -qxF -- "$option" <<<"$given" || fail "'$option' offered after --stock: $given"
done
given=$(complete_line vendaro-calc --margins=10,3,3,3 --)
for option in --hmargin --vmargin --batch; do
    ! grep -qxF -- "$option" <<<"$given" || fail "'$option' offered after --margins: $given"
done

folder=$(mktemp -d "${TMPDIR:-/tmp}/vendaro-completion-XXXXXX") || fail "mktemp failed"
trap 'rm -rf "$folder"' EXIT
touch "$folder/jobs.csv"
[ "$(complete_line vendaro-calc --batch "$folder/jo")" = "$folder/jobs.csv" ] ||
    fail "--batch does not complete file names"
complete_line vendaro-calc --batch '' | grep -qx -- - || fail "--batch does not offer -"
complete_line vendaro-calc --gang '' | grep -qx -- - || fail "--gang does not offer -"
complete_line vendaro-calc --svg '' | grep -qx -- - || fail "--svg does not offer -"
[ "$(complete_line vendaro-calc --stock "$folder/jo")" = "$folder/jobs.csv" ] ||
    fail "--stock does not complete file names"
touch "$folder/plan.svg"
[ "$(complete_line vendaro-calc --svg "$folder/pl")" = "$folder/plan.svg" ] ||
    fail "--svg does not complete file names"
echo "completion: OK"

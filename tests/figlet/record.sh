#!/usr/bin/env bash
# Records the golden table of FIGlet and TOIlet fonts (tests/figlet/cases.txt)
# by running figlet 2.2.5 once a case; the tests compare with the files and
# never run figlet. Run it after a change of the table, on a machine with
# Debian's figlet (apt-get install figlet):
#   bash tests/figlet/record.sh
# figlet 2.2.5 reads TOIlet's .tlf fonts itself, so they are recorded from it too.
# Lines marked '!' are deliberate differences from figlet: their files are left
# alone (write them with PUNCTAVO_RECORD_GOLDEN=1 build/tests/figlet_tests and check them by eye). The layouts as figlet's flags: font's own (none), full -W, fitted -k,
# smushed -S, overlapped -o.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
fonts="$here/../../fonts/figlet"
figlet -v | grep -q 'Version: 2.2.5' || { echo "record.sh needs figlet 2.2.5" >&2; exit 1; }

every=$(cd "$fonts" && ls -- *.flf *.tlf)
fontsOf() {
  case "$1" in
    every) echo "$every" ;;
    "every but "*) local skip=" ${1#every but } "
      for font in $every; do [[ "$skip" == *" $font "* ]] || echo "$font"; done ;;
    *) echo "$1" ;;
  esac
}
slug() { local s=${1//-/}; s=${s// /-}; echo "${s:-font}"; }

trim() { local s=$1; s=${s#"${s%%[! ]*}"}; echo "${s%"${s##*[! ]}"}"; }
count=0
while IFS='|' read -r fontField textField optionField _; do
  [[ -z "$(trim "$fontField")" || "$fontField" == \#* || "$fontField" == \!* ]] && continue
  options=$(trim "$optionField")
  for font in $(fontsOf "$(trim "$fontField")"); do
    if [[ "$font" == */* ]]; then path="$here/$font"; else path="$fonts/$font"; fi
    stem=$(basename "${font%.*}")
    for text in $(trim "$textField"); do
      # shellcheck disable=SC2086 # the options are words
      figlet -f "$path" -C utf8 $options <"$here/texts/$text.txt" \
        >"$here/golden/$stem.$text.$(slug "$options").txt"
      count=$((count + 1))
    done
  done
done <"$here/cases.txt"
echo "recorded $count cases in $here/golden"

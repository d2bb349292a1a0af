#!/usr/bin/env bash
# Brings the translation sources resources/translations/<locale>.ts up to date
# with the texts of the program's sources: a new or changed text is added as
# unfinished (translate it in every file), a text no longer used is dropped.
# en_US.ts holds only the texts with plural forms: English needs nothing else.
#
# Usage: scripts/update-translations.sh [--check <folder>]
#   --check copies the files into <folder> and updates the copies there,
#   keeping texts no longer used (marked vanished) so that a check can find
#   them; resources/translations/ is left as it is.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
translations=$here/resources/translations

lupdate=${LUPDATE:-}
if [ -z "$lupdate" ]; then
    if [ -x /usr/lib/qt5/bin/lupdate ]; then
        lupdate=/usr/lib/qt5/bin/lupdate
    else
        lupdate=lupdate
    fi
fi

target=$translations
keep=()
if [ "${1:-}" = "--check" ]; then
    target=${2:?"--check needs a folder"}
    mkdir -p "$target"
    cp "$translations"/*.ts "$target"/
else
    keep=(-no-obsolete)
fi

# The program's folders, as the top-level CMakeLists.txt lists them.
mapfile -t folders < <(sed -n '/^set(camdesk_folders/,/)/p' "$here/CMakeLists.txt" |
    sed -e 's/set(camdesk_folders//' -e 's/)//' | tr -s ' \t' '\n' | sed '/^$/d')
sources=()
for folder in "${folders[@]}"; do
    sources+=("$here/$folder")
done

options=(-silent -locations none -extensions cpp,h,ui "${keep[@]}")
for ts in "$target"/*.ts; do
    if [ "$(basename "$ts")" = en_US.ts ]; then
        "$lupdate" "${options[@]}" -pluralonly "${sources[@]}" -ts "$ts"
    else
        "$lupdate" "${options[@]}" "${sources[@]}" -ts "$ts"
    fi
done

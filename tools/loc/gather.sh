#!/usr/bin/env bash
# Plays the gallery and the playtests, listening, and writes the catalogue of English texts from what they heard.
#     tools/loc/gather.sh        (after JOBS=3 ./dev build)
# Only what the game says in English is heard. When a run fails or stops early, the catalogue keeps every key it had,
# and says so: mend the run and gather again to let it drop the texts that the game no longer shows.
set -euo pipefail
shopt -s nullglob
root=$(cd "$(dirname "$0")/../.." && pwd)
catalogue=$root/assets/Localization/en.keys
# What the runs heard stays there, for tools/loc/catalogue.py build/heard/*.txt build/heard/play/*.txt
heard=$root/build/heard
rm -rf "$heard"

mkdir -p "$heard/play"
# listen SCRIPT: plays a gallery script, listening; fails unless every command of it went through.
listen() {
    local name folder
    name=$(basename "$1" .play)
    folder=$heard/gallery/$name
    mkdir -p "$folder"
    { echo listen; cat "$1"; echo; echo "heard $heard/$name.txt"; } >"$folder/script.play"
    cd "$folder"
    if ! "$root/build/release/vandrel-play" --now 2026-03-10T12:00:00 --seed 1 script.play >log.json 2>log.err ||
        grep -q '"ok": *false' log.json || [ ! -f "$heard/$name.txt" ]; then
        echo "$name cannot be played: $(grep -m 1 '"ok": *false' log.json || tail -n 1 log.err)" >&2
        return 1
    fi
}
export -f listen
export root heard

partial=()
printf '%s\n' "$root"/tools/shots/*.play | xargs -P "${JOBS:-3}" -I{} bash -c 'listen {}' || partial=(--partial)
suites=$(grep -ho '^TEST[_FP]*(\w*' "$root"/tests/play/*.cpp | sed 's/.*(//' | sort -u | paste -sd '|')
VANDREL_HEAR="$heard/play" ctest --test-dir "$root/build/release" -j "${JOBS:-3}" -R "^(.*/)?($suites)\." \
    --timeout 1800 >"$heard/play/ctest.log" || { echo "Some playtests failed, see $heard/play/ctest.log" >&2 &&
    partial=(--partial); }
((${#partial[@]})) && echo "So the catalogue keeps every key it had" >&2
# Written aside first, so that a failure leaves the catalogue as it was.
"$root/tools/loc/catalogue.py" "${partial[@]}" "$catalogue" "$heard"/*.txt "$heard"/play/*.txt >"$heard/en.keys"
mv "$heard/en.keys" "$catalogue"
wc -l "$catalogue"

#!/usr/bin/env bash
# Plays the gallery and the playtests, listening, and writes the catalogue of English texts from what they heard.
#     tools/loc/gather.sh        (after JOBS=3 ./dev build)
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
# What the runs heard stays there, for tools/loc/catalogue.py build/heard/*.txt build/heard/play/*.txt
heard=$root/build/heard
rm -rf "$heard"

mkdir -p "$heard/play"
listen() {
    local name
    name=$(basename "$1" .play)
    mkdir -p "$heard/gallery/$name"
    { echo listen; cat "$1"; echo; echo "heard $heard/$name.txt"; } >"$heard/gallery/$name/script.play"
    cd "$heard/gallery/$name" && "$root/build/release/vandrel-play" --now 2026-03-10T12:00:00 --seed 1 script.play \
        >log.json 2>/dev/null
}
export -f listen
export root heard
printf '%s\n' "$root"/tools/shots/*.play | xargs -P "${JOBS:-3}" -I{} bash -c 'listen {}'
suites=$(grep -ho '^TEST[_FP]*(\w*' "$root"/tests/play/*.cpp | sed 's/.*(//' | sort -u | paste -sd '|')
VANDREL_HEAR="$heard/play" ctest --test-dir "$root/build/release" -j "${JOBS:-3}" -R "^(.*/)?($suites)\." \
    --timeout 1800 >/dev/null || echo "Some playtests failed: their texts still count" >&2
"$root/tools/loc/catalogue.py" "$heard"/*.txt "$heard"/play/*.txt >"$root/assets/Localization/en.keys"
wc -l "$root/assets/Localization/en.keys"

#!/usr/bin/env bash
# Plays the gallery and the playtests, listening, and writes the catalogue of English texts from what they heard.
#     tools/loc/gather.sh        (after JOBS=3 ./dev build)
set -euo pipefail
shopt -s nullglob
root=$(cd "$(dirname "$0")/../.." && pwd)
# What the runs heard stays there, for tools/loc/catalogue.py build/heard/*.txt build/heard/play/*.txt
heard=$root/build/heard
rm -rf "$heard"

mkdir -p "$heard/play"
# listen SCRIPT [LANGUAGE]: in another language, the on-screen translator asks for every text that it cannot show.
listen() {
    local name folder
    name=$(basename "$1" .play)
    folder=$heard${2:+/in-$2}
    mkdir -p "$heard/gallery/$name${2:+-$2}"
    { [ -z "${2:-}" ] || echo "set Lang string $2"; echo listen; cat "$1"; echo; echo "heard $folder/$name.txt"; } \
        >"$heard/gallery/$name${2:+-$2}/script.play"
    cd "$heard/gallery/$name${2:+-$2}" && "$root/build/release/vandrel-play" --now 2026-03-10T12:00:00 --seed 1 \
        script.play >log.json 2>/dev/null
}
export -f listen
export root heard
printf '%s\n' "$root"/tools/shots/*.play | xargs -P "${JOBS:-3}" -I{} bash -c 'listen {}'
# One translated language is enough to find the texts that reach the screen untranslated.
language=$(find "$root/assets/Localization" -name '??' -printf '%f\n' | sort | head -n 1)
if [ -n "$language" ]; then
    mkdir -p "$heard/in-$language"
    printf '%s\n' "$root"/tools/shots/*.play | xargs -P "${JOBS:-3}" -I{} bash -c "listen {} $language"
fi
suites=$(grep -ho '^TEST[_FP]*(\w*' "$root"/tests/play/*.cpp | sed 's/.*(//' | sort -u | paste -sd '|')
VANDREL_HEAR="$heard/play" ctest --test-dir "$root/build/release" -j "${JOBS:-3}" -R "^(.*/)?($suites)\." \
    --timeout 1800 >/dev/null || echo "Some playtests failed: their texts still count" >&2
# Written aside first, so that a failure leaves the catalogue as it was.
"$root/tools/loc/catalogue.py" "$heard"/*.txt "$heard"/play/*.txt "$heard"/in-*/*.txt >"$heard/en.keys"
mv "$heard/en.keys" "$root/assets/Localization/en.keys"
wc -l "$root/assets/Localization/en.keys"

#!/usr/bin/env bash
# Plays the gallery and the story in each language that has a table, and lists the labels that stay English and
# those that do not fit. Fails when there is any, or when a script or the story cannot be played in a language.
#     ./dev tour [LANGUAGE...]
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
tour=$root/build/tour
languages=("$@")
((${#languages[@]})) || mapfile -t languages < <(find "$root/assets/Localization" -name '??' ! -name en -printf '%f\n' | sort)

# play SCRIPT LANGUAGE: the script, listening, in its own folder; what it heard goes beside its answers.
play() {
    local name folder
    name=$(basename "$1" .play)
    folder=$tour/$2/$name
    mkdir -p "$folder"
    { echo "set Lang string $2"; echo listen; cat "$1"; echo; echo "heard $folder/heard.txt"; } >"$folder/script.play"
    cd "$folder"
    if ! "$root/build/release/vandrel-play" --now 2026-03-10T12:00:00 --seed 1 script.play >log.json 2>log.err ||
        grep -q '"ok": *false' log.json; then
        echo "$2: $name cannot be played: $(grep -m 1 '"ok": *false' log.json || tail -n 1 log.err)" >&2
        return 1
    fi
}
export -f play
export root tour

failed=0
for language in "${languages[@]}"; do
    rm -rf "${tour:?}/$language"
    mkdir -p "$tour/$language/story"
    printf '%s\n' "$root"/tools/shots/*.play | xargs -P "${JOBS:-3}" -I{} bash -c "play {} $language" || failed=1
    VANDREL_LANG=$language VANDREL_HEAR=$tour/$language/story ctest --test-dir "$root/build/release" \
        -j "${JOBS:-3}" -R '^StoryLong\.' --timeout 1800 --output-on-failure >"$tour/$language/story/ctest.log" ||
        { echo "$language: the story cannot be played, see $tour/$language/story/ctest.log" >&2 && failed=1; }
    "$root/tools/loc/proofread.py" "$language" "$tour/$language"/*/heard.txt "$tour/$language"/story/*.txt ||
        failed=1
done
exit $failed

#!/usr/bin/env python3
"""Reads what runs in one language showed, and lists the labels left in English and those that did not fit.

    tools/loc/proofread.py LANGUAGE HEARD...

Each HEARD file is what `vandrel-play` wrote for `heard FILE` (or a playtest for VANDREL_HEAR), in a folder named
for the run. A label is left in English when it holds a word of the catalogue's English that no translation of the
language's table uses and that is no name: the dragons of the roster and the speakers of the story are named in
every language alike. A label that did not fit is one that the run reported with "C". Exits with 1 when there is
either.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
TABLES = ROOT / "assets" / "Localization"
TAG = re.compile(r"<[^<>]*>")
PLACEHOLDER = re.compile(r"\{\d\}")
# The forms of a counted word, "{0, plural, one {монета} few {монеты} other {монет}}": the words of the syntax are
# nobody's language.
PLURAL_SYNTAX = re.compile(r"\{\d, plural,|\b(?:zero|one|two|few|many|other)(?= \{)|=\d+(?= \{)")
WORD = re.compile(r"[^\W\d_]{2,}")


def unescape(text):
    return text.replace("\\n", "\n").replace("\\t", "\t")


def words(text):
    plain = PLURAL_SYNTAX.sub(" ", PLACEHOLDER.sub(" ", TAG.sub(" ", unescape(text))))
    return {word.casefold() for word in WORD.findall(plain)}


def table(name):
    pairs = [line.split("\t", 1) for line in (TABLES / name).read_text().splitlines() if "\t" in line]
    return {key: value for key, value in pairs}


def names():
    """The dragons of the roster, and whoever speaks in the story, such as "Kael: ..." or "Kael (memory): ..."."""
    roster = (ROOT / "src" / "content" / "catalogues" / "dragon_looks.cpp").read_text()
    found = re.findall(r'^\s*\{"(\w+)",', roster, re.M)
    for name in ("story_chapters.cpp", "story_side_quests.cpp", "story_data.cpp"):
        lines = re.findall(r'"([A-Z]\w+)(?: \(\w+\))?: ', (ROOT / "src" / "game" / "progress" / name).read_text())
        found += [speaker for speaker in set(lines) if lines.count(speaker) >= 3 and speaker != "Raider"]
    return {name.casefold() for name in found}


def english_words(text, english, native):
    return sorted(words(text) & english - native)


def main(language, paths):
    english = set().union(*map(words, table("en.keys"))) - names()
    native = set().union(*map(words, table(language).values()))
    untranslated, clipped = {}, {}
    for path in map(pathlib.Path, paths):
        run = path.parent.name
        for line in path.read_text().splitlines():
            kind, _, text = line.partition("\t")
            if kind == "S" and english_words(text, english, native):
                untranslated.setdefault(text, set()).add(run)
            elif kind == "C":
                clipped.setdefault(text, set()).add(run)
    for title, found in (("left in English", untranslated), ("that do not fit", clipped)):
        print(f"{language}: {len(found)} labels {title}")
        for text in sorted(found):
            runs = ", ".join(sorted(found[text]))
            marked = ", ".join(english_words(text, english, native)) if found is untranslated else ""
            print(f"  {text!r}  ({runs})" + (f"  [{marked}]" if marked else ""))
    return 1 if untranslated or clipped else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2:]))

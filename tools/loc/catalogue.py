#!/usr/bin/env python3
"""Gathers the texts that a player can see into the catalogue that translators work from.

    tools/loc/catalogue.py HEARD... > assets/Localization/en.keys

Each HEARD file is what `vandrel-play` wrote for `heard FILE` (or a playtest for VANDREL_HEAR): "T", a tab and a
text that the game asked to translate, or "L", a tab and what a label held. A text that the sources put together
with Format becomes the key that has its placeholders; a number that is filled in elsewhere becomes a placeholder.
A label that a scene fills from the start is a key too.
The catalogue has the same lines as a translation table: the key, a tab, the source file that writes it and the
runs that showed it ("source only" for a text of the story data that no run reached).
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
TAG = re.compile(r"<[^<>]*>")
NUMBER = re.compile(r"\d+(?:[.,:]\d+)*")
PLACEHOLDER = re.compile(r"\{\d\}")
LITERAL = re.compile(r'"(?:[^"\\\n]|\\.)*"(?:\s*"(?:[^"\\\n]|\\.)*")*')
PIECE = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
# Every text in these files is one that a player reads somewhere, seen in a run or not.
DATA = ["game/progress/story_chapters.cpp", "game/progress/story_side_quests.cpp", "game/progress/journal_entries.cpp",
        "content/catalogues/missions.cpp", "content/catalogues/dragon_roster.cpp", "game/progress/ability_tree.cpp",
        "game/progress/dragon_pass_rewards.cpp", "game/progress/events_calendar.cpp"]


def unescape_cpp(text):
    return text.replace('\\"', '"').replace("\\n", "\n").replace("\\t", "\t").replace("\\\\", "\\")


def letters(text):
    return re.sub(r"[^\w]|\d|_", "", PLACEHOLDER.sub("", TAG.sub("", text)))


def source_literals(folder="src", engine=False):
    """Each text with the first file that writes it."""
    found = {}
    for path in sorted([*(ROOT / folder).rglob("*.cpp"), *(ROOT / folder).rglob("*.h")]):
        if "engine" in path.parts and not engine:
            continue
        for text in literals_in(path):
            found.setdefault(text, path.name)
    return found


ASKED = re.compile(r'Loc::T\(\s*(?:(?:vandrel::)?Format\(\s*)?(' + LITERAL.pattern + ')')


def asked_in_source():
    """The texts that the code hands to the translator as they stand, or with numbers to fill in."""
    for path in sorted((ROOT / "src").rglob("*.cpp")):
        for match in ASKED.finditer(path.read_text()):
            yield normalised("".join(PIECE.findall(match.group(1))))


def normalised(literal):
    return re.sub(r"\{(\d):[^{}]*\}", r"{\1}", unescape_cpp(literal))


def literals_in(path):
    """Adjacent literals are one text; "{0:N0}" is the placeholder {0}, since the numbers are filled in already."""
    for match in LITERAL.finditer(path.read_text()):
        yield normalised("".join(PIECE.findall(match.group(0))))


def pattern_regex(key):
    parts = re.split(r"(\{\d\})", key)
    return re.compile("".join("(.+?)" if PLACEHOLDER.fullmatch(p) else re.escape(p) for p in parts) + r"\Z", re.S)


def generalise(text):
    """Numbers outside tags become {0}, {1}...: the form in which code fills them in."""
    count = 0

    def number(match):
        nonlocal count
        count += 1
        return "{%d}" % (count - 1) if count <= 6 else match.group(0)

    pieces = re.split(r"(<[^<>]*>)", text)
    return "".join(p if TAG.fullmatch(p) else NUMBER.sub(number, p) for p in pieces)


def translated_texts(language):
    """What a table puts on screen in place of English, so that a text that holds some can be told apart."""
    table = (ROOT / "assets" / "Localization" / language).read_text().splitlines()
    pairs = [line.split("\t", 1) for line in table if "\t" in line]
    # A speaker's name and words are shown apart, and a placeholder stands for any text.
    pieces = {piece for key, text in pairs if text != key for piece in re.split(r"\{\d\}|: ", text)}
    english = {key for key, _ in pairs}
    return [piece.strip() for piece in pieces if len(piece.strip()) >= 4 and piece.strip() not in english]


def escape(text):
    return text.replace("\n", "\\n").replace("\t", "\\t")


def main(paths):
    asked, shown, missed = {}, {}, {}
    for path in map(pathlib.Path, paths):
        where = path.parent.name if path.stem.isdigit() else path.stem
        # A run in another language lies in a folder named for it, such as "in-de".
        language = path.parent.name[3:] if path.parent.name.startswith("in-") else None
        translations = translated_texts(language) if language else []
        # Runs that feed the game bad bytes on purpose show them.
        for line in path.read_text(errors="replace").splitlines():
            kind, _, text = line.partition("\t")
            text = text.replace("\\n", "\n").replace("\\t", "\t")
            if not language and kind in ("T", "L"):
                (asked if kind == "T" else shown).setdefault(text, set()).add(where)
            elif kind == "T" and not any(part in TAG.sub("", text) for part in translations):
                missed.setdefault(text, set()).add(path.parent.name)

    literals = source_literals()
    # Tests put texts of their own on screen, and those are not the game's.
    made_up = source_literals("tests").keys() - source_literals(engine=True).keys()
    for texts in (asked, shown, missed):
        for text in [t for t in texts if t in made_up and texts[t] <= {"play"} or re.search(r"(.)\1{19}", t)]:
            del texts[text]
    patterns = sorted((k for k in literals if PLACEHOLDER.search(k) and len(letters(k)) >= 3), key=len, reverse=True)
    compiled = [(k, pattern_regex(k)) for k in patterns]

    everything = "\0".join(literals)
    catalogue = {}

    def add(text, where):
        """A value that fills a placeholder in is translated in turn, so it is a key of its own."""
        if not letters(text):
            return
        key = text
        if text not in literals and (NUMBER.search(text) or text not in everything):
            match = next(((k, m) for k, regex in compiled if (m := regex.match(text))), None)
            if match:
                key = match[0]
                for value in match[1].groups():
                    add(value.strip(), where)
            elif NUMBER.search(TAG.sub("", text)):
                key = generalise(text)
        catalogue.setdefault(key, set()).update(where)

    for text, where in asked.items():
        add(text, where)
    # A label that holds tags or several lines is put together from texts that were asked for already; so is one
    # that holds such a text within it. The others are texts that scenes hold from the start. What a run in another
    # language heard settles the rest: there the on-screen translator asks for every label that it cannot show.
    parts = [text for text in asked if len(text) >= 4]
    for text, where in shown.items():
        if not letters(text) or text in asked:
            continue
        if (TAG.search(text) or "\n" in text) and text not in literals:
            continue
        if text not in literals and any(part in text for part in parts):
            continue
        add(text, where)
    for text, where in missed.items():
        if not TAG.search(text) and "\n" not in text and " | " not in text:
            add(text, where)
    for name in DATA:
        for text in literals_in(ROOT / "src" / name):
            if " " in text and len(letters(text)) >= 3 and not any(text in key for key in catalogue):
                catalogue.setdefault(text, set()).add("source only")
    for text in asked_in_source():
        if letters(text) and text not in catalogue:
            catalogue.setdefault(text, set()).add("source only")
    # The journal shows the first words of each memory without their speaker.
    for key in [key for key in catalogue if key.startswith("Kael (memory): ")]:
        catalogue.setdefault(key.partition(": ")[2], set()).add("journal")
    for key in sorted(catalogue):
        heard = ", ".join(sorted(catalogue[key]))
        print(escape(key) + "\t" + (f"{literals[key]}; {heard}" if key in literals else heard))


main(sys.argv[1:])

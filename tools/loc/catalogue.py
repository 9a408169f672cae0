#!/usr/bin/env python3
"""Gathers the texts that a player can see into the catalogue that translators work from.

    tools/loc/catalogue.py [--partial] OLD HEARD... > assets/Localization/en.keys

Each HEARD file is what `vandrel-play` wrote for `heard FILE` (or a playtest for VANDREL_HEAR): "T", a tab and a
text that the game asked to translate, or "L", a tab and what a label held, both only while it spoke English. A text
that the sources put together with Format becomes the key that has its placeholders; a number that is filled in
elsewhere becomes a placeholder. A label that a scene fills from the start is a key too.
The catalogue has the same lines as a translation table: the key, a tab, the source file that writes it and the
runs that showed it ("source only" for a text of the story data, or one that is handed to the translator as it
stands, that no run reached).
OLD is the catalogue as it was. Its "source only" keys that the sources still hold, in any case, stay, since they
were put there for texts that show too rarely to be heard. With --partial, when some runs failed or stopped early, every key of OLD
stays: what they did not get to show is no reason to drop a text.
"""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
TAG = re.compile(r"<[^<>]*>")
# A minus that begins a word is part of its number.
NUMBER = re.compile(r"(?:(?<![\w-])-)?\d+(?:[.,:]\d+)*")
PLACEHOLDER = re.compile(r"\{\d\}")
LITERAL = re.compile(r'"(?:[^"\\\n]|\\.)*"(?:\s*"(?:[^"\\\n]|\\.)*")*')
PIECE = re.compile(r'"((?:[^"\\\n]|\\.)*)"')
# Every text in these files is one that a player reads somewhere, seen in a run or not.
DATA = ["game/progress/story_chapters.cpp", "game/progress/story_side_quests.cpp", "game/progress/journal_entries.cpp",
        "content/catalogues/missions.cpp", "content/catalogues/dragon_roster.cpp", "game/progress/ability_tree.cpp",
        "game/progress/dragon_pass_rewards.cpp", "game/progress/events_calendar.cpp",
        "game/story/story_cards.cpp", "game/progress/story_data.cpp", "game/menu/loading_menu.h",
        "content/catalogues/dragon_offers.cpp"]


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
            # An offer's button shows its label on one line, with two spaces for each line break.
            if "\n" in text:
                found.setdefault(text.replace("\n", "  "), path.name)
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
    # Comments quote texts as examples.
    code = re.sub(r"^\s*//.*$", "", path.read_text(), flags=re.M)
    for match in LITERAL.finditer(code):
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


def escape(text):
    return text.replace("\n", "\\n").replace("\t", "\\t")


def read_catalogue(path):
    """Each key of a catalogue with the source file and the runs that it names."""
    entries = {}
    for line in pathlib.Path(path).read_text().splitlines():
        key, tab, where = line.partition("\t")
        if tab:
            entries[unescape(key)] = where.partition("; ")[2] if "; " in where else where
    return {key: set(where.split(", ")) for key, where in entries.items()}


def unescape(text):
    return text.replace("\\n", "\n").replace("\\t", "\t")


def main(arguments):
    partial = "--partial" in arguments
    old_path, *paths = [argument for argument in arguments if argument != "--partial"]
    old = read_catalogue(old_path)
    asked, shown = {}, {}
    for path in map(pathlib.Path, paths):
        where = path.parent.name if path.stem.isdigit() else path.stem
        # Runs that feed the game bad bytes on purpose show them.
        for line in path.read_text(errors="replace").splitlines():
            kind, _, text = line.partition("\t")
            if kind in ("T", "L"):
                (asked if kind == "T" else shown).setdefault(unescape(text), set()).add(where)

    literals = source_literals()
    patterns = sorted((k for k in literals if PLACEHOLDER.search(k) and len(letters(k)) >= 3), key=len, reverse=True)
    compiled = [(k, pattern_regex(k)) for k in patterns]

    def filled_in(text):
        """The text of the sources that this is with its values filled in, and the values."""
        return next(((k, m.groups()) for k, regex in compiled if (m := regex.match(text))), (None, ()))

    # Tests put texts of their own on screen, and those are not the game's; but they also tap the game's own texts
    # with their numbers filled in.
    made_up = source_literals("tests").keys() - source_literals(engine=True).keys()
    for texts in (asked, shown):
        for text in [t for t in texts if t in made_up and texts[t] <= {"play"} and not filled_in(t)[0]
                     or re.search(r"(.)\1{19}", t)]:
            del texts[text]

    def own_text(value):
        """The key of a value that the sources hold as it is, or with numbers to fill in."""
        if value.strip() in literals and letters(value):
            return value.strip()
        source, numbers = filled_in(value)
        return source if source and not any(map(letters, numbers)) else None

    # The translator finds a text written in capitals by its key in any case.
    capitals = {key.upper(): key for key in literals if key.upper() != key}

    everything = "\0".join(literals)
    catalogue = {}

    def add(text, where):
        """A value that fills a placeholder in is translated in turn, so it is a key of its own."""
        if not letters(text):
            return
        key = text if text in literals or text in old else capitals.get(text, text)
        if key not in literals and (NUMBER.search(text) or text not in everything):
            source, values = filled_in(text)
            if source:
                key = source
                for value in values:
                    add(value.strip(), where)
            elif NUMBER.search(TAG.sub("", text)):
                key = generalise(text)
        catalogue.setdefault(key, set()).update(where)

    for text, where in asked.items():
        add(text, where)
    # A label that holds tags or several lines is put together from texts that were asked for already; so is one
    # that holds such a text within it. Yet when the whole of it is a text of the sources with values filled in, the
    # on-screen translator has to translate that text, though not the values, which were put together before. The
    # others are texts that scenes hold from the start.
    parts = [text for text in asked if len(text) >= 4]
    asked_in_capitals = {text.upper() for text in asked}
    for text, where in shown.items():
        if not letters(text) or text in asked or text in asked_in_capitals and text not in literals:
            continue
        if (TAG.search(text) or "\n" in text) and text not in literals:
            continue
        if text not in literals and any(part in text for part in parts):
            source, values = filled_in(text)
            inner = [own_text(value) for value in values]
            if source and all(key or not letters(value) or any(part in value for part in parts)
                              for key, value in zip(inner, values)):
                for key in [source, *filter(None, inner)]:
                    catalogue.setdefault(key, set()).update(where)
            continue
        add(text, where)
    for name in DATA:
        for text in literals_in(ROOT / "src" / name):
            if " " in text and len(letters(text)) >= 3 and not any(text in key for key in catalogue):
                catalogue.setdefault(text, set()).add("source only")
    for text in asked_in_source():
        if letters(text) and text not in catalogue:
            catalogue.setdefault(text, set()).add("source only")
    for key, where in old.items():
        if partial:
            catalogue.setdefault(key, set()).update(where)
        elif "source only" in where and (key in literals or key in capitals) and key not in catalogue:
            catalogue[key] = {"source only"}
    # The journal shows the first words of each memory without their speaker.
    for key in [key for key in catalogue if key.startswith("Kael (memory): ")]:
        catalogue.setdefault(key.partition(": ")[2], set()).add("journal")
    for key in sorted(catalogue):
        heard = ", ".join(sorted(catalogue[key]))
        print(escape(key) + "\t" + (f"{literals[key]}; {heard}" if key in literals else heard))


if __name__ == "__main__":
    main(sys.argv[1:])

#!/usr/bin/env python3
"""Checks the include rules that the compiler cannot: see docs/architecture.md."""
import pathlib
import re
import sys

ROOT = pathlib.Path(__file__).resolve().parents[2]
SOURCES = ROOT / "src"
UPWARD_CALLS = pathlib.Path(__file__).with_name("upward_calls.txt")

GAME_FOLDERS = ["core", "progress", "ui", "dragon", "dragon/enemies", "world", "world/combat", "world/explore",
                "story", "menu", "levels", "levels/missions", "levels/towerdefense", "levels/runner"]
INCLUDE = re.compile(r'^#include ([<"])(.+)[>"]', re.M)
STANDARD_HEADER = re.compile(r"[a-z_]+")


def game_rank(path):
    """Returns the place of a file's folder in the game's order, or None for a file outside the game."""
    folders = [folder for folder in GAME_FOLDERS if path.startswith(f"game/{folder}/")]
    return GAME_FOLDERS.index(max(folders, key=len)) if folders else None


def library_fault(path, header):
    if STANDARD_HEADER.fullmatch(header) or (header.startswith("glm/") and path.startswith("engine/math/")):
        return None
    if not path.startswith("engine/"):
        return "only the engine may call a library"
    if path.endswith(".h") and "/backend/" not in path:
        return "a library's header belongs in a source file or a backend/ header"
    return None


def project_fault(path, header, allowed):
    if not (SOURCES / header).is_file():
        return "spell the path from src/"
    if "/backend/" in header and (not path.startswith("engine/") or (path.endswith(".h") and "/backend/" not in path)):
        return "backend/ headers are private to the engine's source files"
    if path.startswith("game/") and header == "engine/render/mesh_builder.h":
        return "the game builds no meshes: take a template from content/"
    if goes_upward(path, header):
        if path.endswith(".h"):
            return "a header may not include from a later folder"
        if (path, header) not in allowed:
            return f"points to a later folder: use a signal, or list it in {UPWARD_CALLS.name}"
    return None


def goes_upward(path, header):
    ranks = game_rank(path), game_rank(header)
    return None not in ranks and ranks[0] < ranks[1]


def main():
    lines = [line for line in UPWARD_CALLS.read_text().splitlines() if line and not line.startswith("#")]
    allowed = {tuple(line.split(" -> ")) for line in lines}
    faults, used = [], set()
    for file in sorted(p for p in SOURCES.rglob("*") if p.suffix in {".h", ".cpp"}):
        path = file.relative_to(SOURCES).as_posix()
        if path.startswith("game/") and game_rank(path) is None:
            faults.append(f"src/{path}: lies in none of the game's folders")
        for bracket, header in INCLUDE.findall(file.read_text()):
            used.add((path, header))
            fault = library_fault(path, header) if bracket == "<" else project_fault(path, header, allowed)
            if fault:
                faults.append(f"src/{path}: {header}: {fault}")
    faults += [f"{UPWARD_CALLS.name}: {path} no longer includes {header}" for path, header in sorted(allowed - used)]
    for fault in faults:
        print(fault, file=sys.stderr)
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())

#!/usr/bin/env python3
"""Writes the table "event type -> commands and listeners" of the client's sources.

Reads the event classes' type constants (static inline const QString NAME = "..."), the command
bindings (mapEvent/unmapEvent) and the bus listeners (addContextListener/addEventListener) of app/
and lib/, and writes one Markdown row per type string. A binding or listener whose type is computed
at run time is listed under "computed" with its place.
"""
import argparse
import pathlib
import re
import sys
from collections import defaultdict

CONSTANT = re.compile(
    r'static\s+inline\s+const\s+QString\s+(\w+)\s*=\s*(?:QStringLiteral\(\s*"((?:[^"\\]|\\.)*)"\s*\)|u"((?:[^"\\]|\\.)*)"_s)')
CLASS = re.compile(r'\b(?:class|struct)\s+(\w+)\b[^;{]*\{')
BINDING = re.compile(r'\b(unmapEvent|mapEvent)\s*<\s*([\w:]+)\s*(?:,\s*[\w:]+\s*)?>\s*\(\s*([^)]*?)\s*\)')
LISTENER = re.compile(r'\b(addContextListener|addEventListener)\s*\(\s*([\w:]+)\s*,')


def sources(root, suffixes):
    for top in ("framework", "platform", "lib", "app"):
        for path in sorted((root / top).rglob("*")):
            if path.suffix in suffixes:
                yield path


def flat(text):
    text = re.sub(r'//[^\n]*', '', text)
    return re.sub(r'\s+', ' ', text)


def constants(root):
    table = {}
    for path in sources(root, {".h"}):
        text = path.read_text(encoding="utf-8")
        classes = [(m.start(), m.group(1)) for m in CLASS.finditer(text)]
        for m in CONSTANT.finditer(text):
            owner = next((name for start, name in reversed(classes) if start < m.start()), None)
            if owner:
                table[f"{owner}::{m.group(1)}"] = m.group(2) if m.group(2) is not None else m.group(3)
    return table


def short(name):
    return "::".join(name.split("::")[-2:])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--root", type=pathlib.Path, required=True)
    parser.add_argument("--out", type=pathlib.Path, required=True)
    args = parser.parse_args()

    types = constants(args.root)
    commands = defaultdict(list)
    listeners = defaultdict(list)
    computed = []
    for path in sources(args.root, {".cpp"}):
        rel = path.relative_to(args.root)
        text = flat(path.read_text(encoding="utf-8"))
        for m in BINDING.finditer(text):
            kind, command, key = m.groups()
            name = types.get(short(key))
            entry = command.split("::")[-1] + (" (unbound here)" if kind == "unmapEvent" else "")
            if name is None:
                computed.append(f"{entry} in {rel} ({key})")
            else:
                commands[name].append(f"{entry} ({rel.name})")
        for m in LISTENER.finditer(text):
            name = types.get(short(m.group(2)))
            if name is None:
                computed.append(f"listener in {rel} ({m.group(2)})")
            else:
                listeners[name].append(path.stem)

    if not commands:
        print("eventindex: no command binding found; the sources' shape changed", file=sys.stderr)
        return 1
    lines = ["# Event types, their commands and listeners", "",
             "Made from the sources by tools/eventindex. (unbound here): the line removes a binding,",
             "as a mobile command replacing a library one does.", "",
             "| event type | commands | listeners |", "|---|---|---|"]
    for name in sorted(set(commands) | set(listeners)):
        lines.append(f"| \"{name}\" | {', '.join(commands[name])} | {', '.join(sorted(set(listeners[name])))} |")
    lines += ["", "## Computed at run time", ""] + [f"- {c}" for c in computed]
    args.out.write_text("\n".join(lines) + "\n", encoding="utf-8")
    print(f"eventindex: {len(set(commands) | set(listeners))} event types, "
          f"{sum(map(len, commands.values()))} bindings, {sum(map(len, listeners.values()))} listeners, "
          f"{len(computed)} computed -> {args.out}")
    return 0


if __name__ == "__main__":
    sys.exit(main())

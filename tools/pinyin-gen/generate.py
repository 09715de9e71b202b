#!/usr/bin/env python3
"""Writes lib/utils/ChineseToPingYinTables.cpp: the first-letter table of U+4E00..U+9FA5, the GB2312
character-code table and the level-1 syllable table.

Inputs, all from Debian: the Unihan readings of the unicode-data package and glibc's iconv tables
for GB2312 (the repertoire) and code page 936 (the codes as that page maps them). The output is
committed, so building the client needs neither.

    python3 tools/pinyin-gen/generate.py [--unihan FILE] [--out FILE]
"""

import argparse
import bz2
import os
import shutil
import subprocess
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))

FIRST, LAST = 0x4E00, 0x9FA5
LEVEL1_FIRST, LEVEL1_LAST = 0xB0A1, 0xD7F9
READING_KEYS = ["kMandarin", "kHanyuPinyin", "kXHC1983", "kTGHZ2013", "kHanyuPinlu"]

# Letters fixed by the client's sorting rules where a character has several readings or where the
# reading list does not give the one the client sorts by.
LETTER_OVERRIDES = {
    0x4E00: "Y", 0x4E01: "D", 0x4E02: "Y", 0x4E03: "Q", 0x4E04: "S", 0x4E05: "X", 0x4E06: "M",
    0x4E07: "W", 0x4E08: "Z", 0x4E09: "S", 0x9FA5: "Y",
    0x957F: "Z", 0x884C: "H", 0x91CD: "Z", 0x66FE: "C", 0x8983: "T", 0x4FBF: "B",
}

# Rare characters the client files under "U", a letter that begins no Mandarin syllable.
U_CODE_POINTS = [
    0x5C57, 0x5F9A, 0x658F, 0x66E2, 0x6711, 0x685B, 0x6B5A, 0x6BDC, 0x6BDD, 0x6BEE, 0x6D1C, 0x70EA, 0x7111,
    0x713D, 0x71DE, 0x7677, 0x76BC, 0x794D, 0x7A25, 0x8002, 0x8041, 0x8063, 0x8248, 0x8312, 0x848A, 0x84DE,
    0x85D4, 0x8672, 0x874A, 0x88B0, 0x8D18, 0x8EBC, 0x8FAA, 0x9342, 0x93BC, 0x9422, 0x95E7, 0x973B, 0x9D91,
]

# Characters that have no Mandarin reading in the list: the two-syllable unit characters, read by
# their first syllable.
NO_READING = {
    0x5159: "shi",   # 兙 shíkè
    0x5161: "bai",   # 兡 bǎikè
    0x55E7: "jia",   # 嗧 jiālún
    0x74E7: "shi",   # 瓧 shíwǎ
    0x74F0: "fen",   # 瓰 fēnwǎ
    0x74F1: "mao",   # 瓱 máowǎ
    0x74FC: "li",    # 瓼 lǐwǎ
    0x7505: "li",    # 甅 líwǎ
}

# Syllable-table rows the client relies on; the generated boundaries are checked against them.
SYLLABLE_ROWS = {
    45217: "a", 45219: "ai", 45232: "an", 45241: "ang", 45244: "ao", 45253: "ba",
    49855: "lv", 49869: "luan", 49875: "lue", 50606: "nv", 50607: "nuan", 50608: "nue", 55282: "zuo",
}


def toneless(reading):
    """'zhǎng' -> 'zhang', 'lüè' -> 'lüe'."""
    out = []
    for ch in unicodedata.normalize("NFD", reading.strip().lower()):
        if unicodedata.combining(ch) and ch != "\u0308":
            continue
        out.append(ch)
    return unicodedata.normalize("NFC", "".join(out))


def parse_readings(value, key):
    if key == "kMandarin":
        return value.split()
    if key == "kHanyuPinlu":  # 'yī(32747) yí(...)'
        return [part.split("(")[0] for part in value.split()]
    readings = []  # 'page.position:reading,reading page:reading'
    for part in value.split():
        readings += part.split(":", 1)[-1].split(",")
    return readings


def load_unihan(path):
    table = {}
    with bz2.open(path, "rt", encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            cp, key, value = line.rstrip("\n").split("\t")
            if key not in READING_KEYS:
                continue
            code = int(cp[2:], 16)
            readings = [toneless(r) for r in parse_readings(value, key)]
            table.setdefault(code, {})[key] = [r for r in readings if r]
    return table


def primary(readings):
    for key in READING_KEYS:
        if readings.get(key):
            return readings[key][0]
    return None


def candidates(readings):
    seen = []
    for key in READING_KEYS:
        for r in readings.get(key, []):
            if r not in seen:
                seen.append(r)
    return seen


def decode(codes, encoding):
    data = b"".join(bytes([c >> 8, c & 0xFF]) + b"\n" for c in codes)
    out = subprocess.run(["iconv", "-c", "-f", encoding, "-t", "UTF-8"], input=data, capture_output=True,
                         check=True).stdout.decode("utf-8")
    lines = out.split("\n")[:-1]
    if len(lines) != len(codes):
        sys.exit("iconv %s lost the line alignment" % encoding)
    return dict(zip(codes, lines))


def gb2312_table():
    """{GB2312 code: Unicode code point} for the GB2312 repertoire, as code page 936 maps it."""
    codes = [(hi << 8) | lo for hi in range(0xA1, 0xF8) for lo in range(0xA1, 0xFF)]
    repertoire = decode(codes, "GB2312")
    cp936 = decode(codes, "CP936")
    table = {}
    for code in codes:
        if len(repertoire[code]) == 1 and len(cp936[code]) == 1:
            table[code] = ord(cp936[code])
    return table


def first_letters(unihan):
    letters = []
    fixed = set(LETTER_OVERRIDES) | set(U_CODE_POINTS)
    for code in range(FIRST, LAST + 1):
        reading = primary(unihan.get(code, {})) or NO_READING.get(code)
        if not reading and code in fixed:
            reading = "?"
        elif not reading:
            sys.exit("no reading for U+%04X" % code)
        letters.append(reading[0].upper())
    for code, letter in LETTER_OVERRIDES.items():
        letters[code - FIRST] = letter
    for code in U_CODE_POINTS:
        letters[code - FIRST] = "U"
    text = "".join(letters)
    bad = set(text) - set("ABCDEFGHJKLMNOPQRSTUWXYZ")
    if bad:
        sys.exit("unexpected first letters %s" % sorted(bad))
    return text


def order_key(syllable):
    # GB2312 orders by the letters with ü read as u, and puts the ü syllable after the u one.
    return (syllable.replace("ü", "u"), syllable.count("ü"))


def spelled(syllable):
    # The table writes lü and nü as "lv" and "nv", lüe and nüe as "lue" and "nue".
    if syllable.endswith("üe"):
        return syllable.replace("ü", "u")
    return syllable.replace("ü", "v")


def syllable_table(unihan, gb):
    """The GB2312 level-1 block is ordered by reading: find the reading of each character that keeps
    the block in order (the most characters in order, the listed reading preferred), then take the
    first code of every reading."""
    level1 = sorted(code for code in gb if LEVEL1_FIRST <= code <= LEVEL1_LAST)
    options = []
    for code in level1:
        readings = unihan.get(gb[code], {})
        options.append((code, candidates(readings), primary(readings)))
    syllables = sorted({r for _, cands, _ in options for r in cands}, key=order_key)
    index = {s: i for i, s in enumerate(syllables)}

    # best[i]: (score, node) of the best chain whose last syllable has index i.
    best = [(0, None)] * len(syllables)
    for code, cands, first in options:
        prefix, running = [], (0, None)
        for entry in best:
            running = max(running, entry, key=lambda e: e[0])
            prefix.append(running)
        updates = []
        for r in cands:
            i = index[r]
            score = prefix[i][0] + 1000 + (1 if r == first else 0)
            updates.append((i, (score, (code, r, prefix[i][1]))))
        for i, entry in updates:
            if entry[0] > best[i][0]:
                best[i] = entry
    node = max(best, key=lambda e: e[0])[1]
    chain = []
    while node:
        chain.append((node[0], node[1]))
        node = node[2]
    chain.reverse()

    starts = {}
    for code, r in chain:
        starts.setdefault(r, code)
    rows = sorted((code, spelled(r)) for r, code in starts.items())
    for code, name in SYLLABLE_ROWS.items():
        if (code, name) not in rows:
            found = [row for row in rows if row[1] == name]
            print("warning: row %d %r generated as %r" % (code, name, found), file=sys.stderr)
    return rows


def literal_lines(text, width=100):
    return ["    \"%s\"" % text[i:i + width] for i in range(0, len(text), width)]


def write(path, letters, gb, rows):
    by_unicode = sorted((u, code) for code, u in gb.items())
    unicode_text = ",".join("%04X" % u for u, _ in by_unicode)
    gb_text = ",".join("%04X" % code for _, code in by_unicode)
    out = [
        "// Generated by tools/pinyin-gen/generate.py from the Unihan readings and the GB2312 and code",
        "// page 936 tables. Do not edit; run the generator again.",
        "#include \"lib/utils/ChineseToPingYinTables.h\"",
        "",
        "namespace vexa::lib {",
        "",
        "const char* const ChineseToPingYinTables::FIRST_LETTERS =",
    ]
    out += literal_lines(letters)
    out[-1] += ";"
    out += ["", "const char* const ChineseToPingYinTables::UNICODE_CODES ="]
    out += literal_lines(unicode_text)
    out[-1] += ";"
    out += ["", "const char* const ChineseToPingYinTables::GB_CODES ="]
    out += literal_lines(gb_text)
    out[-1] += ";"
    out += ["", "const ChineseToPingYinTables::Syllable ChineseToPingYinTables::SYLLABLES[] = {"]
    out += ["    {%d, \"%s\"}," % row for row in rows]
    out += ["};", "",
            "const int ChineseToPingYinTables::SYLLABLE_COUNT = int(sizeof(SYLLABLES) / sizeof(SYLLABLES[0]));",
            "", "} // namespace vexa::lib", ""]
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n".join(out))
    formatter = shutil.which("clang-format")
    if formatter:
        subprocess.run([formatter, "--style=file:" + os.path.join(ROOT, ".clang-format"), "-i", path], check=True)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--unihan", default="/usr/share/unicode/Unihan_Readings.txt.bz2")
    parser.add_argument("--out", default=os.path.join(ROOT, "lib/utils/ChineseToPingYinTables.cpp"))
    args = parser.parse_args()
    if not os.path.exists(args.unihan):
        sys.exit("%s is missing: install the unicode-data package" % args.unihan)
    unihan = load_unihan(args.unihan)
    gb = gb2312_table()
    letters = first_letters(unihan)
    rows = syllable_table(unihan, gb)
    write(args.out, letters, gb, rows)
    counts = {c: letters.count(c) for c in sorted(set(letters))}
    print("letters %d %s; characters %d; syllables %d" % (len(letters), counts, len(gb), len(rows)))


if __name__ == "__main__":
    main()

#!/usr/bin/env python3
"""The English catalogue against the program's texts.

  translations.py check    fails when a Japanese text of the program has no
                           finished English translation in
                           translations/vexowin_en.ts, or a translation loses
                           a placeholder (%1 ...) or the menu's mnemonic
  translations.py update   brings the catalogue up to the sources: new texts
                           are added as unfinished, texts gone are dropped,
                           translations kept
  translations.py list     prints every text with its context and files

The texts are the string literals of the program's sources that hold Japanese
(adjacent literals joined, as the compiler joins them). A literal that never
reaches the screen (a font's face name, a text written into a file) is listed
in translations/not_shown.txt (a text alone, or a file's path, a tab and
the text, "\\n" for a line break).
"""
import os
import re
import sys
import xml.etree.ElementTree as ET
from xml.sax.saxutils import escape

ROOT = os.environ.get("VEXO_SOURCE_ROOT") or os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CATALOGUE = os.path.join(ROOT, "translations", "vexowin_en.ts")
NOT_SHOWN = os.path.join(ROOT, "translations", "not_shown.txt")
FOLDERS = ["app", "dialogs", "analysis", "edit", "graphset", "platform", "render",
           "document", "files", "data", "expr", "gra", "surface", "ole", "unreg", "recovery"]
# Files whose texts are their own in both languages.
BILINGUAL = {"app/usage_text.cpp", "unreg/vexounrg.cpp"}

# A language is offered under its own name in every language.
OWN_NAMES = {"日本語"}
JAPANESE = re.compile("[\u3000-\u30ff\u3400-\u9fff\uff00-\uffef]")


def decode(raw, escaped_high):
    """A literal's text: UTF-8, or code page 932 where it is written as escapes."""
    if escaped_high:
        try:
            return raw.decode("cp932")
        except UnicodeDecodeError:
            pass
    return raw.decode("utf-8", errors="replace")


def literals(code):
    """(line, text) of each string literal, adjacent ones joined."""
    out = []
    i, n, line = 0, len(code), 1
    pending = None  # [line, text, end index]
    while i < n:
        c = code[i]
        if c == "\n":
            line += 1
            i += 1
        elif code.startswith("//", i):
            i = code.find("\n", i)
            i = n if i < 0 else i
        elif code.startswith("/*", i):
            j = code.find("*/", i + 2)
            j = n if j < 0 else j + 2
            line += code.count("\n", i, j)
            i = j
        elif c == "'":
            j = i + 1
            while j < n and code[j] != "'":
                j += 2 if code[j] == "\\" else 1
            i = j + 1
        elif c == '"' or (c == "R" and code.startswith('R"', i) and not (code[i - 1].isalnum() or code[i - 1] == "_")):
            start_line = line
            if c == "R":
                m = re.match(r'R"([^(\s]*)\(', code[i:])
                end = code.find(")" + m.group(1) + '"', i)
                raw, escaped_high = code[i + m.end():end].encode(), False
                j = end + len(m.group(1)) + 2
            else:
                j = i + 1
                buf = bytearray()
                escaped_high = False  # bytes written as \x escapes: code page 932
                while code[j] != '"':
                    if code[j] == "\\":
                        e = code[j + 1]
                        hexa = re.match(r"x([0-9a-fA-F]{1,2})", code[j + 1:j + 4])
                        if hexa:
                            value = int(hexa.group(1), 16)
                            escaped_high |= value >= 0x80
                            buf.append(value)
                            j += 1 + hexa.end()
                            continue
                        simple = {"n": "\n", "t": "\t", "r": "\r", '"': '"', "\\": "\\", "'": "'", "0": "\0"}
                        buf += simple.get(e, "\\" + e).encode()
                        j += 2
                    else:
                        buf += code[j].encode()
                        j += 1
                raw = bytes(buf)
                j += 1
            line += code.count("\n", i, j)
            between = code[pending[2]:i] if pending else None
            if pending and re.fullmatch(r"\s*", between):
                pending[1] += raw
                pending[2] = j
                pending[3] |= escaped_high
            else:
                if pending:
                    out.append((pending[0], decode(pending[1], pending[3])))
                pending = [start_line, raw, j, escaped_high]
            i = j
        else:
            i += 1
    if pending:
        out.append((pending[0], decode(pending[1], pending[3])))
    return out


def context_of(path):
    return path.split("/")[0]


# What a file's texts are, for the translator's note beside each text.
KINDS = [("app/command_table.cpp", "a menu or menu item"),
         ("app/tool_bar.cpp", "a tool-bar button's help, shown in the status bar"),
         ("app/command_options.cpp", "a command-line error, after \"vexowin: \""),
         ("dialogs/qt/", "a dialog form's caption, label or button"),
         ("edit/step_names.cpp", "an undo step, after \"Undo: \""),
         ("platform/file_messages.cpp", "a file error message")]


def note_of(files):
    kinds = sorted({kind for f in files for prefix, kind in KINDS if f.startswith(prefix)})
    return "; ".join(kinds + [", ".join(files)])


def program_texts():
    """{(context, text): [paths]} in the order first met."""
    not_shown = set()
    if os.path.exists(NOT_SHOWN):
        for raw in open(NOT_SHOWN, encoding="utf-8"):
            raw = raw.rstrip("\n")
            if raw and not raw.startswith("#"):
                path, _, text = raw.rpartition("\t")
                not_shown.add((path, text.replace("\\n", "\n")))
    texts = {}
    for folder in FOLDERS:
        for base, _, files in sorted(os.walk(os.path.join(ROOT, folder))):
            for name in sorted(files):
                if not name.endswith((".cpp", ".h")):
                    continue
                path = os.path.relpath(os.path.join(base, name), ROOT)
                if path in BILINGUAL:
                    continue
                code = open(os.path.join(ROOT, path), encoding="utf-8").read()
                for line, text in literals(code):
                    # Bytes with control characters are signatures, never texts.
                    if not JAPANESE.search(text) or re.search("[\x00-\x08\x0b-\x1f]", text):
                        continue
                    if ("", text) in not_shown or (path, text) in not_shown:
                        continue
                    if True:
                        texts.setdefault((context_of(path), text), []).append(f"{path}:{line}")
    return texts


def read_catalogue():
    """{(context, source): (translation, finished)}"""
    found = {}
    if not os.path.exists(CATALOGUE):
        return found
    for ctx in ET.parse(CATALOGUE).getroot().iter("context"):
        name = ctx.findtext("name")
        for msg in ctx.iter("message"):
            tr = msg.find("translation")
            finished = tr is not None and tr.get("type") not in ("unfinished", "vanished", "obsolete")
            found[(name, msg.findtext("source"))] = ((tr.text or "") if tr is not None else "", finished)
    return found


def mnemonics(text):
    return len(re.findall(r"&[^&\s]", text.replace("&&", "")))


def problems_of(source, translation):
    out = []
    if not translation.strip():
        out.append("no translation")
        return out
    if sorted(re.findall(r"%[\dsdx]", source)) != sorted(re.findall(r"%[\dsdx]", translation)):
        out.append("placeholders differ")
    if mnemonics(source) != mnemonics(translation):
        out.append("mnemonic missing or added")
    if ("\t" in source) != ("\t" in translation):
        out.append("tab (shortcut column) differs")
    if JAPANESE.search(translation) and translation not in OWN_NAMES:
        out.append("translation holds Japanese")
    return out


def check():
    texts = program_texts()
    catalogue = read_catalogue()
    failures = []
    for (ctx, text), where in texts.items():
        entry = catalogue.get((ctx, text))
        if entry is None:
            failures.append(f"{where[0]}: not in the catalogue ({ctx}): {text!r}")
        elif not entry[1]:
            failures.append(f"{where[0]}: unfinished: {text!r}")
        else:
            for p in problems_of(text, entry[0]):
                failures.append(f"{where[0]}: {p}: {text!r} -> {entry[0]!r}")
    for line in failures:
        print(line)
    print(f"{len(texts)} texts, {len(failures)} without a sound English translation")
    return 1 if failures else 0


def update():
    texts = program_texts()
    catalogue = read_catalogue()
    by_context = {}
    for (ctx, text), where in texts.items():
        by_context.setdefault(ctx, []).append((text, where))
    out = ['<?xml version="1.0" encoding="utf-8"?>', "<!DOCTYPE TS>",
           '<TS version="2.1" language="en_US" sourcelanguage="ja_JP">']
    for ctx in FOLDERS:
        if ctx not in by_context:
            continue
        out += ["<context>", f"    <name>{ctx}</name>"]
        for text, where in by_context[ctx]:
            translation, finished = catalogue.get((ctx, text), ("", False))
            files = note_of(sorted({w.split(":")[0] for w in where}))
            state = "" if finished else ' type="unfinished"'
            out += ["    <message>",
                    f"        <source>{escape(text)}</source>",
                    f"        <extracomment>{escape(files)}</extracomment>",
                    f"        <translation{state}>{escape(translation)}</translation>",
                    "    </message>"]
        out.append("</context>")
    out.append("</TS>")
    with open(CATALOGUE, "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")
    missing = sum(1 for k in texts if not catalogue.get(k, ("", False))[1])
    print(f"{len(texts)} texts, {missing} unfinished")
    return 0


def listing():
    for (ctx, text), where in program_texts().items():
        print(f"{ctx}\t{where[0]}\t{text!r}")
    return 0


if __name__ == "__main__":
    command = sys.argv[1] if len(sys.argv) > 1 else "check"
    sys.exit({"check": check, "update": update, "list": listing}[command]())

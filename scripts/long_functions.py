#!/usr/bin/env python3
"""Lists every function in the given folders that is longer than the limit.

    python3 scripts/long_functions.py [--limit N] [--all] FOLDER...

A function's length is counted from the first line of its declaration to
its closing brace. The scanner matches braces after removing comments,
string and character literals; a brace block is a function body when its
head (the text since the previous ';', '{' or '}') ends a parameter list and
is not a control statement, a namespace, a class or an initialiser. Lambdas
and local classes count toward the function that holds them.

Exits 1 and names each long function (path:line: name, length) that the
list below does not name, 0 otherwise. The list names functions by
"path:name" and is meant to be empty; an entry whose function is no longer
too long fails too, so that the list only shrinks.
"""
import argparse
import os
import re
import sys

ALLOWED: set[str] = set()

SOURCE_SUFFIXES = (".cpp", ".h")
CONTAINER = re.compile(r"\b(namespace|class|struct|union|enum)\b|^\s*extern\b")
CONTROL = re.compile(r"^\s*(if|for|while|switch|catch|do|else|try)\b")


def blank(text):
    return "".join(ch if ch == "\n" else " " for ch in text)


def strip(text):
    """The text with comments, strings and character literals blanked, line
    breaks kept so that line numbers stay."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            i = n if j < 0 else j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(blank(text[i:j]))
            i = j
        elif text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == "_")):
            k = text.find("(", i + 2)
            delim = ")" + text[i + 2 : k] + '"'
            j = text.find(delim, k)
            j = n if j < 0 else j + len(delim)
            out.append('""' + blank(text[i + 2 : j]))
            i = j
        elif c in "\"'":
            if c == "'" and re.search(r"(?<![\w.])\d[\w.']*$", text[max(0, i - 40) : i]):
                out.append(" ")  # a digit separator (1'000)
                i += 1
                continue
            j = i + 1
            while j < n and text[j] != c:
                j += 2 if text[j] == "\\" else 1
            out.append(c + " " * (min(j, n) - i - 1) + c)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def outside_parens(head):
    depth, kept = 0, []
    for c in head:
        if c in "([":
            depth += 1
        elif c in ")]":
            depth -= 1
        elif depth == 0:
            kept.append(c)
    return "".join(kept)


def without_template(head):
    """The head without a leading "template <...>"."""
    head = head.strip()
    if not head.startswith("template"):
        return head
    depth = 0
    for j, c in enumerate(head):
        if c == "<":
            depth += 1
        elif c == ">":
            depth -= 1
            if depth == 0:
                return without_template(head[j + 1 :])
    return head


def is_function_head(head):
    head = without_template(head)
    if ")" not in head or CONTROL.match(head):
        return False
    flat = outside_parens(head)
    if CONTAINER.search(flat) and "(" not in head.split("{")[0].split(":")[0]:
        return False
    # "x = [..](..) {" or "T x = f(..) {": an initialiser, not a definition.
    if re.search(r"[^=!<>]=[^=]", " " + flat + " ") and "operator" not in flat:
        return False
    # After the parameter list come only qualifiers, a trailing return type
    # or a constructor's initialisers.
    tail = r"\)\s*(const|noexcept|override|final|volatile|&|&&|->|:|mutable|\s|[\w:<>,*&()]|\{[^{}]*\})*$"
    return re.search(tail, head) is not None


def match(text, i):
    depth = 0
    for j in range(i, len(text)):
        if text[j] == "{":
            depth += 1
        elif text[j] == "}":
            depth -= 1
            if depth == 0:
                return j
    return None


def functions(path):
    """(first line, length in lines, name) of each function defined in path."""
    text = strip(open(path, encoding="utf-8").read())
    line_of = []
    line = 1
    for c in text:
        line_of.append(line)
        if c == "\n":
            line += 1
    found = []
    stack = []  # per open brace: "container", "function" or "other"
    head_start = 0
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == "{":
            head = text[head_start:i]
            kind = "other"
            if all(k == "container" for k in stack):
                if CONTAINER.search(outside_parens(without_template(head))) and not is_function_head(head):
                    kind = "container"
                elif is_function_head(head):
                    end = match(text, i)
                    after = text[end + 1 :].lstrip()[:1] if end is not None else ""
                    if after in (",", "{") and re.search(r"\)\s*:", head):
                        i = end + 1  # a member's brace initialiser in a constructor's list
                        continue
                    kind = "function"
                    start = head_start + (len(head) - len(head.lstrip()))
                    name = re.sub(r"\s+", " ", head.strip().split("(")[0]).split(" ")[-1]
                    if end is not None:
                        found.append((line_of[start], line_of[end] - line_of[start] + 1, name))
            stack.append(kind)
            head_start = i + 1
        elif c == "}":
            if stack:
                stack.pop()
            head_start = i + 1
        elif c == ";":
            head_start = i + 1
        elif c == "#" and text[head_start:i].strip() == "":
            j = i
            while True:  # a preprocessor line with its continuations
                j = text.find("\n", j)
                if j < 0 or text[j - 1] != "\\":
                    break
                j += 1
            i = n if j < 0 else j
            head_start = i
            continue
        i += 1
    return found


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--limit", type=int, default=60)
    parser.add_argument("--all", action="store_true", help="list every function with its length")
    parser.add_argument("folders", nargs="+")
    args = parser.parse_args()
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    problems, listed = [], set()
    for folder in args.folders:
        for base, _, files in sorted(os.walk(os.path.join(root, folder))):
            for f in sorted(files):
                if not f.endswith(SOURCE_SUFFIXES):
                    continue
                path = os.path.join(base, f)
                rel = os.path.relpath(path, root)
                for line, length, name in functions(path):
                    if args.all:
                        print(f"{length:5} {rel}:{line}: {name}")
                    if length <= args.limit:
                        continue
                    key = f"{rel}:{name}"
                    if key in ALLOWED:
                        listed.add(key)
                        continue
                    problems.append(f"{rel}:{line}: {name} has {length} lines (at most {args.limit})")
    for entry in sorted(ALLOWED - listed):
        problems.append(f"{entry}: listed as too long but is not (or is gone): take it off the list")
    for entry in problems:
        print(entry)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())

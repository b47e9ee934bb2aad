#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 The BreadcrumbNav developers
# SPDX-License-Identifier: BSD-3-Clause
"""Checks the links of the repository's Markdown files, to run by hand after editing them.

Every relative link must name a file or folder that exists, and every #anchor a heading of the
file it points into (anchors formed as GitHub forms them). Links to web addresses are not
fetched. Prints each broken link as FILE:LINE: TARGET: REASON and exits with 1 when there is
one. Files given on the command line are checked instead of every Markdown file under git.
"""

import re
import subprocess
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
FENCE = re.compile(r"^\s*(```|~~~)")
LINK = re.compile(r"!?\[[^\]]*\]\(\s*<?([^)\s>]+)>?(?:\s+\"[^\"]*\")?\s*\)")
CODE_SPAN = re.compile(r"`[^`\n]*`")


def without_code(text):
    """The text with fenced blocks and code spans blanked out, line numbers kept."""
    lines = []
    fenced = False
    for line in text.split("\n"):
        if FENCE.match(line):
            fenced = not fenced
            lines.append("")
        elif fenced:
            lines.append("")
        else:
            lines.append(CODE_SPAN.sub("code", line))
    return "\n".join(lines)


def slug(heading):
    """GitHub's anchor of a heading: lower case, punctuation dropped, blanks made hyphens."""
    text = heading.strip().lower()
    text = re.sub(r"[^\w\- ]", "", text)
    return text.replace(" ", "-")


def anchors(path):
    found = set()
    seen = {}
    fenced = False
    for line in path.read_text(encoding="utf-8").split("\n"):
        if FENCE.match(line):
            fenced = not fenced
            continue
        match = None if fenced else re.match(r"^#{1,6}\s+(.*?)\s*#*\s*$", line)
        if not match:
            continue
        base = slug(match.group(1))
        count = seen.get(base, 0)
        seen[base] = count + 1
        found.add(base if count == 0 else f"{base}-{count}")
    return found


def markdown_files(arguments):
    if arguments:
        return [Path(argument).resolve() for argument in arguments]
    listed = subprocess.run(
        ["git", "ls-files", "--cached", "--others", "--exclude-standard", "*.md"],
        cwd=ROOT, check=True, capture_output=True, text=True).stdout.split()
    return [ROOT / name for name in listed]


def broken_links(path):
    text = without_code(path.read_text(encoding="utf-8"))
    for match in LINK.finditer(text):
        target = match.group(1)
        if re.match(r"^[a-z][a-z0-9+.-]*:", target):  # http:, https:, mailto:...
            continue
        line = text.count("\n", 0, match.start()) + 1
        name, _, anchor = target.partition("#")
        linked = (path.parent / name).resolve() if name else path
        if not linked.exists():
            yield line, target, "no such file"
        elif anchor and linked.suffix == ".md" and anchor not in anchors(linked):
            yield line, target, "no such heading"


def main():
    status = 0
    for path in markdown_files(sys.argv[1:]):
        for line, target, reason in broken_links(path):
            print(f"{path.relative_to(ROOT)}:{line}: {target}: {reason}")
            status = 1
    return status


if __name__ == "__main__":
    sys.exit(main())

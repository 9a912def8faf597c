#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
"""The pupils' page as a SCORM 1.2 package for a learning platform (Moodle's "Paquetage SCORM"):
a zip of the manifest, the page, as index.html, the same page byte for byte, and the archive of
its source, which its notice names, beside it. The same arguments give the same zip.

    make_scorm.py --page algebrino.html --manifest imsmanifest.xml.in --version 1.0.0
                  --source-archive algebrino-1.0.0-source.tar.gz
                  [--exercises 5] [--mastery-score S] [--reading-mode] --output algebrino-scorm.zip

--exercises: how many exercises the pupil finishes for the lesson to be completed (by default the
page's own default, DefaultExercises in page/learning_record.js);
--mastery-score: the score (0 to 100) that passes it, where the lesson is passed or failed;
--reading-mode: the page reads each statement and each message of the owl aloud from the start
(the launch data's "voix=1"), for the pupils whose plan asks that instructions be read to them.
"""
import argparse
import re
import sys
import zipfile
from pathlib import Path

# Every entry dated alike, so that the zip depends on its contents only.
ENTRY_DATE = (2026, 1, 1, 0, 0, 0)


def fail(message):
    print("make_scorm.py: " + message, file=sys.stderr)
    sys.exit(1)


def default_exercises():
    """How many exercises complete the lesson where the launch data do not say: the page's own
    default (page/learning_record.js), said there once."""
    record = (Path(__file__).parent / "page" / "learning_record.js").read_text(encoding="utf-8")
    found = re.search(r"^\s*const DefaultExercises = (\d+);", record, re.M)
    if not found:
        fail("page/learning_record.js says no DefaultExercises")
    return int(found.group(1))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--manifest", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--source-archive", required=True)
    parser.add_argument("--exercises", type=int, default=default_exercises())
    parser.add_argument("--mastery-score", type=int)
    parser.add_argument("--reading-mode", action="store_true")
    parser.add_argument("--output", required=True)
    args = parser.parse_args()
    if not 1 <= args.exercises <= 9999:
        fail("--exercises takes a number from 1 to 9999")
    if args.mastery_score is not None and not 0 <= args.mastery_score <= 100:
        fail("--mastery-score takes a number from 0 to 100")

    mastery = ""
    if args.mastery_score is not None:
        mastery = "\n        <adlcp:masteryscore>%d</adlcp:masteryscore>" % args.mastery_score
    manifest = (
        Path(args.manifest)
        .read_text(encoding="utf-8")
        .replace("@VERSION@", args.version)
        .replace("@EXERCISES@", str(args.exercises) + (";voix=1" if args.reading_mode else ""))
        .replace("@MASTERY@", mastery)
        .replace("@SOURCE_ARCHIVE@", Path(args.source_archive).name)
    )
    if "@" in manifest:
        fail("the manifest keeps a placeholder")
    page = Path(args.page).read_bytes()
    source = Path(args.source_archive)

    output = Path(args.output)
    partial = output.with_name(output.name + ".part")
    with zipfile.ZipFile(partial, "w") as package:
        entries = (
            ("imsmanifest.xml", manifest.encode("utf-8"), zipfile.ZIP_DEFLATED),
            ("index.html", page, zipfile.ZIP_DEFLATED),
            (source.name, source.read_bytes(), zipfile.ZIP_STORED),  # compressed already
        )
        for name, data, compression in entries:
            entry = zipfile.ZipInfo(name, ENTRY_DATE)
            entry.compress_type = compression
            entry.external_attr = 0o644 << 16
            package.writestr(entry, data, compresslevel=9)
    partial.replace(output)


if __name__ == "__main__":
    main()

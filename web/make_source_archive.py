#!/usr/bin/env python3
# SPDX-FileCopyrightText: 2026 L'équipe ALGEBRINO
# SPDX-License-Identifier: GPL-3.0-or-later
"""The source the pages are made from, as one archive handed on with them: every file of the
project (in a checkout, every file git does not ignore; else every file of the tree but what
builds and tools leave in it), as the tree holds them when the pages are made, under the folder
algebrino-VERSION/. The same files give the same archive, byte for byte; an archive that would
not change is not written again, so that what is made from it is not made again.

    make_source_archive.py --source-dir DIR --version 1.0.0 --output algebrino-1.0.0-source.tar.gz
"""
import argparse
import gzip
import io
import os
import re
import subprocess
import sys
import tarfile
from pathlib import Path

# Every entry dated alike, so that the archive depends on its contents only (2026-01-01).
ENTRY_TIME = 1767225600


def fail(message):
    print("make_source_archive.py: " + message, file=sys.stderr)
    sys.exit(1)


# What a build or a tool leaves in the tree, never the project's own (.gitignore says the same).
LEFT_BY_BUILDS = ("__pycache__", "node_modules", ".cache", ".git")


def project_files(source):
    """The project's files, relative to its folder, in a fixed order."""
    if (source / ".git").exists():
        listed = subprocess.run(
            ["git", "-C", str(source), "ls-files", "-z", "--cached", "--others", "--exclude-standard"],
            check=True,
            capture_output=True,
        ).stdout
        # A file git tracks but the tree no longer has (deleted, not yet committed) is not made from.
        return sorted(name for name in listed.decode("utf-8").split("\0") if name and (source / name).is_file())
    files = []
    for folder, folders, names in os.walk(source):
        here = Path(folder).relative_to(source)
        top = here == Path(".")
        folders[:] = [f for f in folders if f not in LEFT_BY_BUILDS and not (top and (f.startswith("build") or f == "out"))]
        files += [(here / name).as_posix() for name in names if not re.match(r"(crash|leak|timeout)-|.*\.user$", name)]
    return sorted(files)


def archive(source, version, files):
    tar_bytes = io.BytesIO()
    with tarfile.open(fileobj=tar_bytes, mode="w", format=tarfile.PAX_FORMAT) as tar:
        for name in files:
            path = source / name
            if path.is_symlink() or not path.is_file():
                fail("%s is not a plain file" % name)
            data = path.read_bytes()
            entry = tarfile.TarInfo("algebrino-%s/%s" % (version, name))
            entry.size = len(data)
            entry.mtime = ENTRY_TIME
            entry.mode = 0o755 if os.access(path, os.X_OK) else 0o644
            entry.uid = entry.gid = 0
            entry.uname = entry.gname = ""
            tar.addfile(entry, io.BytesIO(data))
    packed = io.BytesIO()
    with gzip.GzipFile(filename="", mode="wb", fileobj=packed, compresslevel=9, mtime=0) as out:
        out.write(tar_bytes.getvalue())
    return packed.getvalue()


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--source-dir", required=True)
    parser.add_argument("--version", required=True)
    parser.add_argument("--output", required=True)
    args = parser.parse_args()
    source = Path(args.source_dir).resolve()
    files = project_files(source)
    if "CMakeLists.txt" not in files:
        fail("%s is not the project's folder" % source)
    data = archive(source, args.version, files)
    output = Path(args.output)
    if output.exists() and output.read_bytes() == data:
        return
    partial = output.with_name(output.name + ".part")
    partial.write_bytes(data)
    partial.replace(output)


if __name__ == "__main__":
    main()

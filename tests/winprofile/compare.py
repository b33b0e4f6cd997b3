#!/usr/bin/env python3
"""Applies the table of cases (cases.py) through the Windows profile functions (profile_probe.exe under
Wine with code page 1251) and through the store (store_probe), and compares every result. A difference
that no documented decision of the store explains (decisions.py) fails, printing the file, the operation
and both results.

  compare.py --wine WINE --windows-probe EXE --store-probe PROGRAM --work FOLDER
"""

import argparse
import os
import shutil
import subprocess
import sys
from pathlib import Path

import cases as table
import decisions
import forms

WINDOWS_ENCODING = "cp1251"


def hex_field(data: bytes) -> str:
    return data.hex() if data else "-"


def decode_1251(data: bytes) -> str:
    # Windows maps the unassigned byte 98 to U+0098, as the store does.
    return "".join("\x98" if byte == 0x98 else bytes([byte]).decode("cp1251") for byte in data)


class Side:
    """One reader and writer: how texts reach it and how its results are read back."""

    def __init__(self, name, encoding, run):
        self.name, self.encoding, self.run = name, encoding, run

    def encode(self, text):
        return text if isinstance(text, bytes) else text.encode(self.encoding)

    def decode(self, data: bytes) -> str:
        return decode_1251(data) if self.encoding == WINDOWS_ENCODING else data.decode("utf-8", "replace")

    def script_line(self, operation):
        kind, section, key, third = operation
        third = str(third) if kind == "I" else third
        fields = [self.encode(section), self.encode(key), self.encode(third)]
        return ("W" if kind == "B" else kind) + " " + " ".join(hex_field(f) for f in fields)

    def apply(self, work, name, jobs):
        """jobs: (path, operations) pairs; returns one result list per job."""
        script, output = work / f"{name}.script", work / f"{name}.out"
        lines = []
        for path, operations in jobs:
            lines.append("F " + hex_field(self.encode(self.path_text(path))))
            lines += [self.script_line(operation) for operation in operations]
        script.write_text("\n".join(lines) + "\n")
        self.run(self.path_text(script), self.path_text(output))
        results = output.read_bytes().decode("ascii").splitlines()
        if self.encoding == WINDOWS_ENCODING:
            code_page = results.pop(0)
            if code_page != "ACP 1251":
                sys.exit(f"Wine runs with {code_page}, not 1251: is the ru_RU.UTF-8 locale there (LOCPATH)?")
        if len(results) != len(lines):
            sys.exit(f"{self.name} probe gave {len(results)} results for {len(lines)} operations")
        grouped, index = [], 0
        for _, operations in jobs:
            grouped.append([self.result(line) for line in results[index + 1 : index + 1 + len(operations)]])
            index += 1 + len(operations)
        return grouped

    def result(self, line):
        kind, _, value = line.partition(" ")
        if kind == "S":
            return self.decode(bytes.fromhex(value) if value != "-" else b""), (
                bytes.fromhex(value) if value != "-" else b""
            )
        return value, value.encode()

    def path_text(self, path: Path) -> str:
        return "Z:" + str(path.resolve()).replace("/", "\\") if self.encoding == WINDOWS_ENCODING else str(path)


def make_sides(options):
    environment = dict(os.environ, WINEDEBUG="-all", LC_ALL="ru_RU.UTF-8")

    def run_windows(script, output):
        command = [options.wine, options.windows_probe, script, output]
        subprocess.run(command, check=True, timeout=300, env=environment)

    def run_store(script, output):
        subprocess.run([options.store_probe, script, output], check=True, timeout=300)

    return Side("windows", WINDOWS_ENCODING, run_windows), Side("store", "utf-8", run_store)


def prepare(folder: Path, case):
    path = folder / f"{case.name}.ini"
    if path.exists():
        path.unlink()
    if case.content is not None:
        path.write_bytes(case.content)
    return path


def final_reads(case):
    """Every key the case touches, read once more after its writes (companion string reads included)."""
    reads, seen = [], set()
    for kind, section, key, _ in case.operations:
        if (section.lower(), key.lower()) not in seen:
            seen.add((section.lower(), key.lower()))
            reads.append(table.read(section, key))
    return reads


def expanded(case):
    """The case's operations, each integer read preceded by a string read of its text, and the final reads."""
    operations = []
    for operation in case.operations:
        if operation[0] == "I":
            operations.append(table.read(operation[1], operation[2]))
        operations.append(operation)
    if any(operation[0] in "WB" for operation in operations):
        operations += final_reads(case)
    return operations


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    for option in ("--wine", "--windows-probe", "--store-probe", "--work"):
        parser.add_argument(option, required=True)
    options = parser.parse_args()
    work = Path(options.work)
    shutil.rmtree(work, ignore_errors=True)
    for folder in ("windows", "store"):
        (work / folder).mkdir(parents=True)
    windows, store = make_sides(options)
    all_cases = forms.all_cases()
    operations = [expanded(case) for case in all_cases]

    # Each side works on its own copy of every file.
    windows_files = [prepare(work / "windows", case) for case in all_cases]
    store_files = [prepare(work / "store", case) for case in all_cases]
    windows_results = windows.apply(work, "windows", list(zip(windows_files, operations)))
    store_results = store.apply(work, "store", list(zip(store_files, operations)))

    # The files both sides wrote, read back by each: the reads of the cases that wrote.
    written = [i for i, ops in enumerate(operations) if any(op[0] in "WB" for op in ops)]
    back = [[op for op in operations[i] if op[0] in "SI"] for i in written]
    on_store_files = [(store_files[i], back[n]) for n, i in enumerate(written)]
    on_windows_files = [(windows_files[i], back[n]) for n, i in enumerate(written)]
    windows_on_store = windows.apply(work, "windows-on-store", on_store_files)
    store_on_windows = store.apply(work, "store-on-windows", on_windows_files)
    windows_again = windows.apply(work, "windows-again", on_windows_files)

    judge = decisions.Judge()
    for i, case in enumerate(all_cases):
        judge.compare(case, operations[i], windows_results[i], store_results[i], decisions.OWN)
    for n, i in enumerate(written):
        case = all_cases[i]
        judge.compare(case, back[n], windows_again[n], windows_on_store[n], decisions.WINDOWS_ON_STORE)
        judge.compare(case, back[n], windows_again[n], store_on_windows[n], decisions.STORE_ON_WINDOWS)
    judge.report(len(all_cases), sum(len(ops) for ops in operations))
    return 0 if judge.new == 0 else 1


if __name__ == "__main__":
    sys.exit(main())

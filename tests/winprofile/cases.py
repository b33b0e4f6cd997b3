"""The table of files the store and the Windows profile functions must read and write alike."""

from dataclasses import dataclass, field

# How the text of a case is turned into the bytes of its file.
ENCODINGS = {
    "utf8": lambda text: text.encode("utf-8"),
    "utf8-bom": lambda text: b"\xef\xbb\xbf" + text.encode("utf-8"),
    "cp1251": lambda text: text.encode("cp1251"),
    "utf16le-bom": lambda text: b"\xff\xfe" + text.encode("utf-16-le"),
    "utf16be-bom": lambda text: b"\xfe\xff" + text.encode("utf-16-be"),
}

LINE_ENDS = {
    "lf": ["\n"],
    "crlf": ["\r\n"],
    "cr": ["\r"],
    "mixed": ["\n", "\r\n", "\r", "\r\n", "\n"],
    "cr-crlf": ["\r", "\r\n"],
}

DEFAULT = "<none>"


@dataclass
class Case:
    name: str
    content: bytes | None  # None: the file does not exist
    operations: list = field(default_factory=list)


def read(section, key, default=DEFAULT):
    return ("S", section, key, default)


def read_int(section, key, default=-7):
    return ("I", section, key, default)


def write(section, key, value):
    return ("W", section, key, value)


def write_bytes(section, key, value: bytes):
    """A write whose value both sides get as these very bytes (the store must refuse non-UTF-8)."""
    return ("B", section, key, value)


def with_line_ends(lines, ends):
    return "".join(line + ends[i % len(ends)] for i, line in enumerate(lines))


def text_file(lines, encoding="utf8", ends="crlf"):
    return ENCODINGS[encoding](with_line_ends(lines, LINE_ENDS[ends]))


BASE_LINES = ["[main]", "key=value", "number=5", "имя=Значение", "", "[Второй]", "key=second", "ключ=тест"]
BASE_READS = [
    read("main", "key"),
    read("MAIN", "KEY"),
    read_int("main", "number"),
    read("main", "имя"),
    read("Второй", "key"),
    read("Второй", "ключ"),
    read("main", "missing"),
    read("missing", "key"),
]
BASE_WRITES = [
    write("main", "key", "changed"),
    write("main", "added", "новое"),
    write("Второй", "key", "другое"),
    write("new section", "fresh", "1"),
]


def matrix_cases():
    """Every encoding with every kind of line end, read, written and read again."""
    cases = []
    for encoding in ENCODINGS:
        for ends in LINE_ENDS:
            operations = BASE_READS + BASE_WRITES
            cases.append(Case(f"base-{encoding}-{ends}", text_file(BASE_LINES, encoding, ends), operations))
    return cases

"""Where the store deliberately differs from the Windows profile functions (storage/IniFile.h), each with
its reason, and the judge that lets exactly these differences pass."""

import re
from collections import Counter

OWN = "each reading its own file"
WINDOWS_ON_STORE = "Windows reading the store's file"
STORE_ON_WINDOWS = "the store reading Windows' file"

UTF8_MARK = b"\xef\xbb\xbf"
MAX_VALUE_BYTES = 2047


def needs_quotes(value):
    value = as_bytes(value)
    return value != b"" and any(byte <= 32 or byte in b"\"'" for byte in (value[0], value[-1]))


def is_utf8(data: bytes):
    try:
        data.decode("utf-8")
        return True
    except UnicodeDecodeError:
        return False


def as_bytes(value):
    return value if isinstance(value, bytes) else value.encode("utf-8")


def unmarked_utf8(case):
    """A file whose UTF-8 lines Windows reads in the ANSI code page: no UTF-8 or UTF-16 mark."""
    return case.content is not None and not case.content.startswith((UTF8_MARK, b"\xff\xfe", b"\xfe\xff"))


def non_ascii_names(d):
    names = [d.operation[1], d.operation[2]]
    return [name for name in names if not name.isascii()]


# --- The decisions: each takes the difference `d` and tells whether it explains it. ---------------------


def whole_text_integer(d):
    """An integer is the whole text of the value: decimal, "0x" or "$" hexadecimal within 32 bits, else the
    default. Windows takes the leading decimal digits and 0 for none, so "12abc" would read as 12 and a
    colour "$FF00FF" as 0: a damaged value should fall back to the default, not to a different number."""
    if d.operation[0] != "I" or d.context == WINDOWS_ON_STORE:
        return False
    text = d.value_text
    return not re.fullmatch(r"[+-]?[0-9]+", text) or not -(2**31) <= int(text) < 2**31


def quoted_on_write(d):
    """A value whose first or last character is a blank, a control character or a quote is written inside
    double quotes, so that it reads back exactly as written; Windows writes it bare and reads it back
    trimmed and unquoted."""
    write = d.last_write
    return (d.operation[0] == "S" and write is not None and not d.refused and needs_quotes(write[3])
            and d.other_text == write[3])


def refused_values(d):
    """A value holding CR or LF, or bytes that are not UTF-8, is refused (IniWriteError) and the file left
    as it was: the first could not stand on one line, the second would turn its line into Windows-1251.
    Windows writes either and so changes the key (or splits its line)."""
    if d.context == STORE_ON_WINDOWS:
        return False
    kind = d.operation[0]
    if kind in "WB":
        value = as_bytes(d.operation[3])
        return d.other_text == "FAIL" and (b"\r" in value or b"\n" in value or not is_utf8(value))
    return d.refused


def utf8_lines(d):
    """A line that is valid UTF-8 is read as UTF-8 even in a file without a byte-order mark; Windows reads
    such a file in the ANSI code page, so the store's own UTF-8 texts would come back as Windows-1251
    nonsense, and names written in UTF-8 are not found at all."""
    if d.context == WINDOWS_ON_STORE or not unmarked_utf8(d.case):
        return False
    if any(name.encode("utf-8") in d.case.content for name in non_ascii_names(d)):
        return True
    return d.operation[0] == "S" and not d.other_text.isascii() and d.windows_bytes == d.other_text.encode()


def utf8_written(d):
    """Every write leaves a file in UTF-8 as a whole: lines read as Windows-1251 and UTF-16 files are
    written back in UTF-8 (a file with a UTF-8 mark keeps it). Windows reads such a file, having no mark,
    in the ANSI code page: non-ASCII texts come back as UTF-8 bytes, non-ASCII names are not found."""
    if d.context != WINDOWS_ON_STORE or d.case.content is None or d.case.content.startswith(UTF8_MARK):
        return False
    if non_ascii_names(d):
        return True
    return d.operation[0] == "S" and not d.windows_text.isascii() and d.other_bytes == d.windows_text.encode()


def value_limit_in_utf8(d):
    """A value is cut at 2047 bytes of UTF-8 (never inside a character), the store's texts being UTF-8;
    Windows cuts at 2047 bytes of the ANSI code page, where a Cyrillic letter takes one byte, not two."""
    other = d.other_text
    return (d.operation[0] == "S" and d.context != WINDOWS_ON_STORE and len(d.windows_bytes) <= MAX_VALUE_BYTES
            and MAX_VALUE_BYTES - 4 < len(other.encode()) <= MAX_VALUE_BYTES and d.windows_text.startswith(other))


def windows_1251_lines(d):
    """In a file with a UTF-8 mark, a line without the structure of UTF-8 is read as Windows-1251 (an
    editor in that code page added it); Windows decodes the whole file as UTF-8 and turns each such byte
    into "?". The store writes such a line back in UTF-8, so Windows reads the store's file correctly."""
    if d.case.content is None or not d.case.content.startswith(UTF8_MARK):
        return False
    return d.operation[0] == "S" and d.windows_text == re.sub(r"[^\x00-\x7f]", "?", d.other_text)


def comments(d):
    """A line starting with ";" is a comment; Windows reads it as a key whose name starts with ";"."""
    return d.context != WINDOWS_ON_STORE and d.operation[2].startswith(";") and d.other_text == str(d.operation[3])


def default_as_given(d):
    """A missing key reads as the caller's default exactly as given: it is the program's own text. Windows
    drops the default's trailing blanks and one pair of quotes around it."""
    return (d.operation[0] == "S" and d.context != WINDOWS_ON_STORE and d.other_text == d.operation[3]
            and d.windows_text in (d.operation[3].rstrip(" "), d.operation[3][1:-1]))


DECISIONS = [whole_text_integer, quoted_on_write, refused_values, utf8_lines, utf8_written,
             value_limit_in_utf8, windows_1251_lines, comments, default_as_given]


class Difference:
    """One operation whose results differ: the Windows side's own result and the other one."""

    def __init__(self, case, operation, context, windows, other, value_text, history):
        self.case, self.operation, self.context = case, operation, context
        self.windows_text, self.windows_bytes = windows
        self.other_text, self.other_bytes = other
        self.value_text = value_text
        key = (operation[1].lower(), operation[2].lower())
        writes = [entry for entry in history if (entry[0][1].lower(), entry[0][2].lower()) == key]
        self.last_write = writes[-1][0] if writes else None
        self.refused = bool(writes) and writes[-1][1]


def shown(value, limit=160):
    text = repr(value)
    return text if len(text) <= limit else f"{text[:limit]}... ({len(text)} characters)"


class Judge:
    def __init__(self):
        self.documented = Counter()
        self.new = 0

    def compare(self, case, operations, windows_results, other_results, context):
        history = []  # (write operation, refused by the store) as far as the files have seen them
        if context != OWN:
            history = [(op, self.refused_by_store(op)) for op in case.operations if op[0] in "WB"]
        value_text = ""
        for operation, windows, other in zip(operations, windows_results, other_results):
            if windows[0] != other[0]:
                difference = Difference(case, operation, context, windows, other, value_text, history)
                self.judge(difference)
            if operation[0] == "S":
                value_text = other[0]
            if context == OWN and operation[0] in "WB":
                history.append((operation, other[0] == "FAIL"))

    @staticmethod
    def refused_by_store(operation):
        value = as_bytes(operation[3])
        return b"\r" in value or b"\n" in value or not is_utf8(value)

    def judge(self, difference):
        for decision in DECISIONS:
            if decision(difference):
                self.documented[decision.__name__] += 1
                return
        self.new += 1
        print(f"NEW DIFFERENCE in {difference.case.name} ({difference.context}):")
        print(f"  operation: {shown(difference.operation)}")
        print(f"  Windows:   {shown(difference.windows_text)}")
        other = "store:    " if difference.context != WINDOWS_ON_STORE else "Windows on the store's file:"
        print(f"  {other} {shown(difference.other_text)}")

    def report(self, files, operations):
        for name, count in sorted(self.documented.items()):
            print(f"  documented: {name} x{count}")
        total = sum(self.documented.values())
        print(f"windows-profile: {files} files, {operations} operations, {total} documented differences, "
              f"{self.new} new")

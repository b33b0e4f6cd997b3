"""The cases of the table beyond the encoding and line-end matrix: quotes, blanks, comments, duplicates,
long and empty values, missing files, sections and keys, every integer form, and writes of every kind."""

from cases import Case, matrix_cases, read, read_int, text_file, write, write_bytes

LONG = "x" * 3000
CYRILLIC_LONG = "Длинное значение " * 120  # 2040 characters, about 3800 bytes of UTF-8


def lines_case(name, lines, operations, encoding="utf8", ends="crlf"):
    return Case(name, text_file(lines, encoding, ends), operations)


def value_cases():
    """One key per value form, read as text; the key names say what they hold."""
    values = {
        "double": '"quoted"', "single": "'quoted'", "mismatched": "\"open'", "lone": '"', "empty2": '""',
        "emptysingle": "''", "spaced": '"  inner  "', "doubled": '""twice""', "inside": 'a"b"c',
        "trailingquote": 'text"', "blanks": "  padded value  ", "tabs": "\tvalue\t", "inner": "a  b",
        "empty": "", "equals": "a=b=c", "semicolon": "value ; not a comment", "brackets": "[not a section]",
        "cyrillic": "Привет, мир", "symbols": "№ € «»", "nonbreaking": "a\u00a0b",
    }
    lines = ["[values]"] + [f"{key}={value}" for key, value in values.items()]
    operations = [read("values", key) for key in values]
    return [
        lines_case("values-utf8-bom", lines, operations, "utf8-bom"),
        lines_case("values-cp1251", lines, operations, "cp1251"),
        lines_case("values-utf16le", lines, operations, "utf16le-bom"),
    ]


def layout_cases():
    return [
        lines_case("blanks-around-names", ["  [ spaced ]  ", "  key  =  value  ", "\tother\t=\tx\t", "in ner = y"],
                   [read("spaced", "key"), read("spaced", "other"), read("spaced", "in ner")]),
        lines_case("comments", ["; [hidden]", "[s]", "; key=commented", "key=real", "  ;indented=1", "#hash=2",
                                "[hidden]", "k=found"],
                   [read("s", "key"), read("s", ";indented"), read("s", "#hash"), read("s", "; key"),
                    read("hidden", "k")]),
        lines_case("duplicate-sections", ["[s]", "a=1", "[t]", "a=t", "[S]", "a=2", "b=3"],
                   [read("s", "a"), read("s", "b"), read("t", "a"), write("s", "b", "new"), write("s", "a", "9")]),
        lines_case("duplicate-keys", ["[s]", "a=1", "A=2", "a=3", "b=4"],
                   [read("s", "a"), write("s", "a", "5"), read("s", "b")]),
        lines_case("header-forms", ["[closed] trailing", "b=2", "[]", "c=3", "[x]=y", "d=4"],
                   [read("closed", "b"), read("x", "d"), read("closed", "c")]),
        lines_case("key-forms", ["[s]", "noequals", "=nameless", " = blank", "k==double", "k2 =", "tail="],
                   [read("s", "noequals"), read("s", "k"), read("s", "k2"), read("s", "tail")]),
        lines_case("keys-before-sections", ["orphan=1", "[s]", "k=v"], [read("s", "orphan"), read("s", "k")]),
        lines_case("defaults", ["[s]", "k=v"], [read("s", "missing", "  padded default  "), read("s", "missing", ""),
                                                read("s", "missing", "Значение"), read("none", "k", '"quoted"')]),
        lines_case("blank-lines", ["", "   ", "[s]", "", "k=v", "   ", "", "[t]", "", "j=w"],
                   [read("s", "k"), read("t", "j"), write("s", "n", "1"), write("t", "m", "2")]),
        lines_case("cyrillic-case", ["[Настройки]", "Ключ=значение"],
                   [read("Настройки", "Ключ"), read("Настройки", "ключ")], "cp1251"),
        Case("no-final-line-end", b"[s]\nk=v", [read("s", "k"), write("s", "new", "1"), write("t", "k", "2")]),
        Case("cr-then-crlf", b"[s]\r\r\nk=v\r\r\n\r[t]\rk=w", [read("s", "k"), read("t", "k"), write("t", "k", "x")]),
    ]


def size_cases():
    return [
        lines_case("long-values", ["[s]", "a=" + "y" * 2046, "b=" + "y" * 2047, "c=" + "y" * 2048, "d=" + LONG],
                   [read("s", key) for key in "abcd"]),
        lines_case("long-cyrillic-cp1251", ["[s]", "a=" + CYRILLIC_LONG], [read("s", "a")], "cp1251"),
        lines_case("long-cyrillic-utf8-bom", ["[s]", "a=" + CYRILLIC_LONG], [read("s", "a")], "utf8-bom"),
        lines_case("long-cyrillic-utf16be", ["[s]", "a=" + CYRILLIC_LONG], [read("s", "a")], "utf16be-bom"),
        lines_case("long-writes", ["[s]", "k=v"],
                   [write("s", "k", "z" * 2047), write("s", "n", "Ж" * 1023), read("s", "k"), read("s", "n")]),
        Case("missing-file", None, [read("s", "k"), read_int("s", "n", 3), write("s", "k", "v"), write("s", "n", "4")]),
        Case("empty-file", b"", [read("s", "k"), write("Секция", "ключ", "значение")]),
        Case("mark-only-utf8", b"\xef\xbb\xbf", [read("s", "k"), write("s", "k", "Значение")]),
        Case("mark-only-utf16le", b"\xff\xfe", [read("s", "k"), write("s", "k", "Значение")]),
        lines_case("empty-values", ["[s]", "a=", "b= ", 'c=""', "d=\t"],
                   [read("s", key, "def") for key in "abcd"] + [read_int("s", "a", 4)]),
        lines_case("section-without-keys", ["[empty]", "[s]", "k=v"],
                   [read("empty", "k"), write("empty", "k", "1"), read("s", "k")]),
    ]


INTEGER_FORMS = ["5", "-5", "+5", " 7 ", "007", "0", "-0", "0x10", "0X1f", "0x", "$ff", "$FFFFFFFF", "$",
                 "12abc", "abc", "", "2147483647", "2147483648", "-2147483648", "-2147483649", "4294967295",
                 "99999999999", "1.5", "1e3", "- 5", '"42"', "'17'", "0x7FFFFFFF", "0x100000000"]


def integer_cases():
    lines = ["[n]"] + [f"k{i}={form}" for i, form in enumerate(INTEGER_FORMS)]
    operations = [read_int("n", f"k{i}") for i in range(len(INTEGER_FORMS))] + [read_int("n", "missing", 11)]
    # A digit of another script is no digit; it is not in Windows-1251, so the UTF-16 file leaves it out.
    other_digit = ["[n]", "arabic=\u0663", "full=\uff15"]
    other_operations = [read_int("n", "arabic"), read_int("n", "full")]
    return [
        lines_case("integers-utf8", lines, operations),
        lines_case("integers-utf16le", lines, operations, "utf16le-bom"),
        lines_case("integers-other-digits", other_digit, other_operations),
    ]


def write_cases():
    start = ["[s]", "k=old", "keep=1", "", "[t]", "k=other"]
    writes = {
        "plain": "new value", "padded": "  padded  ", "leading": " lead", "tab": "\ttab", "quoted": '"q"',
        "single": "'q'", "halfquote": '"half', "empty": "", "equals": "a=b", "semicolon": ";x",
        "bracket": "[t]", "cyrillic": "Значение", "mixed": "Ж ж № €", "linefeed": "a\nb", "cr": "a\rb",
        "crlf": "a\r\nb",
    }
    cases = []
    for encoding in ("utf8", "cp1251", "utf16le-bom"):
        operations = [op for value in writes.values() for op in (write("s", "k", value), read("s", "k"))]
        operations += [write("s", key, value) for key, value in writes.items()]
        operations += [write_bytes("s", "raw", "Сырой".encode("cp1251")), read("s", "raw")]
        operations += [read("t", "k"), read("s", "keep")]
        cases.append(lines_case(f"writes-{encoding}", start, operations, encoding))
    return cases


def mixed_encoding_cases():
    utf8_lines = ["[s]", "a=Текст", "b=ascii"]
    cp1251_lines = ["c=Текст", "d=ещё"]
    mixed = text_file(utf8_lines, "utf8") + text_file(cp1251_lines, "cp1251")
    operations = [read("s", key) for key in "abcd"] + [write("s", "b", "новое"), write("s", "c", "x")]
    return [
        Case("utf8-with-cp1251-lines", mixed, operations),
        Case("utf8-mark-with-cp1251-lines", b"\xef\xbb\xbf" + mixed, operations),
    ]


def all_cases():
    return (matrix_cases() + value_cases() + layout_cases() + size_cases() + integer_cases() + write_cases()
            + mixed_encoding_cases())

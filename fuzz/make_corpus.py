#!/usr/bin/env python3
"""Writes the seed corpus of every fuzz target into fuzz/corpus/<target>/.

Each target splits its input with libFuzzer's FuzzedDataProvider: strings are taken from the front (a
backslash followed by any other byte ends one, a doubled backslash stands for one), fixed-size numbers
from the end, last byte first. The seeds below are laid out that way; the files are kept in the
repository, and this script only has to run again when a seed is added or a layout changes.
"""
import hashlib
import os
import re

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "corpus")


def fdp_string(text):
    data = text.encode() if isinstance(text, str) else text
    return data.replace(b"\\", b"\\\\") + b"\\;"


def int_from_end(value, size):
    # The provider builds a number from the last byte on, each byte shifted in below the ones before.
    raw = (value % (1 << (8 * size))).to_bytes(size, "big")
    return raw[::-1]


def tail(*numbers):
    """Fixed-size numbers (value, size in bytes) in the order the target takes them from the end."""
    out = b""
    for value, size in numbers:
        out = int_from_end(value, size) + out
    return out


def md5_text(text):
    return "".join("%X" % byte for byte in hashlib.md5(text.encode()).digest())


def hex_of(digits, base):
    value = int(digits, base)
    return "" if value == 0 else "%X" % value


def scramble(text, key):
    return bytes(byte ^ key for byte in text.encode())


PLACE_BYTES = [3, 5, 6, 1, 7, 2, 4, 6, 5, 3]


def saved_game_section(solution, solved, training, difficulty, seconds):
    state = ("1" if training else "0") + str(difficulty - 1) + str(seconds)
    values = {
        "save1": hex_of(solved[0:30], 2),
        "save2": hex_of(solved[30:60], 2),
        "save3": hex_of(solved[60:81], 2),
    }
    for group in range(5):
        values["save%d" % (group + 4)] = hex_of(solution[group * 15:group * 15 + 15], 10)
    values["save9"] = hex_of(solution[75:] + state, 10)
    values["save0"] = md5_text(solution + solved + state)
    return values


SOLUTION = "534678912672195348198342567859761423426853791713924856961537284287419635345286179"
SOLVED = "1" * 20 + "0" * 11 + "1" * 30 + "0" * 20


def settings_file():
    lines = ["[global]", "difficult=7", "trening=0", "form_width=450", "form_left=$64", "form_top=0x46",
             "[settings]", "useskin=1", "hueoffset=-20", "colorpanel=$FFFFFFFF",
             "savelangname=English (internal)", "sectw=", "[rec]"]
    lines += [b"%d=" % place + scramble("Игрок#%d" % (place * 61), PLACE_BYTES[place - 1])
              for place in range(1, 11)]
    lines.append("[save]")
    game = saved_game_section(SOLUTION, SOLVED, False, 7, 3725)
    lines += ["%s=%s" % item for item in game.items()]
    return b"\r\n".join(line if isinstance(line, bytes) else line.encode() for line in lines) + b"\r\n"


ODD_FILE = (b"\xef\xbb\xbf; a comment\n[Global]\n  Difficult = \"12\" \nDIFFICULT=3\nempty=\n"
            b"[settings\nsavelangname='\xd0\xf3\xf1\xf1\xea\xe8\xe9'\n[global]\nform_top=-2147483648\n"
            b"quoted=\"  spaced  \"\nnoequals\n[rec]\n1=\n2=garbage")

LANGUAGE_ENGLISH = ("[main]\r\nlng_main_tren=train.\r\nlng_main_diff=Difficulty\r\nlng_menu_newgame=&New game\r\n"
                    "lng_msg_win=You won!\r\n").encode()
LANGUAGE_1251 = b"[MAIN]\nLNG_MAIN_DIFF=\xd1\xeb\xee\xe6\xed\xee\xf1\xf2\xfc\nlng_menu_newgame=\"  \"\n"


def every_language_key():
    """The keys of a language file, in the order of the program's string table."""
    table = os.path.join(os.path.dirname(ROOT), "..", "src", "texts", "LanguageTable.cpp")
    with open(table, encoding="utf-8") as source:
        return re.findall(r'"(lng_[a-z0-9_]+)"', source.read())


def write(target, name, data):
    folder = os.path.join(ROOT, target)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


def main():
    plain = settings_file()
    # settings_store: value, new section, new key, file; from the end the choice byte, then the integer.
    write("settings_store", "program-file", fdp_string("Alice") + fdp_string("new") + fdp_string("key") + plain
          + tail((-7, 4), (4 * 3 + 0, 1)))
    write("settings_store", "odd-file", fdp_string(" \"quoted\" ") + fdp_string("Global") + fdp_string("x")
          + ODD_FILE + tail((255, 4), (4 * 1 + 1, 1)))
    write("settings_store", "missing-file", fdp_string("v") + fdp_string("s") + fdp_string("k") + tail((1, 4), (2, 1)))
    # language_file: value of the key put first, file; from the end the choice byte.
    write("language_file", "english", fdp_string("Train") + LANGUAGE_ENGLISH + tail((1 | 2, 1)))
    whole = "[main]\r\n" + "".join("%s=Text %d\r\n" % (key, i) for i, key in enumerate(every_language_key()))
    write("language_file", "every-key", fdp_string("") + whole.encode() + tail((0, 1)))
    write("language_file", "windows-1251", fdp_string("") + LANGUAGE_1251 + tail((4 << 2, 1)))
    # saved_game: the kind byte last; kind 0 the file, kind 1 a game's fields, kind 2 nine values.
    write("saved_game", "file", plain + tail((0, 1)))
    digits = bytes(int(d) for d in SOLUTION)
    flags = bytes(d | (128 if s == "1" else 0) for d, s in zip(digits, SOLVED))
    fields = tail(*[(byte, 1) for byte in flags], (1, 1), (6 + 2, 1), (3725, 4))
    write("saved_game", "game", ODD_FILE + fields + tail((1, 1)))
    values = saved_game_section(SOLUTION, SOLVED, True, 10, 0)
    write("saved_game", "values", b"".join(fdp_string(values["save%d" % k]) for k in range(1, 10)) + tail((2, 1)))
    # records_places: name, file; from the end the place (0..11), then the seconds.
    write("records_places", "program-file", fdp_string("Новый #1") + plain + tail((3, 1), (95, 4)))
    write("records_places", "odd-file", fdp_string("\x01bad\x7f") + ODD_FILE + tail((11, 1), (-1, 4)))
    # text_encoding: the text; from the end the prefix limit.
    write("text_encoding", "mixed", "Ёж ok 𝄞 €".encode() + b"\xc0\xaf\xed\xa0\x80\xf4\x90\x80\x80\xff"
          + tail((9, 2)))
    write("text_encoding", "windows-1251", b"\xcf\xf0\xe8\xe2\xe5\xf2 \x98" + tail((4, 2)))
    # number_routines: the text; from the end the two bases, the integer, the separator, the split point.
    for name, text, bases in [("hex", "1FfA0", (16, 10)), ("long-decimal", "1234567890123456789012345", (10, 36)),
                              ("signed", "+00042", (10, 2)), ("binary", "0000", (2, 16))]:
        write("number_routines", name, text.encode() + tail((bases[0], 1), (bases[1], 1), (-3725, 4),
                                                             (ord(":"), 1), (2, 2)))
    # skin_file: a hue byte and a brightness byte at the front, then the file.
    meadow = open(os.path.join(os.path.dirname(ROOT), "..", "Skins", "Meadow.skin"), "rb").read()
    write("skin_file", "meadow", b"\x00\x00" + meadow)
    write("skin_file", "partial", b"\x5a\x64[skin]\r\nFace = #102030\nwindow=blue\npanel=#12345\n")
    write("skin_file", "utf16", b"\x10\x20\xff\xfe" + "[skin]\r\nface=#ABCDEF\r\n".encode("utf-16-le"))


if __name__ == "__main__":
    main()

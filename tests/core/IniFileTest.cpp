// The INI store: profile-style reads of hand-edited files and writes that change one line only.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "Utf16Text.h"
#include "storage/FileSync.h"
#include "storage/FileUpdate.h"
#include "storage/IniFile.h"
#include "util/TextEncoding.h"

namespace sudoku {
namespace {

using sudoku::testing::TempFolder;
namespace fs = std::filesystem;

// What a store leaves in its folder after writes, refused or not: the file and its lock file.
const std::set<std::string> kStoreFiles = {"settings.ini", "settings.ini.lock"};

class IniFileTest : public ::testing::Test {
 protected:
  // Writes the bytes over settings.ini in the test's folder and opens a store on that path. A
  // second call in the same test replaces the file, so a store made earlier then stands on bytes
  // it did not read.
  IniFile Ini(std::string_view bytes) { return IniFile(folder_.Write("settings.ini", bytes)); }
  std::string Bytes() const { return folder_.Read("settings.ini"); }
  // A write must be refused with the message the player sees.
  void ExpectRefused(const std::function<void()>& write) const {
    // ADD_FAILURE records the failure without throwing, so the handler below cannot swallow it. An
    // exception of another type leaves this function and fails the test in GoogleTest. The
    // expected message holds the full path of settings.ini, so the helper suits stores on that
    // name only.
    try {
      write();
      ADD_FAILURE() << "the write was not refused";
    } catch (const IniWriteError& error) {
      EXPECT_EQ(std::string(error.what()), "Unable to write to " + (folder_ / "settings.ini").string());
    }
  }

  // GoogleTest builds a new fixture object for each test, so a lock file or changed permissions
  // left by one test cannot reach the next.
  TempFolder folder_;
};

TEST_F(IniFileTest, MissingFileSectionOrKeyGivesTheDefault) {
  // The path is formed without writing anything, so there is no file here at all. The reads must
  // answer with their defaults instead of throwing.
  IniFile missing(folder_ / "settings.ini");
  EXPECT_EQ(missing.ReadString("global", "x", "def"), "def");
  EXPECT_EQ(missing.ReadInteger("global", "x", 5), 5);
  EXPECT_TRUE(missing.ReadBool("global", "x", true));

  IniFile ini = Ini("[global]\nx=1\n");
  EXPECT_EQ(ini.ReadString("settings", "x", "def"), "def");
  EXPECT_EQ(ini.ReadString("global", "y", "def"), "def");
  EXPECT_EQ(ini.ReadInteger("global", "y", 70), 70);
  EXPECT_FALSE(ini.ReadBool("global", "y", false));
}

TEST_F(IniFileTest, EmptyValueIsTheEmptyTextButTheDefaultForNumbers) {
  // Both keys exist with nothing after the equals sign. A text read counts that as found and gives
  // the empty text, not "Desert". A number read cannot parse it and falls back to 10, and a flag
  // read follows the number read.
  IniFile ini = Ini("[settings]\nsectw=\nskinname=\n");
  EXPECT_EQ(ini.ReadString("settings", "skinname", "Desert"), "");
  EXPECT_EQ(ini.ReadInteger("settings", "sectw", 10), 10);
  EXPECT_TRUE(ini.ReadBool("settings", "sectw", true));
}

TEST_F(IniFileTest, IntegersAcceptDecimalAndHexAndFallBackOtherwise) {
  struct Case {
    const char* stored;
    int expected;
  };
  // Hex may fill all 32 bits, so $FFFFFFFF wraps to -1, while decimal must fit the signed range,
  // so 2147483648 falls back. The limit is on the value and not the digit count: 0x0000000010 has
  // ten digits and still reads as 16, but 0x100000000 needs 33 bits and is refused.
  const std::vector<Case> cases = {
      {"12", 12},
      {"-12", -12},
      {"+7", 7},
      {"0x1A", 26},
      {"0X1a", 26},
      {"$1A", 26},
      {"$ff", 255},
      {"0x7FFFFFFF", INT32_MAX},
      {"$FFFFFFFF", -1},
      {"0x0000000010", 16},
      {"2147483647", INT32_MAX},
      {"-2147483648", INT32_MIN},
      {"2147483648", -99},
      {"-2147483649", -99},
      {"0x100000000", -99},
      {"0x", -99},
      {"$", -99},
      {"0xG1", -99},
      {"", -99},
      {"abc", -99},
      {"12abc", -99},
      {"1 2", -99},
      {"-", -99},
      {"1.5", -99},
      {"  42  ", 42},
      {"\"42\"", 42},
  };
  for (const Case& c : cases) {
    IniFile ini = Ini(std::string("[s]\nk=") + c.stored + "\n");
    // No stored text in the table spells -99, so getting it back proves that the default was used
    // and not a parsed number.
    EXPECT_EQ(ini.ReadInteger("s", "k", -99), c.expected) << "stored: " << c.stored;
  }
}

TEST_F(IniFileTest, FlagsAreIntegersAndAnyNonZeroIsTrue) {
  // The values that should come out false are read with the default true, and the other way round,
  // so a default cannot pass for a stored value. "yes" is no integer, which is why it is asked
  // with both defaults and echoes each.
  IniFile ini = Ini("[s]\ntwo=2\nminus=-1\nzero=0\nword=yes\nhex=0x0\n");
  EXPECT_TRUE(ini.ReadBool("s", "two", false));
  EXPECT_TRUE(ini.ReadBool("s", "minus", false));
  EXPECT_FALSE(ini.ReadBool("s", "zero", true));
  EXPECT_TRUE(ini.ReadBool("s", "word", true));
  EXPECT_FALSE(ini.ReadBool("s", "word", false));
  EXPECT_FALSE(ini.ReadBool("s", "hex", true));
}

TEST_F(IniFileTest, HandEditedFilesReadAsAProfileReaderReadsThem) {
  // One file gathers the oddities: a byte order mark before a comment, a key above the first
  // header, blanks inside the brackets, a commented-out key, a repeated key and a repeated
  // section, CRLF and LF ends, and a last line with no end.
  IniFile ini =
      Ini("\xEF\xBB\xBF; a comment\r\n"
          "key=outside any section\r\n"
          "  [ Global ]  \r\n"
          "; difficult=9\r\n"
          "  Difficult  =   7   \r\n"
          "difficult=8\r\n"
          "name = \"  spaced  \"\r\n"
          "single='it''s'\r\n"
          "unmatched=\"abc'\r\n"
          "lone=\"\r\n"
          "noequals\r\n"
          "[GLOBAL]\r\n"
          "late=1\r\n"
          "[other]\n"
          "x=LF line\n"
          "last=no line end");
  // Three lines look like this key. The 9 is in a comment and the 8 comes second, so the first
  // real line wins with 7. Section and key are matched without regard to ASCII case.
  EXPECT_EQ(ini.ReadInteger("global", "DIFFICULT", 0), 7);
  EXPECT_EQ(ini.ReadString("global", "name", ""), "  spaced  ");
  // One matching outer pair of quotes is taken off and the inside is left alone, so the doubled
  // quote stays doubled.
  EXPECT_EQ(ini.ReadString("global", "single", ""), "it''s");
  // The first and last characters differ, so they are no pair and both stay. In the next check a
  // single quote character is not its own partner either, so it is kept.
  EXPECT_EQ(ini.ReadString("global", "unmatched", ""), "\"abc'");
  EXPECT_EQ(ini.ReadString("global", "lone", ""), "\"");
  EXPECT_EQ(ini.ReadString("global", "key", "none"), "none");
  EXPECT_EQ(ini.ReadString("global", "noequals", "none"), "none");
  EXPECT_EQ(ini.ReadString("global", "late", "none"), "none") << "the first of duplicate sections is used";
  EXPECT_EQ(ini.ReadString("other", "x", ""), "LF line");
  EXPECT_EQ(ini.ReadString("other", "last", ""), "no line end");
}

// Old Mac-style editors end lines with a lone CR; Windows splits lines there too.
TEST_F(IniFileTest, CrOnlyAndMixedLineEndsReadAndWriteLikeAnyOther) {
  IniFile ini = Ini("[s]\rk=v\rn=5\r");
  EXPECT_EQ(ini.ReadString("s", "k", ""), "v");
  EXPECT_EQ(ini.ReadInteger("s", "n", 0), 5);
  // The three writes take the three paths in turn: change a line in place, add a key to an
  // existing section, and add a new section. The lone CR must be used for the added lines as well,
  // or the file would end up with mixed line ends.
  ini.WriteInteger("s", "n", 6);
  ini.WriteString("s", "m", "new");
  ini.WriteString("t", "x", "1");
  EXPECT_EQ(Bytes(), "[s]\rk=v\rn=6\rm=new\r[t]\rx=1\r");

  // Here the ends differ from line to line: CRLF after the header, a lone CR after x, LF after y,
  // and nothing after w.
  IniFile mixed = Ini("[a]\r\nx=1\ry=2\nz=3\r\n[b]\rw=4");
  for (const char* key : {"x", "y", "z"})
    EXPECT_NE(mixed.ReadString("a", key, ""), "") << key;
  EXPECT_EQ(mixed.ReadInteger("b", "w", 0), 4);
  mixed.WriteInteger("a", "y", 20);
  mixed.WriteInteger("b", "v", 5);
  // The line of y keeps its own lone CR although its value changed. The line of w had no end, so
  // it is given one before v is added, otherwise the two would run together as "w=4v=5". Both new
  // ends are CRLF, as on the file's first line.
  EXPECT_EQ(Bytes(), "[a]\r\nx=1\ry=20\nz=3\r\n[b]\rw=4\r\nv=5\r\n");
}

// What Windows Notepad saves as "Unicode": every key is found, and a write keeps every key, rewriting the
// file as UTF-8 with each line's own line end.
TEST_F(IniFileTest, Utf16FilesReadAndTurnUtf8WhenWritten) {
  const std::string text =
      "[settings]\r\nsavelangname=Русский (Russian)\r\nsavegame=1\r\n"
      "[rec]\r\n1=Иван 😀\n";
  // The write below leaves the file as UTF-8, so each pass has to lay down the UTF-16 bytes again.
  // The emoji in the text lies outside the 16-bit range and takes a surrogate pair, which checks
  // that two units are joined into one character.
  for (bool bigEndian : {false, true}) {
    IniFile ini = Ini(sudoku::testing::Utf16Bytes(text, bigEndian));
    EXPECT_EQ(ini.ReadString("settings", "savelangname", ""), "Русский (Russian)") << bigEndian;
    EXPECT_TRUE(ini.ReadBool("settings", "savegame", false)) << bigEndian;
    EXPECT_EQ(ini.ReadString("rec", "1", ""), "Иван 😀") << bigEndian;

    ini.WriteInteger("settings", "difficult", 3);
    // The expected bytes begin directly with the header, so the rewritten file carries no byte
    // order mark. The last line keeps its LF while its neighbours keep CRLF.
    EXPECT_EQ(Bytes(),
              "[settings]\r\nsavelangname=Русский (Russian)\r\nsavegame=1\r\ndifficult=3\r\n"
              "[rec]\r\n1=Иван 😀\n")
        << bigEndian;
  }
}

TEST_F(IniFileTest, LongValuesAreCutTo2047BytesWithoutSplittingACharacter) {
  // The Cyrillic letter takes two bytes in UTF-8, so the second value is 2046 + 2 = 2048 bytes
  // long. A plain cut at 2047 would keep half of the letter, so the whole letter is dropped and
  // 2046 bytes remain.
  IniFile ini = Ini("[s]\nascii=" + std::string(3000, 'a') + "\ncyr=" + std::string(2046, 'a') + "Я\n");
  EXPECT_EQ(ini.ReadString("s", "ascii", ""), std::string(2047, 'a'));
  EXPECT_EQ(ini.ReadString("s", "cyr", ""), std::string(2046, 'a'));
}

// The store reads the file once and answers from what it read until it writes: a start-up's many reads
// cost one parse, and its own write brings in what others wrote meanwhile.
TEST_F(IniFileTest, ReadsTheFileOnceAndAgainAfterEachWrite) {
  IniFile ini = Ini("[s]\nk=1\n");
  EXPECT_EQ(ini.ReadInteger("s", "k", 0), 1);
  // Changes the file behind the store's back, as another running copy would. The store has already
  // parsed it, so the next two reads still answer from the old content.
  folder_.Write("settings.ini", "[s]\nk=2\n[rec]\n1=other copy\n");
  EXPECT_EQ(ini.ReadInteger("s", "k", 0), 1);
  EXPECT_EQ(ini.ReadString("rec", "1", "none"), "none");
  // The write must start from the file as it is now and not from the remembered content. Otherwise
  // it would put k back to 1 and lose the [rec] section that the other writer added.
  ini.WriteBool("s", "trening", true);
  EXPECT_EQ(ini.ReadInteger("s", "k", 0), 2);
  EXPECT_EQ(ini.ReadString("rec", "1", "none"), "other copy");
  EXPECT_TRUE(ini.ReadBool("s", "trening", false));
  EXPECT_EQ(IniFile(ini).ReadInteger("s", "k", 0), 2) << "a copy reads afresh";
}

TEST_F(IniFileTest, WritesChangeOneLineAndKeepEveryOtherByte) {
  // Each later write meets one awkward spot in this text: blanks around a value, a blank line and
  // a comment closing a section, and a last line with no end. The unknown section must come
  // through untouched.
  const std::string original =
      "; kept comment\r\n"
      "[Unknown]\r\n"
      "z=1\r\n"
      "a=2\r\n"
      "\r\n"
      "[Global]\r\n"
      "form_width = 450   \r\n"
      "form_height=450\r\n"
      "\r\n"
      "; trailing comment of global\r\n"
      "[settings]\r\n"
      "sectw=10";
  IniFile ini = Ini(original);

  ini.WriteInteger("GLOBAL", "Form_Width", 600);
  std::string expected = original;
  // The line keeps its own spelling "form_width = " although the caller used other capitals. Only
  // the value is replaced, and the three trailing blanks go with it, hence the length of 6.
  expected.replace(expected.find("450   "), 6, "600");
  EXPECT_EQ(Bytes(), expected);

  ini.WriteBool("global", "trening", true);
  // The search lands on the line end of form_height, and adding 2 steps past it. The new key
  // therefore follows the section's last key instead of landing below the blank line and the
  // comment.
  expected.insert(expected.find("\r\n\r\n; trailing") + 2, "trening=1\r\n");
  EXPECT_EQ(Bytes(), expected);

  ini.WriteString("settings", "skinname", "Desert");
  // The file ended in "sectw=10" with no line end, so one is written first and the new line then
  // gets its own.
  expected += "\r\nskinname=Desert\r\n";
  EXPECT_EQ(Bytes(), expected);

  ini.WriteString("rec", "1", "x");
  expected += "[rec]\r\n1=x\r\n";
  EXPECT_EQ(Bytes(), expected);
  EXPECT_EQ(ini.ReadInteger("global", "form_width", 0), 600);
}

TEST_F(IniFileTest, WritesFollowTheLineEndsOfTheFileAndCreateIt) {
  IniFile lf = Ini("[a]\nx=1\n");
  lf.WriteString("a", "y", "2");
  lf.WriteString("b", "z", "3");
  EXPECT_EQ(Bytes(), "[a]\nx=1\ny=2\n[b]\nz=3\n");

  // A file that does not exist yet has no line ends to follow, and the new one is written with
  // CRLF. Creating it takes no separate call: the first write does it, header included.
  IniFile created(folder_ / "new.ini");
  created.WriteInteger("global", "difficult", -3);
  EXPECT_EQ(folder_.Read("new.ini"), "[global]\r\ndifficult=-3\r\n");
  EXPECT_EQ(created.ReadInteger("global", "difficult", 0), -3);
}

TEST_F(IniFileTest, WritesKeepTheByteOrderMarkAndGoToTheFirstOfDuplicateSections) {
  // "a" and "A" are the same section to the store, and y exists only in the second. Since reads
  // look in the first, the write must add y there. Changing y=3 instead would store a value that
  // no read returns.
  IniFile ini = Ini("\xEF\xBB\xBF[a]\r\nx=1\r\n[A]\r\nx=2\r\ny=3\r\n");
  ini.WriteString("a", "y", "new");
  ini.WriteString("a", "x", "one");
  EXPECT_EQ(Bytes(), "\xEF\xBB\xBF[a]\r\nx=one\r\ny=new\r\n[A]\r\nx=2\r\ny=3\r\n");
  EXPECT_EQ(ini.ReadString("A", "y", ""), "new");
}

TEST_F(IniFileTest, AwkwardValuesReadBackByteForByte) {
  // C0 AF is an overlong form, ED A0 80 a surrogate, and F7 BF BF BF lies above U+10FFFF. Each
  // still has the right number of continuation bytes after its lead byte, which is all the store
  // asks of a value.
  IniFile ini(folder_ / "settings.ini");
  // Bytes of 128 and above that are not strict UTF-8 but keep its structure, as scrambled records do.
  const std::string high = "\xC0\xAF \xED\xA0\x80 \xF7\xBF\xBF\xBF \xDF\x80";
  // Reading trims blanks at both ends and removes one matching pair of quotes. Values with such
  // blanks or quotes would come back changed if they were written bare, so the write has to
  // protect them.
  const std::vector<std::string> values = {
      "",
      " leading",
      "trailing ",
      "\tboth\t",
      "\"quoted\"",
      "'single'",
      "\"",
      "'",
      "\"\"",
      "a\"",
      "'b",
      "= ; [x] #",
      "Русский (Russian)",
      "Иван Петров",
      "\x01control\x1F",
      high,
      "  \"  mixed '  ",
  };
  for (std::size_t i = 0; i < values.size(); ++i) {
    ini.WriteString("values", "v" + std::to_string(i), values[i]);
  }
  // Reading starts only after the last write, so each value must also survive the rewrites made
  // for those after it. The default "missing" tells a lost key from the stored empty text.
  for (std::size_t i = 0; i < values.size(); ++i) {
    EXPECT_EQ(ini.ReadString("values", "v" + std::to_string(i), "missing"), values[i]) << "value " << i;
  }
}

TEST_F(IniFileTest, ValuesThatCannotReadBackAreRefused) {
  IniFile ini = Ini("[s]\nk=old\n");
  // A line break would split the value over two lines. The other three break the structure of
  // UTF-8: D0 is not followed by a continuation byte, 80 is a continuation byte with no lead, and
  // F8 would start a five-byte form.
  for (const char* value : {"a\nb", "a\rb", "\r\n", "\xD0\xF3\xF1", "\x80", "\xF8\x80\x80\x80\x80"}) {
    EXPECT_THROW(ini.WriteString("s", "k", value), IniWriteError);
  }
  EXPECT_EQ(Bytes(), "[s]\nk=old\n");
}

// A name that a later read or write would not find again is a mistake of the program: refused before the
// file is touched, so no second copy of its line is ever appended.
TEST_F(IniFileTest, NamesThatCouldNotBeFoundAgainAreRefused) {
  struct Case {
    std::string section;
    std::string key;
  };
  // Each name would be read back as something else: a ']' closes the header early, outer blanks
  // are trimmed, '=' ends the key, ';' makes a comment and '[' a header. Names are held to strict
  // UTF-8, so the overlong and surrogate forms that values may hold are refused here.
  const Case cases[] = {
      {"", "k"},
      {"s", ""},
      {"a]b", "k"},
      {" s", "k"},
      {"s", "k "},
      {"s", "a=b"},
      {"s", ";k"},
      {"s", "[k"},
      {"a\nb", "k"},
      {"s", "a\rb"},
      {"\xD0\xF3\xF1", "k"},  // Windows-1251 bytes: the line would read as other text
      {"s", "\xD0\xF3\xF1"},
      {"s", "\x80"},
      {"s", "\xC0\xAF"},      // an overlong form
      {"s", "\xED\xA0\x80"},  // a surrogate
      {"\xF8\x80\x80\x80\x80", "k"},
  };
  const std::string original = "[s]\nk=old\n";
  IniFile ini = Ini(original);
  for (const Case& c : cases) {
    // The type matters: a bad name is the caller's mistake and gives std::invalid_argument, while
    // a value or file that cannot be written gives IniWriteError.
    EXPECT_THROW(ini.WriteString(c.section, c.key, "v"), std::invalid_argument)
        << "[" << c.section << "] " << c.key;
  }
  EXPECT_EQ(Bytes(), original);
  ini.WriteString("Секция", "ключ", "v");
  EXPECT_EQ(ini.ReadString("Секция", "ключ", ""), "v") << "UTF-8 names are fine";
  EXPECT_EQ(ini.ReadString("секция", "ключ", "none"), "none") << "only ASCII letters fold";
}

TEST_F(IniFileTest, Windows1251FileReadsAsUtf8AndTurnsUtf8WhenWritten) {
  // "Русский" and "ёЁ№" in Windows-1251.
  IniFile ini = Ini("[settings]\r\nsavelangname=\xD0\xF3\xF1\xF1\xEA\xE8\xE9\r\nx=\xB8\xA8\xB9\r\n");
  EXPECT_EQ(ini.ReadString("settings", "savelangname", ""), "Русский");
  EXPECT_EQ(ini.ReadString("settings", "x", ""), "ёЁ№");

  ini.WriteString("settings", "name", "Пётр");
  // Lines the write did not aim at are converted too. Had they stayed in Windows-1251, the file
  // would hold two encodings once the new UTF-8 name was added.
  EXPECT_EQ(Bytes(), "[settings]\r\nsavelangname=Русский\r\nx=ёЁ№\r\nname=Пётр\r\n");
  EXPECT_EQ(ini.ReadString("settings", "savelangname", ""), "Русский");
}

TEST_F(IniFileTest, EachLineIsReadInItsOwnEncodingAndWritesLeaveTheFileUtf8) {
  // The program's own UTF-8 texts, a records value scrambled into bytes that keep only the structure of
  // UTF-8, and a section a Windows-1251 editor added: "Привет" in Windows-1251.
  const std::string scrambled = "\xC0\xAF\xED\xA0\x80\xD2\xBA";
  const std::string original =
      "[settings]\r\nsavelangname=Русский (Russian)\r\n"
      "[rec]\r\n1=Иван\r\n2=" +
      scrambled +
      "\r\n"
      "[notes]\r\nnote=\xCF\xF0\xE8\xE2\xE5\xF2\r\n";
  IniFile ini = Ini(original);
  // The same four texts are checked before and after the write. The bytes of the note change when
  // it becomes UTF-8, but what a reader gets must not.
  const auto expectTexts = [&](const char* when) {
    EXPECT_EQ(ini.ReadString("settings", "savelangname", ""), "Русский (Russian)") << when;
    EXPECT_EQ(ini.ReadString("rec", "1", ""), "Иван") << when;
    EXPECT_EQ(ini.ReadString("rec", "2", ""), scrambled) << when;
    EXPECT_EQ(ini.ReadString("notes", "note", ""), "Привет") << when;
  };
  expectTexts("before a write");

  ini.WriteInteger("settings", "difficult", 3);
  expectTexts("after a write");
  EXPECT_EQ(Bytes(),
            "[settings]\r\nsavelangname=Русский (Russian)\r\ndifficult=3\r\n"
            "[rec]\r\n1=Иван\r\n2=" +
                scrambled +
                "\r\n"
                "[notes]\r\nnote=Привет\r\n");
  // The check is for structure only. The scrambled value stays in the file byte for byte, and a
  // strict UTF-8 test would reject its overlong and surrogate forms.
  EXPECT_TRUE(HasUtf8Structure(Bytes()));
}

TEST_F(IniFileTest, AByteOrderMarkBeforeWindows1251TextIsNotReadAsText) {
  // The mark promises UTF-8, but the name's line does not keep to it. CF B8 would pass as a
  // two-byte character, yet F2 followed by F0 cannot, so the whole line is taken as Windows-1251
  // and not just the part that fails.
  IniFile ini = Ini("\xEF\xBB\xBF[s]\r\nname=\xCF\xB8\xF2\xF0\r\n");
  EXPECT_EQ(ini.ReadString("s", "name", ""), "Пётр");
}

TEST_F(IniFileTest, EveryWriteSyncsTheNewFileBeforeTheRenameAndItsFolderAfterIt) {
  IniFile ini = Ini("[s]\nk=old\n");
  std::vector<std::string> calls;
  // The two callbacks stand in for the file sync and the folder sync while this object lives.
  // Returning true reports success and lets the write go on.
  FileSyncOverride watch(
      [&](const fs::path& path) {
        // Both files are read at the moment of the call. Finding the new text under another name
        // while settings.ini still holds the old proves that the sync comes before the rename.
        calls.push_back("file " + path.filename().string() + " holding " +
                        folder_.Read(path.filename().string()) + "while the old file holds " + Bytes());
        return true;
      },
      [&](const fs::path& path) {
        // Compares the folders themselves and not their spelling, since the store may name the
        // same folder in another way.
        calls.push_back(fs::equivalent(path, folder_.Path()) ? "its folder" : "folder " + path.string());
        return true;
      });
  ini.WriteString("s", "k", "new");
  // Stops the test here if the count is wrong, because calls[0] is taken apart next.
  ASSERT_EQ(calls.size(), 2u);
  // The temporary name is not known beforehand, so it is cut out of the record: "file " is 5
  // characters long, and the name runs from there to the next blank.
  const std::string temporaryName = calls[0].substr(5, calls[0].find(' ', 5) - 5);
  EXPECT_TRUE(IsTemporaryNameOf(temporaryName, "settings.ini")) << temporaryName;
  const std::vector<std::string> expected = {
      "file " + temporaryName + " holding [s]\nk=new\nwhile the old file holds [s]\nk=old\n", "its folder"};
  EXPECT_EQ(calls, expected);
  EXPECT_EQ(Bytes(), "[s]\nk=new\n");
}

TEST_F(IniFileTest, AFailedSyncIsAFailedWrite) {
  IniFile ini = Ini("[s]\nk=old\n");
  {
    // The file sync fails, so the write must give up before the rename. The old bytes stay in
    // place and the temporary file is removed. The braces end this override before the next one is
    // installed.
    FileSyncOverride failing([](const fs::path&) { return false; }, [](const fs::path&) { return true; });
    ExpectRefused([&] { ini.WriteString("s", "k", "new"); });
    EXPECT_EQ(Bytes(), "[s]\nk=old\n");
    EXPECT_EQ(folder_.Names(), kStoreFiles) << "no temporary file is left";
  }
  {
    // Once renamed, the new file is in place, but it may not survive a crash: the caller hears of it.
    FileSyncOverride failing([](const fs::path&) { return true; }, [](const fs::path&) { return false; });
    EXPECT_THROW(ini.WriteString("s", "k", "new"), IniWriteError);
  }
}

TEST_F(IniFileTest, TheSystemSyncsReportWhatTheyDid) {
  // No override is in place here, so the real system calls run. A missing file must be reported as
  // false and not by an exception.
  EXPECT_TRUE(SyncFileToDisk(folder_.Write("a.txt", "x")));
  EXPECT_FALSE(SyncFileToDisk(folder_ / "missing.txt"));
  EXPECT_TRUE(SyncFolderToDisk(folder_.Path()));
}

TEST_F(IniFileTest, WritesKeepTheFilePermissions) {
#ifdef _WIN32
  GTEST_SKIP() << "POSIX permission bits: Windows keeps only a read-only flag";
#endif
  // A rename brings in a new file with its own mode, so the store has to carry the old one over.
  // 0664 shows this well, as a common umask of 022 would clear its group write bit. The modes all
  // keep the owner's write bit, which the next pass needs to refill the file.
  for (const fs::perms mode : {fs::perms(0600), fs::perms(0664), fs::perms(0640)}) {
    IniFile ini = Ini("[s]\nk=0\n");
    fs::permissions(ini.Path(), mode, fs::perm_options::replace);
    ini.WriteInteger("s", "k", 1);
    EXPECT_EQ(fs::status(ini.Path()).permissions(), mode) << "mode " << std::oct << static_cast<int>(mode);
    EXPECT_EQ(ini.ReadInteger("s", "k", 0), 1);
  }
}

TEST_F(IniFileTest, AFileWithoutWritePermissionIsNotReplaced) {
  const std::string original = "[s]\nk=0\n";
  IniFile ini = Ini(original);
  // On POSIX a rename needs write permission on the folder and not on the file it replaces. The
  // store therefore has to look at the file's own permission, or a read-only file would be
  // replaced without complaint.
  fs::permissions(ini.Path(), fs::perms(0444), fs::perm_options::replace);
  ExpectRefused([&] { ini.WriteInteger("s", "k", 1); });
  EXPECT_EQ(Bytes(), original);
  EXPECT_EQ(fs::status(ini.Path()).permissions(), fs::perms(0444));
  // The lock file is there, so this refusal comes after locking, but no temporary file is left
  // behind.
  EXPECT_EQ(folder_.Names(), kStoreFiles);
}

TEST_F(IniFileTest, AWriteThroughALinkReplacesItsTargetAndKeepsTheLink) {
#ifdef _WIN32
  GTEST_SKIP() << "symbolic links need a privilege on Windows and are missing under Wine";
#endif
  fs::create_directory(folder_ / "real");
  const fs::path target = folder_.Write("real/settings.ini", "[s]\nk=0\n");
  fs::permissions(target, fs::perms(0600), fs::perm_options::replace);
  // The link's text is relative to the folder that holds the link and not to the working
  // directory, so the store has to resolve it from there.
  fs::create_symlink("real/settings.ini", folder_ / "settings.ini");
  IniFile ini(folder_ / "settings.ini");

  ini.WriteInteger("s", "k", 1);
  // The second write goes through the link again. Had the first one put a plain file in the link's
  // place, this text would not reach the target.
  ini.WriteString("t", "new", "x");
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder_ / "settings.ini")));
  EXPECT_EQ(fs::read_symlink(folder_ / "settings.ini"), fs::path("real/settings.ini"));
  EXPECT_EQ(folder_.Read("real/settings.ini"), "[s]\nk=1\n[t]\nnew=x\n");
  EXPECT_EQ(fs::status(target).permissions(), fs::perms(0600));
  EXPECT_EQ(ini.ReadInteger("s", "k", 0), 1);
  // The lock stands beside the name the store was given, not beside the link's target.
  EXPECT_EQ(folder_.Names(), (std::set<std::string>{"real", "settings.ini", "settings.ini.lock"}));
  EXPECT_EQ(folder_.Names("real"), (std::set<std::string>{"settings.ini"}));

  // A link whose target is missing or read-only is refused and stays as it is.
  fs::permissions(target, fs::perms(0400), fs::perm_options::replace);
  EXPECT_THROW(ini.WriteInteger("s", "k", 2), IniWriteError);
  EXPECT_EQ(folder_.Read("real/settings.ini"), "[s]\nk=1\n[t]\nnew=x\n");
  // A missing plain file is created by a write, but a link to a missing target is not followed to
  // create one. The checks below make sure that the link stays and nothing appears in the real
  // folder.
  fs::create_symlink("real/missing.ini", folder_ / "dangling.ini");
  EXPECT_THROW(IniFile(folder_ / "dangling.ini").WriteInteger("s", "k", 2), IniWriteError);
  EXPECT_TRUE(fs::is_symlink(fs::symlink_status(folder_ / "dangling.ini")));
  EXPECT_FALSE(fs::exists(folder_ / "real" / "missing.ini"));
}

TEST_F(IniFileTest, AFolderStandingWhereTheFileIsRefusesTheWrite) {
  std::filesystem::create_directory(folder_ / "settings.ini");
  IniFile ini(folder_ / "settings.ini");
  // A folder cannot be read as a file, so a read treats it like a missing file and gives the
  // default. Only the write reports the trouble.
  EXPECT_EQ(ini.ReadInteger("global", "difficult", 5), 5);
  ExpectRefused([&] { ini.WriteInteger("global", "difficult", 7); });
  EXPECT_TRUE(std::filesystem::is_directory(folder_ / "settings.ini"));
  // Refused before anything is locked: nothing is created beside it.
  EXPECT_EQ(folder_.Names(), (std::set<std::string>{"settings.ini"}));
}

}  // namespace
}  // namespace sudoku

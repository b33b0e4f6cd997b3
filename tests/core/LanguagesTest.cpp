// The interface string table: built-in texts, language names and language-file overlays.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "TempFolder.h"
#include "Utf16Text.h"
#include "texts/Languages.h"

namespace sudoku {
namespace {

namespace fs = std::filesystem;

// A field no entry reaches would keep its text when a language is applied, so the test ties table
// and struct together. The struct is exactly as big as 184 strings and the 184 entries write 184
// different fields, which leaves no string without an entry. Adding a text means changing both
// numbers here.
TEST(LanguageTable, HoldsEveryEntryOnceWithDistinctFieldsAndKeys) {
  const auto entries = LanguageEntries();
  ASSERT_EQ(entries.size(), 184u);
  EXPECT_EQ(sizeof(InterfaceStrings), 184 * sizeof(std::string));
  std::set<std::string_view> keys;
  InterfaceStrings marked;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_TRUE(entries[i].key.starts_with("lng_")) << entries[i].key;
    EXPECT_TRUE(keys.insert(entries[i].key).second) << "key twice: " << entries[i].key;
    // Each entry writes its own field: a field reached twice would keep only the last mark.
    marked.*entries[i].text = std::to_string(i);
  }
  // The check needs its own pass after the last write. If entries 3 and 90 shared a field, entry 3
  // would read back "90" here, while a check inside the first loop would still have seen "3".
  for (std::size_t i = 0; i < entries.size(); ++i)
    EXPECT_EQ(marked.*entries[i].text, std::to_string(i));
  // The first, 65th and last keys pin the order of the table, so an entry inserted or moved before
  // one of them shows up even when the count still fits.
  EXPECT_EQ(entries.front().key, "lng_main_tren");
  EXPECT_EQ(entries[64].key, "lng_dlg_caption_wrong");
  EXPECT_EQ(entries.back().key, "lng_menu_count_games");
}

// A language file holds one text per line, so a built-in text with a CR or LF in it could not be
// written as a value there.
TEST(LanguageTable, EveryBuiltInTextIsOneNonEmptyLine) {
  for (const LanguageEntry& entry : LanguageEntries()) {
    for (std::string_view text : {entry.russian, entry.english}) {
      EXPECT_FALSE(text.empty()) << entry.key;
      EXPECT_EQ(text.find_first_of("\r\n"), std::string_view::npos) << entry.key;
    }
  }
}

TEST(LanguageTable, BuiltInTextsMatchTheirKeys) {
  struct Case {
    // A pointer to member serves twice: it reads the same field from the Russian and the English
    // table, and it is compared with the entries' own pointers to find the key of that field.
    std::string InterfaceStrings::*text;
    std::string_view key, russian, english;
  };
  const Case cases[] = {
      {&InterfaceStrings::StrTraining, "lng_main_tren", "трен.", "tren."},
      {&InterfaceStrings::StrDifficulty, "lng_main_diff", "Сложность", "Difficult"},
      {&InterfaceStrings::StrHintTraining, "lng_hint_tren",
       "Режим тренировки (В данном режиме можно ошибаться, но вы не попадете в \"Таблицу Рекордов\")",
       "Trenning Mode"},
      {&InterfaceStrings::StrVersion, "lng_about_ver", "Версия", "Version"},
      {&InterfaceStrings::StrRecords, "lng_menu_records", "Рекорды", "Table Score"},
      {&InterfaceStrings::StrHintFontColor, "lng_settings_hint_fontcolor",
       "Цвет шрифта (только не для скина)", "Choose Font Color (not for skins)"},
      {&InterfaceStrings::StrLostAskNewGame, "lng_dlg_loose",
       "Неправильно!!! Вы проиграли! Начать новую игру? Нет - Выход.",
       "Wrong!!! You Loose! Begin New Game? No - Exit."},
      {&InterfaceStrings::StrCaptionLoss, "lng_dlg_caption_loose", "Проигрыш", "Loose"},
      {&InterfaceStrings::StrUniquePuzzles, "lng_settings_uniquepuzzles",
       "Только задачи с единственным решением", "Only puzzles with one solution"},
  };
  const InterfaceStrings russian = RussianTexts();
  const InterfaceStrings english = EnglishTexts();
  for (const Case& c : cases) {
    EXPECT_EQ(russian.*c.text, c.russian);
    EXPECT_EQ(english.*c.text, c.english);
    // Without this flag a field that has no entry would pass unnoticed, because the key comparison
    // inside the loop would not run for it.
    bool found = false;
    for (const LanguageEntry& entry : LanguageEntries()) {
      if (entry.text == c.text) {
        EXPECT_EQ(entry.key, c.key);
        found = true;
      }
    }
    EXPECT_TRUE(found) << c.key;
  }
}

// The name must match exactly once its '&' signs are dropped: "Eng&lish (inter&nal)" becomes
// "English (internal)" and gives English. Another letter case or a trailing space makes it an
// unknown name, and an unknown or empty name gives the Russian texts.
TEST(ApplyLanguage, BuiltInNamesChooseTheirTexts) {
  const InterfaceStrings russian = RussianTexts();
  const InterfaceStrings english = EnglishTexts();
  struct Case {
    std::string_view name;
    bool english;
  };
  const Case cases[] = {
      {"rus_int", false},
      {"Русский (Russian)", false},
      {"English (internal)", true},
      {"english (internal)", false},
      {"ENGLISH (INTERNAL)", false},
      {"English (internal) ", false},
      {"&English (internal)", true},
      {"Eng&lish (inter&nal)", true},
      {"English (internal)&", true},
      {"", false},
  };
  // Texts() is shared state that each case overwrites, so the order of the rows matters: "english
  // (internal)" follows a row that set English and therefore also shows that the Russian texts
  // come back in full.
  for (const Case& c : cases) {
    ApplyLanguage(c.name);
    for (const LanguageEntry& entry : LanguageEntries()) {
      EXPECT_EQ(Texts().*entry.text, (c.english ? english : russian).*entry.text)
          << "name '" << c.name << "', key " << entry.key;
    }
  }
}

// Each test runs in a fresh folder as the working directory, with an empty Lang folder in it.
class LanguageFileTest : public ::testing::Test {
 protected:
  // ApplyLanguage takes a name and no folder, so the test can steer it to its own files only
  // through the working directory. The old directory is read first, because TearDown has to go
  // back to it.
  void SetUp() override {
    previous_ = fs::current_path();
    fs::create_directories(folder_ / "Lang");
    fs::current_path(folder_);
  }
  // Runs before the members are destroyed, so the process has left the folder by the time temp_
  // goes. Windows refuses to remove a directory that is some process's current one.
  void TearDown() override { fs::current_path(previous_); }

  // Writes the bytes as they stand: CR LF line ends, any encoding.
  static void Write(std::string_view file, std::string_view bytes) {
    // Binary mode keeps Windows from turning "\r\n" into "\r\r\n". The stream is a temporary, so
    // the file is flushed and closed at the end of this statement and can be read right after.
    std::ofstream(testing::Utf8Path(file), std::ios::binary) << bytes;
  }

  // Every entry has its built-in text except the ones listed.
  static void ExpectOnlyChanged(
      const InterfaceStrings& texts, const InterfaceStrings& builtIn,
      std::initializer_list<std::pair<std::string InterfaceStrings::*, std::string>> changed) {
    // Starts from a full copy of the built-in texts, so that a text changed by mistake fails as
    // well as a listed one that was not changed.
    InterfaceStrings expected = builtIn;
    for (const auto& [text, value] : changed)
      expected.*text = value;
    for (const LanguageEntry& entry : LanguageEntries())
      EXPECT_EQ(texts.*entry.text, expected.*entry.text) << entry.key;
  }

  fs::path previous_;
  testing::TempFolder temp_;
  // Refers into temp_ and so must stay declared after it: members are initialised in the order of
  // their declaration.
  const fs::path& folder_ = temp_.Path();
};

// English is applied before each name so that leftovers of it would show: the 183 texts the file
// does not mention must be Russian again. "Deu&tsch&" loses its '&' signs and finds the same
// Deutsch.lng.
TEST_F(LanguageFileTest, AbsentKeysKeepTheRussianTextsEvenAfterEnglish) {
  Write("Lang/Deutsch.lng", "[main]\r\nlng_menu_newgame=Neues Spiel\r\n");
  for (std::string_view name : {"Deutsch", "Deu&tsch&"}) {
    ApplyLanguage("English (internal)");
    ApplyLanguage(name);
    ExpectOnlyChanged(Texts(), RussianTexts(), {{&InterfaceStrings::StrNewGame, "Neues Spiel"}});
  }
}

// An absent key and a key with nothing after '=' are different cases: the first keeps the built-in
// text, the second replaces it with an empty one.
TEST_F(LanguageFileTest, AKeyWithAnEmptyValueEmptiesItsEntry) {
  Write("Lang/Leer.lng", "[main]\r\nlng_main_tren=\r\nlng_dlg_caption_wrong=Fehler\r\n");
  ApplyLanguage("Leer");
  ExpectOnlyChanged(Texts(), RussianTexts(),
                    {{&InterfaceStrings::StrTraining, ""}, {&InterfaceStrings::StrCaptionWrong, "Fehler"}});
}

TEST_F(LanguageFileTest, GivesTheOnePuzzleOptionsCaptionAndHint) {
  // The umlauts are spelled as UTF-8 bytes. A hex escape runs on as long as hex digits follow, so
  // it ends properly here because 't' and 's' are none; a letter from a to f after it would need a
  // split literal.
  Write("Lang/Deutsch.lng",
        "[main]\r\nlng_settings_uniquepuzzles=Nur eindeutige R\xC3\xA4tsel\r\n"
        "lng_settings_hint_uniquepuzzles=Ohne Raten l\xC3\xB6sbar\r\n");
  ApplyLanguage("Deutsch");
  ExpectOnlyChanged(Texts(), RussianTexts(),
                    {{&InterfaceStrings::StrUniquePuzzles, "Nur eindeutige Rätsel"},
                     {&InterfaceStrings::StrHintUniquePuzzles, "Ohne Raten lösbar"}});
}

// The known key stands in the wrong section and the right section holds an unknown key, so neither
// line may change a text.
TEST_F(LanguageFileTest, OnlySectionMainIsRead) {
  Write("Lang/Andere.lng", "[other]\r\nlng_menu_newgame=Neues Spiel\r\n[main]\r\nlng_unknown=x\r\n");
  ApplyLanguage("Andere");
  ExpectOnlyChanged(Texts(), RussianTexts(), {});
}

// The name picks the built-in base first and the file is laid over it: the English file changes
// one text of the English table, not of the Russian one. The last step shows that the text from
// rus_int.lng does not outlive the next call.
TEST_F(LanguageFileTest, AFileNamedAfterABuiltInLanguageOverlaysIt) {
  Write("Lang/English (internal).lng", "[main]\r\nlng_menu_newgame=Start\r\n");
  Write("Lang/rus_int.lng", "[main]\r\nlng_menu_about=Об игре\r\n");
  ApplyLanguage("English (internal)");
  ExpectOnlyChanged(Texts(), EnglishTexts(), {{&InterfaceStrings::StrNewGame, "Start"}});
  ApplyLanguage("rus_int");
  ExpectOnlyChanged(Texts(), RussianTexts(), {{&InterfaceStrings::StrAbout, "Об игре"}});
  // The built-in Russian item's caption is a language name of its own, with no file here.
  ApplyLanguage("Русский (Russian)");
  ExpectOnlyChanged(Texts(), RussianTexts(), {});
}

// Both files must give the same texts, although nothing in the name tells the encoding. The first
// value begins with CD EE, which cannot be UTF-8, since a CD byte there must be followed by one
// from 80 to BF.
TEST_F(LanguageFileTest, ReadsWindows1251AndUtf8Files) {
  // "Нова гра" and "Помилка" in Windows-1251.
  Write("Lang/Cp1251.lng",
        "[main]\r\nlng_menu_newgame=\xCD\xEE\xE2\xE0 \xE3\xF0\xE0\r\n"
        "lng_dlg_caption_wrong=\xCF\xEE\xEC\xE8\xEB\xEA\xE0\r\n");
  Write("Lang/Українська.lng", "[main]\r\nlng_menu_newgame=Нова гра\r\nlng_dlg_caption_wrong=Помилка\r\n");
  for (std::string_view name : {"Cp1251", "Українська"}) {
    ApplyLanguage(name);
    ExpectOnlyChanged(
        Texts(), RussianTexts(),
        {{&InterfaceStrings::StrNewGame, "Нова гра"}, {&InterfaceStrings::StrCaptionWrong, "Помилка"}});
  }
}

// The flag of Utf16Bytes picks the byte order, true for big-endian. LoadLanguage returns the texts
// and takes the folder as an argument, so this test leaves the shared Texts() alone.
TEST_F(LanguageFileTest, ReadsUtf16FilesAndCrOnlyLineEnds) {
  const std::string text = "[main]\r\nlng_menu_newgame=Нова гра\r\nlng_dlg_caption_wrong=Помилка\r\n";
  Write("Lang/Utf16le.lng", testing::Utf16Bytes(text, false));
  Write("Lang/Utf16be.lng", testing::Utf16Bytes(text, true));
  Write("Lang/Mac.lng", "[main]\rlng_menu_newgame=Нова гра\rlng_dlg_caption_wrong=Помилка\r");
  for (std::string_view name : {"Utf16le", "Utf16be", "Mac"}) {
    ExpectOnlyChanged(
        LoadLanguage(name, folder_ / "Lang"), RussianTexts(),
        {{&InterfaceStrings::StrNewGame, "Нова гра"}, {&InterfaceStrings::StrCaptionWrong, "Помилка"}});
  }
}

// Two files of the same name in two Lang folders tell which one was read. The folder must be
// looked up at each call: a path remembered from the first ApplyLanguage would give "Anderswo"
// again after the directory changes back.
TEST_F(LanguageFileTest, TheFolderIsLangUnderTheDirectoryCurrentAtTheCall) {
  Write("Lang/Deutsch.lng", "[main]\r\nlng_menu_newgame=Neues Spiel\r\n");
  fs::create_directories("elsewhere/Lang");
  Write("elsewhere/Lang/Deutsch.lng", "[main]\r\nlng_menu_newgame=Anderswo\r\n");
  fs::current_path("elsewhere");
  ApplyLanguage("Deutsch");
  EXPECT_EQ(Texts().StrNewGame, "Anderswo");
  fs::current_path(folder_);
  ApplyLanguage("Deutsch");
  EXPECT_EQ(Texts().StrNewGame, "Neues Spiel");
  // The current directory is folder_ again at this point, so "Anderswo" can come only from the
  // folder passed in.
  EXPECT_EQ(LoadLanguage("Deutsch", folder_ / "elsewhere" / "Lang").StrNewGame, "Anderswo");
}

// Files are placed where several of these names would lead if they were simply joined to the Lang
// folder, "../Deutsch" to Deutsch.lng and "sub/Deutsch" to the one in Lang/sub. Following such a
// name would change StrNewGame and fail the comparison.
TEST_F(LanguageFileTest, ANameThatIsNoPlainFileNameLoadsNoFile) {
  Write("Deutsch.lng", "[main]\r\nlng_menu_newgame=Draussen\r\n");
  fs::create_directories("Lang/sub");
  Write("Lang/sub/Deutsch.lng", "[main]\r\nlng_menu_newgame=Unterordner\r\n");
  // A directory whose name looks like a language file: the entry exists, yet there is no text to
  // read from it.
  fs::create_directories("Lang/Ordner.lng");
  // No caption reaches this file, because the '&' is dropped from the name before the lookup and
  // "A&B" asks for AB.lng.
  Write("Lang/A&B.lng", "[main]\r\nlng_menu_newgame=Und\r\n");
  // Kept in a named string because the list below holds only views; a view of the temporary would
  // dangle. In that list the name with a null character needs its length of 8 spelled out, or the
  // view would end after the seven letters.
  const std::string absolute = (folder_ / "Deutsch").string();
  for (std::string_view name :
       {std::string_view("../Deutsch"), std::string_view("..\\Deutsch"), std::string_view("sub/Deutsch"),
        std::string_view("sub\\Deutsch"), std::string_view("C:Deutsch"), std::string_view(absolute),
        std::string_view("Deutsch\0", 8), std::string_view("Ordner"), std::string_view("A&B")}) {
    ApplyLanguage(name);
    ExpectOnlyChanged(Texts(), RussianTexts(), {});
  }
}

// On a file system that tells letter case apart, adding ".lng" to the name would miss this file,
// so the extension has to be compared without regard to case. The name itself still has to match
// there, and an empty path stands for no file.
TEST_F(LanguageFileTest, FindsAnExtensionWrittenInCapitals) {
  Write("Lang/Polski.LNG", "[main]\r\nlng_menu_newgame=Nowa gra\r\n");
  ApplyLanguage("Polski");
  EXPECT_EQ(Texts().StrNewGame, "Nowa gra");
#ifndef _WIN32
  // Elsewhere a name that differs in case is another file; Windows' file systems ignore case.
  EXPECT_EQ(LanguageFilePath("polski", folder_ / "Lang"), fs::path());
#endif
}

}  // namespace
}  // namespace sudoku

// The interface string table: built-in texts, language names and language-file overlays.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "texts/Languages.h"

namespace sudoku {
namespace {

TEST(LanguageTable, HoldsSixtyOneEntriesWithDistinctFieldsAndKeys) {
  const auto entries = LanguageEntries();
  ASSERT_EQ(entries.size(), 61u);
  EXPECT_EQ(sizeof(InterfaceStrings), 61 * sizeof(std::string));
  std::set<std::string_view> keys;
  InterfaceStrings marked;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    EXPECT_TRUE(entries[i].key.starts_with("lng_")) << entries[i].key;
    EXPECT_TRUE(keys.insert(entries[i].key).second) << "key twice: " << entries[i].key;
    // Each entry writes its own field: a field reached twice would keep only the last mark.
    marked.*entries[i].text = std::to_string(i);
  }
  for (std::size_t i = 0; i < entries.size(); ++i)
    EXPECT_EQ(marked.*entries[i].text, std::to_string(i));
  EXPECT_EQ(entries.front().key, "lng_main_tren");
  EXPECT_EQ(entries.back().key, "lng_dlg_caption_wrong");
}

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
  };
  const InterfaceStrings russian = RussianTexts();
  const InterfaceStrings english = EnglishTexts();
  for (const Case& c : cases) {
    EXPECT_EQ(russian.*c.text, c.russian);
    EXPECT_EQ(english.*c.text, c.english);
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
  for (const Case& c : cases) {
    ApplyLanguage(c.name);
    for (const LanguageEntry& entry : LanguageEntries()) {
      EXPECT_EQ(Texts().*entry.text, (c.english ? english : russian).*entry.text)
          << "name '" << c.name << "', key " << entry.key;
    }
  }
}

}  // namespace
}  // namespace sudoku

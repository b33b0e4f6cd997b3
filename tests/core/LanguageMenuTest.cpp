// The language menu's items, the name each item applies, and restoring and remembering the choice.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "texts/LanguageMenu.h"
#include "texts/Languages.h"

namespace sudoku {
namespace {

namespace fs = std::filesystem;

using Kind = LanguageItemKind;

const LanguageItem kRussian{"Русский (Russian)", Kind::BuiltInRussian};
const LanguageItem kEnglish{"English (internal)", Kind::BuiltInEnglish};

LanguageItem File(std::string caption) {
  return {std::move(caption), Kind::File};
}

TEST(LanguageItemsFromListing, BuiltInItemsFirstThenFilesInListingOrder) {
  struct Case {
    std::string_view listing;
    std::vector<LanguageItem> items;
  };
  // A built-in item disappears when its file name occurs anywhere in the listing. "OldRussian.lng"
  // contains "russian.lng", so it hides the Russian item, while "rus_int.lng" does not. One ending
  // is cut from each caption, in either case, so "russian.lng.lng" leaves "russian.lng". A last
  // name without a line end still counts.
  const Case cases[] = {
      {"", {kRussian, kEnglish}},
      {"Zulu.lng\r\nDeutsch.lng\r\n", {kRussian, kEnglish, File("Zulu"), File("Deutsch")}},
      // The test for a built-in file looks at the whole lower-cased listing.
      {"Deutsch.lng\r\nRussian.lng\r\n", {kEnglish, File("Deutsch"), File("Russian")}},
      {"OldRussian.lng\r\n", {kEnglish, File("OldRussian")}},
      {"english.lng\r\n", {kRussian, File("english")}},
      {"RUSSIAN.LNG\r\nMy English.lng\r\n", {File("RUSSIAN"), File("My English")}},
      {"russian.lng.lng\r\n", {kEnglish, File("russian.lng")}},
      // Names of the built-in languages themselves do not hide the built-in items.
      {"rus_int.lng\r\nEnglish (internal).lng\r\n",
       {kRussian, kEnglish, File("rus_int"), File("English (internal)")}},
      {"Укр&аїнська.lng\r\n", {kRussian, kEnglish, File("Укр&аїнська")}},
      {".lng\r\n", {kRussian, kEnglish, File("")}},
      {"Deutsch.lng", {kRussian, kEnglish, File("Deutsch")}},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LanguageItemsFromListing(c.listing), c.items) << c.listing;
}

// Runs each test in a fresh empty folder as the working directory.
class LanguageFolderTest : public ::testing::Test {
 protected:
  // The working directory belongs to the whole process, so the old one is saved before it is
  // changed. TearDown puts it back before the members are destroyed, and the process has then left
  // the temporary folder.
  void SetUp() override {
    previous_ = fs::current_path();
    fs::current_path(folder_);
  }
  void TearDown() override { fs::current_path(previous_); }
  // Creates a small file relative to the working directory. Its folder must already exist, because
  // opening a stream for writing does not create folders.
  static void Touch(std::string_view file) { std::ofstream(testing::Utf8Path(file)) << "[main]\r\n"; }

  fs::path previous_;
  testing::TempFolder temp_;
  // A reference to the path inside temp_, so temp_ must stay declared above it. Members are
  // initialised in the order of declaration.
  const fs::path& folder_ = temp_.Path();
};

TEST_F(LanguageFolderTest, MissingOrEmptyLangFolderGivesOnlyTheBuiltInItems) {
  EXPECT_EQ(ListLanguageItems(), (std::vector{kRussian, kEnglish}));
  fs::create_directory("Lang");
  EXPECT_EQ(ListLanguageItems(), (std::vector{kRussian, kEnglish}));
}

TEST_F(LanguageFolderTest, ListsTheLanguageFilesOfTheWorkingDirectory) {
  fs::create_directory("Lang");
  Touch("Lang/Deutsch.lng");
  Touch("Lang/Русский.lng");
  Touch("Lang/readme.txt");
  Touch("Deutsch.lng");
  const std::vector<LanguageItem> items = ListLanguageItems();
  // Two built-in items and two files. The text file in Lang and the language file outside it must
  // not be counted. The test stops here on a wrong count, as the items are indexed next.
  ASSERT_EQ(items.size(), 4u);
  EXPECT_EQ(items[0], kRussian);
  EXPECT_EQ(items[1], kEnglish);
  // The folder's own order decides which file comes first.
  const bool germanFirst = items[2] == File("Deutsch");
  // If Deutsch came first, it is at 2 and the other file at 3, otherwise the two places are
  // swapped. Either order passes, but both files must be present.
  EXPECT_EQ(items[germanFirst ? 2 : 3], File("Deutsch"));
  EXPECT_EQ(items[germanFirst ? 3 : 2], File("Русский"));

  Touch("Lang/Russian.lng");
  // The new file hides the built-in Russian item, so English moves to the front. The Cyrillic file
  // name above did not do this, as it does not contain "russian.lng".
  EXPECT_EQ(ListLanguageItems().front(), kEnglish);
}

TEST(LanguageNameFor, EachKindAppliesItsName) {
  // The built-in kinds answer with a fixed name, and for Russian it differs from the caption. A
  // file's name is its caption with every ampersand removed, since a menu uses them to mark
  // shortcut letters.
  EXPECT_EQ(LanguageNameFor(Kind::BuiltInRussian, "&Русский (Russian)"), "rus_int");
  EXPECT_EQ(LanguageNameFor(Kind::BuiltInEnglish, "&English (internal)"), "English (internal)");
  EXPECT_EQ(LanguageNameFor(Kind::File, "&Deut&sch"), "Deutsch");
  EXPECT_EQ(LanguageNameFor(Kind::File, "rus_int"), "rus_int");
}

TEST(FindRememberedLanguage, FirstCaptionEqualToTheNameWithoutAmpersands) {
  // The last two captions are equal once the ampersand is gone, so "Deutsch" must give 2, the
  // first of them.
  const std::vector<std::string> captions{"Русский (Russian)", "&English (internal)", "Deu&tsch", "Deutsch"};
  struct Case {
    std::string_view name;
    std::optional<std::size_t> index;
  };
  // Ampersands are removed from the captions but not from the name looked for, so "&English
  // (internal)" finds nothing. Case and trailing blanks count, and "rus_int" is the name applied,
  // not a caption.
  const Case cases[] = {
      {"Русский (Russian)", 0},   {"English (internal)", 1}, {"Deutsch", 2},
      {"rus_int", std::nullopt},  {"deutsch", std::nullopt}, {"&English (internal)", std::nullopt},
      {"Deutsch ", std::nullopt}, {"", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(FindRememberedLanguage(captions, c.name), c.index) << c.name;
  EXPECT_EQ(FindRememberedLanguage({}, "Deutsch"), std::nullopt);
}

TEST(LanguageToRemember, CaptionWithoutAmpersandsUnlessNoneOrBlank) {
  struct Case {
    std::optional<std::string_view> caption;
    std::optional<std::string> stored;
  };
  // No value means that nothing is to be stored, which is different from storing an empty text. A
  // lone "&" is not blank when it is tested, so it passes and then becomes empty as the ampersand
  // is removed.
  const Case cases[] = {
      {std::nullopt, std::nullopt},
      {"", std::nullopt},
      {" \t\r\n", std::nullopt},
      {"Русский (Russian)", "Русский (Russian)"},
      {"&English (internal)", "English (internal)"},
      // Only the blank test trims; the stored name keeps its blanks.
      {" Deutsch ", " Deutsch "},
      {"&", ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LanguageToRemember(c.caption), c.stored) << c.caption.value_or("none");
}

TEST(LanguageToRemember, WhatIsStoredFindsTheSameItemAgain) {
  // The ampersand makes the stored name differ from the caption: "Deu&tsch" is remembered as
  // "Deutsch". Looking it up must still lead back to index 2, behind the two built-in items.
  const std::vector<LanguageItem> items = LanguageItemsFromListing("Deu&tsch.lng\r\n");
  std::vector<std::string> captions;
  for (const LanguageItem& item : items)
    captions.push_back(item.caption);
  for (std::size_t i = 0; i < items.size(); ++i) {
    const std::optional<std::string> stored = LanguageToRemember(captions[i]);
    ASSERT_TRUE(stored);
    EXPECT_EQ(FindRememberedLanguage(captions, *stored), i);
  }
}

}  // namespace
}  // namespace sudoku

// The program-wide settings store and the defaults of its keys.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "TempFolder.h"
#include "storage/SettingsIni.h"

namespace sudoku {
namespace {

using sudoku::testing::TempFolder;

// Runs a test inside a temporary folder as the current directory.
class SettingsIniTest : public ::testing::Test {
 protected:
  // OpenSettingsIni takes no path and finds settings.ini through the current directory, which
  // belongs to the whole process. The old directory is saved before the change so that TearDown
  // can put it back for later tests.
  void SetUp() override {
    previous_ = std::filesystem::current_path();
    std::filesystem::current_path(folder_.Path());
  }
  // GoogleTest calls this before it destroys the fixture, so the process has left the folder by
  // the time folder_ goes away.
  void TearDown() override { std::filesystem::current_path(previous_); }

  TempFolder folder_;
  std::filesystem::path previous_;
};

TEST_F(SettingsIniTest, StoreIsFixedToTheDirectoryCurrentWhenOpened) {
  IniFile store = OpenSettingsIni();
  const std::filesystem::path expected = std::filesystem::current_path() / "settings.ini";
  EXPECT_EQ(store.Path(), expected);

  TempFolder elsewhere;
  // Moving the process while the store is open shows that the path was settled at opening and is
  // not looked up again at the write.
  std::filesystem::current_path(elsewhere.Path());
  EXPECT_EQ(store.Path(), expected);
  Write(store, kDifficult, 3);
  EXPECT_EQ(folder_.Read("settings.ini"), "[global]\r\ndifficult=3\r\n");
  EXPECT_FALSE(std::filesystem::exists(elsewhere / "settings.ini"));
}

TEST_F(SettingsIniTest, MissingKeysReadAsTheirDefaults) {
  // Both sections are present but empty, so it is the missing key, not a missing file or section,
  // that gives the default.
  folder_.Write("settings.ini", "[global]\r\n[settings]\r\n");
  const IniFile store = OpenSettingsIni();
  struct IntegerCase {
    IntegerKey key;
    int expected;
  };
  for (const IntegerCase& c : {IntegerCase{kDifficult, 5},
                               {kFormLeft, 100},
                               {kFormTop, 70},
                               {kSetFormWidth, 128},
                               {kSetFormHeight, 138},
                               {kSettingsFormLeft, 100},
                               {kSettingsFormTop, 70},
                               {kRecFormLeft, 100},
                               {kRecFormTop, 70},
                               {kHueOffset, 0},
                               {kSaturation, 0},
                               {kSectw, 10},
                               {kColorPanel, 0},
                               {kFontColor, 0},
                               {kUniquePuzzles, 0}}) {
    EXPECT_EQ(Read(store, c.key), c.expected) << c.key.Name;
  }
  for (const FlagKey& key :
       {kTrening, kUseSkin, kUseColorPanel, kSaveSize, kSavePos, kSaveDiffTren, kSaveGame, kSaveLang}) {
    EXPECT_FALSE(Read(store, key)) << key.Name;
  }
  EXPECT_EQ(Read(store, kSaveLangName), "rus_int");
  // These keys get their fallback from the caller at the read, so the value passed in must come
  // back.
  EXPECT_EQ(ReadInteger(store, kFormWidth, 450), 450);
  EXPECT_EQ(ReadInteger(store, kRecFormHeight, 302), 302);
  EXPECT_EQ(ReadString(store, kSkinName, "Desert (internal)"), "Desert (internal)");
}

TEST_F(SettingsIniTest, StoredValuesAreReadWithTheirTypes) {
  folder_.Write("settings.ini",
                "[Settings]\r\nSECTW=\r\nsavegame=2\r\nsavelang=-1\r\nsavepos=yes\r\n"
                "colorpanel=$0000FF\r\nhueoffset=0x2D\r\nsavelangname=English (internal)\r\n");
  IniFile store = OpenSettingsIni();
  // An empty value gives the default, 10. Flags are read as numbers: 2 and -1 are on, while "yes"
  // is no number and leaves the flag off. Both hexadecimal forms are accepted: $0000FF is 255 and
  // 0x2D is 2 * 16 + 13 = 45.
  EXPECT_EQ(Read(store, kSectw), 10);
  EXPECT_TRUE(Read(store, kSaveGame));
  EXPECT_TRUE(Read(store, kSaveLang));
  EXPECT_FALSE(Read(store, kSavePos));
  EXPECT_EQ(Read(store, kColorPanel), 255);
  EXPECT_EQ(Read(store, kHueOffset), 45);
  EXPECT_EQ(Read(store, kSaveLangName), "English (internal)");

  // WriteString stores the text as given, although the key is an integer; 0x14 then reads as 16 +
  // 4 = 20.
  WriteString(store, kSectw, "0x14");
  EXPECT_EQ(Read(store, kSectw), 20);
  Write(store, kSaveGame, false);
  EXPECT_FALSE(Read(store, kSaveGame));
}

TEST_F(SettingsIniTest, RefusedWriteNamesTheFullPathOfTheFile) {
  // A directory with the file's name makes the write fail without relying on file permissions.
  std::filesystem::create_directory(folder_ / "settings.ini");
  IniFile store = OpenSettingsIni();
  try {
    Write(store, kTrening, true);
    FAIL() << "the write was not refused";
  } catch (const IniWriteError& error) {
    EXPECT_EQ(std::string(error.what()),
              "Unable to write to " + (std::filesystem::current_path() / "settings.ini").string());
  }
}

}  // namespace
}  // namespace sudoku

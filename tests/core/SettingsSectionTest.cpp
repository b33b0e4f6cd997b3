// The section "settings" read as one value and written back in the file's order.
#include <gtest/gtest.h>

#include <string>

#include "TempFolder.h"
#include "storage/SettingsSection.h"

namespace sudoku {
namespace {

using sudoku::testing::TempFolder;

TEST(SettingsSectionTest, MissingFileReadsAsTheDefaults) {
  TempFolder folder;
  const IniFile store(folder / "settings.ini");
  // A default-built section already holds the defaults of the keys; only the skin's name has to
  // come from the caller.
  SettingsSection expected;
  expected.SkinName = "Desert (internal)";
  EXPECT_EQ(ReadSettingsSection(store, "Desert (internal)"), expected);
}

TEST(SettingsSectionTest, OutOfRangeValuesAreClampedOrReadAsDefaults) {
  TempFolder folder;
  // A hue of 500 is clamped to its upper end, 360, whereas a colour out of range becomes 0:
  // 16777216 is 0x1000000, one above the largest colour, 0xFFFFFF.
  const IniFile store(folder.Write("settings.ini",
                                   "[settings]\nhueoffset=500\nsaturation=-3\nsectw=-7\n"
                                   "colorpanel=-1\nfontcolor=16777216\nskinname=\n"));
  const SettingsSection values = ReadSettingsSection(store, "Desert (internal)");
  EXPECT_EQ(values.HueOffset, 360);
  EXPECT_EQ(values.Saturation, 0);
  EXPECT_EQ(values.Sectw, "10");  // a negative gap means the default
  EXPECT_EQ(values.ColorPanel, 0);
  EXPECT_EQ(values.FontColor, 0);
  EXPECT_EQ(values.SkinName, "");  // present but empty is not the default
}

TEST(SettingsSectionTest, WritesEveryKeyButTheLanguageInTheFilesOrderAndReadsBack) {
  TempFolder folder;
  IniFile store(folder / "settings.ini");
  SettingsSection values;
  values.UseSkin = true;
  values.SkinName = "Wood (internal)";
  values.HueOffset = 120;
  values.Saturation = 35;
  values.Sectw = "0x10";  // the edit's text goes to the file as it stands
  values.ColorPanel = 0x123456;
  values.UseColorPanel = true;
  values.SaveSize = values.SavePos = values.SaveDiffTren = values.SaveGame = values.SaveLang = true;
  values.FontColor = 0xFF;
  values.UniquePuzzles = 1;
  values.HighlightSame = values.ShowConflicts = true;
  WriteSettingsSection(store, values);
  // The whole text is compared, so the order and the CRLF line ends count as well as the values.
  // Colours are written in decimal, 0x123456 as 1193046, and the two flags left unset above,
  // highlightunits and autocleanmarks, still get their lines, with 0.
  EXPECT_EQ(folder.Read("settings.ini"),
            "[settings]\r\nuseskin=1\r\nskinname=Wood (internal)\r\nhueoffset=120\r\nsaturation=35\r\n"
            "sectw=0x10\r\nusecolorpanel=1\r\ncolorpanel=1193046\r\nsavesize=1\r\nsavepos=1\r\n"
            "savedifftren=1\r\nfontcolor=255\r\nsavegame=1\r\nsavelang=1\r\nuniquepuzzles=1\r\n"
            "highlightsame=1\r\nhighlightunits=0\r\nshowconflicts=1\r\nautocleanmarks=0\r\n");
  SettingsSection expected = values;
  expected.Sectw = "16";  // read back as a number
  // The fallback differs from the stored name, so a lost skinname would show up here.
  EXPECT_EQ(ReadSettingsSection(store, "Desert (internal)"), expected);
}

TEST(SettingsSectionTest, AnEmptyGapIsStoredEmptyAndReadsAsTen) {
  TempFolder folder;
  IniFile store(folder / "settings.ini");
  SettingsSection values;
  values.Sectw = "";
  WriteSettingsSection(store, values);
  // The fallback "?" tells a key stored empty from a missing one: the empty text must be in the
  // file even though the gap then reads as 10.
  EXPECT_EQ(store.ReadString("settings", "sectw", "?"), "");
  EXPECT_EQ(ReadSettingsSection(store, "").Sectw, "10");
  EXPECT_EQ(ReadBlockGap(store), 10);
}

TEST(SettingsSectionTest, TheChoiceOfPuzzlesKeepsTheOldFlagsMeaning) {
  struct Case {
    const char* stored;
    int choice;
  };
  // 0, 1 and 2 stand for themselves, in hexadecimal too. The other numbers, -1 and 3, read as 1,
  // like a flag that is on; "on" is no number and gives 0, as the missing key does.
  for (const Case& c :
       {Case{nullptr, 0}, {"0", 0}, {"1", 1}, {"2", 2}, {"-1", 1}, {"3", 1}, {"0x2", 2}, {"on", 0}}) {
    TempFolder folder;
    IniFile store(folder / "settings.ini");
    if (c.stored != nullptr) store.WriteString("settings", "uniquepuzzles", c.stored);
    // The choice can be read alone or with the whole section, and both ways must apply the same
    // rule.
    EXPECT_EQ(ReadPuzzleChoice(store), c.choice) << (c.stored ? c.stored : "missing");
    EXPECT_EQ(ReadSettingsSection(store, "").UniquePuzzles, c.choice);
  }
  for (const int choice : {0, 1, 2}) {
    TempFolder folder;
    IniFile store(folder / "settings.ini");
    SettingsSection values;
    values.UniquePuzzles = choice;
    WriteSettingsSection(store, values);
    EXPECT_EQ(store.ReadString("settings", "uniquepuzzles", "?"), std::to_string(choice));
    EXPECT_EQ(ReadSettingsSection(store, "").UniquePuzzles, choice);
  }
}

}  // namespace
}  // namespace sudoku

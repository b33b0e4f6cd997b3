// Reads and writes the section "settings" through the key constants.
#include "storage/SettingsSection.h"

#include <algorithm>

#include "storage/SettingsKeys.h"
#include "util/Colour.h"

namespace sudoku {
namespace {

// A stored colour outside 0..kMaxColourValue, such as -1, reads as black, not as the key's own
// default.
int ReadColour(const IniFile& store, const ColourKey& key) {
  const int value = Read(store, key);
  return value < 0 || value > kMaxColourValue ? kBlackColourValue : value;
}

}  // namespace

// Zero is a valid gap and is kept. A negative number falls back to 10, as does text that is no
// integer, and no upper limit is applied.
int ReadBlockGap(const IniFile& store) {
  const int gap = Read(store, kSectw);
  return gap < 0 ? kSectw.Default : gap;
}

// Only 0 and 2 pass through unchanged; 1, 7 and -1 all give 1.
int ReadPuzzleChoice(const IniFile& store) {
  const int choice = Read(store, kUniquePuzzles);
  return choice == 0 || choice == 2 ? choice : 1;
}

// `currentSkinName` is used only when the skin key is missing; a name stored as empty text comes
// back empty.
SettingsSection ReadSettingsSection(const IniFile& store, std::string_view currentSkinName) {
  SettingsSection values;
  values.SkinName = ReadString(store, kSkinName, currentSkinName);
  values.UseSkin = Read(store, kUseSkin);
  // Out-of-range numbers move to the nearest end instead of the default: 400 becomes 360 and -5
  // becomes 0.
  values.HueOffset = std::clamp(Read(store, kHueOffset), 0, 360);
  values.Saturation = std::clamp(Read(store, kSaturation), 0, 100);
  // The gap returns to text in plain decimal, so a stored "$10" becomes "16" and an empty text
  // "10".
  values.Sectw = std::to_string(ReadBlockGap(store));
  values.ColorPanel = ReadColour(store, kColorPanel);
  values.UseColorPanel = Read(store, kUseColorPanel);
  values.SaveSize = Read(store, kSaveSize);
  values.SavePos = Read(store, kSavePos);
  values.SaveDiffTren = Read(store, kSaveDiffTren);
  values.FontColor = ReadColour(store, kFontColor);
  values.SaveGame = Read(store, kSaveGame);
  values.SaveLang = Read(store, kSaveLang);
  values.UniquePuzzles = ReadPuzzleChoice(store);
  values.HighlightSame = Read(store, kHighlightSame);
  values.HighlightUnits = Read(store, kHighlightUnits);
  values.ShowConflicts = Read(store, kShowConflicts);
  values.AutoCleanMarks = Read(store, kAutoCleanMarks);
  return values;
}

// Each write replaces the file on its own, so when one throws IniWriteError the keys before it
// stay stored. Numbers go out without a range check, which the reading side applies.
void WriteSettingsSection(IniFile& store, const SettingsSection& values) {
  Write(store, kUseSkin, values.UseSkin);
  WriteString(store, kSkinName, values.SkinName);
  Write(store, kHueOffset, values.HueOffset);
  Write(store, kSaturation, values.Saturation);
  WriteString(store, kSectw, values.Sectw);
  Write(store, kUseColorPanel, values.UseColorPanel);
  Write(store, kColorPanel, values.ColorPanel);
  Write(store, kSaveSize, values.SaveSize);
  Write(store, kSavePos, values.SavePos);
  Write(store, kSaveDiffTren, values.SaveDiffTren);
  Write(store, kFontColor, values.FontColor);
  Write(store, kSaveGame, values.SaveGame);
  Write(store, kSaveLang, values.SaveLang);
  Write(store, kUniquePuzzles, values.UniquePuzzles);
  Write(store, kHighlightSame, values.HighlightSame);
  Write(store, kHighlightUnits, values.HighlightUnits);
  Write(store, kShowConflicts, values.ShowConflicts);
  Write(store, kAutoCleanMarks, values.AutoCleanMarks);
}

}  // namespace sudoku

// The section "settings" of settings.ini as one value: what the settings dialog shows and Save writes.
#pragma once

#include <string>
#include <string_view>

#include "storage/IniFile.h"

namespace sudoku {

struct SettingsSection {
  bool UseSkin = false;
  std::string SkinName;      // the selected skin; empty when none is selected
  int HueOffset = 0;         // 0..360
  int Saturation = 0;        // 0..100, shown as brightness
  std::string Sectw = "10";  // the gap edit's text: digits, possibly none
  int ColorPanel = 0;        // 0x00BBGGRR
  bool UseColorPanel = false;
  bool SaveSize = false;
  bool SavePos = false;
  bool SaveDiffTren = false;
  int FontColor = 0;  // 0x00BBGGRR
  bool SaveGame = false;
  bool SaveLang = false;
  int UniquePuzzles = 0;  // 0 any puzzle, 1 exactly one solution, 2 one solution that logic alone finds
  // The play aids.
  bool HighlightSame = false;
  bool HighlightUnits = false;
  bool ShowConflicts = false;
  bool AutoCleanMarks = false;
  bool operator==(const SettingsSection&) const = default;
};

// Reads the section; `currentSkinName` is the default of `skinname`. Hue and brightness are clamped to
// their sliders' ranges, colours that are not of the form 0x00BBGGRR read as black, and the gap's text is
// the decimal text of the stored number (10 when missing or not a number).
SettingsSection ReadSettingsSection(const IniFile& store, std::string_view currentSkinName);

// The stored block gap in pixels; a negative number (a hand-edited file) means the default, 10.
int ReadBlockGap(const IniFile& store);

// The stored choice of puzzles as 0, 1 or 2: a number the choices do not know (but 0) counts as 1, the
// meaning "on" had when the key was a flag.
int ReadPuzzleChoice(const IniFile& store);

// Writes every key of the section but `savelangname`, in the order the file keeps them. A refused write
// raises IniWriteError and the keys after it are not written.
void WriteSettingsSection(IniFile& store, const SettingsSection& values);

}  // namespace sudoku

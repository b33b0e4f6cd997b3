// Every key of settings.ini, spelled once, beside its default, with typed reads and writes (the writes go
// to the file at once or into a batch of writes, IniFile::Batch).
#pragma once

#include <string>
#include <string_view>

#include "storage/IniFile.h"

namespace sudoku {

inline constexpr std::string_view kGlobalSection = "global";
inline constexpr std::string_view kSettingsSection = "settings";
inline constexpr std::string_view kRecordsSection = "rec";
inline constexpr std::string_view kSavedGameSection = "save";

struct IntegerKey {
  std::string_view Section;
  std::string_view Name;
  int Default;
};

struct FlagKey {
  std::string_view Section;
  std::string_view Name;
  bool Default;
};

struct TextKey {
  std::string_view Section;
  std::string_view Name;
  std::string_view Default;
};

// A key whose default is a window's size, or a name, at the moment of reading: the caller gives it.
struct CallerDefaultKey {
  std::string_view Section;
  std::string_view Name;
};

// Colours are the toolkit's 32-bit colour values, 0x00BBGGRR; 0 is black.
using ColourKey = IntegerKey;

// Section "global": window geometry, difficulty and mode, written at exit.
inline constexpr IntegerKey kDifficult{kGlobalSection, "difficult", 5};
inline constexpr FlagKey kTrening{kGlobalSection, "trening", false};
inline constexpr CallerDefaultKey kFormWidth{kGlobalSection, "form_width"};  // main window width, 450 as made
inline constexpr CallerDefaultKey kFormHeight{kGlobalSection, "form_height"};  // 450 as made
inline constexpr IntegerKey kFormLeft{kGlobalSection, "form_left", 100};
inline constexpr IntegerKey kFormTop{kGlobalSection, "form_top", 70};
inline constexpr IntegerKey kSetFormWidth{kGlobalSection, "setform_width", 128};
inline constexpr IntegerKey kSetFormHeight{kGlobalSection, "setform_height", 138};
inline constexpr CallerDefaultKey kRecFormWidth{kGlobalSection, "recform_width"};    // 379 as made
inline constexpr CallerDefaultKey kRecFormHeight{kGlobalSection, "recform_height"};  // 302 as made
inline constexpr IntegerKey kSettingsFormLeft{kGlobalSection, "settingsform_left", 100};
inline constexpr IntegerKey kSettingsFormTop{kGlobalSection, "settingsform_top", 70};
inline constexpr IntegerKey kRecFormLeft{kGlobalSection, "recform_left", 100};
inline constexpr IntegerKey kRecFormTop{kGlobalSection, "recform_top", 70};
// The statistics window, made when first opened: its size and place are written only once it exists.
inline constexpr CallerDefaultKey kStatFormWidth{kGlobalSection, "statform_width"};    // 720 as made
inline constexpr CallerDefaultKey kStatFormHeight{kGlobalSection, "statform_height"};  // 560 as made
inline constexpr IntegerKey kStatFormLeft{kGlobalSection, "statform_left", 100};
inline constexpr IntegerKey kStatFormTop{kGlobalSection, "statform_top", 70};

// Section "settings": look, remember-flags and language.
inline constexpr FlagKey kUseSkin{kSettingsSection, "useskin", false};
inline constexpr CallerDefaultKey kSkinName{kSettingsSection, "skinname"};   // the skin in use at that moment
inline constexpr IntegerKey kHueOffset{kSettingsSection, "hueoffset", 0};    // 0..360
inline constexpr IntegerKey kSaturation{kSettingsSection, "saturation", 0};  // 0..100
// Written as the gap edit's text (digits, possibly none), read as an integer: an empty text reads as 10.
inline constexpr IntegerKey kSectw{kSettingsSection, "sectw", 10};
inline constexpr ColourKey kColorPanel{kSettingsSection, "colorpanel", 0};
inline constexpr FlagKey kUseColorPanel{kSettingsSection, "usecolorpanel", false};
inline constexpr FlagKey kSaveSize{kSettingsSection, "savesize", false};
inline constexpr FlagKey kSavePos{kSettingsSection, "savepos", false};
inline constexpr FlagKey kSaveDiffTren{kSettingsSection, "savedifftren", false};
inline constexpr ColourKey kFontColor{kSettingsSection, "fontcolor", 0};
inline constexpr FlagKey kSaveGame{kSettingsSection, "savegame", false};
inline constexpr FlagKey kSaveLang{kSettingsSection, "savelang", false};
inline constexpr TextKey kSaveLangName{kSettingsSection, "savelangname", "rus_int"};
// The puzzles of new games: 0 any (the default), 1 exactly one solution, 2 one solution that logic alone
// finds. The key was a flag once, so any other number that is not 0 means 1, as "on" did.
inline constexpr IntegerKey kUniquePuzzles{kSettingsSection, "uniquepuzzles", 0};
// The play aids, each off unless the player switches it on.
inline constexpr FlagKey kHighlightSame{kSettingsSection, "highlightsame", false};
inline constexpr FlagKey kHighlightUnits{kSettingsSection, "highlightunits", false};
inline constexpr FlagKey kShowConflicts{kSettingsSection, "showconflicts", false};
inline constexpr FlagKey kAutoCleanMarks{kSettingsSection, "autocleanmarks", false};

inline int Read(const IniFile& store, const IntegerKey& key) {
  return store.ReadInteger(key.Section, key.Name, key.Default);
}
inline bool Read(const IniFile& store, const FlagKey& key) {
  return store.ReadBool(key.Section, key.Name, key.Default);
}
inline std::string Read(const IniFile& store, const TextKey& key) {
  return store.ReadString(key.Section, key.Name, key.Default);
}
inline int ReadInteger(const IniFile& store, const CallerDefaultKey& key, int def) {
  return store.ReadInteger(key.Section, key.Name, def);
}
inline std::string ReadString(const IniFile& store, const CallerDefaultKey& key, std::string_view def) {
  return store.ReadString(key.Section, key.Name, def);
}

inline void Write(IniWriter& store, const IntegerKey& key, int value) {
  store.WriteInteger(key.Section, key.Name, value);
}
inline void Write(IniWriter& store, const FlagKey& key, bool value) {
  store.WriteBool(key.Section, key.Name, value);
}
inline void Write(IniWriter& store, const TextKey& key, std::string_view value) {
  store.WriteString(key.Section, key.Name, value);
}
inline void WriteInteger(IniWriter& store, const CallerDefaultKey& key, int value) {
  store.WriteInteger(key.Section, key.Name, value);
}
inline void WriteString(IniWriter& store, const CallerDefaultKey& key, std::string_view value) {
  store.WriteString(key.Section, key.Name, value);
}
// For keys stored as text but read as numbers (`kSectw`).
inline void WriteString(IniWriter& store, const IntegerKey& key, std::string_view value) {
  store.WriteString(key.Section, key.Name, value);
}

}  // namespace sudoku

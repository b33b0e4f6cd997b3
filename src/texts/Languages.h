// The interface string table: 184 named texts in Russian (built in), English (built in) or a language file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>

namespace sudoku {

// One field per entry, named by its identifier; grouped by window in the order a language file is read.
struct InterfaceStrings {
  std::string StrTraining;
  std::string StrDifficulty;
  std::string StrNewGame;
  std::string StrSettings;
  std::string StrRecords;
  std::string StrAbout;
  std::string StrLanguage;
  std::string StrPlayMenu;
  std::string StrHintTime;
  std::string StrHintTraining;
  std::string StrHintDifficulty;
  std::string StrHintDifficultyBar;
  std::string StrAboutCaption;
  std::string StrAboutNameLink;
  std::string StrHintAboutNameLink;
  std::string StrHintAuthorSite;
  std::string StrVersion;
  std::string StrRecordsCaption;
  std::string StrRecordsTitle;
  std::string StrClose;
  std::string StrHintRecords;
  std::string StrChooserCaption;
  std::string StrChooserDigits;
  std::string StrChooserMarks;
  std::string StrSettingsCaption;
  std::string StrUseSkin;
  std::string StrHue;
  std::string StrSaturation;
  std::string StrBlockGap;
  std::string StrSaveSize;
  std::string StrSavePosition;
  std::string StrSaveDifficulty;
  std::string StrHintUseSkin;
  std::string StrHintSkinList;
  std::string StrHintHue;
  std::string StrHintSaturation;
  std::string StrHintBlockGap;
  std::string StrHintUseColorPanel;
  std::string StrHintColorPanel;
  std::string StrHintFontColor;
  std::string StrRevert;
  std::string StrSave;
  std::string StrCancel;
  std::string StrHintRevert;
  std::string StrHintSave;
  std::string StrHintCancel;
  std::string StrSaveGame;
  std::string StrSaveLanguage;
  std::string StrUniquePuzzles;
  std::string StrHintUniquePuzzles;
  std::string StrSettingsDamaged;
  std::string StrAskNewGame;
  std::string StrLostAskNewGame;
  std::string StrWrong;
  std::string StrYouWin;
  std::string StrWinTime;
  std::string StrErrorCount;
  std::string StrYourResult;
  std::string StrBetterThan;
  std::string StrSeconds;
  std::string StrPreviousBy;
  std::string StrEnterName;
  std::string StrCaptionWin;
  std::string StrCaptionLoss;
  std::string StrCaptionWrong;
  // Puzzles by logic: the settings dialog's choices, the main window's grade, the solving steps
  std::string StrPuzzlesAny;
  std::string StrPuzzlesLogic;
  std::string StrGradeStuck;
  std::string StrHintGrade;
  std::string StrUnitRow;
  std::string StrUnitColumn;
  std::string StrUnitBox;
  std::string StrTechniqueNakedSingle;
  std::string StrTechniqueHiddenSingle;
  std::string StrTechniquePointing;
  std::string StrTechniqueClaiming;
  std::string StrTechniqueNakedPair;
  std::string StrTechniqueHiddenPair;
  std::string StrTechniqueNakedTriple;
  std::string StrTechniqueHiddenTriple;
  std::string StrTechniqueNakedQuad;
  std::string StrTechniqueHiddenQuad;
  std::string StrTechniqueXWing;
  std::string StrTechniqueSwordfish;
  std::string StrTechniqueJellyfish;
  std::string StrTechniqueSkyscraper;
  std::string StrTechniqueTwoStringKite;
  std::string StrTechniqueXYWing;
  std::string StrTechniqueXYZWing;
  std::string StrTechniqueWWing;
  std::string StrTechniqueSimpleColouring;
  std::string StrTechniqueXChain;
  std::string StrTechniqueXYChain;
  std::string StrTechniqueAlternatingChain;
  std::string StrStepNakedSingle;
  std::string StrStepHiddenSingle;
  std::string StrStepPointing;
  std::string StrStepClaiming;
  std::string StrStepNakedPair;
  std::string StrStepHiddenPair;
  std::string StrStepNakedTriple;
  std::string StrStepHiddenTriple;
  std::string StrStepNakedQuad;
  std::string StrStepHiddenQuad;
  std::string StrStepXWing;
  std::string StrStepSwordfish;
  std::string StrStepJellyfish;
  std::string StrStepSkyscraper;
  std::string StrStepTwoStringKite;
  std::string StrStepXYWing;
  std::string StrStepXYZWing;
  std::string StrStepWWing;
  std::string StrStepSimpleColouring;
  std::string StrStepXChain;
  std::string StrStepXYChain;
  std::string StrStepAlternatingChain;
  std::string StrFillCandidates;
  std::string StrUndo;
  std::string StrRedo;
  std::string StrPause;
  std::string StrAidsGroup;
  std::string StrHighlightSame;
  std::string StrHighlightUnits;
  std::string StrShowConflicts;
  std::string StrAutoCleanMarks;
  // Hints.
  std::string StrHintMenu;
  std::string StrHintWhere;
  std::string StrHintWrongMark;
  std::string StrHintReveal;
  std::string StrHintDone;
  std::string StrHintMarkBack;
  std::string StrHintNone;
  std::string StrHintsUsed;
  std::string StrHintNoRecord;
  // Puzzles in and out: entering, files, copying, printing
  std::string StrEnterPuzzleMI;
  std::string StrOpenPuzzleMI;
  std::string StrSavePuzzleMI;
  std::string StrCopyPuzzleMI;
  std::string StrPrintMI;
  std::string StrExportPdfMI;
  std::string StrEnterPuzzleCaption;
  std::string StrEnterPuzzlePrompt;
  std::string StrPuzzleGivens;
  std::string StrPuzzleClash;
  std::string StrPuzzleNoSolution;
  std::string StrPuzzleOneSolution;
  std::string StrPuzzleSeveralSolutions;
  std::string StrPuzzleGrade;
  std::string StrPuzzleLine;
  std::string StrPuzzleEmpty;
  std::string StrPuzzleTooFew;
  std::string StrPuzzleTooMany;
  std::string StrPuzzleBadCharacter;
  std::string StrPuzzleWrongDigit;
  std::string StrPuzzleNotPlayable;
  std::string StrEnteredNoRecords;
  std::string StrPuzzleFiles;
  std::string StrAllFiles;
  std::string StrExportCaption;
  std::string StrExportCurrent;
  std::string StrExportNew;
  std::string StrExportCount;
  std::string StrExportPerPage;
  std::string StrExportSolutions;
  std::string StrPdfSolutions;
  std::string StrPdfPuzzle;
  std::string StrPuzzlesOne;
  std::string StrStatistics;
  std::string StrStatsNormal;
  std::string StrStatsTraining;
  std::string StrStatsPlayed;
  std::string StrStatsWon;
  std::string StrStatsLost;
  std::string StrStatsAbandoned;
  std::string StrStatsHints;
  std::string StrStatsBest;
  std::string StrStatsMean;
  std::string StrStatsStreak;
  std::string StrStatsBestStreak;
  std::string StrStatsChart;
  std::string StrStatsNoWins;
  std::string StrStatsReset;
  std::string StrStatsAskReset;
  std::string StrCountGames;
};

// Address of the maker's web site (not translated).
extern const std::string_view AuthorSiteAddress;

// The name that selects the built-in Russian texts alone (applied at every start).
inline constexpr std::string_view kRussianInternalName = "rus_int";
// The name that selects the built-in English texts; also the caption of its menu item.
inline constexpr std::string_view kEnglishInternalName = "English (internal)";
// The caption of the built-in Russian menu item.
inline constexpr std::string_view kRussianMenuCaption = "Русский (Russian)";
// The version label's fixed parts: "<StrVersion> 1.2 (04.03.2009)".
inline constexpr std::string_view kVersionNumber = "1.2";
inline constexpr std::string_view kReleaseDate = "04.03.2009";

// One entry of the table: where it lives, its key in section "main" of a language file, its built-in texts.
struct LanguageEntry {
  std::string InterfaceStrings::*text;
  std::string_view key;
  std::string_view russian;
  std::string_view english;
};

// All 184 entries, in the order a language file is read.
std::span<const LanguageEntry> LanguageEntries();

// The built-in texts alone.
InterfaceStrings RussianTexts();
InterfaceStrings EnglishTexts();

// A language file holds a few KiB of texts; a larger file is not read, and its language shows the built-in
// texts.
inline constexpr std::uintmax_t kMaxLanguageFileBytes = 64 * 1024;

// <folder>/<name>.lng when `name` names a regular file there, otherwise an empty path. A name holding a
// slash, a backslash, ":" or a NUL byte would lead out of the folder (or to another drive), so it names no
// file. When the exact name is missing, a file whose extension differs only in letter case (".LNG") is taken,
// as a listing would show it, and a file whose name is not UTF-8 is found by its Windows-1251 reading, the
// caption the language menu gives it.
std::filesystem::path LanguageFilePath(std::string_view name, const std::filesystem::path& langFolder);

// The texts for a language name, Texts() untouched: "&" removed, Russian, English for exactly
// "English (internal)", then every key of the file LanguageFilePath gives, section "main", read with the
// entry's current text as the default. The file is read and parsed once.
InterfaceStrings LoadLanguage(std::string_view name, const std::filesystem::path& langFolder);

// The table as the program shows it now; every entry is empty until the first ApplyLanguage.
const InterfaceStrings& Texts();

// Chooses a language: Texts() becomes LoadLanguage(name, <current directory at this call>/Lang).
// Writes Texts(); showing the texts in the windows is the windows' part.
void ApplyLanguage(std::string_view name);

}  // namespace sudoku

// The unfinished game in section "save": hexadecimal groups of its digits, guarded by an MD5 digest.
#include "storage/SavedGame.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "storage/SettingsKeys.h"
#include "util/CellCount.h"
#include "util/Errors.h"
#include "util/functions.h"

namespace sudoku {
namespace {

constexpr std::string_view kSaveKeys[10] = {"save0", "save1", "save2", "save3", "save4",
                                            "save5", "save6", "save7", "save8", "save9"};
// A digest text is hexadecimal, so this default never matches one.
constexpr std::string_view kNoDigest = "????";

// The solved text in three groups of 30, 30 and 21 cells (keys save1..save3).
struct SolvedGroup {
  int Key;
  std::size_t Start;
  int Width;
};
constexpr SolvedGroup kSolvedGroups[3] = {{1, 0, 30}, {2, 30, 30}, {3, 60, 21}};

// The solution text in five groups of 15 digits (keys save4..save8); its last six digits go to the tail.
constexpr int kFirstSolutionKey = 4;
constexpr int kSolutionGroups = 5;
constexpr std::size_t kSolutionGroupLength = 15;
constexpr std::size_t kTailDigits = 6;
constexpr int kTailKey = 9;
constexpr int kDigestKey = 0;

// The keys beside the designed ten: the given cells and the marks, each "text/digest".
constexpr std::string_view kGivensKey = "savegivens";
constexpr std::string_view kMarksKey = "savemarks";
// The hints given in the game, in decimal, sealed the same way; a file without it restores with none.
constexpr std::string_view kHintsKey = "savehints";
constexpr std::size_t kMaxHintDigits = 6;
// "1/digest" for a puzzle entered from outside, empty for the game's own.
constexpr std::string_view kEnteredKey = "saveentered";
constexpr char kDigestSeparator = '/';
constexpr std::size_t kMarkDigits = 3;  // a set of marks as three hexadecimal digits, up to 3FE

// Characters from `start` on, or "" when the text is shorter.
std::string_view From(std::string_view text, std::size_t start) {
  return start < text.size() ? text.substr(start) : std::string_view();
}

std::string Read(const IniFile& store, int key) {
  return store.ReadString(kSavedGameSection, kSaveKeys[key], "");
}

// The texts of a stored game, as a restore rebuilds them from the section.
struct StoredTexts {
  std::string Solution;
  std::string Solved;
  std::string Tail;
};

StoredTexts ReadTexts(const IniFile& store) {
  StoredTexts texts;
  texts.Tail = ConvertBase(Read(store, kTailKey), 16, 10);
  for (int group = 0; group < kSolutionGroups; ++group) {
    texts.Solution += ConvertBase(Read(store, kFirstSolutionKey + group), 16, 10);
  }
  texts.Solution += texts.Tail.substr(0, kTailDigits);
  for (const SolvedGroup& group : kSolvedGroups) {
    // An empty value is the number zero: a group without a solved cell.
    const std::string value = Read(store, group.Key);
    texts.Solved += PadLeft(value.empty() ? "" : ConvertBase(value, 16, 2), group.Width, '0');
  }
  return texts;
}

bool AllCharactersIn(std::string_view text, char low, char high) {
  for (char c : text) {
    if (c < low || c > high) return false;
  }
  return true;
}

// The game the texts describe, or why they are not a whole game. A section only gets here with a
// matching digest, so this only turns away texts edited by hand together with a new digest.
SavedGameReading ParseTexts(const StoredTexts& texts) {
  const auto refuse = [](SavedGameRefusal refusal) { return SavedGameReading{std::nullopt, refusal}; };
  const std::string_view tail = texts.Tail;
  if (texts.Solution.size() != kCellCount || texts.Solved.size() != kCellCount ||
      tail.size() < kTailDigits + 3)
    return refuse(SavedGameRefusal::Length);
  if (!AllCharactersIn(texts.Solution, '1', '9') || !AllCharactersIn(texts.Solved, '0', '1') ||
      !AllCharactersIn(tail, '0', '9')) {
    return refuse(SavedGameRefusal::Digit);
  }
  SavedGame game;
  for (std::size_t k = 0; k < kCellCount; ++k) {
    game.Solution[k] = static_cast<std::uint8_t>(texts.Solution[k] - '0');
    game.Solved[k] = texts.Solved[k] == '1';
  }
  game.Training = tail[kTailDigits] != '0';
  game.Difficulty = tail[kTailDigits + 1] - '0' + 1;
  try {
    game.Seconds = StrToInt(tail.substr(kTailDigits + 2));
  } catch (const ConversionError&) {
    return refuse(SavedGameRefusal::Range);  // more seconds than an int holds
  }
  return SavedGameReading{game, SavedGameRefusal::None};
}

// A new key's value: its text, then the digest of that text together with the designed keys' digest.
std::string Sealed(const std::string& text, const std::string& gameDigest) {
  return text + kDigestSeparator + Md5Text(text + gameDigest);
}

// The text of a new key whose digest matches, or nothing.
std::optional<std::string> Unsealed(const IniFile& store, std::string_view key,
                                    const std::string& gameDigest) {
  const std::string value = store.ReadString(kSavedGameSection, key, "");
  const std::size_t separator = value.rfind(kDigestSeparator);
  if (separator == std::string::npos) return std::nullopt;
  std::string text = value.substr(0, separator);
  if (value.substr(separator + 1) != Md5Text(text + gameDigest)) return std::nullopt;
  return text;
}

std::string GivensText(const SavedGame& game) {
  std::string text;
  for (bool given : game.Given)
    text += given ? '1' : '0';
  return text;
}

std::string MarksText(const SavedGame& game) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string text;
  for (DigitSet marks : game.Marks) {
    for (int shift = 8; shift >= 0; shift -= 4)
      text += kHex[(marks >> shift) & 0xF];
  }
  return text;
}

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

bool ParseGivens(const std::string& text, SavedGame& game) {
  if (text.size() != game.Given.size() || !AllCharactersIn(text, '0', '1')) return false;
  for (std::size_t k = 0; k < text.size(); ++k)
    game.Given[k] = text[k] == '1';
  return true;
}

bool ParseMarks(const std::string& text, SavedGame& game) {
  if (text.size() != game.Marks.size() * kMarkDigits) return false;
  for (std::size_t k = 0; k < game.Marks.size(); ++k) {
    int marks = 0;
    for (std::size_t d = 0; d < kMarkDigits; ++d) {
      const int digit = HexValue(text[k * kMarkDigits + d]);
      if (digit < 0) return false;
      marks = marks * 16 + digit;
    }
    if ((marks & ~kAllDigits) != 0) return false;
    game.Marks[k] = static_cast<DigitSet>(marks);
  }
  return true;
}

// The given cells and the marks from their keys when both pass, else as a game stored before them: the
// solved cells given, no marks.
void ReadGivensAndMarks(const IniFile& store, const std::string& gameDigest, SavedGame& game) {
  const std::optional<std::string> givens = Unsealed(store, kGivensKey, gameDigest);
  const std::optional<std::string> marks = Unsealed(store, kMarksKey, gameDigest);
  SavedGame read = game;
  if (givens && marks && ParseGivens(*givens, read) && ParseMarks(*marks, read)) {
    game = read;
    return;
  }
  game.Given = game.Solved;
  game.Marks.fill(kNoDigits);
}

// A hint count that fails its digest, or is no plain decimal number, counts as none.
int ReadHints(const IniFile& store, const std::string& gameDigest) {
  const std::optional<std::string> text = Unsealed(store, kHintsKey, gameDigest);
  if (!text || text->empty() || text->size() > kMaxHintDigits || !AllCharactersIn(*text, '0', '9')) return 0;
  return std::stoi(*text);
}

bool ReadEntered(const IniFile& store, const std::string& gameDigest) {
  return Unsealed(store, kEnteredKey, gameDigest) == std::optional<std::string>("1");
}

}  // namespace

void StoreSavedGame(IniWriter& store, const SavedGame& game) {
  std::string solution;
  std::string solved;
  for (std::size_t k = 0; k < kCellCount; ++k) {
    solution += static_cast<char>('0' + game.Solution[k]);
    solved += ChooseText(game.Solved[k] ? 1 : 0, "1", "0");
  }
  const std::string state = ChooseText(game.Training ? 1 : 0, "1", "0") +
                            std::to_string(game.Difficulty - 1) + std::to_string(game.Seconds);
  for (const SolvedGroup& group : kSolvedGroups) {
    store.WriteString(kSavedGameSection, kSaveKeys[group.Key],
                      ConvertBase(solved.substr(group.Start, group.Width), 2, 16));
  }
  for (int group = 0; group < kSolutionGroups; ++group) {
    const std::string digits = solution.substr(group * kSolutionGroupLength, kSolutionGroupLength);
    store.WriteString(kSavedGameSection, kSaveKeys[kFirstSolutionKey + group], ConvertBase(digits, 10, 16));
  }
  const std::string tail = solution.substr(kCellCount - kTailDigits) + state;
  store.WriteString(kSavedGameSection, kSaveKeys[kTailKey], ConvertBase(tail, 10, 16));
  const std::string digest = Md5Text(solution + solved + state);
  store.WriteString(kSavedGameSection, kSaveKeys[kDigestKey], digest);
  store.WriteString(kSavedGameSection, kGivensKey, Sealed(GivensText(game), digest));
  store.WriteString(kSavedGameSection, kMarksKey, Sealed(MarksText(game), digest));
  store.WriteString(kSavedGameSection, kHintsKey, Sealed(std::to_string(std::max(game.Hints, 0)), digest));
  store.WriteString(kSavedGameSection, kEnteredKey, game.Entered ? Sealed("1", digest) : "");
}

void ClearSavedGame(IniWriter& store) {
  for (std::string_view key : kSaveKeys)
    store.WriteString(kSavedGameSection, key, "");
  store.WriteString(kSavedGameSection, kGivensKey, "");
  store.WriteString(kSavedGameSection, kMarksKey, "");
  store.WriteString(kSavedGameSection, kHintsKey, "");
  store.WriteString(kSavedGameSection, kEnteredKey, "");
}

std::string_view SavedGameRefusalName(SavedGameRefusal refusal) {
  switch (refusal) {
    case SavedGameRefusal::None:
      return "none";
    case SavedGameRefusal::Missing:
      return "missing";
    case SavedGameRefusal::Digest:
      return "digest";
    case SavedGameRefusal::Length:
      return "length";
    case SavedGameRefusal::Digit:
      return "digit";
    case SavedGameRefusal::Range:
      return "range";
  }
  return "unknown";
}

SavedGameReading ExamineSavedGame(const IniFile& store) {
  const std::string digest = store.ReadString(kSavedGameSection, kSaveKeys[kDigestKey], kNoDigest);
  if (digest == kNoDigest) return SavedGameReading{std::nullopt, SavedGameRefusal::Missing};
  const StoredTexts texts = ReadTexts(store);
  const std::string check = texts.Solution + texts.Solved + std::string(From(texts.Tail, kTailDigits));
  if (digest != Md5Text(check)) return SavedGameReading{std::nullopt, SavedGameRefusal::Digest};
  SavedGameReading reading = ParseTexts(texts);
  if (reading.Game) {
    ReadGivensAndMarks(store, digest, *reading.Game);
    reading.Game->Hints = ReadHints(store, digest);
    reading.Game->Entered = ReadEntered(store, digest);
  }
  return reading;
}

std::optional<SavedGame> ReadSavedGame(const IniFile& store) {
  return ExamineSavedGame(store).Game;
}

}  // namespace sudoku

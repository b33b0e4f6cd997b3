// The cells' spoken names.
#include "game/CellSpeech.h"

namespace sudoku {

namespace {

struct SpeechWords {
  const char* row;
  const char* column;
  const char* empty;
  const char* marks;
};

constexpr SpeechWords kEnglishWords{"Row", "column", "empty", "marks"};
constexpr SpeechWords kRussianWords{"Строка", "столбец", "пусто", "пометки"};

}  // namespace

std::string CellSpokenName(const GameCell& cell, SpeechLanguage language) {
  const SpeechWords& words = language == SpeechLanguage::Russian ? kRussianWords : kEnglishWords;
  std::string name = std::string(words.row) + " " + std::to_string(cell.Row) + ", " + words.column + " " +
                     std::to_string(cell.Column) + ", ";
  // A solved cell ends here with its digit, so marks still stored on it are not spoken.
  if (cell.Solved) return name + std::to_string(cell.Solution);
  name += words.empty;
  if (cell.Marks == kNoDigits) return name;
  name += std::string(", ") + words.marks;
  for (int digit = 1; digit <= 9; ++digit) {
    if (HasDigit(cell.Marks, digit)) name += " " + std::to_string(digit);
  }
  return name;
}

// The language is recognised by one text: the table's StrNewGame is compared with the built-in
// Russian wording of the entry that points at the same member. The other texts play no part, and
// English is the answer when no entry matches.
SpeechLanguage SpeechLanguageOf(const InterfaceStrings& texts) {
  for (const LanguageEntry& entry : LanguageEntries()) {
    if (entry.text == &InterfaceStrings::StrNewGame)
      return texts.StrNewGame == entry.russian ? SpeechLanguage::Russian : SpeechLanguage::English;
  }
  return SpeechLanguage::English;
}

}  // namespace sudoku

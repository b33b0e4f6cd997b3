// The names a screen reader speaks for the cells, in both languages, and which language the interface picks.
#include <gtest/gtest.h>

#include "game/CellSpeech.h"

namespace sudoku {
namespace {

GameCell Cell(int row, int column, int solution, bool solved, DigitSet marks) {
  GameCell cell;
  cell.Row = static_cast<std::uint8_t>(row);
  cell.Column = static_cast<std::uint8_t>(column);
  cell.Solution = static_cast<std::uint8_t>(solution);
  cell.Solved = solved;
  cell.Marks = marks;
  return cell;
}

struct SpeechCase {
  GameCell cell;
  SpeechLanguage language;
  const char* expected;
};

const DigitSet kMarks159 = DigitBit(1) | DigitBit(5) | DigitBit(9);

const SpeechCase kSpeechCases[] = {
    {Cell(3, 5, 7, true, kNoDigits), SpeechLanguage::English, "Row 3, column 5, 7"},
    // A hidden cell never tells its solution.
    {Cell(1, 9, 4, false, kNoDigits), SpeechLanguage::English, "Row 1, column 9, empty"},
    {Cell(9, 1, 2, false, kMarks159), SpeechLanguage::English, "Row 9, column 1, empty, marks 1 5 9"},
    // A solved cell shows its digit, whatever marks were left in it.
    {Cell(2, 2, 8, true, kMarks159), SpeechLanguage::English, "Row 2, column 2, 8"},
    {Cell(3, 5, 7, true, kNoDigits), SpeechLanguage::Russian, "Строка 3, столбец 5, 7"},
    {Cell(4, 6, 1, false, DigitBit(9)), SpeechLanguage::Russian, "Строка 4, столбец 6, пусто, пометки 9"},
};

TEST(CellSpokenName, SaysRowColumnDigitOrEmptyAndMarks) {
  for (const SpeechCase& c : kSpeechCases)
    EXPECT_EQ(CellSpokenName(c.cell, c.language), c.expected);
}

TEST(SpeechLanguageOf, RussianOnlyForTheBuiltInRussianTexts) {
  EXPECT_EQ(SpeechLanguageOf(RussianTexts()), SpeechLanguage::Russian);
  EXPECT_EQ(SpeechLanguageOf(EnglishTexts()), SpeechLanguage::English);
  InterfaceStrings file = RussianTexts();
  file.StrNewGame = "Neues Spiel";
  EXPECT_EQ(SpeechLanguageOf(file), SpeechLanguage::English);
  EXPECT_EQ(SpeechLanguageOf(InterfaceStrings{}), SpeechLanguage::English);
}

}  // namespace
}  // namespace sudoku

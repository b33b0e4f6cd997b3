// Finding a hint on the board, and what each of its levels shows and says.
#include "game/Hint.h"

#include <algorithm>
#include <bit>
#include <iterator>
#include <utility>

#include "engine/Candidates.h"
#include "engine/Houses.h"
#include "engine/Ladder.h"
#include "texts/StepText.h"

namespace sudoku {
namespace {

// A wrong digit never stays on the board, so only marks can be wrong: marks that leave out the cell's digit.
int WrongMarkCell(const Game& game) {
  for (int k = 0; k < kCellCount; ++k) {
    const GameCell& cell = game.Cells[k];
    if (!cell.Solved && cell.Marks != kNoDigits && !HasDigit(cell.Marks, cell.Solution)) return k;
  }
  return -1;
}

// The solved cells placed, and the marks of every marked cell taken as its candidates. The marks hold the
// cell's digit (wrong marks are hinted first), so the board keeps the solution and every step stays sound.
CandidateBoard PlayerBoard(const Game& game) {
  CandidateBoard board;
  for (int k = 0; k < kCellCount; ++k)
    if (game.Cells[k].Solved) board.Place(k, game.Cells[k].Solution);
  for (int k = 0; k < kCellCount; ++k) {
    const GameCell& cell = game.Cells[k];
    if (cell.Solved || cell.Marks == kNoDigits) continue;
    for (int digit = 1; digit <= 9; ++digit)
      if (!HasDigit(cell.Marks, digit)) board.Eliminate(k, digit);
  }
  return board;
}

// A puzzle with several solutions lets logic prove what the generator's grid does not hold; such a step is
// never shown.
bool AgreesWithSolution(const Step& step, const Game& game) {
  for (const CellDigit& placement : step.placements)
    if (game.Cells[placement.cell].Solution != placement.digit) return false;
  for (const CellDigit& elimination : step.eliminations)
    if (game.Cells[elimination.cell].Solution == elimination.digit) return false;
  return true;
}

// The open cell with the fewest candidates: the one a player would most like to know.
int CellToReveal(const Game& game, const CandidateBoard& board) {
  int best = -1;
  int fewest = 10;
  for (int k = 0; k < kCellCount; ++k) {
    if (game.Cells[k].Solved) continue;
    const int count = std::popcount(static_cast<unsigned>(board.Candidates(k)));
    if (count < fewest) {
      best = k;
      fewest = count;
    }
  }
  return best;
}

// A removed candidate leaves the cell's marks; a cell without marks gets the candidates it keeps, so the
// removal shows on the board and the next hint starts from it.
std::vector<CellMarks> MarksAfter(const Step& step, const Game& game, const CandidateBoard& board) {
  std::vector<CellMarks> after;
  for (const CellDigit& elimination : step.eliminations) {
    auto same = [&elimination](const CellMarks& marks) { return marks.Cell == elimination.cell; };
    auto it = std::find_if(after.begin(), after.end(), same);
    if (it == after.end()) {
      const DigitSet marks = game.Cells[elimination.cell].Marks;
      after.push_back({elimination.cell, marks != kNoDigits ? marks : board.Candidates(elimination.cell)});
      it = std::prev(after.end());
    }
    it->Marks = WithoutDigit(it->Marks, elimination.digit);
  }
  return after;
}

void Fill(std::string& text, const std::string& field, const std::string& value) {
  for (auto at = text.find(field); at != std::string::npos; at = text.find(field, at + value.size()))
    text.replace(at, field.size(), value);
}

std::string Listed(const std::string& list, const std::string& item) {
  return list.empty() ? item : list + ", " + item;
}

std::string WhereText(const Hint& hint, const InterfaceStrings& texts) {
  std::string where;
  if (hint.Kind == HintKind::Deduction && !hint.Move.units.empty()) {
    for (const std::uint8_t unit : hint.Move.units)
      where = Listed(where, UnitName(unit, texts));
  } else if (hint.Kind == HintKind::Deduction) {
    for (const std::uint8_t cell : hint.Move.cells)
      where = Listed(where, CellName(cell));
  } else {
    where = CellName(hint.Cell);
  }
  std::string text = texts.StrHintWhere;
  Fill(text, "{where}", where);
  return text;
}

std::string MoveText(const Step& step) {
  std::string move;
  for (const CellDigit& placement : step.placements)
    move = Listed(move, CellName(placement.cell) + " = " + std::to_string(placement.digit));
  for (const CellDigit& elimination : step.eliminations)
    move = Listed(move, CellName(elimination.cell) + " \u2260 " + std::to_string(elimination.digit));
  return move;
}

std::string CellText(const std::string& pattern, const Hint& hint) {
  std::string text = pattern;
  Fill(text, "{cell}", CellName(hint.Cell));
  Fill(text, "{digit}", std::to_string(hint.Digit));
  return text;
}

std::string WhyText(const Hint& hint, const InterfaceStrings& texts) {
  switch (hint.Kind) {
    case HintKind::Deduction:
      return DescribeStep(hint.Move, texts);
    case HintKind::WrongMark:
      return CellText(texts.StrHintWrongMark, hint);
    case HintKind::Reveal:
      return CellText(texts.StrHintReveal, hint);
    case HintKind::None:
      break;
  }
  return texts.StrHintNone;
}

std::string DoneText(const Hint& hint, const InterfaceStrings& texts) {
  std::string move;
  switch (hint.Kind) {
    case HintKind::Deduction:
      move = MoveText(hint.Move);
      break;
    case HintKind::WrongMark:
      return CellText(texts.StrHintMarkBack, hint);
    case HintKind::Reveal:
      move = CellName(hint.Cell) + " = " + std::to_string(hint.Digit);
      break;
    case HintKind::None:
      return texts.StrHintNone;
  }
  std::string text = texts.StrHintDone;
  Fill(text, "{move}", move);
  return text;
}

}  // namespace

Hint FindHint(const Game& game) {
  Hint hint;
  if (game.CheckWin()) return hint;
  if (const int wrong = WrongMarkCell(game); wrong >= 0) {
    hint.Kind = HintKind::WrongMark;
    hint.Cell = wrong;
    hint.Digit = game.Cells[wrong].Solution;
    return hint;
  }
  const CandidateBoard board = PlayerBoard(game);
  if (auto step = NextStep(board); step && AgreesWithSolution(*step, game)) {
    hint.Kind = HintKind::Deduction;
    hint.Move = std::move(*step);
    hint.MarksAfter = MarksAfter(hint.Move, game, board);
    return hint;
  }
  hint.Kind = HintKind::Reveal;
  hint.Cell = CellToReveal(game, board);
  hint.Digit = game.Cells[hint.Cell].Solution;
  return hint;
}

std::array<HintEmphasis, kCellCount> HintCells(const Hint& hint, HintLevel level) {
  std::array<HintEmphasis, kCellCount> cells{};
  if (level == HintLevel::Do || hint.Kind == HintKind::None) return cells;
  if (hint.Kind != HintKind::Deduction) {
    cells[hint.Cell].Cell = true;
    return cells;
  }
  const Step& step = hint.Move;
  for (const std::uint8_t unit : step.units)
    for (const std::uint8_t cell : UnitCells(unit))
      cells[cell].Unit = true;
  for (const std::uint8_t cell : step.cells) {
    cells[cell].Cell = true;
    if (level == HintLevel::Why) cells[cell].Marks = step.digits;
  }
  if (level != HintLevel::Why) return cells;
  // The candidates a step removes are named in their cells too, so the player sees what goes.
  for (const CellDigit& elimination : step.eliminations)
    cells[elimination.cell].Marks = WithDigit(cells[elimination.cell].Marks, elimination.digit);
  return cells;
}

std::string HintLine(const Hint& hint, HintLevel level, const InterfaceStrings& texts) {
  if (hint.Kind == HintKind::None) return texts.StrHintNone;
  switch (level) {
    case HintLevel::Where:
      return WhereText(hint, texts);
    case HintLevel::Why:
      return WhyText(hint, texts);
    case HintLevel::Do:
      return DoneText(hint, texts);
  }
  return {};
}

}  // namespace sudoku

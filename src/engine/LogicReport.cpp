// The command-line grader's work: each line checked, graded by the ladder and reported.
#include "engine/LogicReport.h"

#include <optional>
#include <vector>

#include "engine/Candidates.h"
#include "engine/Ladder.h"
#include "texts/StepText.h"

namespace sudoku {
namespace {

// The board of a line, or why the line holds none.
struct ParsedLine {
  // Complete only while problem is empty; after a bad character it holds just the cells before it.
  SudokuBoard board{};
  std::string problem;
};

// The first repeated given, as "digit 5 twice in row 3".
std::optional<std::string> RuleBroken(const SudokuBoard& board) {
  // Indexed by UnitKind, so the order must be that of the enum.
  static const char* const kKinds[] = {"row", "column", "box"};
  // Rows come first, then columns and boxes, so a digit repeated within both a row and a box is
  // reported for the row.
  for (int unit = 0; unit < kUnitCount; ++unit) {
    DigitSet seen = kNoDigits;
    for (const int cell : UnitCells(unit)) {
      const int digit = board[cell];
      if (digit == 0) continue;
      if (HasDigit(seen, digit))
        return "digit " + std::to_string(digit) + " twice in " + kKinds[static_cast<int>(KindOf(unit))] +
               " " + std::to_string(UnitNumber(unit));
      seen = WithDigit(seen, digit);
    }
  }
  return std::nullopt;
}

ParsedLine Parse(std::string_view line) {
  ParsedLine parsed;
  // Checked before the loop, which reads 81 characters without testing the length again.
  if (line.size() < kCellCount) {
    parsed.problem = "too short: " + std::to_string(line.size()) + " characters, a puzzle has 81";
    return parsed;
  }
  for (int cell = 0; cell < kCellCount; ++cell) {
    const char c = line[cell];
    if (c == '.' || (c >= '0' && c <= '9')) {
      parsed.board[cell] = static_cast<std::uint8_t>(c == '.' ? 0 : c - '0');
      continue;
    }
    parsed.problem = "character " + std::to_string(cell + 1) + " is not a digit or '.'";
    return parsed;
  }
  // Runs only once all 81 cells are read, so a bad character is reported ahead of a repeated
  // digit.
  if (auto broken = RuleBroken(parsed.board)) parsed.problem = *broken;
  return parsed;
}

std::string BoardText(const SudokuBoard& board) {
  std::string text(kCellCount, '.');
  for (int cell = 0; cell < kCellCount; ++cell)
    if (board[cell] != 0) text[cell] = static_cast<char>('0' + board[cell]);
  return text;
}

// Integer arithmetic keeps the one decimal exact: 26 gives "2.6".
std::string ScoreText(int tenths) {
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace

std::string ReportLine(std::string_view line, bool withSteps) {
  const ParsedLine parsed = Parse(line);
  if (!parsed.problem.empty()) return "invalid\t" + parsed.problem + "\n";
  std::vector<Step> steps;
  // Parse has already turned away repeated digits, so grade.Valid is not tested here. Without
  // withSteps the null pointer spares collecting the steps.
  const PuzzleGrade grade = GradePuzzle(parsed.board, withSteps ? &steps : nullptr);
  // Hardest starts as NakedSingle, so the step count has to tell an unused default from a real
  // result.
  const std::string_view name = grade.Steps == 0 ? "none" : TechniqueKey(grade.Hardest);
  std::string report = std::string(name) + "\t" + ScoreText(grade.Score) + "\t" +
                       (grade.Solved ? "solved" : "stuck") + "\t" + BoardText(grade.Board) + "\n";
  if (withSteps) {
    const InterfaceStrings english = EnglishTexts();
    for (const Step& step : steps)
      report += DescribeStep(step, english) + "\n";
  }
  return report;
}

void ReportLines(std::istream& in, std::ostream& out, bool withSteps) {
  std::string line;
  while (std::getline(in, line)) {
    // getline removes only the "\n". A "\r" left in place would count as a character: an
    // 80-character line would pass the length test and be reported for character 81 instead of as
    // too short.
    if (!line.empty() && line.back() == '\r') line.pop_back();
    out << ReportLine(line, withSteps);
  }
}

}  // namespace sudoku

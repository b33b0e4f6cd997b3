// Reading puzzles from the common plain-text forms and writing the copied line and the saved grids.
#include "game/PuzzleText.h"

#include <cstddef>

#include "util/CellCount.h"

namespace sudoku {
namespace {

// One cell of a text: its digit (0 for empty), its line, and whether it is a dash on a rule line.
struct TextCell {
  std::uint8_t Digit;
  int Line;
  bool RuleDash;
};

bool IsFrame(char c) {
  return c == '|' || c == '+' || c == '=';
}

bool IsSpace(char c) {
  return static_cast<unsigned char>(c) <= 32;
}

// The UTF-8 character that starts at `at`, whole, so that a message can show it.
std::string CharacterAt(std::string_view line, std::size_t at) {
  std::size_t end = at + 1;
  while (end < line.size() && (static_cast<unsigned char>(line[end]) & 0xC0) == 0x80)
    ++end;
  return std::string(line.substr(at, end - at));
}

std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i <= text.size(); ++i) {
    if (i < text.size() && text[i] != '\n' && text[i] != '\r') continue;
    lines.push_back(text.substr(start, i - start));
    if (i + 1 < text.size() && text[i] == '\r' && text[i + 1] == '\n') ++i;
    start = i + 1;
  }
  return lines;
}

bool IsComment(std::string_view line) {
  std::size_t i = 0;
  while (i < line.size() && IsSpace(line[i]))
    ++i;
  return i < line.size() && line[i] == '#';
}

// A rule of a frame: dashes, frame characters and blanks only, with at least one dash.
bool IsRuleLine(std::string_view line) {
  bool dash = false;
  for (char c : line) {
    if (c == '-')
      dash = true;
    else if (!IsFrame(c) && !IsSpace(c))
      return false;
  }
  return dash;
}

// The cells of one line appended to `cells`; false, with the error filled in, at a character that is none.
bool ReadLine(std::string_view line, int number, std::vector<TextCell>& cells, PuzzleReading& failure) {
  const bool rule = IsRuleLine(line);
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char c = line[i];
    if (c >= '1' && c <= '9')
      cells.push_back({static_cast<std::uint8_t>(c - '0'), number, false});
    else if (c == '0' || c == '.' || c == '-')
      cells.push_back({0, number, rule});
    else if (!IsFrame(c) && !IsSpace(c)) {
      failure.Error = PuzzleTextError::BadCharacter;
      failure.Line = number;
      failure.Unknown = CharacterAt(line, i);
      return false;
    }
  }
  return true;
}

std::vector<TextCell> Without(const std::vector<TextCell>& cells, bool ruleDashes) {
  std::vector<TextCell> kept;
  for (const TextCell& cell : cells) {
    if (ruleDashes || !cell.RuleDash) kept.push_back(cell);
  }
  return kept;
}

PuzzleReading CountError(const std::vector<TextCell>& cells, int lastLine) {
  PuzzleReading failure;
  failure.Cells = static_cast<int>(cells.size());
  if (cells.empty()) {
    failure.Error = PuzzleTextError::Empty;
    failure.Line = lastLine;
  } else if (cells.size() < kCellCount) {
    failure.Error = PuzzleTextError::TooFew;
    failure.Line = cells.back().Line;
  } else {
    failure.Error = PuzzleTextError::TooMany;
    failure.Line = cells[cells.size() > 2 * kCellCount ? 2 * kCellCount : kCellCount].Line;
  }
  return failure;
}

// The givens and the board as played; a played board must keep every given.
PuzzleReading FromCells(const std::vector<TextCell>& cells) {
  PuzzleReading reading;
  for (int k = 0; k < kCellCount; ++k)
    reading.Givens[k] = cells[k].Digit;
  if (cells.size() == kCellCount) return reading;
  SudokuBoard played{};
  for (int k = 0; k < kCellCount; ++k) {
    played[k] = cells[kCellCount + k].Digit;
    if (reading.Givens[k] != 0 && played[k] != reading.Givens[k]) {
      reading.Error = PuzzleTextError::WrongDigit;
      reading.Line = cells[kCellCount + k].Line;
      return reading;
    }
  }
  reading.Played = played;
  return reading;
}

bool WholeCount(std::size_t count) {
  return count == kCellCount || count == 2 * kCellCount;
}

// A collection's line: its first 81 cells, and anything after a blank behind them.
PuzzleReading ReadCollectionLine(std::string_view line, int number) {
  std::size_t end = 0;
  int cells = 0;
  while (end < line.size() && cells < kCellCount) {
    if (!IsSpace(line[end]) && !IsFrame(line[end])) ++cells;
    ++end;
  }
  if (end < line.size() && !IsSpace(line[end])) end = line.size();
  PuzzleReading reading = ReadPuzzleText(line.substr(0, end));
  if (!reading.Ok()) reading.Line = number;
  return reading;
}

bool Skipped(std::string_view line) {
  return IsComment(line) || line.find_first_not_of(" \t") == std::string_view::npos;
}

// A collection's first line is a whole puzzle on its own, and more lines follow it.
bool IsCollection(const std::vector<std::string_view>& lines) {
  std::size_t first = 0;
  while (first < lines.size() && Skipped(lines[first]))
    ++first;
  if (first == lines.size() || !ReadCollectionLine(lines[first], 1).Ok()) return false;
  for (std::size_t i = first + 1; i < lines.size(); ++i) {
    if (!Skipped(lines[i])) return true;
  }
  return false;
}

}  // namespace

PuzzleReading ReadPuzzleText(std::string_view text) {
  std::vector<TextCell> cells;
  PuzzleReading failure;
  int number = 0;
  for (std::string_view line : SplitLines(text)) {
    ++number;
    if (IsComment(line)) continue;
    if (!ReadLine(line, number, cells, failure)) return failure;
  }
  const std::vector<TextCell> strict = Without(cells, false);
  if (WholeCount(strict.size())) return FromCells(strict);
  if (WholeCount(cells.size())) return FromCells(cells);
  return CountError(strict, number);
}

PuzzleFile ReadPuzzleFile(std::string_view text) {
  PuzzleFile file;
  const std::vector<std::string_view> lines = SplitLines(text);
  if (!IsCollection(lines)) {
    file.Failure = ReadPuzzleText(text);
    if (!file.Failure.Ok()) return file;
    file.Puzzles.push_back(file.Failure.Givens);
    file.Lines.push_back(1);
    file.Played = file.Failure.Played;
    return file;
  }
  int number = 0;
  for (std::string_view line : lines) {
    ++number;
    if (Skipped(line)) continue;
    const PuzzleReading reading = ReadCollectionLine(line, number);
    if (!reading.Ok()) {
      file.Failure = reading;
      file.Puzzles.clear();
      file.Lines.clear();
      return file;
    }
    file.Puzzles.push_back(reading.Givens);
    file.Lines.push_back(number);
  }
  return file;
}

std::string PuzzleLine(const SudokuBoard& givens) {
  std::string line;
  for (std::uint8_t digit : givens)
    line += digit == 0 ? '.' : static_cast<char>('0' + digit);
  return line;
}

std::string GridText(const SudokuBoard& board) {
  const std::string line = PuzzleLine(board);
  std::string text;
  for (int row = 0; row < 9; ++row)
    text += line.substr(static_cast<std::size_t>(row) * 9, 9) + "\n";
  return text;
}

std::string SaveText(const SudokuBoard& givens, const SudokuBoard& played) {
  return "# Sudoku: the puzzle\n" + GridText(givens) + "# the board as played\n" + GridText(played);
}

}  // namespace sudoku

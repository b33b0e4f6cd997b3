// The command-line grader's work: one input line in, its report out.
#pragma once

#include <istream>
#include <ostream>
#include <string>
#include <string_view>

namespace sudoku {

// The report of one line: "invalid<TAB>reason", or the hardest technique's name ("none" when no step was
// needed), its score, "solved" or "stuck" and the board as far as logic got, tab-separated; with
// `withSteps`, every step's English sentence on a line of its own below. Every line ends in "\n".
// A puzzle is the line's first 81 characters, digits with "0" or "." for a blank; the rest is ignored.
std::string ReportLine(std::string_view line, bool withSteps);

// Reports every line of `in` (a "\r" before the line end is dropped) to `out`.
void ReportLines(std::istream& in, std::ostream& out, bool withSteps);

}  // namespace sudoku

// The command-line grader's report on a table of lines, invalid ones included.
#include <gtest/gtest.h>

#include <sstream>

#include "engine/LogicReport.h"

namespace sudoku {
namespace {

// One input line and the exact output for it, final newline included. A graded line has four
// fields parted by tabs: hardest technique, score, outcome and grid. A refused one has two,
// "invalid" and the reason.
struct LineCase {
  std::string_view line;
  std::string_view report;
};

// The first two rows are one puzzle written with '.' and with '0'; what follows the 81st character
// is ignored. Positions in messages count from 1. Where a clash breaks two rules, rows come before
// boxes and columns before boxes: the 1s at characters 1 and 10 share column 1 and box 1 and are
// reported for the column, while characters 1 and 11 share the box alone.
const LineCase kLines[] = {
    {"..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..",
     "naked-single\t1."
     "0\tsolved\t483921657967345821251876493548132976729564138136798245372689514814253769695417382\n"},
    {"003020600900305001001806400008102900700000008006708200002609500800203009005010300 trailing words",
     "naked-single\t1."
     "0\tsolved\t483921657967345821251876493548132976729564138136798245372689514814253769695417382\n"},
    {"534678912672195348198342567859761423426853791713924856961537284287419635345286179",
     "none\t0."
     "0\tsolved\t534678912672195348198342567859761423426853791713924856961537284287419635345286179\n"},
    {"4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......",
     "pointing\t1."
     "7\tsolved\t417369825632158947958724316825437169791586432346912758289643571573291684164875293\n"},
    {".................................................................................",
     "none\t0.0\tstuck\t.................................................................................\n"},
    {"", "invalid\ttoo short: 0 characters, a puzzle has 81\n"},
    {"..3.2.6..", "invalid\ttoo short: 9 characters, a puzzle has 81\n"},
    {"..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3.x",
     "invalid\tcharacter 81 is not a digit or '.'\n"},
    {"..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1. 3..",
     "invalid\tcharacter 79 is not a digit or '.'\n"},
    {"..3.2.6.39..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.3..",
     "invalid\tdigit 3 twice in row 1\n"},
    {"..3.2.6..9..3.5..1..18.64....81.29..7.......8..67.82....26.95..8..2.3..9..5.1.33.",
     "invalid\tdigit 3 twice in row 9\n"},
    {"1........1.......................................................................",
     "invalid\tdigit 1 twice in column 1\n"},
    {"1.........1......................................................................",
     "invalid\tdigit 1 twice in box 1\n"},
};

class LogicReportLine : public testing::TestWithParam<LineCase> {};

// With false the report is the grade line alone, without the sentences for the steps.
TEST_P(LogicReportLine, GivesTheGradeOrTheReason) {
  EXPECT_EQ(ReportLine(GetParam().line, false), GetParam().report);
}

INSTANTIATE_TEST_SUITE_P(Table, LogicReportLine, testing::ValuesIn(kLines));

// The input mixes the awkward cases: a short line first, which must not stop the run, CR LF ends,
// whose CR must not count as a character ("12" is 2 long, not 3), and a last line with no line end
// at all. Its final 0 leaves one cell to solve, hence naked-single 1.0 where the full grid above
// it gives none 0.0.
TEST(LogicReport, ReadsEveryLineDropsCarriageReturnsAndGoesOnAfterAnInvalidOne) {
  std::istringstream in(
      "12\r\n"
      "534678912672195348198342567859761423426853791713924856961537284287419635345286179\r\n"
      "534678912672195348198342567859761423426853791713924856961537284287419635345286170");
  std::ostringstream out;
  ReportLines(in, out, false);
  EXPECT_EQ(
      out.str(),
      "invalid\ttoo short: 2 characters, a puzzle has 81\n"
      "none\t0.0\tsolved\t534678912672195348198342567859761423426853791713924856961537284287419635345286179\n"
      "naked-single\t1.0\tsolved\t"
      "534678912672195348198342567859761423426853791713924856961537284287419635345286179\n");
}

// The flag adds a line for each step below the grade line. The grid lacks just r9c9, and row 9
// already holds 1 to 8, so a single step with the digit 9 is expected.
TEST(LogicReport, StepsAreEnglishSentencesUnderTheirPuzzle) {
  const std::string report =
      ReportLine("534678912672195348198342567859761423426853791713924856961537284287419635345286170", true);
  EXPECT_EQ(report,
            "naked-single\t1.0\tsolved\t"
            "534678912672195348198342567859761423426853791713924856961537284287419635345286179\n"
            "Naked single: r9c9 has 9 as its only candidate, so r9c9 = 9.\n");
}

}  // namespace
}  // namespace sudoku

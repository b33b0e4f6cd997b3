// sudoku-logic: grades Sudoku puzzles by the techniques a player needs, one puzzle a line.
#include <fstream>
#include <iostream>
#include <string_view>
#include <vector>

#include "engine/LogicReport.h"

namespace {

// Collects the options and file names first, then runs ReportLines over each source in the order
// given, all writing to standard output. Because no source is opened before the whole command line
// is read, --steps also applies to files named before it.
constexpr std::string_view kUsage =
    "usage: sudoku-logic [--steps] [FILE...]\n"
    "Reads puzzles, one a line (81 characters, 0 or . for a blank), from the files or standard input and\n"
    "prints for each: hardest technique, score, solved or stuck, and the board as far as logic got.\n"
    "  --steps   print every step as a sentence under its puzzle\n";

}  // namespace

int main(int argc, char** argv) {
  bool withSteps = false;
  std::vector<std::string_view> files;
  for (int i = 1; i < argc; ++i) {
    const std::string_view argument = argv[i];
    if (argument == "--steps") {
      withSteps = true;
    } else if (argument == "--help" || argument == "-h") {
      std::cout << kUsage;
      return 0;
    } else if (argument.starts_with("-") && argument != "-") {
      std::cerr << "sudoku-logic: unknown option " << argument << "\n" << kUsage;
      return 2;
    } else {
      files.push_back(argument);
    }
  }
  // With no names given, standard input is read, just as for an explicit "-".
  if (files.empty()) files.push_back("-");
  int status = 0;
  for (const std::string_view file : files) {
    if (file == "-") {
      sudoku::ReportLines(std::cin, std::cout, withSteps);
      continue;
    }
    std::ifstream in{std::string(file)};
    if (!in) {
      std::cerr << "sudoku-logic: cannot read " << file << "\n";
      // The remaining files are still graded; only the exit status records the failure.
      status = 1;
      continue;
    }
    sudoku::ReportLines(in, std::cout, withSteps);
  }
  std::cout.flush();
  // The flush comes first so that a late write error shows in the stream's state and makes the
  // status 1.
  return std::cout ? status : 1;
}

// The ladder of techniques, simplest first, and the grade it gives a puzzle.
#include "engine/Ladder.h"

#include <array>

#include "engine/Techniques.h"

namespace sudoku {
namespace {

// Grading is a loop: NextStep asks the finders in table order, ApplyStep changes the board, and
// the search starts again from the first finder. The table's order thus decides which technique is
// used when several apply. FinderOf indexes the same table by the enum's value, so each finder
// must stand at its Technique's position.
constexpr std::array<StepFinder, kTechniqueCount> kFinders{
    FindNakedSingle, FindHiddenSingle,     FindPointing,     FindClaiming,        FindNakedPair,
    FindHiddenPair,  FindNakedTriple,      FindHiddenTriple, FindNakedQuad,       FindHiddenQuad,
    FindXWing,       FindSwordfish,        FindJellyfish,    FindSkyscraper,      FindTwoStringKite,
    FindXYWing,      FindXYZWing,          FindWWing,        FindSimpleColouring, FindXChain,
    FindXYChain,     FindAlternatingChain,
};

}  // namespace

StepFinder FinderOf(Technique technique) {
  return kFinders[static_cast<int>(technique)];
}

std::optional<Step> NextStep(const CandidateBoard& board) {
  if (board.Solved()) return std::nullopt;
  for (const StepFinder finder : kFinders)
    if (auto step = finder(board)) return step;
  return std::nullopt;
}

void ApplyStep(CandidateBoard& board, const Step& step) {
  // A cell that already has a value is skipped, so a step cannot overwrite a digit.
  for (const auto& placement : step.placements)
    if (board.Value(placement.cell) == 0) board.Place(placement.cell, placement.digit);
  for (const auto& elimination : step.eliminations)
    board.Eliminate(elimination.cell, elimination.digit);
}

PuzzleGrade GradePuzzle(const SudokuBoard& puzzle, std::vector<Step>* steps) {
  PuzzleGrade grade;
  CandidateBoard board;
  if (!board.Load(puzzle)) return grade;
  grade.Valid = true;
  while (auto step = NextStep(board)) {
    ApplyStep(board, *step);
    ++grade.Steps;
    const int score = TechniqueScore(step->technique);
    // Strictly greater, so among techniques with equal scores the first one used stays as Hardest.
    if (score > grade.Score) {
      grade.Score = score;
      grade.Hardest = step->technique;
    }
    // The move comes last because it may empty the step, which is read above.
    if (steps != nullptr) steps->push_back(std::move(*step));
  }
  grade.Solved = board.Solved();
  grade.Board = board.Board();
  return grade;
}

}  // namespace sudoku

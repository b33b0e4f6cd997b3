// A solving step in words, from the string table's sentences.
#include "texts/StepText.h"

#include <array>
#include <map>

#include "engine/Houses.h"

namespace sudoku {
namespace {

using S = InterfaceStrings;

// Indexed by the numeric value of Technique, so the order here must follow that enum. A list
// shorter than kTechniqueCount still compiles and leaves null member pointers at the end, which
// must not be dereferenced.
constexpr std::array<std::string S::*, kTechniqueCount> kNames{
    &S::StrTechniqueNakedSingle,      &S::StrTechniqueHiddenSingle, &S::StrTechniquePointing,
    &S::StrTechniqueClaiming,         &S::StrTechniqueNakedPair,    &S::StrTechniqueHiddenPair,
    &S::StrTechniqueNakedTriple,      &S::StrTechniqueHiddenTriple, &S::StrTechniqueNakedQuad,
    &S::StrTechniqueHiddenQuad,       &S::StrTechniqueXWing,        &S::StrTechniqueSwordfish,
    &S::StrTechniqueJellyfish,        &S::StrTechniqueSkyscraper,   &S::StrTechniqueTwoStringKite,
    &S::StrTechniqueXYWing,           &S::StrTechniqueXYZWing,      &S::StrTechniqueWWing,
    &S::StrTechniqueSimpleColouring,  &S::StrTechniqueXChain,       &S::StrTechniqueXYChain,
    &S::StrTechniqueAlternatingChain,
};

// Shares its index with kNames: a technique's name and its sentence stand at the same position, so
// a new technique goes into both arrays at the same place.
constexpr std::array<std::string S::*, kTechniqueCount> kSentences{
    &S::StrStepNakedSingle,      &S::StrStepHiddenSingle, &S::StrStepPointing,
    &S::StrStepClaiming,         &S::StrStepNakedPair,    &S::StrStepHiddenPair,
    &S::StrStepNakedTriple,      &S::StrStepHiddenTriple, &S::StrStepNakedQuad,
    &S::StrStepHiddenQuad,       &S::StrStepXWing,        &S::StrStepSwordfish,
    &S::StrStepJellyfish,        &S::StrStepSkyscraper,   &S::StrStepTwoStringKite,
    &S::StrStepXYWing,           &S::StrStepXYZWing,      &S::StrStepWWing,
    &S::StrStepSimpleColouring,  &S::StrStepXChain,       &S::StrStepXYChain,
    &S::StrStepAlternatingChain,
};

// Lists the digits in ascending order: a set of 5 and 2 gives "2, 5", an empty set an empty
// string.
std::string Digits(DigitSet digits) {
  std::string text;
  for (int digit = 1; digit <= 9; ++digit)
    if (HasDigit(digits, digit)) text += (text.empty() ? "" : ", ") + std::to_string(digit);
  return text;
}

// `name` is any callable that turns one item into text. Items keep their order, and the separator
// goes before each item but the first.
template <typename Items, typename Name>
std::string Joined(const Items& items, Name name, const char* separator = ", ") {
  std::string text;
  for (const auto& item : items)
    text += (text.empty() ? "" : separator) + name(item);
  return text;
}

// Groups the eliminations by digit. The map sorts the digits, while cells stay in elimination
// order: 7 at r1c2, 3 at r4c5 and 7 at r1c9 give "3: r4c5; 7: r1c2, r1c9".
std::string Removed(const Step& step) {
  std::map<int, std::string> byDigit;
  for (const auto& elimination : step.eliminations) {
    std::string& cells = byDigit[elimination.digit];
    cells += (cells.empty() ? "" : ", ") + CellName(elimination.cell);
  }
  std::string text;
  for (const auto& [digit, cells] : byDigit)
    text += (text.empty() ? "" : "; ") + std::to_string(digit) + ": " + cells;
  return text;
}

// Links alternate strong (=) and weak (-), the chain beginning with a strong one.
std::string Chain(const Step& step) {
  std::string text;
  for (std::size_t i = 0; i < step.chain.size(); ++i) {
    // The link before node i is strong when i is odd, so three nodes read "5r1c1 = 5r1c7 - 5r3c8".
    if (i > 0) text += i % 2 == 1 ? " = " : " - ";
    text += std::to_string(step.chain[i].digit) + CellName(step.chain[i].cell);
  }
  return text;
}

// Replaces every occurrence of the field. The search resumes behind the inserted value, so a value
// that contains the field itself cannot cause an endless loop.
void Fill(std::string& text, const std::string& field, const std::string& value) {
  for (auto at = text.find(field); at != std::string::npos; at = text.find(field, at + value.size()))
    text.replace(at, field.size(), value);
}

}  // namespace

// The reference points into `texts`, which must outlive its use.
const std::string& TechniqueName(Technique technique, const InterfaceStrings& texts) {
  return texts.*kNames[static_cast<int>(technique)];
}

std::string UnitName(int unit, const InterfaceStrings& texts) {
  static constexpr std::array<std::string S::*, 3> kWords{&S::StrUnitRow, &S::StrUnitColumn, &S::StrUnitBox};
  return texts.*kWords[static_cast<int>(KindOf(unit))] + " " + std::to_string(UnitNumber(unit));
}

// Rows and columns count from 0 inside and from 1 in the text: row 0, column 4 gives "r1c5".
std::string CellName(int cell) {
  return "r" + std::to_string(RowOf(cell) + 1) + "c" + std::to_string(ColumnOf(cell) + 1);
}

// Works on a copy of the sentence, leaving the table intact. A language may order, repeat or omit
// the fields freely, since a field that is absent is skipped.
std::string DescribeStep(const Step& step, const InterfaceStrings& texts) {
  std::string text = texts.*kSentences[static_cast<int>(step.technique)];
  auto unit = [&texts](int u) { return UnitName(u, texts); };
  Fill(text, "{cells}", Joined(step.cells, CellName));
  // The size checks guard the indexing; a unit the step lacks turns its field into nothing.
  Fill(text, "{unit1}", step.units.empty() ? std::string() : unit(step.units[0]));
  Fill(text, "{unit2}", step.units.size() < 2 ? std::string() : unit(step.units[1]));
  Fill(text, "{units}", Joined(step.units, unit));
  Fill(text, "{digits}", Digits(step.digits));
  Fill(text, "{placed}", Joined(step.placements, [](const CellDigit& placement) {
         return CellName(placement.cell) + " = " + std::to_string(placement.digit);
       }));
  Fill(text, "{removed}", Removed(step));
  Fill(text, "{chain}", Chain(step));
  return text;
}

}  // namespace sudoku

// A solving step in words: the technique's name and its explanation with the cells, units and digits filled
// in.
#pragma once

#include <string>

#include "engine/Step.h"
#include "texts/Languages.h"

namespace sudoku {

// The technique's name from the table ("Hidden single").
const std::string& TechniqueName(Technique technique, const InterfaceStrings& texts);

// The technique's explanation sentence from the table with its fields filled in: {cells} the pattern's cells
// (r1c2, ...), {unit1}, {unit2} and {units} its units ("row 3"), {digits} its digits, {placed} the
// placements (r1c2 = 5), {removed} the eliminations grouped by digit (5: r1c2, r3c4), {chain} a chain's
// candidates joined by its links (5r1c1 = 5r1c5 - 5r3c5).
std::string DescribeStep(const Step& step, const InterfaceStrings& texts);

// A unit as the table names it, counted from 1: "row 3", "box 5".
std::string UnitName(int unit, const InterfaceStrings& texts);

// A cell as "r<row>c<column>", both counted from 1.
std::string CellName(int cell);

}  // namespace sudoku

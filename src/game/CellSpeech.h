// What a screen reader says for a cell: its row, its column, its digit or "empty", and its pencil marks.
#pragma once

#include <string>

#include "game/Game.h"
#include "texts/Languages.h"

namespace sudoku {

enum class SpeechLanguage { English, Russian };

// "Row 3, column 5, 7", or "Row 3, column 5, empty, marks 1 5 9" for a hidden cell with marks.
std::string CellSpokenName(const GameCell& cell, SpeechLanguage language);

// Russian while the interface shows the built-in Russian texts, English for every other table: a language
// file carries no words for the cells' names.
SpeechLanguage SpeechLanguageOf(const InterfaceStrings& texts);

}  // namespace sudoku

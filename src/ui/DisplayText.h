// Turns the game's texts (UTF-8, lines joined by CR LF, possibly from a language file) into what Qt shows,
// always as plain text: a language file can neither inject markup nor keyboard mnemonics.
#pragma once

#include <QLabel>
#include <QString>
#include <string>

namespace sudoku {

// Text for a message, a label or a caption bar: line breaks as Qt expects them.
QString PlainText(const std::string& text);
// Text for a button, a check box, a tab or a menu item, where Qt would read "&" as a mnemonic mark.
QString CaptionText(const std::string& text);
// Text for a tooltip, which Qt would render as markup whenever it looks like some.
QString HintText(const std::string& text);
// A label that shows its text literally.
void SetPlainLabelText(QLabel* label, const QString& text);

}  // namespace sudoku

// Plain-text display of the game's texts.
#include "DisplayText.h"

#include <QTextDocument>

namespace sudoku {

QString PlainText(const std::string& text) {
  return QString::fromStdString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QString CaptionText(const std::string& text) {
  return PlainText(text).replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QString HintText(const std::string& text) {
  // Only a text that Qt would take for markup needs escaping; any other shows as it stands.
  const QString plain = PlainText(text);
  return Qt::mightBeRichText(plain) ? Qt::convertFromPlainText(plain, Qt::WhiteSpaceNormal) : plain;
}

void SetPlainLabelText(QLabel* label, const QString& text) {
  label->setTextFormat(Qt::PlainText);
  label->setText(text);
}

}  // namespace sudoku

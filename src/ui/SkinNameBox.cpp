// The skin list's text field, kept as text until the field itself is made.
#include "SkinNameBox.h"

#include <QLineEdit>

namespace sudoku {

SkinNameBox::SkinNameBox(QWidget* parent) : QComboBox(parent) {
  // An editable box shows the chosen entry in its field and empties the field when the list is reset.
  connect(this, &QComboBox::currentIndexChanged, this, [this](int index) {
    if (!isEditable()) text_ = itemText(index);
  });
  connect(model(), &QAbstractItemModel::modelReset, this, [this] {
    if (!isEditable()) text_.clear();
  });
}

QString SkinNameBox::Text() const {
  return isEditable() ? currentText() : text_;
}

void SkinNameBox::Select(int index) {
  setCurrentIndex(index);
  if (!isEditable()) text_ = itemText(currentIndex());
}

void SkinNameBox::SetText(const QString& text) {
  if (isEditable())
    setEditText(text);
  else
    text_ = text;
}

void SkinNameBox::MakeEditable() {
  if (isEditable()) return;
  const QString text = text_;
  setEditable(true);
  // Only a whole name of the list picks a skin: no completion, and Enter adds nothing to the list.
  setCompleter(nullptr);
  setInsertPolicy(QComboBox::NoInsert);
  if (lineEdit()->text() != text) lineEdit()->setText(text);
  connect(lineEdit(), &QLineEdit::textEdited, this, &SkinNameBox::TextEdited);
}

}  // namespace sudoku

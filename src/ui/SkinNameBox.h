// The settings dialog's skin list: a combo box whose text field can be typed in, the field made at first
// show.
#pragma once

#include <QComboBox>
#include <QString>

namespace sudoku {

// The text field (a line edit, the costliest part of the dialog to make) is made when the dialog is first
// shown. Until then the box keeps the field's text itself, exactly as the field would hold it: the selected
// entry's name, empty after the selection is removed, or the text put there by SetText.
class SkinNameBox : public QComboBox {
  Q_OBJECT
 public:
  explicit SkinNameBox(QWidget* parent = nullptr);

  // What the text field shows.
  QString Text() const;
  // Selects entry `index` (none when it is -1) and, as an editable box does, puts that entry's text into
  // the text field even when the entry was already selected (an empty field for none).
  void Select(int index);
  // Puts `text` into the text field without selecting an entry.
  void SetText(const QString& text);
  // Gives the box its text field, holding the text kept so far; nothing when it has one.
  void MakeEditable();

 signals:
  // The player typed into the text field.
  void TextEdited(const QString& text);

 private:
  QString text_;  // the text field's text while there is no field
};

}  // namespace sudoku

// The puzzle entry dialog: a text field, the live check under it, OK and Cancel.
#include "PuzzleEntryDialog.h"

#include <QDialogButtonBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "DisplayText.h"

namespace sudoku {

PuzzleEntryDialog::PuzzleEntryDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("PuzzleEntryF"));
  auto* layout = new QVBoxLayout(this);
  PuzzlePromptL = new QLabel(this);
  PuzzlePromptL->setObjectName(QStringLiteral("PuzzlePromptL"));
  PuzzlePromptL->setWordWrap(true);
  PuzzleTextE = new QPlainTextEdit(this);
  PuzzleTextE->setObjectName(QStringLiteral("PuzzleTextE"));
  // A fixed-width font keeps a typed grid's columns straight.
  PuzzleTextE->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  PuzzleTextE->setTabChangesFocus(true);
  PuzzleTextE->setMinimumSize(260, 200);
  PuzzleCheckL = new QLabel(this);
  PuzzleCheckL->setObjectName(QStringLiteral("PuzzleCheckL"));
  PuzzleCheckL->setWordWrap(true);
  PuzzleCheckL->setMinimumHeight(PuzzleCheckL->fontMetrics().lineSpacing() * 3);
  PuzzleCheckL->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  PuzzleButtons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  PuzzleButtons->setObjectName(QStringLiteral("PuzzleButtons"));
  layout->addWidget(PuzzlePromptL);
  layout->addWidget(PuzzleTextE, 1);
  layout->addWidget(PuzzleCheckL);
  layout->addWidget(PuzzleButtons);
  connect(PuzzleButtons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(PuzzleButtons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  connect(PuzzleTextE, &QPlainTextEdit::textChanged, this, &PuzzleEntryDialog::PuzzleTextEChange);
  PuzzleTextEChange();
}

void PuzzleEntryDialog::ApplyTexts(const InterfaceStrings& texts) {
  setWindowTitle(PlainText(texts.StrEnterPuzzleCaption));
  PuzzlePromptL->setText(PlainText(texts.StrEnterPuzzlePrompt));
  PuzzleTextEChange();
}

void PuzzleEntryDialog::SetText(const QString& text) {
  PuzzleTextE->setPlainText(text);
}

// Every change is read and checked at once: a puzzle's count of solutions and its grade take a few
// milliseconds at most.
void PuzzleEntryDialog::PuzzleTextEChange() {
  reading_ = ReadPuzzleText(PuzzleTextE->toPlainText().toStdString());
  check_ = reading_.Ok() ? CheckGivens(reading_.Givens) : GivensCheck{};
  const InterfaceStrings& t = Texts();
  // An empty field says nothing yet.
  if (reading_.Error == PuzzleTextError::Empty)
    PuzzleCheckL->clear();
  else
    PuzzleCheckL->setText(
        PlainText(reading_.Ok() ? DescribeGivens(check_, t) : PuzzleErrorText(reading_, t)));
  PuzzleButtons->button(QDialogButtonBox::Ok)->setEnabled(Playable());
}

}  // namespace sudoku

// The sheet dialog: radio buttons for the puzzle on the board or new ones, and the new ones' choices.
#include "PuzzleSheetDialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QRadioButton>
#include <QSpinBox>
#include <QVBoxLayout>
#include <algorithm>

#include "DisplayText.h"

namespace sudoku {
namespace {

// Offers the choices for a sheet and carries them between the controls and a SheetOrder. The
// constructor builds the controls without texts and fills them through SetOrder with the default
// order; ApplyTexts then supplies the wording and can run again without disturbing the choices.
// ShowEnabled follows the radio buttons and greys what matters only for new puzzles. Once the
// dialog is accepted, Order reads the controls back.
constexpr int kPerPage[] = {1, 2, 4, 6};
// All solutions go on one page, so a higher limit makes those boards smaller.
constexpr int kMostPuzzles = 12;

// Returns the control under its own type, so it can be made, named and stored in one expression.
template <typename Control>
Control* Named(Control* control, const char* name) {
  control->setObjectName(QString::fromLatin1(name));
  return control;
}

}  // namespace

PuzzleSheetDialog::PuzzleSheetDialog(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("PuzzleSheetF"));
  auto* layout = new QVBoxLayout(this);
  // The two radio buttons exclude each other because they share a parent. Controls are made in the
  // order they are shown, which is also the order Tab visits them.
  SheetCurrentRB = Named(new QRadioButton(this), "SheetCurrentRB");
  SheetNewRB = Named(new QRadioButton(this), "SheetNewRB");
  auto* form = new QFormLayout();
  SheetCountSE = Named(new QSpinBox(this), "SheetCountSE");
  SheetCountSE->setRange(1, kMostPuzzles);
  SheetPerPageCB = Named(new QComboBox(this), "SheetPerPageCB");
  // The number is stored as the item's data too, so Order and SetOrder need not parse the text.
  for (int perPage : kPerPage)
    SheetPerPageCB->addItem(QString::number(perPage), perPage);
  SheetDifficultySE = Named(new QSpinBox(this), "SheetDifficultySE");
  SheetDifficultySE->setRange(1, 10);
  SheetKindCB = Named(new QComboBox(this), "SheetKindCB");
  // Three blank rows stand ready, so that SetOrder can select a kind before ApplyTexts names them.
  // A row's index is the kind itself.
  SheetKindCB->addItems({QString(), QString(), QString()});
  SheetSolutionsChb = Named(new QCheckBox(this), "SheetSolutionsChb");
  countL_ = AddLabel("SheetCountL");
  perPageL_ = AddLabel("SheetPerPageL");
  difficultyL_ = AddLabel("SheetDifficultyL");
  form->addRow(countL_, SheetCountSE);
  form->addRow(perPageL_, SheetPerPageCB);
  form->addRow(difficultyL_, SheetDifficultySE);
  form->addRow(SheetKindCB);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  layout->addWidget(SheetCurrentRB);
  layout->addWidget(SheetNewRB);
  layout->addLayout(form);
  layout->addWidget(SheetSolutionsChb);
  layout->addWidget(buttons);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  // One button's signal is enough, since choosing either one toggles it.
  connect(SheetNewRB, &QRadioButton::toggled, this, &PuzzleSheetDialog::ShowEnabled);
  SetOrder(SheetOrder{});
}

QLabel* PuzzleSheetDialog::AddLabel(const char* name) {
  return Named(new QLabel(this), name);
}

void PuzzleSheetDialog::ApplyTexts(const InterfaceStrings& texts) {
  setWindowTitle(PlainText(texts.StrExportCaption));
  SheetCurrentRB->setText(PlainText(texts.StrExportCurrent));
  SheetNewRB->setText(PlainText(texts.StrExportNew));
  countL_->setText(PlainText(texts.StrExportCount) + QLatin1Char(':'));
  perPageL_->setText(PlainText(texts.StrExportPerPage) + QLatin1Char(':'));
  difficultyL_->setText(PlainText(texts.StrDifficulty) + QLatin1Char(':'));
  SheetKindCB->setItemText(kAnyPuzzles, PlainText(texts.StrPuzzlesAny));
  SheetKindCB->setItemText(kOneSolutionPuzzles, PlainText(texts.StrPuzzlesOne));
  SheetKindCB->setItemText(kLogicPuzzles, PlainText(texts.StrPuzzlesLogic));
  SheetSolutionsChb->setText(PlainText(texts.StrExportSolutions));
}

SheetOrder PuzzleSheetDialog::Order() const {
  SheetOrder order;
  order.Current = SheetCurrentRB->isChecked();
  // The puzzle on the board counts as one, whatever number the disabled spin box still holds.
  order.Count = order.Current ? 1 : SheetCountSE->value();
  order.PerPage = SheetPerPageCB->currentData().toInt();
  order.Difficulty = SheetDifficultySE->value();
  order.Kind = SheetKindCB->currentIndex();
  order.Solutions = SheetSolutionsChb->isChecked();
  return order;
}

void PuzzleSheetDialog::SetOrder(const SheetOrder& order) {
  // Qt ignores unchecking the checked button of an exclusive pair; it gives way only when the
  // other is checked. Both calls are therefore needed, and the one passing true does the work.
  SheetCurrentRB->setChecked(order.Current);
  SheetNewRB->setChecked(!order.Current);
  // The spin box holds the value to its range, so a count of 20 becomes 12.
  SheetCountSE->setValue(order.Count);
  // An unknown number is found at -1 and falls back to row 0, one puzzle to a page.
  SheetPerPageCB->setCurrentIndex(std::max(0, SheetPerPageCB->findData(order.PerPage)));
  SheetDifficultySE->setValue(order.Difficulty);
  SheetKindCB->setCurrentIndex(order.Kind);
  SheetSolutionsChb->setChecked(order.Solutions);
  // Called directly because `toggled` is not sent when the button's state did not change, as with
  // the default order in the constructor.
  ShowEnabled();
}

// The per-page and solutions choices stay enabled, as they apply to the puzzle on the board too.
void PuzzleSheetDialog::ShowEnabled() {
  const bool fresh = SheetNewRB->isChecked();
  // The casts give the list one element type, which the compiler cannot deduce from differing
  // pointers.
  for (QWidget* control : {static_cast<QWidget*>(SheetCountSE), static_cast<QWidget*>(SheetDifficultySE),
                           static_cast<QWidget*>(SheetKindCB)})
    control->setEnabled(fresh);
}

}  // namespace sudoku

// Makes the main window's top row, places it as designed and fits its labels to their texts.
#include "TopRow.h"

#include <QSignalBlocker>
#include <algorithm>
#include <initializer_list>

#include "DisplayText.h"
#include "game/BoardLayout.h"
#include "game/Game.h"
#include "texts/Languages.h"

namespace sudoku {

namespace {

// The labels' designed widths; a longer text widens its label, as an auto-sized label does.
constexpr int kTimeLWidth = 44;
constexpr int kTreningErrLWidth = 5;
constexpr int kDifficultLWidth = 59;
constexpr int kDifficultValueLWidth = 8;
constexpr int kTreningChbWidth = 46;
// The top row's leftmost control that follows the right edge starts this far from it (W - 370).
constexpr int kTopRowFromRight = 370;
// Between the clock and the controls on the right.
constexpr int kTopRowGap = 4;

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, bool bold) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}

// Grows to the right from a fixed left edge, and shrinks back when the text gets shorter: with 44
// designed, a text needing 52 gives 52 and one needing 40 gives 44.
void FitLabel(QLabel* label, int designedWidth) {
  const int width = std::max(designedWidth, label->sizeHint().width());
  if (label->width() != width) label->resize(width, label->height());
}

}  // namespace

// `client` owns the controls; row_ only points to them. A left edge of 0 is provisional until
// Place, which also replaces the slider's width.
const TopRowControls& TopRow::Create(QWidget* client) {
  TopRowControls& row = row_;
  row.TimeL = MakeLabel(client, "TimeL", QStringLiteral("0:00:00"), true);
  row.TimeL->setGeometry(10, 4, kTimeLWidth, 13);
  row.TreningErrL = MakeLabel(client, "TreningErrL", QString(), true);
  row.TreningErrL->setGeometry(0, 4, kTreningErrLWidth, 13);
  row.TreningErrL->hide();
  row.TreningChb = new QCheckBox(QStringLiteral("трен."), client);
  row.TreningChb->setObjectName(QStringLiteral("TreningChb"));
  row.TreningChb->setGeometry(0, 2, kTreningChbWidth, 17);
  // A click on the box or the slider leaves the keys with the board; Tab still reaches them.
  row.TreningChb->setFocusPolicy(Qt::TabFocus);
  row.DifficultL = MakeLabel(client, "DifficultL", QString(), false);
  row.DifficultL->setGeometry(0, 4, kDifficultLWidth, 13);
  row.DifficultValueL = MakeLabel(client, "DifficultValueL", QStringLiteral("1"), true);
  row.DifficultValueL->setGeometry(0, 4, kDifficultValueLWidth, 13);

  // Range and position come first: setting them later would run the change handler.
  QSlider* slider = new QSlider(Qt::Horizontal, client);
  slider->setObjectName(QStringLiteral("DifficultTB"));
  slider->setRange(1, 10);
  slider->setPageStep(1);
  slider->setSingleStep(1);
  slider->setValue(1);
  slider->setTickPosition(QSlider::TicksBelow);
  slider->setGeometry(0, 0, 190, 24);
  slider->setFocusPolicy(Qt::TabFocus);
  row.DifficultTB = slider;
  return row;
}

// The order matters: the anchors and the fit are set only after the controls have their designed
// places, because fit_ records each control's distance from the client area's right edge at that
// moment.
void TopRow::Place(QWidget* board, int outerWidth) {
  const TopRowControls& row = row_;
  const QSize client = board->parentWidget()->size();
  const TopRowPlacement places = PlaceTopRow(outerWidth, client.width(), client.height());
  const Rect& p = places.Panel;
  board->setGeometry(p.Left, p.Top, p.Width, p.Height);
  row.DifficultTB->setGeometry(places.DifficultTBLeft, 0, places.DifficultTBWidth, 24);
  row.DifficultL->move(places.DifficultLLeft, 4);
  row.DifficultValueL->move(places.DifficultValueLLeft, 4);
  row.TreningChb->move(places.TreningChbLeft, 2);
  row.TreningErrL->move(places.TreningErrLLeft, 4);
  row.TimeL->move(places.TimeLLeft, 4);
  anchors_.Set(row.TimeL, kAnchorLeft | kAnchorTop);
  // Anchored on the right but not on the left, these keep their width and move with the right
  // edge; the board below, held on all four sides, stretches instead.
  for (QWidget* control : std::initializer_list<QWidget*>{row.TreningErrL, row.TreningChb, row.DifficultL,
                                                          row.DifficultValueL, row.DifficultTB}) {
    anchors_.Set(control, kAnchorTop | kAnchorRight);
  }
  anchors_.Set(board, kAnchorLeft | kAnchorTop | kAnchorRight | kAnchorBottom);
  // Listed from right to left, since the fit works outward from the slider. With the slider at 205
  // and the value designed at 200, a width of 8 ends at 208, within the allowed 209, and stays; a
  // width of 20 would end at 220, so the value moves to 205 - 4 - 20 = 181, and the caption is
  // then measured against 181.
  fit_.Set(row.DifficultTB, {{row.DifficultValueL, kDifficultValueLWidth},
                             {row.DifficultL, kDifficultLWidth},
                             {row.TreningChb, kTreningChbWidth},
                             {row.TreningErrL, kTreningErrLWidth}});
}

// Sets texts and visibility but no widths; a wider text needs Fit afterwards. The count's
// visibility matters there too, as a hidden count takes no room from its neighbours.
void TopRow::Show(const Game& game) const {
  row_.TimeL->setText(QString::fromStdString(game.TimeLText()));
  row_.TreningErrL->setText(QString::fromStdString(game.TreningErrLText()));
  row_.TreningErrL->setVisible(game.TreningErrLVisible());
  row_.DifficultValueL->setText(QString::fromStdString(game.DifficultValueLText()));
}

void TopRow::ShowModeOf(const Game& game) const {
  // Both controls are silenced before either changes, and their signals come back when the
  // function returns.
  const QSignalBlocker quietMode(row_.TreningChb);
  const QSignalBlocker quietDifficulty(row_.DifficultTB);
  row_.TreningChb->setChecked(game.Training());
  row_.DifficultTB->setValue(game.DifficultyPosition());
}

void TopRow::ApplyTexts(const InterfaceStrings& t) const {
  row_.TreningChb->setText(CaptionText(t.StrTraining));
  SetPlainLabelText(row_.DifficultL, PlainText(t.StrDifficulty) + QLatin1Char(':'));
  row_.TimeL->setToolTip(HintText(t.StrHintTime));
  row_.TreningChb->setToolTip(HintText(t.StrHintTraining));
  row_.DifficultValueL->setToolTip(HintText(t.StrHintDifficulty));
  row_.DifficultTB->setToolTip(HintText(t.StrHintDifficultyBar));
}

// The anchors go first: the fit measures from the slider's left edge, which is out of date until
// they have moved it.
void TopRow::Follow() const {
  anchors_.Apply();
  Fit();
}

// The clock is fitted apart from the rest because it grows to the right, towards the controls that
// grow to the left.
void TopRow::Fit() const {
  FitLabel(row_.TimeL, kTimeLWidth);
  fit_.Apply();
}

// Uses the current positions, so it is right only after Fit. With the clock at 10 and 44 wide, a
// span up to 370 gives 10 + 44 + 4 + 370 = 428; a long caption that pushes the span to 395 gives
// 453.
int TopRow::MinimumWidth() const {
  return row_.TimeL->x() + row_.TimeL->width() + kTopRowGap + std::max(kTopRowFromRight, fit_.Span());
}

}  // namespace sudoku

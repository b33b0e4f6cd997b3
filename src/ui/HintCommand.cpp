// The hint command: its levels shown on the board and on the line under it.
#include "HintCommand.h"

#include <QAction>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <utility>

#include "BoardPanel.h"
#include "DisplayText.h"
#include "StatusLine.h"
#include "texts/Languages.h"

namespace sudoku {

HintCommand::HintCommand(GameSession& session, BoardPanel& board, QMenu& menu, StatusLine& line,
                         MoveRunner runMove, std::function<void()> lineChanged)
    : QObject(&menu),
      session_(session),
      board_(board),
      status_(line),
      runMove_(std::move(runMove)),
      lineChanged_(std::move(lineChanged)) {
  action_ = menu.addAction(QString());
  action_->setObjectName(QStringLiteral("HintMI"));
  action_->setShortcut(QKeySequence(Qt::Key_H));
  action_->setShortcutContext(Qt::WindowShortcut);
  connect(action_, &QAction::triggered, this, [this] { Press(); });

  line_ = new QLabel(&line.Window());
  line_->setObjectName(QStringLiteral("HintL"));
  line_->setWordWrap(true);
  line_->setTextFormat(Qt::PlainText);
  line.Add(line_, 3);
  counter_ = new QLabel(&line.Window());
  counter_->setObjectName(QStringLiteral("HintCountL"));
  line.Add(counter_, 0, true);

  // Whatever the player does on the board ends the hint: the next press starts from the new position.
  const auto end = [this] { End(); };
  connect(&board, &BoardPanel::CellPressed, this, end);
  connect(&board, &BoardPanel::ChooserWanted, this, end);
  connect(&board, &BoardPanel::DigitTyped, this, end);
  connect(&board, &BoardPanel::MarkToggled, this, end);
  connect(&board, &BoardPanel::MarksCleared, this, end);
}

void HintCommand::Press() {
  runMove_([this] {
    const PressOutcome outcome = tour_.Press(session_);
    if (outcome != PressOutcome::WonNewGame && outcome != PressOutcome::LostNewGame) Show(tour_.Level());
    return outcome;
  });
}

// A won game whose player chose a new one has ended the hint with the old board: nothing more to show.
void HintCommand::Show(HintLevel level) {
  const Hint& hint = tour_.Current();
  board_.SetHintEmphasis(HintCells(hint, level));
  ShowLine(PlainText(HintLine(hint, level, Texts())));
  ShowCounter();
}

bool HintCommand::End() {
  const bool shown = tour_.Shown();
  tour_.End();
  board_.SetHintEmphasis({});
  ShowLine(QString());
  ShowCounter();
  return shown;
}

// A reader speaks the line through its accessible name, which changes with every level.
void HintCommand::ShowLine(const QString& text) {
  if (line_->text() == text) return;
  const bool wasShown = Shows();
  line_->setText(text);
  line_->setAccessibleName(text);
  if (!text.isEmpty()) status_.Bar();  // the label goes into the bar before it shows
  line_->setVisible(!text.isEmpty());
  if (Shows() != wasShown) lineChanged_();
}

void HintCommand::ShowCounter() {
  const int count = session_.Model().HintCount;
  const QString text =
      count > 0 ? PlainText(Texts().StrHintsUsed) + QStringLiteral(": ") + QString::number(count) : QString();
  if (counter_->text() == text) return;
  const bool wasShown = Shows();
  counter_->setText(text);
  counter_->setAccessibleName(text);
  if (count > 0) status_.Bar();
  counter_->setVisible(count > 0);
  if (Shows() != wasShown) lineChanged_();
}

bool HintCommand::Shows() const {
  return !line_->text().isEmpty() || !counter_->text().isEmpty();
}

void HintCommand::ApplyTexts() {
  action_->setText(CaptionText(Texts().StrHintMenu));
  line_->setAccessibleDescription(PlainText(Texts().StrHintMenu));
  if (tour_.Shown()) Show(tour_.Level());
  ShowCounter();
}

}  // namespace sudoku

// The play aids in the main window: commands, highlights and the paused board.
#include "PlayCommands.h"

#include "DisplayText.h"
#include "Unit1.h"

namespace sudoku {

PlayCommands::PlayCommands(TForm1& window) : QObject(&window), window_(window) {
  setObjectName(QStringLiteral("PlayCommands"));
  FillCandidatesMI =
      AddCommand("FillCandidatesMI", {QKeySequence(Qt::Key_C)}, &PlayCommands::FillCandidatesMIClick);
  UndoMI = AddCommand("UndoMI", {QKeySequence(Qt::CTRL | Qt::Key_Z)}, &PlayCommands::UndoMIClick);
  RedoMI = AddCommand("RedoMI",
                      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)},
                      &PlayCommands::RedoMIClick);
  PauseMI = AddCommand("PauseMI", {QKeySequence(Qt::Key_P)}, &PlayCommands::PauseMIClick);
  // The highlights follow the board: a cursor move or a new showing of the cells runs ShowAids
  // again, while the board's wish to resume goes straight to Resume.
  BoardPanel* board = window.Panel;
  connect(board, &BoardPanel::CursorMoved, this, &PlayCommands::ShowAids);
  connect(board, &BoardPanel::CellsShown, this, &PlayCommands::ShowAids);
  connect(board, &BoardPanel::ResumeWanted, this, &PlayCommands::Resume);
  // Comes last, because ShowAids sets the state of UndoMI and RedoMI and so needs both to exist.
  ShowAids();
}

QAction* PlayCommands::AddCommand(const char* name, const QList<QKeySequence>& keys,
                                  void (PlayCommands::*handler)()) {
  // The item starts without a caption; ApplyTexts sets it, and can do so again for another
  // language.
  QAction* action = window_.PlayMI->addAction(QString());
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcuts(keys);
  action->setShortcutContext(Qt::WindowShortcut);
  // The window holds the action too, so that its keys work while the menu is closed.
  window_.addAction(action);
  connect(action, &QAction::triggered, this, handler);
  return action;
}

void PlayCommands::ApplyTexts(const InterfaceStrings& t) {
  FillCandidatesMI->setText(CaptionText(t.StrFillCandidates));
  UndoMI->setText(CaptionText(t.StrUndo));
  RedoMI->setText(CaptionText(t.StrRedo));
  PauseMI->setText(CaptionText(t.StrPause));
}

void PlayCommands::SetOptions(const AidOptions& options) {
  // Stored before ShowAids runs, since the highlights are worked out from options_.
  options_ = options;
  window_.Session().SetAutoCleanMarks(options.AutoCleanMarks);
  ShowAids();
}

void PlayCommands::FillCandidatesMIClick() {
  if (!ResumedInstead()) window_.Session().FillCandidates();
}

void PlayCommands::UndoMIClick() {
  if (!ResumedInstead()) window_.Session().Undo();
}

void PlayCommands::RedoMIClick() {
  if (!ResumedInstead()) window_.Session().Redo();
}

void PlayCommands::PauseMIClick() {
  if (!ResumedInstead() && window_.Session().PauseGame()) ShowAids();
}

void PlayCommands::Resume() {
  window_.Session().ResumeGame();
  ShowAids();
}

// Each command handler asks this first: true means the press was spent on resuming and the handler
// must stop. With C on a paused board, the game resumes and no candidates are filled.
bool PlayCommands::ResumedInstead() {
  if (!window_.Session().Paused()) return false;
  Resume();
  return true;
}

void PlayCommands::ShowAids() {
  GameSession& session = window_.Session();
  window_.Panel->SetBlank(session.Paused());
  window_.Panel->SetAidEmphasis(AidEmphasisFor(session.Model(), window_.CursorCell(), options_));
  // Qt ignores the keys of a disabled action, so Ctrl+Z reaches UndoMIClick only if CanUndo was
  // true when this last ran.
  UndoMI->setEnabled(session.CanUndo());
  RedoMI->setEnabled(session.CanRedo());
}

}  // namespace sudoku

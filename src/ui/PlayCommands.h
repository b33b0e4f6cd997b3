// The play aids in the main window: the commands of the play menu (fill candidates, undo, redo, pause) and
// the highlights shown around the cursor as the options ask.
#pragma once

#include <QAction>
#include <QObject>

#include "game/PlayAids.h"
#include "texts/Languages.h"

namespace sudoku {

class TForm1;

class PlayCommands : public QObject {
  Q_OBJECT

 public:
  // Adds the commands to the window's play menu and follows its board.
  explicit PlayCommands(TForm1& window);

  QAction* FillCandidatesMI;
  QAction* UndoMI;
  QAction* RedoMI;
  QAction* PauseMI;

  void SetOptions(const AidOptions& options);
  const AidOptions& Options() const { return options_; }
  void ApplyTexts(const InterfaceStrings& texts);

  void FillCandidatesMIClick();
  void UndoMIClick();
  void RedoMIClick();
  // Pauses the game in progress, or resumes a paused one.
  void PauseMIClick();
  void Resume();

 private:
  QAction* AddCommand(const char* name, const QList<QKeySequence>& keys, void (PlayCommands::*handler)());
  // A command on a paused board resumes it and does nothing else, as any key does.
  bool ResumedInstead();
  // The board's highlights, its blank face and the commands' states as the game now stands.
  void ShowAids();

  TForm1& window_;
  AidOptions options_;
};

}  // namespace sudoku

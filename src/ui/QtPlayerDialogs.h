// The game's questions to the player as the program's real windows and message boxes.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QWidget>

#include "ErrorBox.h"
#include "game/PlayerDialogs.h"

namespace sudoku {

class TSetValueF;
class TRecordsListF;

// A Yes/No question that only Yes or No answers: Esc and the window's close box do nothing, so that neither
// ends the program by accident where No means quit.
class YesNoBox : public QMessageBox {
  Q_OBJECT

 public:
  YesNoBox(const QString& caption, const QString& text, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
};

class QtPlayerDialogs : public IPlayerDialogs {
 public:
  QtPlayerDialogs(QWidget* mainWindow, TSetValueF& chooser, TRecordsListF& records);

  OuterSize ChooserSize() const override;
  ChooserAnswer ChooseValue(const ChooserRequest& request) override;
  bool AskYesNo(const std::string& caption, const std::string& text) override;
  void Warn(const std::string& caption, const std::string& text) override;
  void Inform(const std::string& caption, const std::string& text) override;
  std::string InputText(const std::string& caption, const std::string& prompt) override;
  void ShowRecords() override;
  void ShowError(const std::string& message) override;

 private:
  QWidget* mainWindow_;
  TSetValueF& chooser_;
  TRecordsListF& records_;
};

}  // namespace sudoku

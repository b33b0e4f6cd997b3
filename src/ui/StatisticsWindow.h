// The statistics window: the figures of every difficulty in one mode, and the chart of one difficulty's
// won games' times. It reads the settings file at every showing and writes it only for a reset.
#pragma once

#include <QDialog>
#include <functional>

#include "game/Statistics.h"
#include "storage/IniFile.h"
#include "texts/Languages.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTableWidget;

namespace sudoku {

class TimesChart;

class StatisticsWindow : public QDialog {
  Q_OBJECT
 public:
  // Asks the player to confirm the reset; true for yes. The default opens a question box over the window.
  using ResetQuestion = std::function<bool(const QString& question)>;

  explicit StatisticsWindow(IniFile& store, QWidget* parent = nullptr);

  QComboBox* ModeCB = nullptr;
  QTableWidget* FiguresTable = nullptr;
  QLabel* ChartL = nullptr;
  QComboBox* ChartDifficultyCB = nullptr;
  TimesChart* Chart = nullptr;
  QPushButton* ResetB = nullptr;
  QPushButton* CloseB = nullptr;

  void ApplyTexts(const InterfaceStrings& texts);
  void SetResetQuestion(ResetQuestion question) { askReset_ = std::move(question); }

  // Reads the figures from the file and shows them.
  void FormShow();
  void ResetBClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void MakeControls();
  void FillTable();
  void FillChart();
  bool Training() const;

  IniFile& store_;
  Statistics figures_;
  ResetQuestion askReset_;
};

}  // namespace sudoku

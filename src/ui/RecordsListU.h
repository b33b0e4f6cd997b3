// The records window: the ten places of the records table, rebuilt at every showing.
#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>

#include "Anchors.h"
#include "storage/IniFile.h"
#include "texts/Languages.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace sudoku {

class TRecordsListF : public QDialog {
  Q_OBJECT
 public:
  // Shows the message of an error met while listing; the default opens an error box over the window.
  using ErrorReporter = std::function<void(const QString& message)>;

  explicit TRecordsListF(const IniFile& store, QWidget* parent = nullptr);

  QLabel* TitleL = nullptr;
  // The list, made at the window's first show (or by RecordsBox): the first text box made in the program
  // lays out a document in the default font, a cost the start-up need not pay for a window seldom opened.
  QPlainTextEdit* RecordsM = nullptr;
  QPushButton* CloseB = nullptr;

  // The list, made at its designed place (following the window's size so far) on first need.
  QPlainTextEdit* RecordsBox();

  void ApplyTexts(const InterfaceStrings& texts);
  void SetErrorReporter(ErrorReporter reporter) { reportError_ = std::move(reporter); }

  void FormShow();
  void FormResize();
  void CloseBClick();

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FormCreate();
  void MakeControls();
  void WidenToLongestLine(const QStringList& lines);
  void SetListFont();
  static void ShowErrorBox(QWidget* window, const QString& message);

  const IniFile& store_;
  Anchors anchors_;
  QSize designedSize_;  // the window's size the list's designed place is meant for
  QString listHint_;
  ErrorReporter reportError_;
  bool listFontSet_ = false;
};

}  // namespace sudoku

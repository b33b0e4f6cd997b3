// The value chooser: a small tool window with nine digit buttons on one page and nine mark toggles on
// another.
#pragma once

#include <QDialog>
#include <QTabBar>
#include <QTabWidget>
#include <array>
#include <cstdint>

#include "texts/Languages.h"
#include "util/DigitSet.h"

class QKeyEvent;
class QMouseEvent;
class QPushButton;
class QToolButton;

namespace sudoku {

// A tab bar whose tabs all have one width set from outside.
class ChooserTabBar : public QTabBar {
  Q_OBJECT
 public:
  explicit ChooserTabBar(QWidget* parent = nullptr);
  // Negative widths count as 0 and widths beyond 32767 as 32767.
  void SetTabWidth(int width);
  int TabWidth() const { return tabWidth_; }

 protected:
  QSize tabSizeHint(int index) const override;
  QSize minimumTabSizeHint(int index) const override;

 private:
  int tabWidth_ = 0;
};

// A page control that uses the chooser's tab bar.
class ChooserPages : public QTabWidget {
  Q_OBJECT
 public:
  explicit ChooserPages(QWidget* parent = nullptr);
  ChooserTabBar* Tabs() const { return tabs_; }

 private:
  ChooserTabBar* tabs_;
};

class TSetValueF : public QDialog {
  Q_OBJECT
 public:
  explicit TSetValueF(QWidget* parent = nullptr);

  QTabWidget* PageControl = nullptr;
  QWidget* PageSet = nullptr;      // the digit page
  QWidget* PageSetTemp = nullptr;  // the marks page
  std::uint8_t ChosenValue = 0;    // the digit of the button clicked last
  DigitSet ChosenMarks = 0;        // the toggles that were down when the window last closed

  // Puts toggle n down exactly when n is in `marks`.
  void LoadMarks(DigitSet marks);
  // Shows the window modally: the digit clicked, or 0 when it was closed without one.
  // Either way ChosenMarks is then set from the toggles.
  int Execute();
  void ApplyTexts(const InterfaceStrings& texts);

  QPushButton* DigitButton(int digit) const { return digitButtons_.at(digit - 1); }
  QToolButton* MarkButton(int digit) const { return markButtons_.at(digit - 1); }
  // The digits whose toggles are down now.
  DigitSet MarksDown() const;

  void FormResize();
  void ButtonClick(int digit);
  // Both return true when the press closed the window (right button).
  bool Button1MouseDown(QMouseEvent* event);
  bool Button2MouseDown(QMouseEvent* event);
  // Esc closes the window; a digit key clicks that digit on the digit page or flips that toggle on the
  // marks page. True when the key was one of these.
  bool FormKeyDown(QKeyEvent* event);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void FormCreate();
  void MakeButtons();
  void LayOutPage(QWidget* page);
  void WatchKeys(QWidget* widget);

  ChooserPages* pages_ = nullptr;
  std::array<QPushButton*, 9> digitButtons_{};
  std::array<QToolButton*, 9> markButtons_{};
};

}  // namespace sudoku

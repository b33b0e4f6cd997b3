// The About window: a picture, a dedication, the version, a link to a page about a name and one to the
// maker's site.
#pragma once

#include <QColor>
#include <QDialog>
#include <QLabel>
#include <QUrl>

#include "Shell.h"
#include "texts/Languages.h"

class QFrame;
class QPushButton;

namespace sudoku {

// A label that looks and acts as a link: a hand cursor, one colour at rest and another under the mouse,
// and Clicked on a left click.
class LinkLabel : public QLabel {
  Q_OBJECT
 public:
  LinkLabel(const QColor& normal, const QColor& hover, QWidget* parent = nullptr);

 signals:
  void Clicked();

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;

 private:
  void ShowColor(const QColor& color);

  QColor normal_;
  QColor hover_;
};

class TAboutF : public QDialog {
  Q_OBJECT
 public:
  explicit TAboutF(IShell& shell, QWidget* parent = nullptr);

  QFrame* Panel1 = nullptr;
  QLabel* ProgramIcon = nullptr;
  QLabel* ProductName = nullptr;
  QLabel* Version = nullptr;
  LinkLabel* sWebLabel1 = nullptr;
  LinkLabel* LinkToWebWL = nullptr;
  QPushButton* OKButton = nullptr;

  void ApplyTexts(const InterfaceStrings& texts);

  // The page about the name, chosen anew at each call: Skins/zemrolt.htm or zemrolt.htm under the
  // current directory when such a file exists, otherwise a web page.
  static QUrl NamePageTarget();
  void sWebLabel1Click();
  void LinkToWebWLClick();

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void MakePanel();
  void MakeLinks();

  IShell& shell_;
};

}  // namespace sudoku

// The game's questions as real Qt dialogs: icons, plain text, answers, and what Esc and the close box do.
#include <QtTest>

#include <optional>

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>

#include "QtPlayerDialogs.h"
#include "RecordsListU.h"
#include "SetValueU.h"
#include "Unit1.h"
#include "storage/SettingsIni.h"
#include "support/ModalDriver.h"
#include "texts/Languages.h"

namespace sudoku {

using testing::OnNextModal;

// Opens the game's real modal dialogs and answers them from inside. A modal call does not return
// until its dialog closes, so each test first hands OnNextModal a callback, then opens the dialog.
// The callback inspects it, copies what it saw into local variables and closes it, and the test
// compares those after the call returns. Each test builds a new main window, chooser, records
// window and dialogs object; the store and its folder serve the whole run.
class MainWindowDialogsTest : public QObject {
  Q_OBJECT

 private:
  QTemporaryDir folder_;
  std::optional<IniFile> store_;
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<TSetValueF> chooser_;
  std::unique_ptr<TRecordsListF> records_;
  std::unique_ptr<QtPlayerDialogs> dialogs_;

 private slots:
  void initTestCase() {
    QVERIFY(folder_.isValid());
    QDir::setCurrent(folder_.path());
    store_.emplace(OpenSettingsIni());
  }

  void init() {
    form_ = std::make_unique<TForm1>(*store_);
    chooser_ = std::make_unique<TSetValueF>(form_.get());
    records_ = std::make_unique<TRecordsListF>(*store_, form_.get());
    dialogs_ = std::make_unique<QtPlayerDialogs>(form_.get(), *chooser_, *records_);
    // These tests have no window for the second place, so it stays null.
    form_->AttachWindows(chooser_.get(), nullptr, records_.get());
    form_->SetPlayerDialogs(dialogs_.get());
    form_->show();
  }

  void cleanup() {
    // Goes in reverse order of creation: the dialogs object was given both windows, and both were
    // built on the form, so the form has to outlast them.
    dialogs_.reset();
    records_.reset();
    chooser_.reset();
    form_.reset();
  }

  void yesNoQuestionIgnoresEscAndTheCloseBox() {
    bool openAfterEscAndClose = false;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
    QString text;
    OnNextModal([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      icon = box->icon();
      format = box->textFormat();
      text = box->text();
      QTest::keyClick(box, Qt::Key_Escape);
      box->close();
      // Read after both Esc and the close request, so it is true only if the box withstood the
      // two. Only the Yes click then ends the call.
      openAfterEscAndClose = box->isVisible();
      box->button(QMessageBox::Yes)->click();
    });
    QVERIFY(dialogs_->AskYesNo("", "<b>New?</b>"));
    QVERIFY(openAfterEscAndClose);
    QCOMPARE(icon, QMessageBox::Question);
    QCOMPARE(format, Qt::PlainText);
    QCOMPARE(text, QString("<b>New?</b>"));

    OnNextModal([](QWidget* w) { qobject_cast<QMessageBox*>(w)->button(QMessageBox::No)->click(); });
    QVERIFY(!dialogs_->AskYesNo("Проигрыш", "x"));
  }

  void okBoxesCarryTheirIconsAndPlainText() {
    struct Seen {
      QMessageBox::Icon icon;
      Qt::TextFormat format;
      QString caption;
    } seen{};
    // Serves one box at a time and overwrites seen, so it is registered again before the second
    // box.
    const auto look = [&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      seen = {box->icon(), box->textFormat(), box->windowTitle()};
      box->button(QMessageBox::Ok)->click();
    };
    OnNextModal(look);
    dialogs_->Warn("Ошибка", "Неправильно!!!");
    QCOMPARE(seen.icon, QMessageBox::Warning);
    QCOMPARE(seen.format, Qt::PlainText);
    QCOMPARE(seen.caption, QString("Ошибка"));
    OnNextModal(look);
    dialogs_->Inform("Победа", "<i>x</i>");
    QCOMPARE(seen.icon, QMessageBox::Information);
    QCOMPARE(seen.format, Qt::PlainText);
  }

  // Qt names an uncaptioned box after the program file ("sudoku"); the game's boxes carry its name.
  void boxesWithoutCaptionCarryTheGameName() {
    const std::vector<std::pair<const char*, std::function<void()>>> boxes = {
        {"question", [&] { dialogs_->AskYesNo("", "x"); }},
        {"warning", [&] { dialogs_->Warn("", "x"); }},
        {"information", [&] { dialogs_->Inform("", "x"); }},
        {"name input", [&] { dialogs_->InputText("", "x"); }},
        {"error", [&] { dialogs_->ShowError("x"); }},
    };
    for (const auto& [kind, open] : boxes) {
      // A value no dialog has as its title: if the callback never runs, the comparison fails
      // instead of passing on an old caption.
      QString caption = "<not shown>";
      OnNextModal([&](QWidget* w) {
        caption = w->windowTitle();
        // The yes/no question ignores Esc and closing, so message boxes are ended by a button. The
        // name input is no QMessageBox and is rejected instead.
        if (auto* box = qobject_cast<QMessageBox*>(w))
          box->buttons().first()->click();
        else
          qobject_cast<QDialog*>(w)->reject();
      });
      open();
      QVERIFY2(caption == "Sudoku 1.2", kind);
    }
  }

  void nameInputGivesTheTextOrEmptyOnCancel() {
    QString prompt;
    bool promptIsPlain = false;
    OnNextModal([&](QWidget* w) {
      auto* input = qobject_cast<QInputDialog*>(w);
      prompt = input->labelText();
      const auto labels = input->findChildren<QLabel*>();
      // all_of is true for an empty list, so the test for at least one label keeps a missing
      // prompt from counting as plain text.
      promptIsPlain = !labels.isEmpty() && std::all_of(labels.begin(), labels.end(), [](QLabel* label) {
        return label->textFormat() == Qt::PlainText;
      });
      input->setTextValue("Max");
      input->accept();
    });
    // The prompt's first line comes from a language file: markup in it must show as typed.
    QCOMPARE(dialogs_->InputText("Победа", "<b>one</b>\r\ntwo"), std::string("Max"));
    // The "\r\n" of the message reaches the label as a single "\n".
    QCOMPARE(prompt, QString("<b>one</b>\ntwo"));
    QVERIFY(promptIsPlain);

    // Text is typed before the cancel, to show that it is dropped and not returned.
    OnNextModal([](QWidget* w) {
      auto* input = qobject_cast<QInputDialog*>(w);
      input->setTextValue("typed");
      input->reject();
    });
    QCOMPARE(dialogs_->InputText("Победа", "x"), std::string());
  }

  // Keys open the real chooser and a real message; when each closes, the board has the keys again.
  void boardHasTheFocusBackAfterEachDialog() {
    form_->activateWindow();
    // Focus is only given in an active window, so the test waits for that before relying on keys.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    QWidget* board = form_->Panel;
    QTRY_COMPARE(QApplication::focusWidget(), board);
    const int k = form_->CursorCell();
    QWidget* page = nullptr;
    OnNextModal([&](QWidget* w) {
      auto* chooser = qobject_cast<TSetValueF*>(w);
      page = chooser->PageControl->currentWidget();
      // The 5 sets a mark on the marks page, and Esc closes the chooser and keeps it, as the
      // cell's marks show below.
      QTest::keyClick(chooser, Qt::Key_5);
      QTest::keyClick(chooser, Qt::Key_Escape);
    });
    // Shift with Return opens the chooser on its marks page, the keyboard's counterpart of the
    // right button.
    QTest::keyClick(board, Qt::Key_Return, Qt::ShiftModifier);
    QCOMPARE(page, chooser_->PageSetTemp);
    QCOMPARE(form_->Cells()[k]->Marks(), DigitBit(5));
    QTRY_COMPARE(QApplication::focusWidget(), board);

    // In training a wrong digit brings only a warning and the game goes on, so the cursor can
    // still be moved afterwards.
    form_->TreningChb->setChecked(true);
    board->setFocus();
    QString caption;
    OnNextModal([&](QWidget* w) {
      caption = w->windowTitle();
      QTest::keyClick(w, Qt::Key_Return);
    });
    const int wrong = form_->Model().Cells[k].Solution % 9 + 1;
    // Qt's digit keys have consecutive codes, so a wrong digit of 7 becomes Key_7. It goes
    // straight to the board, without the chooser.
    QTest::keyClick(board, static_cast<Qt::Key>(Qt::Key_0 + wrong));
    QCOMPARE(caption, QString::fromStdString(Texts().StrCaptionWrong));
    // Focus may come back a little after the dialog closes, so this polls instead of checking
    // once.
    QTRY_COMPARE(QApplication::focusWidget(), board);
    QTest::keyClick(board, Qt::Key_Right);
    // The cursor stops at the end of its row: from 12 it moves to 13, but from 17 the limit 17 / 9
    // * 9 + 8 = 17 holds it.
    QCOMPARE(form_->CursorCell(), std::min(k + 1, k / 9 * 9 + 8));
  }

  // A right press opens the real chooser on its marks page beside the cell; Esc stores the marks.
  void rightPressOnACellOpensTheChooserAndEscStoresItsMarks() {
    int k = 0;
    while (form_->Model().Cells[k].Solved)
      ++k;
    TMyButton* cell = form_->Cells()[k];
    QWidget* page = nullptr;
    QPoint place;
    OnNextModal([&](QWidget* w) {
      auto* chooser = qobject_cast<TSetValueF*>(w);
      page = chooser->PageControl->currentWidget();
      // Taken while the chooser is open, as this is the place it was opened at.
      place = chooser->frameGeometry().topLeft();
      chooser->MarkButton(4)->click();
      QTest::keyClick(chooser, Qt::Key_Escape);
    });
    // Lets pending window events finish before the frame sizes that the expected place is computed
    // from are read.
    QCoreApplication::processEvents();
    const QSize chooserSize = chooser_->frameGeometry().size();
    const QRect r = cell->geometry();
    // Joins the window's corner on the screen with the cell's rectangle inside the panel.
    const CellFrame frame{
        form_->frameGeometry().x(), form_->frameGeometry().y(), {r.x(), r.y(), r.width(), r.height()}};
    QTest::mousePress(cell, Qt::RightButton);
    QCOMPARE(page, chooser_->PageSetTemp);
    QCOMPARE(place, QPoint(GetLeftPopup(frame, cell->Column(), chooserSize.width()),
                           GetTopPopup(frame, cell->Row(), chooserSize.height())));
    QCOMPARE(cell->Marks(), DigitBit(4));
    // 4 is the first place of the second line, and empty places are shown as spaces.
    QCOMPARE(cell->text(), QString("     \n4    \n     "));
    QVERIFY(!cell->isChecked());
  }
};

}  // namespace sudoku

// The macro also creates the QApplication that these widgets need.
QTEST_MAIN(sudoku::MainWindowDialogsTest)
#include "test_MainWindowDialogs.moc"

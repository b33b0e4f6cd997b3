// Puzzles in and out on the main window: the entry dialog's live check and Ctrl+V, the copied line, puzzle
// files saved and opened (one puzzle, many, and files that are none), and the PDF export.
#include <QtTest>

#include <optional>

#include <QClipboard>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QLabel>
#include <QLibrary>
#include <QPdfWriter>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "PrintDialogModule.h"
#include "PuzzleCommands.h"
#include "PuzzleEntryDialog.h"
#include "PuzzleSheetDialog.h"
#include "Unit1.h"
#include "common/ScriptedDialogs.h"
#include "game/PuzzleText.h"
#include "storage/SettingsIni.h"
#include "support/ModalDriver.h"
#include "texts/Languages.h"

namespace sudoku {

using testing::ScriptedDialogs;

namespace {

// A puzzle of 17 givens, read row by row with dots for empty cells. The tests build on details of
// it: cell 0 holds a 4, cell 1 is empty, and without that 4 there are several solutions.
const QString kLine = "4.....8.5.3..........7......2.....6.....8.4......1.......6.3.7.5..2.....1.4......";
// This and the next line differ from the first, so the board tells which line of a file was
// opened.
const QString kSecond = "52...6.........7.13...........4..8..6......5...........418.........3..2...87.....";
const QString kThird = "6.....8.3.4.7.................5.4.7.3..2.....1.6.......2.....5.....8.6......1....";

// Takes the givens and passes over any error of the reading, so it is meant for lines known to be
// good.
SudokuBoard Board(const QString& line) {
  return ReadPuzzleText(line.toStdString()).Givens;
}

// Cells that are not givens stay 0 from the initialisation, so the result can be compared directly
// with what Board reads from a line. A given's digit is taken from the solution, which it equals.
SudokuBoard GivensOf(const Game& game) {
  SudokuBoard givens{};
  for (int k = 0; k < 81; ++k)
    if (game.Cells[k].Given) givens[k] = game.Cells[k].Solution;
  return givens;
}

// Compares the cells alone. Clock, difficulty and whether the puzzle was entered are left out, so
// a test that cares about those checks them itself.
bool SameBoard(const Game& a, const Game& b) {
  for (int k = 0; k < 81; ++k) {
    const GameCell& x = a.Cells[k];
    const GameCell& y = b.Cells[k];
    if (x.Solution != y.Solution || x.Solved != y.Solved || x.Given != y.Given || x.Marks != y.Marks)
      return false;
  }
  return true;
}

}  // namespace

// One folder and one store serve all the tests, while init makes a new main window for each. Tests
// reach the commands either by keys, as a player does, or by calling them with a path, which
// leaves out the file dialogs. Messages land in told_, and the outcome is read from the model, the
// settings file or the written files.
class PuzzleCommandsTest : public QObject {
  Q_OBJECT

 private:
  // Shared by all tests, so files written by one are still there for the next; init removes only
  // settings.ini.
  QTemporaryDir folder_;
  // Not owned: it points to the static store made in initTestCase.
  IniFile* store_ = nullptr;
  std::unique_ptr<TForm1> form_;
  ScriptedDialogs dialogs_;
  QStringList told_;

  TForm1& Form() { return *form_; }
  Game& Model() { return form_->Model(); }
  // Found among the form's children by type, so it may be called only while form_ holds a window.
  PuzzleCommands& Commands() { return *Form().findChild<PuzzleCommands*>(); }
  QString Path(const QString& name) const { return QDir(folder_.path()).filePath(name); }
  // What pdftotext reads from the file `name` (pages end in form feeds), or nothing when it does not finish.
  std::optional<QString> PdfText(const QString& pdftotext, const QString& name) const {
    QProcess text;
    text.start(pdftotext, {"-layout", Path(name), "-"});
    // False when the tool could not be started or ran longer than 20 seconds. The exit code is not
    // looked at: a tool that ends with an error gives whatever it printed, perhaps an empty text.
    if (!text.waitForFinished(20000)) return std::nullopt;
    return QString::fromUtf8(text.readAllStandardOutput());
  }
  void Write(const QString& name, const QString& text) {
    QFile file(Path(name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(text.toUtf8());
  }
  QByteArray Settings() {
    QFile file(Path("settings.ini"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

 private slots:
  void initTestCase() {
    QVERIFY(folder_.isValid());
    // SUDOKU_KEEP_TEST_FILES keeps the exported PDFs and the dialog's picture, for the README's pictures.
    folder_.setAutoRemove(qEnvironmentVariableIsEmpty("SUDOKU_KEEP_TEST_FILES"));
    // Must come before the store is opened, which looks for settings.ini in the working folder.
    QDir::setCurrent(folder_.path());
    // Static, so that it outlives every form built on it.
    static IniFile store = OpenSettingsIni();
    store_ = &store;
  }

  void init() {
    // Removes what the test before stored, such as the next line of a puzzle file.
    QFile::remove(Path("settings.ini"));
    ApplyLanguage(kEnglishInternalName);
    dialogs_ = ScriptedDialogs();
    told_.clear();
    form_ = std::make_unique<TForm1>(*store_, 11u);
    form_->SetPlayerDialogs(&dialogs_);
    form_->show();
    form_->activateWindow();
    // Shortcuts act only in the active window, so the tests that press Ctrl+V or Ctrl+C depend on
    // this wait.
    QVERIFY(QTest::qWaitForWindowActive(form_.get()));
    // The first showing applies the Russian texts, as the game starts.
    ApplyLanguage(kEnglishInternalName);
    // Changing the language does not relabel widgets already made; this call puts the English
    // texts on them.
    form_->ApplyTexts();
    // Replaces the way messages reach the player, so a test can count and read them with no box to
    // close. The lambda may keep this, since cleanup destroys the form before the test object
    // goes.
    Commands().Tell = [this](const QString& text) { told_ << text; };
  }

  void cleanup() { form_.reset(); }

  void theCommandsAreInThePlayMenuWithTheirKeys() {
    QStringList names;
    for (QAction* action : Form().PlayMI->actions())
      names << action->objectName();
    for (const char* name :
         {"EnterPuzzleMI", "OpenPuzzleMI", "SavePuzzleMI", "CopyPuzzleMI", "ExportPdfMI", "PrintMI"})
      QVERIFY2(names.contains(name), name);
    // Compared with the platform's standard keys and not with fixed letters, as these can differ
    // between systems.
    QCOMPARE(Commands().OpenPuzzleMI->shortcut(), QKeySequence(QKeySequence::Open));
    QCOMPARE(Commands().SavePuzzleMI->shortcut(), QKeySequence(QKeySequence::Save));
    QCOMPARE(Commands().CopyPuzzleMI->shortcut(), QKeySequence(QKeySequence::Copy));
    QCOMPARE(Commands().EnterPuzzleMI->text(), QString("Enter a puzzle..."));
    QCOMPARE(Commands().ExportPdfMI->text(), QString("Export PDF..."));
    // Made when first used, never at start.
    QVERIFY(Form().findChild<PuzzleEntryDialog*>() == nullptr);
    QVERIFY(Form().findChild<PuzzleSheetDialog*>() == nullptr);
  }

  void theDialogChecksAsThePlayerTypesAndOffersOkForOneSolutionOnly_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("said");
    QTest::addColumn<bool>("ok");
    QTest::newRow("one solution") << kLine << "Givens: 17\nOne solution\nHardest technique: Pointing (1.7)"
                                  << true;
    // Removing the 4 in the first cell leaves 16 givens, too few to settle the board.
    QTest::newRow("several") << QString(kLine).replace(0, 1, ".") << "several solutions" << false;
    // A second 4 next to the first breaks the row, and both cells are named: r1c1 and r1c2.
    QTest::newRow("broken rule") << QString(kLine).replace(1, 1, "4") << "r1c1, r1c2" << false;
    QTest::newRow("too short") << kLine.left(80) << "Line 1: fewer than 81 cells (80)" << false;
    QTest::newRow("a letter") << "4.....8.5\nx"
                              << "Line 2: a character" << false;
  }

  void theDialogChecksAsThePlayerTypesAndOffersOkForOneSolutionOnly() {
    QFETCH(QString, text);
    QFETCH(QString, said);
    QFETCH(bool, ok);
    PuzzleEntryDialog dialog(&Form());
    dialog.ApplyTexts(Texts());
    // An empty entry is no puzzle either, so OK must start out disabled.
    QVERIFY(!dialog.PuzzleButtons->button(QDialogButtonBox::Ok)->isEnabled());
    dialog.PuzzleTextE->setPlainText(text);
    QVERIFY2(dialog.PuzzleCheckL->text().contains(said), qPrintable(dialog.PuzzleCheckL->text()));
    QCOMPARE(dialog.PuzzleButtons->button(QDialogButtonBox::Ok)->isEnabled(), ok);
  }

  void ctrlVOnTheBoardPlaysThePastedPuzzle() {
    // The line is cut into 40 and 41 cells, in the middle of a row, below a border. The reader has
    // to skip the border and join the pieces to 81 cells.
    QGuiApplication::clipboard()->setText("+---+---+---+\n" + kLine.left(40) + "\n" + kLine.mid(40) + "\n");
    QString said;
    // Must be set up before the key is pressed: the dialog is modal, and the test could not reach
    // it afterwards.
    testing::OnNextModal([&](QWidget* modal) {
      auto* dialog = qobject_cast<PuzzleEntryDialog*>(modal);
      QVERIFY(dialog);
      said = dialog->PuzzleCheckL->text();
      // Auto-removal is off only when the files are to be kept, and only then is a picture worth
      // saving.
      if (!folder_.autoRemove()) dialog->grab().save(Path("entry-dialog.png"));
      dialog->PuzzleButtons->button(QDialogButtonBox::Ok)->click();
    });
    QTest::keyClick(Form().Panel, Qt::Key_V, Qt::ControlModifier);
    QTRY_VERIFY(Model().Entered());
    QVERIFY(said.contains("One solution"));
    QCOMPARE(GivensOf(Model()), Board(kLine));
    QCOMPARE(Form().DifficultTB->value(), 10);
    // The label names the hardest technique without the rating the dialog adds: "Pointing", not
    // "Pointing (1.7)".
    QCOMPARE(Form().GradeL->text(), QString("Pointing"));
    QVERIFY(Form().GradeL->isVisible());
  }

  void ctrlCCopiesTheGivensAsOneLine() {
    QVERIFY(Commands().StartPuzzle(Board(kLine)));
    // Cleared first, so that a line left on the clipboard by another test cannot pass for the
    // copied one.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(Form().Panel, Qt::Key_C, Qt::ControlModifier);
    QTRY_COMPARE(QGuiApplication::clipboard()->text(), kLine);
  }

  void aSavedGameOpensWithItsGivensAndThePlayedDigits() {
    QVERIFY(Commands().StartPuzzle(Board(kLine)));
    QVERIFY(!Model().Cells[1].Solved);
    // Cell 1 is a dot in kLine, so this digit is the player's. After the file is opened it must be
    // solved again but still not be a given.
    Form().Session().Enter(1, Model().Cells[1].Solution);
    QVERIFY(Commands().SaveFile(Path("saved.sdk")));
    // A new game replaces the board and the Entered state, so the checks below can hold only
    // through opening the file.
    Form().Session().NewGame();
    QVERIFY(!Model().Entered());
    QVERIFY(Commands().OpenFile(Path("saved.sdk")));
    QVERIFY(Model().Entered());
    QCOMPARE(GivensOf(Model()), Board(kLine));
    QVERIFY(Model().Cells[1].Solved);
    QVERIFY(!Model().Cells[1].Given);
    QVERIFY(told_.isEmpty());
  }

  void aFileOfManyPuzzlesOffersTheNextLineEachTime() {
    // The comment line and the " 3.4" after the 81 cells must not disturb the reading.
    Write("many.txt", "# three\n" + kLine + "\n" + kSecond + " 3.4\n" + kThird + "\n");
    // Four openings of a file with three puzzles: the last one wraps round to the first.
    const QList<QString> expected = {kLine, kSecond, kThird, kLine};
    for (const QString& line : expected) {
      QVERIFY(Commands().OpenFile(Path("many.txt")));
      QCOMPARE(GivensOf(Model()), Board(line));
    }
    QVERIFY(Settings().contains("nextline=3"));
  }

  void aFileThatIsNoPuzzleIsNamedByItsLineAndChangesNothing_data() {
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("said");
    // The first line is a good puzzle, yet one bad line refuses the whole file, so nothing is
    // started from it.
    QTest::newRow("bad line in many") << kLine + "\n" + kSecond.left(70) + "\n"
                                      << "Line 2: fewer than 81 cells";
    QTest::newRow("letter in a grid") << "4.....8.5\n.3.......\n...7....z\n"
                                      << "Line 3: a character";
    QTest::newRow("several solutions") << QString(kLine).replace(0, 1, ".") << "several solutions";
    QTest::newRow("empty") << QString() << "Line 1: there are no cells";
  }

  void aFileThatIsNoPuzzleIsNamedByItsLineAndChangesNothing() {
    QFETCH(QString, text);
    QFETCH(QString, said);
    Write("bad.txt", text);
    // A copy, not a reference: it has to keep the cells as they were before the attempt.
    const Game before = Model();
    const QByteArray settings = Settings();
    QVERIFY(!Commands().OpenFile(Path("bad.txt")));
    QCOMPARE(told_.size(), 1);
    QVERIFY2(told_[0].contains(said), qPrintable(told_[0]));
    QVERIFY(SameBoard(Model(), before));
    QVERIFY(!Model().Entered());
    // A refused file must leave no trace in the settings either, such as a remembered next line.
    QCOMPARE(Settings(), settings);
  }

  void thePdfHoldsThePagesAndThePuzzlesDigits() {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
    QVERIFY(Commands().StartPuzzle(Board(kLine)));
    SheetOrder order;
    // Count applies when Current is off. Further down Current is on while Count is still 6, and
    // only the puzzle on the board is printed.
    order.Current = false;
    order.Count = 6;
    order.PerPage = 4;
    order.Solutions = true;
    Commands().SheetDialog()->SetOrder(order);
    QVERIFY(Commands().ExportPdf(Path("six.pdf")));
    const std::optional<QString> sixText = PdfText(pdftotext, "six.pdf");
    QVERIFY(sixText);
    // Each page ends in a form feed, so the split leaves an empty piece after the last page, which
    // must not count as a page.
    const QStringList pages = sixText->split('\f', Qt::SkipEmptyParts);
    QCOMPARE(pages.size(), 3);  // 4 and 2 puzzles, then the solutions
    QVERIFY(pages[0].contains("Puzzle 4"));
    QVERIFY(pages[1].contains("Puzzle 6"));
    QVERIFY(pages[2].contains("Solutions 6"));

    order.Current = true;
    order.PerPage = 1;
    order.Solutions = false;
    Commands().SheetDialog()->SetOrder(order);
    QVERIFY(Commands().ExportPdf(Path("one.pdf")));
    const std::optional<QString> oneText = PdfText(pdftotext, "one.pdf");
    QVERIFY(oneText);
    QStringList lines = oneText->split('\n', Qt::SkipEmptyParts);
    // Checking the heading also takes it out of the list; the digits of "Puzzle 1" and "(1.7)"
    // would otherwise mix with those of the grid.
    QVERIFY(lines.takeFirst().contains("Puzzle 1: Pointing (1.7)"));
    QString digits;
    for (const QString& line : lines)
      for (QChar c : line)
        if (c.isDigit()) digits += c;
    // The text comes row by row from left to right, so the digits in reading order are those of
    // kLine without its dots. No solution digit may appear among them.
    QCOMPARE(digits, QString(kLine).remove('.'));
  }

  // The print dialog lives in a module of its own, loaded at the first print: it is built beside the
  // program and offers its entry point.
  void thePrintModuleOffersThePrintDialog() {
    // Checked in every build, before the skip below ends the test for a build with the address
    // sanitizer.
    QVERIFY(QFileInfo::exists(QStringLiteral(SUDOKU_PRINT_MODULE)));
#ifdef __SANITIZE_ADDRESS__
    QSKIP("loading the printing system's libraries is left to the plain build");
#endif
    QLibrary module(QStringLiteral(SUDOKU_PRINT_MODULE));
    // Resolving loads the module first, so a null result means that either the loading or the
    // lookup of the name failed; errorString tells which.
    QVERIFY2(module.resolve(kSudokuPrintWithDialogName) != nullptr, qPrintable(module.errorString()));
  }

  // Printing paints the same sheets on the device the print dialog gives: here a PDF writer, as a printer
  // set to a file is.
  void printingPaintsTheOrderedSheetsOnThePrinter() {
    const QString pdftotext = QStandardPaths::findExecutable("pdftotext");
    if (pdftotext.isEmpty()) QSKIP("pdftotext (poppler-utils) is not installed");
    QCOMPARE(Commands().PrintMI->shortcut(), QKeySequence(QKeySequence::Print));
    QCOMPARE(Commands().PrintMI->text(), QString("Print..."));
    QVERIFY(Commands().StartPuzzle(Board(kLine)));
    SheetOrder order;
    order.Current = false;
    order.Count = 2;
    order.PerPage = 1;
    order.Solutions = true;
    Commands().SheetDialog()->SetOrder(order);
    QPdfWriter printer(Path("printed.pdf"));
    QVERIFY(Commands().Print(printer));
    // The writer still exists at this point, so the file has to be complete as soon as Print
    // returns.
    const std::optional<QString> printed = PdfText(pdftotext, "printed.pdf");
    QVERIFY(printed);
    const QStringList pages = printed->split('\f', Qt::SkipEmptyParts);
    QCOMPARE(pages.size(), 3);  // a puzzle a page, then the solutions
    QVERIFY(pages[1].contains("Puzzle 2"));
    QVERIFY(pages[2].contains("Solutions 2"));
  }
};

}  // namespace sudoku

// The application object made here is one for widgets, which the forms and the clipboard need.
QTEST_MAIN(sudoku::PuzzleCommandsTest)
#include "test_PuzzleCommands.moc"

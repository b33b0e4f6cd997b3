// The puzzle commands: their menu items and keys, the entry dialog, puzzle files, the clipboard and PDF.
#include "PuzzleCommands.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLibrary>
#include <QMessageBox>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSignalBlocker>

#include "DisplayText.h"
#include "ErrorBox.h"
#include "PrintDialogModule.h"
#include "PuzzleEntryDialog.h"
#include "PuzzlePrint.h"
#include "PuzzleSheetDialog.h"
#include "Unit1.h"
#include "game/PrintPuzzles.h"
#include "storage/IniFile.h"

namespace sudoku {
namespace {

// Which line of a file of many puzzles comes next, for the file last opened: section "puzzlefile".
constexpr std::string_view kPuzzleFileSection = "puzzlefile";
constexpr std::string_view kPuzzleFileKey = "file";
// The number counts only together with the path stored beside it, so one file's position is
// remembered at a time.
constexpr std::string_view kNextLineKey = "nextline";
// A puzzle file is a few lines; anything much larger is no puzzle file.
constexpr qint64 kMaxPuzzleFileBytes = 16 * 1024 * 1024;

// The puzzle as it was set: a cell that is not a given stays 0, even when the player has solved
// it.
SudokuBoard GivensOnBoard(const Game& game) {
  SudokuBoard givens{};
  for (int k = 0; k < kCellCount; ++k)
    if (game.Cells[k].Given) givens[k] = game.Cells[k].Solution;
  return givens;
}

// Goes by Solved alone, so a given that is marked solved is included along with the player's
// digits. An unsolved cell stays 0, and its pencil marks are not carried over.
SudokuBoard PlayedBoard(const Game& game) {
  SudokuBoard played{};
  for (int k = 0; k < kCellCount; ++k)
    if (game.Cells[k].Solved) played[k] = game.Cells[k].Solution;
  return played;
}

// Qt splits the filter at ";;" into separate choices and takes the patterns from the parentheses,
// so both marks must survive any change to the texts.
QString FileFilter() {
  const InterfaceStrings& t = Texts();
  return PlainText(t.StrPuzzleFiles) + QStringLiteral(" (*.sdk *.ss *.txt);;") + PlainText(t.StrAllFiles) +
         QStringLiteral(" (*)");
}

}  // namespace

PuzzleCommands::PuzzleCommands(TForm1& form, IniFile& store) : QObject(&form), form_(form), store_(store) {
  setObjectName(QStringLiteral("PuzzleCommands"));
  // Tell reports a puzzle that cannot be read or played. Exceptions, failed writes and failed
  // printing go to ShowErrorBox instead.
  Tell = [this](const QString& text) { QMessageBox::warning(&form_, BoxCaption(QString()), text); };
  EnterPuzzleMI = AddAction("EnterPuzzleMI", QKeySequence());
  OpenPuzzleMI = AddAction("OpenPuzzleMI", QKeySequence::Open);
  SavePuzzleMI = AddAction("SavePuzzleMI", QKeySequence::Save);
  CopyPuzzleMI = AddAction("CopyPuzzleMI", QKeySequence::Copy);
  ExportPdfMI = AddAction("ExportPdfMI", QKeySequence());
  PrintMI = AddAction("PrintMI", QKeySequence::Print);
  // Ctrl+V is the board's, not the menu's: it opens the entry dialog on the clipboard's text.
  PastePuzzleMI = new QAction(&form_);
  PastePuzzleMI->setObjectName(QStringLiteral("PastePuzzleMI"));
  // The action is in no menu, so it must be added to the window itself: Qt heeds a shortcut only
  // when its action belongs to a widget.
  PastePuzzleMI->setShortcut(QKeySequence::Paste);
  form_.addAction(PastePuzzleMI);
  connect(EnterPuzzleMI, &QAction::triggered, this, &PuzzleCommands::EnterPuzzleMIClick);
  connect(PastePuzzleMI, &QAction::triggered, this,
          [this] { EnterPuzzle(QGuiApplication::clipboard()->text()); });
  connect(OpenPuzzleMI, &QAction::triggered, this, &PuzzleCommands::OpenPuzzleMIClick);
  connect(SavePuzzleMI, &QAction::triggered, this, &PuzzleCommands::SavePuzzleMIClick);
  connect(CopyPuzzleMI, &QAction::triggered, this, &PuzzleCommands::CopyPuzzle);
  connect(ExportPdfMI, &QAction::triggered, this, &PuzzleCommands::ExportPdfMIClick);
  connect(PrintMI, &QAction::triggered, this, &PuzzleCommands::PrintMIClick);
}

PuzzleCommands::~PuzzleCommands() = default;

QAction* PuzzleCommands::AddAction(const char* name, const QKeySequence& key) {
  QAction* action = form_.PlayMI->addAction(QString());
  action->setObjectName(QString::fromLatin1(name));
  action->setShortcut(key);
  action->setShortcutContext(Qt::WindowShortcut);
  return action;
}

void PuzzleCommands::ApplyTexts() {
  const InterfaceStrings& t = Texts();
  EnterPuzzleMI->setText(CaptionText(t.StrEnterPuzzleMI));
  OpenPuzzleMI->setText(CaptionText(t.StrOpenPuzzleMI));
  SavePuzzleMI->setText(CaptionText(t.StrSavePuzzleMI));
  CopyPuzzleMI->setText(CaptionText(t.StrCopyPuzzleMI));
  ExportPdfMI->setText(CaptionText(t.StrExportPdfMI));
  PrintMI->setText(CaptionText(t.StrPrintMI));
  // The dialogs are made at first use. One not made yet is skipped here and gets the texts of the
  // moment when it is created.
  if (entry_) entry_->ApplyTexts(t);
  if (sheet_) sheet_->ApplyTexts(t);
}

void PuzzleCommands::EnterPuzzleMIClick() {
  EnterPuzzle(QString());
}

// One dialog serves both ways in: the menu passes an empty text, Ctrl+V the clipboard's. SetText
// runs before each opening, so what was typed last time does not come back. The board gets the
// focus again whether the dialog was accepted or cancelled, so that the keys go to the game.
void PuzzleCommands::EnterPuzzle(const QString& text) {
  if (entry_ == nullptr) {
    entry_ = new PuzzleEntryDialog(&form_);
    entry_->ApplyTexts(Texts());
  }
  entry_->SetText(text);
  const bool accepted = entry_->exec() == QDialog::Accepted;
  if (accepted && entry_->Playable()) StartPuzzle(entry_->Givens());
  form_.Panel->setFocus(Qt::OtherFocusReason);
}

// Every puzzle from outside, typed or read from a file, starts here. The givens are checked before
// the session is touched, so a refused puzzle leaves the game in progress as it was. False means
// that the player has already been told why.
bool PuzzleCommands::StartPuzzle(const SudokuBoard& givens, const std::optional<SudokuBoard>& played) {
  const GivensCheck check = CheckGivens(givens);
  if (!check.Playable()) {
    Tell(PlainText(DescribeGivens(check, Texts())));
    return false;
  }
  try {
    // The present training setting carries over into the new game. An exception from here ends the
    // start before the slider is changed.
    form_.Session().Restore(EnteredGame(givens, check, form_.Model().Training(), played));
  } catch (const std::exception& error) {
    ShowErrorBox(&form_, QString::fromUtf8(error.what()));
    return false;
  }
  // The game has run the difficulty's rules already: the slider only shows the result.
  const QSignalBlocker quietDifficulty(form_.DifficultTB);
  // Without the blocker, setValue would emit the slider's change signal and its handlers would
  // treat the new position as the player's choice.
  form_.DifficultTB->setValue(form_.Model().DifficultyPosition());
  form_.PanelResize();
  return true;
}

void PuzzleCommands::CopyPuzzle() {
  // Only the givens are copied, so pasting the line back starts the puzzle afresh without the
  // player's digits.
  QGuiApplication::clipboard()->setText(QString::fromStdString(PuzzleLine(GivensOnBoard(form_.Model()))));
}

void PuzzleCommands::OpenPuzzleMIClick() {
  // The menu caption doubles as the dialog's title, where an "&" would not mark an access key:
  // "&Open" becomes "Open". An empty path means that the player cancelled.
  const QString path = QFileDialog::getOpenFileName(&form_, CaptionText(Texts().StrOpenPuzzleMI).remove('&'),
                                                    QString(), FileFilter());
  if (!path.isEmpty()) OpenFile(path);
  form_.Panel->setFocus(Qt::OtherFocusReason);
}

bool PuzzleCommands::OpenFile(const QString& path) {
  QFile file(path);
  // The size is checked before readAll, so an oversized file is never loaded into memory. A file
  // of exactly 16 MiB still passes.
  if (!file.open(QIODevice::ReadOnly) || file.size() > kMaxPuzzleFileBytes) {
    Tell(PlainText(Texts().StrPuzzleNotPlayable) + QStringLiteral(": ") + path);
    return false;
  }
  const PuzzleFile puzzles = ReadPuzzleFile(file.readAll().toStdString());
  if (!puzzles.Failure.Ok()) {
    Tell(PlainText(PuzzleErrorText(puzzles.Failure, Texts())));
    return false;
  }
  // Of many puzzles, the first at or after the remembered line, else the first again.
  const int wanted = RememberedLine(path);
  std::size_t chosen = 0;
  while (chosen < puzzles.Lines.size() && puzzles.Lines[chosen] < wanted)
    ++chosen;
  if (chosen == puzzles.Lines.size()) chosen = 0;
  // A puzzle of many that cannot be played is named by its line.
  const bool many = puzzles.Puzzles.size() > 1;
  // Checked here only to put the line number in the message; a lone puzzle is left to StartPuzzle,
  // which makes the same check and reports it without a line.
  if (many && !CheckGivens(puzzles.Puzzles[chosen]).Playable()) {
    Tell(PlainText(Texts().StrPuzzleLine) + QLatin1Char(' ') + QString::number(puzzles.Lines[chosen]) +
         QStringLiteral(": ") + PlainText(DescribeGivens(CheckGivens(puzzles.Puzzles[chosen]), Texts())));
    return false;
  }
  if (!StartPuzzle(puzzles.Puzzles[chosen], puzzles.Played)) return false;
  if (many) RememberNextLine(path, puzzles.Lines[chosen] + 1);
  return true;
}

int PuzzleCommands::RememberedLine(const QString& path) const {
  // Paths are compared as text, so the same file reached by another path counts as new. The 0
  // returned then lies before every line and selects the first puzzle.
  if (store_.ReadString(kPuzzleFileSection, kPuzzleFileKey, "") != path.toStdString()) return 0;
  return store_.ReadInteger(kPuzzleFileSection, kNextLineKey, 0);
}

void PuzzleCommands::RememberNextLine(const QString& path, int nextLine) {
  try {
    // The path and the line go into one batch, since a line number stored beside another file's
    // path would be misleading. A failure here is shown but not passed on: the puzzle is already
    // on the board and OpenFile still returns true.
    IniFile::Batch batch(store_);
    batch.WriteString(kPuzzleFileSection, kPuzzleFileKey, path.toStdString());
    batch.WriteInteger(kPuzzleFileSection, kNextLineKey, nextLine);
    batch.Commit();
  } catch (const std::exception& error) {
    ShowErrorBox(&form_, QString::fromUtf8(error.what()));
  }
}

void PuzzleCommands::SavePuzzleMIClick() {
  const QString path = QFileDialog::getSaveFileName(&form_, CaptionText(Texts().StrSavePuzzleMI).remove('&'),
                                                    QStringLiteral("puzzle.sdk"), FileFilter());
  if (!path.isEmpty()) SaveFile(path);
  form_.Panel->setFocus(Qt::OtherFocusReason);
}

bool PuzzleCommands::SaveFile(const QString& path) {
  const Game& game = form_.Model();
  const std::string text = SaveText(GivensOnBoard(game), PlayedBoard(game));
  QFile file(path);
  // A short write counts as failure. The flush belongs to the test because QFile buffers: an error
  // such as a full disk may show only when the buffer is written out.
  if (file.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
      file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) &&
      file.flush())
    return true;
  ShowErrorBox(&form_, file.errorString() + QStringLiteral(": ") + path);
  return false;
}

// Export and print share this dialog, and it is kept after closing because Order() is read from it
// afterwards.
PuzzleSheetDialog* PuzzleCommands::SheetDialog() {
  if (sheet_ == nullptr) {
    sheet_ = new PuzzleSheetDialog(&form_);
    sheet_->ApplyTexts(Texts());
  }
  return sheet_;
}

void PuzzleCommands::ExportPdfMIClick() {
  if (SheetDialog()->exec() == QDialog::Accepted) {
    const QString path =
        QFileDialog::getSaveFileName(&form_, CaptionText(Texts().StrExportPdfMI).remove('&'),
                                     QStringLiteral("sudoku.pdf"), QStringLiteral("PDF (*.pdf)"));
    if (!path.isEmpty()) ExportPdf(path);
  }
  form_.Panel->setFocus(Qt::OtherFocusReason);
}

// Either the single puzzle on the board or order.Count new ones from a random seed. New puzzles
// are generated at each call, so a caller must use one result for the whole sheet, solutions
// included.
std::vector<PrintedPuzzle> PuzzleCommands::OrderedPuzzles() {
  const SheetOrder order = SheetDialog()->Order();
  return order.Current ? std::vector<PrintedPuzzle>{PuzzleOnBoard(form_.Model())}
                       : NewPrintedPuzzles(order.Count, order.Difficulty, order.Kind,
                                           QRandomGenerator::global()->generate());
}

// Takes the order as the sheet dialog now holds it, so the dialog need not have been shown just
// before.
bool PuzzleCommands::ExportPdf(const QString& path) {
  const SheetOrder order = SheetDialog()->Order();
  if (WritePuzzlePdf(path, OrderedPuzzles(), order.PerPage, order.Solutions, Texts())) return true;
  ShowErrorBox(&form_, path);
  return false;
}

// The same sheet dialog as the PDF export, then the platform's print dialog from the print module, loaded
// from beside the program at the first print.
void PuzzleCommands::PrintMIClick() {
  if (SheetDialog()->exec() == QDialog::Accepted) {
    // resolve loads the library when needed and returns null if the library or the function is not
    // found; errorString then gives the reason. QLibrary does not unload in its destructor, so the
    // module stays loaded after this block.
    QLibrary module(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                    QLatin1String(kSudokuPrintModuleName));
    const auto print =
        reinterpret_cast<SudokuPrintWithDialogFunction>(module.resolve(kSudokuPrintWithDialogName));
    if (print == nullptr) {
      ShowErrorBox(&form_, module.errorString());
    } else {
      const QString creator = QStringLiteral("Sudoku 1.2");
      // The module gets the addresses of these two locals, which live only until print returns, so
      // it must not keep them for later.
      const SudokuPagePainter paint = [this](QPagedPaintDevice& device) { return Print(device); };
      print(&form_, &creator, &paint);
    }
  }
  form_.Panel->setFocus(Qt::OtherFocusReason);
}

// The painter handed to the print module ends here, with the device to draw on. A failure is shown
// to the player here and also returned to the module.
bool PuzzleCommands::Print(QPagedPaintDevice& device) {
  const SheetOrder order = SheetDialog()->Order();
  if (PrintPuzzleSheets(device, OrderedPuzzles(), order.PerPage, order.Solutions, Texts())) return true;
  ShowErrorBox(&form_, CaptionText(Texts().StrPrintMI).remove('&'));
  return false;
}

}  // namespace sudoku

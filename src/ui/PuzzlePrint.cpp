// Drawing puzzles onto pages: the slots of a page, a board in one slot, and the PDF file.
#include "PuzzlePrint.h"

#include <QFont>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cmath>

#include "texts/StepText.h"

namespace sudoku {
namespace {

// Lays puzzles out on a paged device by cutting each page into equal slots, with a bold caption
// and a square board in each. WritePuzzlePdf sets up a PDF page and hands it to PrintPuzzleSheets,
// which opens the painter; PaintPuzzleSheets then splits the list into pages for PaintPage and
// PaintBoard. Measures are fractions of the device's own pixel size, so one layout serves any
// resolution. The pages hold pointers into the caller's puzzles, which must not change while
// painting runs.
struct Grid {
  int Columns;
  int Rows;
};

Grid GridFor(int count) {
  if (count <= 1) return {1, 1};
  if (count == 2) return {1, 2};
  if (count <= 4) return {2, 2};
  if (count <= 6) return {2, 3};
  // Rounding up both ways leaves room for every board: 7 gives 3 columns and (7 + 2) / 3 = 3 rows,
  // 12 gives 4 columns and 3 rows.
  const int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
  return {columns, (count + columns - 1) / columns};
}

QFont BoardFont(double pixelSize, bool bold) {
  QFont font(QStringLiteral("DejaVu Sans"));
  // The fraction is dropped, and at least 1 is kept because Qt refuses a pixel size of zero.
  font.setPixelSize(std::max(1, static_cast<int>(pixelSize)));
  font.setBold(bold);
  return font;
}

// One board: thin lines between cells, heavy ones around the blocks, the digits centred in their cells.
void PaintBoard(QPainter& painter, const QRectF& square, const SudokuBoard& digits) {
  const double cell = square.width() / 9.0;
  // The digits take the pen PaintPage left, so they must be drawn before the lines below change
  // it.
  painter.setFont(BoardFont(cell * 0.62, false));
  for (int k = 0; k < kCellCount; ++k) {
    if (digits[k] == 0) continue;
    // Cells run row by row: k = 13 is column 4 of row 1, both counted from 0.
    const QRectF place(square.left() + (k % 9) * cell, square.top() + (k / 9) * cell, cell, cell);
    painter.drawText(place, Qt::AlignCenter, QString::number(digits[k]));
  }
  for (int line = 0; line <= 9; ++line) {
    const double width = line % 3 == 0 ? std::max(1.0, cell * 0.07) : std::max(0.5, cell * 0.02);
    painter.setPen(QPen(Qt::black, width, Qt::SolidLine, Qt::SquareCap));
    const double at = line * cell;
    painter.drawLine(QPointF(square.left() + at, square.top()), QPointF(square.left() + at, square.bottom()));
    painter.drawLine(QPointF(square.left(), square.top() + at), QPointF(square.right(), square.top() + at));
  }
}

// The puzzles of one page, each in its slot under its caption.
void PaintPage(QPainter& painter, const QRectF& page, const std::vector<QString>& captions,
               const std::vector<const SudokuBoard*>& boards, Grid grid) {
  const double slotWidth = page.width() / grid.Columns;
  const double slotHeight = page.height() / grid.Rows;
  const double captionHeight = std::min(slotWidth, slotHeight) * 0.07;
  for (std::size_t i = 0; i < boards.size(); ++i) {
    // The remainder and the quotient are taken in whole numbers before the multiplication by the
    // slot's size; grouped otherwise, boards would land between slots.
    const QRectF slot(page.left() + static_cast<int>(i) % grid.Columns * slotWidth,
                      page.top() + static_cast<int>(i) / grid.Columns * slotHeight, slotWidth, slotHeight);
    // In a slot of 1000 by 1000 the caption is 70 high and the side is 930 * 0.88 = 818.4. The
    // board starts at 98 and ends at 916.4, inside the slot.
    const double side = std::min(slot.width(), slot.height() - captionHeight) * 0.88;
    const QRectF square(slot.center().x() - side / 2, slot.top() + captionHeight * 1.4, side, side);
    painter.setPen(Qt::black);
    painter.setFont(BoardFont(captionHeight * 0.7, true));
    painter.drawText(QRectF(square.left(), slot.top(), side, captionHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     captions[i]);
    PaintBoard(painter, square, *boards[i]);
  }
}

}  // namespace

QString PuzzleCaption(int number, const PrintedPuzzle& puzzle, const InterfaceStrings& texts) {
  QString caption = QString::fromStdString(texts.StrPdfPuzzle) + QLatin1Char(' ') + QString::number(number);
  if (!puzzle.Grade) return caption;
  const PuzzleGrade& grade = *puzzle.Grade;
  if (!grade.Solved) return caption + QStringLiteral(": ") + QString::fromStdString(texts.StrGradeStuck);
  // The score counts tenths: 17 becomes 1 and 7, shown as 1.7.
  return caption + QStringLiteral(": ") + QString::fromStdString(TechniqueName(grade.Hardest, texts)) +
         QStringLiteral(" (%1.%2)").arg(grade.Score / 10).arg(grade.Score % 10);
}

// `perPage` must be above zero, as the page loop advances by it. An empty list draws nothing, even
// with solutions asked for.
void PaintPuzzleSheets(QPainter& painter, QPagedPaintDevice& device,
                       const std::vector<PrintedPuzzle>& puzzles, int perPage, bool solutions,
                       const InterfaceStrings& texts) {
  const QRectF page(0, 0, device.width(), device.height());
  const int count = static_cast<int>(puzzles.size());
  for (int first = 0; first < count; first += perPage) {
    // The open painter already stands on the first page, so a new one is begun only before the
    // later ones.
    if (first > 0) device.newPage();
    std::vector<QString> captions;
    std::vector<const SudokuBoard*> boards;
    for (int i = first; i < std::min(count, first + perPage); ++i) {
      captions.push_back(PuzzleCaption(i + 1, puzzles[i], texts));
      boards.push_back(&puzzles[i].Givens);
    }
    // The grid follows `perPage`, not the boards at hand, so a part-filled last page keeps the
    // same board size: of 5 puzzles at 4 to a page, the fifth sits alone in the top left quarter.
    PaintPage(painter, page, captions, boards, GridFor(perPage));
  }
  if (!solutions || count == 0) return;
  device.newPage();
  std::vector<QString> captions;
  std::vector<const SudokuBoard*> boards;
  for (int i = 0; i < count; ++i) {
    captions.push_back(QString::fromStdString(texts.StrPdfSolutions) + QLatin1Char(' ') +
                       QString::number(i + 1));
    boards.push_back(&puzzles[i].Solution);
  }
  // Here the grid follows the whole count, since all solutions share this page and shrink to fit.
  PaintPage(painter, page, captions, boards, GridFor(count));
}

bool WritePuzzlePdf(const QString& path, const std::vector<PrintedPuzzle>& puzzles, int perPage,
                    bool solutions, const InterfaceStrings& texts) {
  QPdfWriter writer(path);
  // The page is set up before painting begins, because the layout reads its pixel size from it: A4
  // less the margins is about 180 by 267 mm, some 2126 pixels wide at 300 dpi.
  writer.setPageSize(QPageSize(QPageSize::A4));
  writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
  writer.setResolution(300);
  writer.setCreator(QStringLiteral("Sudoku 1.2"));
  return PrintPuzzleSheets(writer, puzzles, perPage, solutions, texts);
}

bool PrintPuzzleSheets(QPagedPaintDevice& device, const std::vector<PrintedPuzzle>& puzzles, int perPage,
                       bool solutions, const InterfaceStrings& texts) {
  QPainter painter;
  if (!painter.begin(&device)) return false;
  PaintPuzzleSheets(painter, device, puzzles, perPage, solutions, texts);
  // Ended here rather than by the destructor, so that the result can be returned.
  return painter.end();
}

}  // namespace sudoku

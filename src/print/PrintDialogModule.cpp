// The platform's print dialog, in a module of its own: the print support library brings the printing
// system's libraries with it, whose loading would slow every start, so the game loads this module only
// when the player first prints.
#include <QPrintDialog>
#include <QPrinter>
#include <QWidget>

#include "PrintDialogModule.h"

extern "C" Q_DECL_EXPORT bool SudokuPrintWithDialog(QWidget* parent, const QString* creator,
                                                    const SudokuPagePainter* paint) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setCreator(*creator);
  QPrintDialog dialog(&printer, parent);
  if (dialog.exec() != QDialog::Accepted) return true;
  return (*paint)(printer);
}

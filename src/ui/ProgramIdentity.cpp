// The program's names on the desktop, and its icon.
#include "ProgramIdentity.h"

#include "DeferredIcon.h"

// The resource lies in a static library, whose initialiser no one would otherwise call.
static void InitProgramIconResource() {
  Q_INIT_RESOURCE(ProgramIcon);
}

namespace sudoku {

QIcon ProgramIcon() {
  InitProgramIconResource();
  QList<IconFile> files;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
    files.append({QStringLiteral(":/icons/sudoku-%1.png").arg(size), QSize(size, size)});
  return DeferredIcon(std::move(files));
}

void ApplyProgramNames() {
  QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopEntryId));
}

void ApplyProgramIcon() {
  if (QGuiApplication::windowIcon().isNull()) QGuiApplication::setWindowIcon(ProgramIcon());
}

}  // namespace sudoku

// The program's names on the desktop, and its icon from the theme or from the program itself.
#include "ProgramIdentity.h"

#include "DeferredIcon.h"

// The resource lies in a static library, whose initialiser no one would otherwise call.
static void InitProgramIconResource() {
  Q_INIT_RESOURCE(ProgramIcon);
}

namespace sudoku {

QIcon ProgramIcon() {
  InitProgramIconResource();
  // Its pictures are read when a window first needs them, not at start.
  QList<IconFile> files;
  for (int size : {16, 22, 24, 32, 48, 64, 128, 256})
    files.append({QStringLiteral(":/icons/sudoku-%1.png").arg(size), QSize(size, size)});
  return QIcon::fromTheme(QString::fromLatin1(kDesktopEntryId), DeferredIcon(std::move(files)));
}

void ApplyProgramIdentity(QGuiApplication& application) {
  QCoreApplication::setApplicationName(QString::fromLatin1(kProgramName));
  QGuiApplication::setDesktopFileName(QString::fromLatin1(kDesktopEntryId));
  application.setWindowIcon(ProgramIcon());
}

}  // namespace sudoku

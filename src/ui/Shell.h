// The platform shell's "open" of a local file or a web address, behind an interface tests can replace.
#pragma once

#include <QUrl>

namespace sudoku {

class IShell {
 public:
  virtual ~IShell() = default;
  // Opens `target` in the program the desktop associates with it; failures are not reported.
  virtual void Open(const QUrl& target) = 0;
};

// Opens through the desktop's default handlers (a browser for web pages and HTML files).
class DesktopShell : public IShell {
 public:
  void Open(const QUrl& target) override;
};

}  // namespace sudoku

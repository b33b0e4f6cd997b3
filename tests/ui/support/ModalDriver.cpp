// Polling driver for modal dialogs opened by the code under test.
#include "support/ModalDriver.h"

#include <QApplication>
#include <QTimer>

namespace sudoku::testing {

void OnNextModal(std::function<void(QWidget*)> act, QWidget* notThis, int tries) {
  QTimer::singleShot(10, qApp, [act = std::move(act), notThis, tries]() mutable {
    QWidget* modal = QApplication::activeModalWidget();
    if (modal && modal != notThis && modal->isVisible()) {
      act(modal);
    } else if (tries > 0) {
      OnNextModal(std::move(act), notThis, tries - 1);
    }
  });
}

}  // namespace sudoku::testing

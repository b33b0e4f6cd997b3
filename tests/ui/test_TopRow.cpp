// The top row of the main window: longer captions take the room of their text without overlapping, and
// the built-in captions keep the designed places.
#include <QtTest>

#include <QTemporaryDir>
#include <vector>

#include "Unit1.h"
#include "storage/SettingsIni.h"
#include "texts/Languages.h"

namespace sudoku {

class TopRowTest : public QObject {
  Q_OBJECT

  QTemporaryDir folder_;

  // The row's controls from left to right, training error count shown.
  static std::vector<QWidget*> Row(TForm1& form) {
    return {form.TimeL,      form.TreningErrL,     form.TreningChb,
            form.DifficultL, form.DifficultValueL, form.DifficultTB};
  }

  // Empty when every control ends before the next one starts and shows its whole text; else the fault.
  static QString Overlap(TForm1& form) {
    const std::vector<QWidget*> row = Row(form);
    for (std::size_t i = 0; i + 1 < row.size(); ++i) {
      if (row[i]->geometry().right() >= row[i + 1]->x())
        return row[i]->objectName() + " runs over " + row[i + 1]->objectName();
    }
    for (QWidget* control : row) {
      if (control != form.DifficultTB && control->width() < control->sizeHint().width())
        return control->objectName() + " is cut";
    }
    return QString();
  }

 private slots:
  void initTestCase() {
    QVERIFY(folder_.isValid());
    QDir::setCurrent(folder_.path());
  }

  void longerCaptionsTakeTheRoomOfTheirText() {
    IniFile store = OpenSettingsIni();
    TForm1 form(store);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.TreningChb->setChecked(true);
    form.DifficultL->setText(QStringLiteral("Schwierigkeitsgrad:"));
    form.TreningChb->setText(QStringLiteral("Übungsmodus"));
    form.DifficultTB->setValue(10);
    form.PanelResize();
    QVERIFY(form.TreningErrL->isVisible());
    // The row grows the window to the size at which it fits.
    QTRY_COMPARE(Overlap(form), QString());
    QVERIFY(form.frameGeometry().width() <= form.screen()->availableGeometry().width());
    // The row still follows the right edge when the window is resized.
    form.resize(form.width() + 100, form.height());
    form.PanelResize();
    QTRY_COMPARE(Overlap(form), QString());
  }

  void theBuiltInCaptionsKeepTheDesignedPlaces() {
    IniFile store = OpenSettingsIni();
    TForm1 form(store);
    form.show();
    QVERIFY(QTest::qWaitForWindowExposed(&form));
    form.TreningChb->setChecked(true);
    form.DifficultTB->setValue(10);
    form.PanelResize();
    // W - 201 for the slider, W - 224, W - 289, W - 346 and W - 370 for the others.
    const int slider = form.DifficultTB->x();
    QCOMPARE(form.DifficultValueL->x(), slider - 23);
    QCOMPARE(form.DifficultL->x(), slider - 88);
    QCOMPARE(form.TreningChb->x(), slider - 145);
    QCOMPARE(form.TreningErrL->x(), slider - 169);
  }
};

}  // namespace sudoku

QTEST_MAIN(sudoku::TopRowTest)
#include "test_TopRow.moc"

// Anchored children keep their distances to the anchored edges when the parent is resized.
#include <QtTest>

#include "Anchors.h"

namespace sudoku {

class AnchorsTest : public QObject {
  Q_OBJECT
 private slots:
  void keepsDistancesToAnchoredEdges_data() {
    QTest::addColumn<int>("edges");
    QTest::addColumn<QRect>("expected");
    // Parent grows from 200 x 100 to 260 x 130; the child starts at (20, 10) 50 x 30.
    QTest::newRow("left top stays") << int(kAnchorLeft | kAnchorTop) << QRect(20, 10, 50, 30);
    QTest::newRow("top right moves") << int(kAnchorTop | kAnchorRight) << QRect(80, 10, 50, 30);
    QTest::newRow("all four stretch")
        << int(kAnchorLeft | kAnchorTop | kAnchorRight | kAnchorBottom) << QRect(20, 10, 110, 60);
    QTest::newRow("left bottom moves down") << int(kAnchorLeft | kAnchorBottom) << QRect(20, 40, 50, 30);
  }

  void keepsDistancesToAnchoredEdges() {
    QFETCH(int, edges);
    QFETCH(QRect, expected);
    QWidget parent;
    parent.resize(200, 100);
    QWidget child(&parent);
    child.setGeometry(20, 10, 50, 30);
    Anchors anchors;
    anchors.Set(&child, edges);
    parent.resize(260, 130);
    anchors.Apply();
    QCOMPARE(child.geometry(), expected);
  }
};

}  // namespace sudoku

QTEST_MAIN(sudoku::AnchorsTest)
#include "test_Anchors.moc"

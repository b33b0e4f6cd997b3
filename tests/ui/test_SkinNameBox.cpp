// The skin box keeps its text field's text before the field exists exactly as the field would hold it.
#include <QtTest>

#include <QLineEdit>
#include <functional>

#include "SkinNameBox.h"

namespace sudoku {

class SkinNameBoxTest : public QObject {
  Q_OBJECT
 private slots:
  // Every step runs on a box that has its field from the start and on one that gets it only at the end;
  // after each step both show the same text, and so does the late box once its field is made.
  void theTextBeforeTheFieldIsTheFieldsText() {
    const QStringList names{"Desert (internal)", "Meadow", "Wood (internal)"};
    const std::vector<std::pair<const char*, std::function<void(SkinNameBox&)>>> steps{
        {"filled", [&](SkinNameBox& box) { box.addItems(names); }},
        {"entry chosen", [](SkinNameBox& box) { box.Select(2); }},
        {"selection removed", [](SkinNameBox& box) { box.Select(-1); }},
        {"text put in", [](SkinNameBox& box) { box.SetText("Скин не выбран"); }},
        {"removed again", [](SkinNameBox& box) { box.Select(-1); }},
        {"emptied", [](SkinNameBox& box) { box.clear(); }},
        {"refilled", [&](SkinNameBox& box) { box.addItems(names); }},
        {"text put in after a choice", [](SkinNameBox& box) { box.SetText("Скин не выбран"); }},
        {"first entry", [](SkinNameBox& box) { box.Select(0); }},
    };
    SkinNameBox early;
    early.MakeEditable();
    SkinNameBox late;
    for (const auto& [name, step] : steps) {
      step(early);
      step(late);
      QVERIFY2(late.lineEdit() == nullptr, name);
      QVERIFY2(late.Text() == early.Text(),
               qPrintable(QString("%1: %2 against %3").arg(name, late.Text(), early.Text())));
      QCOMPARE(late.currentIndex(), early.currentIndex());
    }
    late.MakeEditable();
    QCOMPARE(late.lineEdit()->text(), early.lineEdit()->text());
    QCOMPARE(late.currentText(), early.currentText());
    QCOMPARE(late.completer(), nullptr);
    QCOMPARE(late.insertPolicy(), QComboBox::NoInsert);
  }

  void typingIntoTheFieldIsReported() {
    SkinNameBox box;
    box.addItems({"Wood (internal)"});
    box.MakeEditable();
    QStringList typed;
    connect(&box, &SkinNameBox::TextEdited, this, [&typed](const QString& text) { typed << text; });
    box.lineEdit()->clear();
    QTest::keyClicks(box.lineEdit(), "Wo");
    QCOMPARE(typed, QStringList({"W", "Wo"}));
  }
};

}  // namespace sudoku

QTEST_MAIN(sudoku::SkinNameBoxTest)
#include "test_SkinNameBox.moc"

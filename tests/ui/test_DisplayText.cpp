// Texts from language files reach the windows as plain text: no markup, no keyboard mnemonics.
#include <QtTest>

#include "DisplayText.h"

namespace sudoku {

class DisplayTextTest : public QObject {
  Q_OBJECT
 private slots:
  void linesAndAmpersandsShowAsTyped() {
    // A Windows line end becomes a single newline, so no stray carriage return reaches the window.
    QCOMPARE(PlainText("one\r\ntwo"), QString("one\ntwo"));
    // In a caption a single ampersand would mark the next letter as a shortcut; doubled, it shows
    // as one.
    QCOMPARE(CaptionText("Tom & Jerry"), QString("Tom && Jerry"));
    QCOMPARE(PlainText("Русский"), QString::fromUtf8("Русский"));
  }

  void hintsEscapeOnlyWhatWouldReadAsMarkup() {
    QCOMPARE(HintText("Time from begin"), QString("Time from begin"));
    QCOMPARE(HintText(""), QString());
    const QString hint = HintText("<b>bold</b>");
    QVERIFY(hint.contains("&lt;b&gt;bold&lt;/b&gt;"));
    // Rendering the hint as rich text proves the round trip: the player sees the tags as typed.
    QTextDocument shown;
    shown.setHtml(hint);
    QCOMPARE(shown.toPlainText(), QString("<b>bold</b>"));
  }

  void labelsShowMarkupLiterally() {
    QLabel label;
    SetPlainLabelText(&label, "<i>x</i>");
    // Without the fixed format a label guesses from the text whether it is markup.
    QCOMPARE(label.textFormat(), Qt::PlainText);
    QCOMPARE(label.text(), QString("<i>x</i>"));
  }
};

}  // namespace sudoku

QTEST_MAIN(sudoku::DisplayTextTest)
#include "test_DisplayText.moc"

// The About window: the name-page link's choice of target at every click, the version text, OK.
#include <QDir>
#include <QFile>
#include <QFrame>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>
#include <vector>

#include "AboutU.h"
#include "support/ModalDriver.h"

namespace sudoku {

// Records what would have been opened.
class RecordingShell : public IShell {
 public:
  // Only notes the address, so clicks in these tests start no browser; the order of the list is
  // the order of the clicks that opened something.
  void Open(const QUrl& target) override { opened.push_back(target); }
  std::vector<QUrl> opened;
};

class AboutFTest : public QObject {
  Q_OBJECT

  static void Touch(const QString& path) {
    // Leaves an empty file behind: the tests need the page to exist, not to have content.
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
  }

 private slots:
  void nameLinkChoosesItsTargetAtEveryClick() {
    QTemporaryDir folder;
    const QString previous = QDir::currentPath();
    // The page is looked for relative to the current folder, so an empty temporary one makes sure
    // that neither file exists at the first click.
    QVERIFY(QDir::setCurrent(folder.path()));
    RecordingShell shell;
    TAboutF about(shell);

    QTest::mouseClick(about.sWebLabel1, Qt::LeftButton);  // neither file
    Touch("zemrolt.htm");
    QTest::mouseClick(about.sWebLabel1, Qt::LeftButton);
    QVERIFY(QDir().mkdir("Skins"));
    Touch("Skins/zemrolt.htm");
    QTest::mouseClick(about.sWebLabel1, Qt::LeftButton);
    QVERIFY(QFile::remove("Skins/zemrolt.htm"));
    QVERIFY(QDir().mkdir("Skins/zemrolt.htm"));  // a folder of that name is not the page
    QTest::mouseClick(about.sWebLabel1, Qt::LeftButton);
    QVERIFY(QFile::remove("zemrolt.htm"));
    QTest::mouseClick(about.sWebLabel1, Qt::RightButton);  // only the left button follows a link
    QTest::mouseClick(about.sWebLabel1, Qt::LeftButton);
    // Goes back before the comparison, because a failing QCOMPARE returns at once and would leave
    // later tests in a folder that is about to be deleted.
    QDir::setCurrent(previous);

    const QUrl web("https://example.org/names/zemrolt.htm");
    // Six clicks give five entries: the web page, the file in the folder, the one in Skins (which
    // wins when both exist), the folder's file again once the Skins one is only a directory,
    // nothing for the right button, then the web page again.
    const std::vector<QUrl> expected{web, QUrl::fromLocalFile(folder.filePath("zemrolt.htm")),
                                     QUrl::fromLocalFile(folder.filePath("Skins/zemrolt.htm")),
                                     QUrl::fromLocalFile(folder.filePath("zemrolt.htm")), web};
    QCOMPARE(shell.opened, expected);
  }

  void siteLinkOpensTheAuthorsAddress() {
    RecordingShell shell;
    TAboutF about(shell);
    QTest::mouseClick(about.LinkToWebWL, Qt::LeftButton);
    const QUrl site(QString::fromUtf8(AuthorSiteAddress.data(), AuthorSiteAddress.size()));
    QCOMPARE(shell.opened, std::vector<QUrl>{site});
  }

  void textsFollowTheLanguage() {
    RecordingShell shell;
    TAboutF about(shell);
    InterfaceStrings texts;
    texts.StrAboutCaption = "About";
    texts.StrVersion = "Version";
    texts.StrAboutNameLink = "About the name";
    texts.StrHintAboutNameLink = "Link to Internet";
    texts.StrHintAuthorSite = "WebPage";
    // Taken before ApplyTexts so that the check below proves the dedication is not among the
    // translated texts.
    const QString dedication = about.ProductName->text();
    about.ApplyTexts(texts);
    QCOMPARE(about.windowTitle(), QString("About"));
    // Only the word in front comes from the language; the number and date stay the same, as the
    // Russian start text shows.
    QCOMPARE(about.Version->text(), QString("Version 1.2 (04.03.2009)"));
    QCOMPARE(about.sWebLabel1->text(), QString("About the name"));
    QCOMPARE(about.LinkToWebWL->toolTip(),
             "WebPage " + QString::fromUtf8(AuthorSiteAddress.data(), AuthorSiteAddress.size()));
    QCOMPARE(about.ProductName->text(), dedication);
    QVERIFY(!dedication.isEmpty());
  }

  void russianVersionTextAtStart() {
    RecordingShell shell;
    TAboutF about(shell);
    // ApplyTexts has not been called here, so this is the text the constructor leaves.
    QCOMPARE(about.Version->text(), QString::fromUtf8("Версия 1.2 (04.03.2009)"));
  }

  void okCloses() {
    RecordingShell shell;
    TAboutF about(shell);
    // Queued first, because exec() does not return until the window closes; the action runs inside
    // its event loop.
    testing::OnNextModal([&](QWidget*) {
      QTest::mouseClick(about.OKButton, Qt::LeftButton);
      // If OK did not close the window, -1 ends exec() with a result other than Accepted, and the
      // comparison below fails.
      if (about.isVisible()) about.done(-1);  // reported below instead of hanging
    });
    QCOMPARE(about.exec(), int(QDialog::Accepted));
    QVERIFY(about.OKButton->isDefault());
  }

  void fixedSizeCentredOnTheScreen() {
    RecordingShell shell;
    TAboutF about(shell);
    about.show();
    QCOMPARE(about.objectName(), QString("AboutF"));
    QCOMPARE(about.size(), QSize(320, 210));
    // Equal minimum and maximum sizes are what keep the player from resizing the window.
    QCOMPARE(about.minimumSize(), about.maximumSize());
    // Centring gives (1024 - 320) / 2 = 352 and (768 - 210) / 2 = 279, so this expects a screen of
    // 1024 by 768; another size moves the window and fails the test.
    QCOMPARE(about.pos(), QPoint(352, 279));
    QCOMPARE(about.Panel1->geometry(), QRect(8, 7, 305, 164));
    QCOMPARE(about.ProgramIcon->parentWidget(), about.Panel1);
    QCOMPARE(about.ProgramIcon->geometry(), QRect(152, 8, 145, 145));
    QVERIFY(!about.ProgramIcon->pixmap().isNull());
  }
};

}  // namespace sudoku

QTEST_MAIN(sudoku::AboutFTest)
#include "test_AboutF.moc"

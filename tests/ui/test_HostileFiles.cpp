// The whole program against what others leave in its folder: a lock another process holds, a language
// file whose name is not UTF-8, a settings file too large to be one.
#include <QtTest>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>

#include "LanguageMenuU.h"
#include "ProgramWindows.h"
#include "common/ScriptedDialogs.h"
#include "storage/FileSync.h"
#include "storage/SettingsIni.h"
#include "texts/Languages.h"

namespace sudoku {

class HostileFilesTest : public QObject {
  Q_OBJECT

 private:
  std::unique_ptr<QTemporaryDir> folder_;
  std::optional<IniFile> store_;
  std::unique_ptr<ProgramWindows> program_;
  testing::ScriptedDialogs dialogs_;

  QString Path(const QString& name) const { return folder_->filePath(name); }

  // The name's bytes as they stand, whatever encoding they are in (Qt would re-encode them).
  void WriteFile(const std::string& name, const QByteArray& bytes) {
    QDir(folder_->path()).mkpath("Lang");
    std::ofstream file(std::filesystem::path(folder_->path().toStdString() + "/" + name), std::ios::binary);
    file.write(bytes.constData(), bytes.size());
    QVERIFY(file.good());
  }

  QByteArray FileBytes() {
    QFile file(Path("settings.ini"));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }

  void Start() {
    store_.emplace(OpenSettingsIni());
    dialogs_ = testing::ScriptedDialogs();
    program_ = std::make_unique<ProgramWindows>(*store_, 5u);
    Form().SetPlayerDialogs(&dialogs_);
    Form().show();
    QCoreApplication::processEvents();
  }

  void Quit() {
    Form().close();
    program_.reset();
  }

  TForm1& Form() { return program_->Form(); }

  std::vector<std::string> Errors() const {
    std::vector<std::string> errors;
    for (const auto& shown : dialogs_.shown) {
      if (shown.kind == "error") errors.push_back(shown.text);
    }
    return errors;
  }

 private slots:
  void init() {
    folder_ = std::make_unique<QTemporaryDir>();
    QVERIFY(QDir::setCurrent(folder_->path()));
    ApplyLanguage("rus_int");
  }

  void cleanup() {
    if (program_) Quit();
    store_.reset();
    QDir::setCurrent(QDir::tempPath());
    // Qt cannot name a file whose name is not UTF-8, so the folder goes by its bytes.
    std::error_code ignored;
    std::filesystem::remove_all(folder_->path().toStdString(), ignored);
  }

  // Another process holds settings.ini.lock and never lets go: Save in the settings dialog and closing the
  // game each wait a short while with the window still drawn and its timers running, then report the usual
  // error and leave the file.
  void aHeldLockKeepsTheWindowAliveAndEndsInTheUsualError() {
    const QByteArray original = "[settings]\r\nsavedifftren=1\r\n";
    WriteFile("settings.ini", original);
    QProcess holder;
    holder.start(SUDOKU_SETTINGS_WRITER, {"hold", Path("settings.ini"), "unused", "0"});
    QVERIFY(holder.waitForReadyRead(10000));
    QCOMPARE(holder.readLine().trimmed(), QByteArray("locked"));

    Start();
    // The program's own way of waiting, with a shorter limit so that the test does not take long.
    LockWait wait = SetLockWait({});
    QVERIFY(wait.WhileWaiting != nullptr);
    wait.Limit = std::chrono::milliseconds(700);
    SetLockWait(wait);

    Form().DifficultTB->setValue(8);
    int ticks = 0;
    QTimer heartbeat;
    connect(&heartbeat, &QTimer::timeout, [&ticks] { ++ticks; });
    heartbeat.start(20);
    // Save in the settings dialog, then the exit.
    QVERIFY_THROWS_EXCEPTION(IniWriteError, Form().SaveSettings());
    QVERIFY2(ticks > 3, "the event loop stood still while Save waited for the lock");
    QCOMPARE(FileBytes(), original);
    ticks = 0;
    Form().close();
    heartbeat.stop();
    QVERIFY2(ticks > 3, "the event loop stood still while the exit waited for the lock");
    const std::vector<std::string> errors = Errors();
    QCOMPARE(errors.size(), std::size_t{1});
    QVERIFY(errors[0].starts_with("Unable to write to "));
    QVERIFY(errors[0].ends_with("settings.ini"));
    QCOMPARE(FileBytes(), original);
    holder.kill();
    holder.waitForFinished();
  }

  // A language file whose name is not UTF-8 is offered under its Windows-1251 reading; choosing it loses
  // nothing of the exit: the difficulty and the language both reach the file and come back.
  void aLanguageFileNameThatIsNotUtf8LosesNothingAtExit() {
#ifdef Q_OS_WIN
    QSKIP("Windows file names are always Unicode");
#endif
    WriteFile("settings.ini", "[settings]\r\nsavedifftren=1\r\nsavelang=1\r\n");
    WriteFile("Lang/bad\xFF.lng", "[main]\r\nlng_menu_newgame=Bad New Game\r\n");
    Start();
    const QString caption = QString::fromUtf8("bad\xD1\x8F");
    QAction* item = nullptr;
    for (QAction* action : Form().LanguagesMI->actions()) {
      if (action->text() == caption) item = action;
    }
    QVERIFY(item != nullptr);
    item->trigger();
    QCOMPARE(Texts().StrNewGame, std::string("Bad New Game"));
    Form().DifficultTB->setValue(8);
    Quit();
    QCOMPARE(Errors().size(), std::size_t{0});

    Start();
    QCOMPARE(Form().DifficultTB->value(), 8);
    QVERIFY(Form().Languages()->CheckedItem() != nullptr);
    QCOMPARE(Form().Languages()->CheckedItem()->text(), caption);
    QCOMPARE(Texts().StrNewGame, std::string("Bad New Game"));
  }

  // A settings file far too large is reported once at start, the game runs on its defaults, and the
  // file stays exactly as it was, whatever the exit would write.
  void aSettingsFileTooLargeIsReportedOnceAndKept() {
    QByteArray huge = "[global]\r\ndifficult=8\r\n[settings]\r\nsavedifftren=1\r\n";
    huge.append(QByteArray(static_cast<int>(kMaxSettingsFileBytes), ';'));
    WriteFile("settings.ini", huge);
    Start();
    QCOMPARE(Form().DifficultTB->value(), 5);
    std::vector<std::string> errors = Errors();
    QCOMPARE(errors.size(), std::size_t{1});
    QVERIFY(errors[0].starts_with(Texts().StrSettingsDamaged));
    QVERIFY(errors[0].ends_with("settings.ini"));
    Quit();
    QCOMPARE(Errors().size(), std::size_t{1});
    QCOMPARE(FileBytes(), huge);
  }
};

}  // namespace sudoku

QTEST_MAIN(sudoku::HostileFilesTest)
#include "test_HostileFiles.moc"

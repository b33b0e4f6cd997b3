// The settings dialog through its real controls: skins, hue, gap, colours, Restore, Save, Cancel and Esc.
#include <QtTest>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <QStyleOptionButton>
#include <QTemporaryDir>
#include <QToolTip>
#include <memory>

#include "BuiltInSkins.h"
#include "SetValueU.h"
#include "SettingsU.h"
#include "SkinManager.h"
#include "Unit1.h"
#include "common/ScriptedDialogs.h"
#include "storage/SettingsIni.h"
#include "support/ModalDriver.h"
#include "texts/Languages.h"
#include "texts/StepText.h"

namespace sudoku {

using testing::OnNextModal;

namespace {

// The result is opaque, because QColor's alpha defaults to 255; it can be compared directly with a
// pixel that a widget painted.
QColor ToQColor(Rgb colour) {
  return QColor(colour.Red, colour.Green, colour.Blue);
}

// The colour a widget shows at a point, read from what it paints.
QColor PixelOf(QWidget* widget, QPoint at) {
  // grab() renders the widget and its children into a pixmap, so nothing needs to be read from the
  // real screen. The point is in the widget's own coordinates and matches an image pixel only at a
  // device pixel ratio of 1. For the panel the tests use {2, 2}, which a cell would cover if the
  // gap were zero.
  return widget->grab().toImage().pixelColor(at);
}

// Makes a colour dialog that opens no window and gives the same answer at each call; nullopt plays
// a player who cancels. A counter passed in `asked` is kept by pointer and must outlive the
// picker's use of the dialog.
ColourSelect::ColourDialog Answering(std::optional<QColor> answer, int* asked = nullptr) {
  return [answer, asked](const QColor&, QWidget*) {
    if (asked) ++*asked;
    return answer;
  };
}

}  // namespace

// There is no init() slot: a test calls Start() itself, with the settings.ini it needs, and QTest
// runs cleanup() after it. Several tests work on the controls without opening the dialog, while
// OpenSettings() goes through the menu handler and the modal loop.
class SettingsFTest : public QObject {
  Q_OBJECT

 private:
  // The order of these members matters. The form takes the store, and the chooser and settings
  // dialog have the form as their Qt parent. Members are destroyed in reverse, so the children go
  // before a parent that would otherwise delete them a second time.
  std::unique_ptr<QTemporaryDir> folder_;
  std::optional<IniFile> store_;
  std::unique_ptr<TForm1> form_;
  std::unique_ptr<TSetValueF> chooser_;
  std::unique_ptr<TSettingsF> settings_;
  std::unique_ptr<testing::ScriptedDialogs> dialogs_;
  // Messages the settings dialog reports, gathered here so that a refused value can be counted
  // instead of opening an error box.
  QStringList errors_;

  // Starts the program's windows in a fresh folder whose settings.ini holds `ini` (none when empty).
  void Start(const QByteArray& ini = {}) {
    // The previous windows must be gone by now, since their folder is deleted by this assignment.
    // A test that calls Start() twice calls cleanup() in between.
    folder_ = std::make_unique<QTemporaryDir>();
    QDir::setCurrent(folder_->path());
    // Written before the store is opened. With empty `ini` no file is made, which lets a test
    // check later that nothing was written.
    if (!ini.isEmpty()) WriteFile("settings.ini", ini);
    store_.emplace(OpenSettingsIni());
    QDir(folder_->path()).mkdir("Skins");
    form_ = std::make_unique<TForm1>(*store_, 7u);
    // Points the skin manager at this test's own empty folder before the settings dialog is built,
    // so skins found on disk are those the test writes.
    form_->Skins->SetSkinDirectory(folder_->filePath("Skins"));
    chooser_ = std::make_unique<TSetValueF>(form_.get());
    settings_ = std::make_unique<TSettingsF>(*form_->Skins, form_->BoardSettings(), form_.get());
    // Installed before the windows are attached and shown, so that an error met while the stored
    // values are applied is collected too.
    settings_->SetErrorReporter([this](const QString& message) { errors_ << message; });
    dialogs_ = std::make_unique<testing::ScriptedDialogs>();
    form_->AttachWindows(chooser_.get(), nullptr, nullptr);
    form_->AttachSettings(settings_.get());
    form_->SetPlayerDialogs(dialogs_.get());
    form_->resize(450, 450);
    form_->show();
    // Delivers the show and resize events, so the cells have their final places before a test
    // measures or grabs them.
    QCoreApplication::processEvents();
  }

  void WriteFile(const QString& name, const QByteArray& bytes) {
    QFile file(folder_->filePath(name));
    // A failed QVERIFY in a helper returns from the helper and not from the test, but the test is
    // still marked as failed. The file is flushed and closed when `file` goes out of scope.
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(bytes);
  }

  QString Stored(const char* key) {
    // The fallback tells a key that is absent from one stored with empty text: Save writes
    // skinname as "" in one test, while savelangname stays "<missing>" in another.
    return QString::fromStdString(store_->ReadString("settings", key, "<missing>"));
  }

  // Opens the dialog from the menu and runs `act` on it while it is open.
  int OpenSettings(std::function<void(TSettingsF&)> act) {
    // Stays -1 if the dialog never reports that it finished, which differs from both Accepted and
    // Rejected.
    int result = -1;
    // Registered before the menu handler, which blocks while the dialog is open. `act` has to
    // close the dialog, or OpenSettings() does not return.
    OnNextModal([&](QWidget*) { act(*settings_); });
    // The slot writes to a local variable, so it must not fire again after this function has
    // returned. The single-shot connection is dropped after the first finish.
    connect(
        settings_.get(), &QDialog::finished, this, [&result](int r) { result = r; },
        Qt::SingleShotConnection);
    form_->SettingsMIClick();
    return result;
  }

  TMyButton* Cell(int index) { return form_->Cells().at(index); }

  void PickSkin(const QString& name) {
    // The list must already be filled, by FillSkinList() or by opening the dialog; findText()
    // gives -1 for a name it lacks.
    const int index = settings_->SkinNameCb->findText(name);
    QVERIFY(index >= 0);
    settings_->SkinNameCb->setCurrentIndex(index);
    // QComboBox emits activated for a player's choice but not for setCurrentIndex(), so the signal
    // is sent by hand to act as a real pick.
    emit settings_->SkinNameCb->activated(index);
  }

 private slots:
  // Children are destroyed before the form that is their parent, and the form before the store it
  // was given. The current directory is moved away because some systems cannot delete a folder in
  // use as one; the folder itself goes at the next Start() or with the test object.
  void cleanup() {
    dialogs_.reset();
    settings_.reset();
    chooser_.reset();
    form_.reset();
    store_.reset();
    QDir::setCurrent(QDir::tempPath());
    errors_.clear();
  }

  void escapeClosesLikeCancelAndWritesNothing() {
    Start();
    const int result = OpenSettings([](TSettingsF& dialog) {
      // The slider acts at once, so the hue is already 40 when Esc arrives. Esc rejects the dialog
      // and writes no file, yet the 40 stays in the skin manager.
      dialog.HueOffsetTb->setValue(40);
      QTest::keyClick(dialog.SectwE, Qt::Key_Escape);
    });
    QCOMPARE(result, int(QDialog::Rejected));
    QVERIFY(!settings_->isVisible());
    QVERIFY(!QFile::exists(folder_->filePath("settings.ini")));
    // Cancel undoes nothing that was applied.
    QCOMPARE(form_->Skins->HueOffset(), 40);
  }

  void enterHasNoDefaultButton() {
    Start();
    bool stillOpen = false;
    OpenSettings([&stillOpen](TSettingsF& dialog) {
      // A QDialog passes Return to its default button if it has one, and that could save or close
      // the dialog. Visibility is noted before Cancel closes it for certain.
      QTest::keyClick(dialog.UseSkinChb, Qt::Key_Return);
      stillOpen = dialog.isVisible();
      dialog.CancelB->click();
    });
    QVERIFY(stillOpen);
  }

  void theGapTakesDigitsOnlyAndAnEmptyTextKeepsIt() {
    Start();
    // GapEdit() can be used before the dialog is shown; the text set here reaches the form's
    // BlockGap at once.
    settings_->GapEdit()->setText("4");
    QCOMPARE(form_->BlockGap, 4u);
    QTest::keyClicks(settings_->GapEdit(), "a-");
    QCOMPARE(settings_->GapEdit()->text(), QString("4"));
    // Clearing leaves the running gap at 4, but Save stores the empty text as it stands. Reading
    // that back gives 10, so the running gap and the stored one differ after this.
    settings_->GapEdit()->clear();
    QCOMPARE(form_->BlockGap, 4u);
    OpenSettings([](TSettingsF& dialog) { dialog.SaveB->click(); });
    QCOMPARE(Stored("sectw"), QString(""));
    QCOMPARE(ReadBlockGap(*store_), 10);
  }

  void aZeroGapLaysTheBoardOutWithoutGapsAtOnce() {
    Start();
    settings_->GapEdit()->setText("0");
    // Cells are numbered row by row, nine to a row. Cells 2 and 3 meet at the first vertical block
    // border, and 18 and 27 at the first horizontal one. QRect's right() and bottom() name the
    // last pixel inside, so a touching neighbour starts one further on.
    QCOMPARE(Cell(0)->geometry().topLeft(), QPoint(0, 0));
    QCOMPARE(Cell(3)->x(), Cell(2)->geometry().right() + 1);
    QCOMPARE(Cell(27)->y(), Cell(18)->geometry().bottom() + 1);
  }

  void aPastedNonNumberIsRefusedAndTheGapKept() {
    Start();
    settings_->GapEdit()->setText("6");
    // setText() goes past the filtering of typed keys, as a paste can. The three texts are letters
    // after digits, a negative number, and a number beyond 32 bits. Each must bring one error and
    // put the text back to 6.
    for (const char* pasted : {"12ab", "-3", "99999999999"}) {
      settings_->GapEdit()->setText(pasted);
      QCOMPARE(form_->BlockGap, 6u);
      QCOMPARE(settings_->GapEdit()->text(), QString("6"));
    }
    QCOMPARE(errors_.size(), 3);
    QCOMPARE(errors_.first(), QString("'12ab' is not a valid integer value"));
  }

  void aHugeGapLaysOutWithoutFailing() {
    Start();
    // This fits a signed 32-bit integer, whose largest value is 2147483647, so it is accepted
    // without an error. Two such gaps already exceed that limit, and the layout sum must still not
    // give a cell a negative width.
    settings_->GapEdit()->setText("2000000000");
    QCOMPARE(form_->BlockGap, 2000000000u);
    QVERIFY(errors_.isEmpty());
    QVERIFY(Cell(80)->width() >= 0);
  }

  void pickingASkinTicksTheBoxAndShowsItOnCellPanelAndHints() {
    Start();
    settings_->FillSkinList();
    PickSkin("Wood (internal)");
    QVERIFY(settings_->UseSkinChb->isChecked());
    QVERIFY(form_->Skins->Active());
    const SkinColours wood = *FindBuiltInSkin("Wood (internal)");
    // Index of the first cell whose digit is not solved, or -1 if there is none. Such a cell is
    // used to look at the skin's face colour.
    const int hidden = [this] {
      for (int n = 0; n < 81; ++n)
        if (!form_->Model().Cells[n].Solved) return n;
      return -1;
    }();
    // The point lies a third of the cell's height below its centre, about five sixths of the way
    // down, so it misses both the middle of the cell and its border.
    QCOMPARE(PixelOf(Cell(hidden), Cell(hidden)->rect().center() + QPoint(0, Cell(hidden)->height() / 3)),
             ToQColor(wood.Face));
    QCOMPARE(PixelOf(form_->Panel, {2, 2}), ToQColor(wood.Panel));
    QToolTip::showText(form_->mapToGlobal(QPoint(20, 20)), "hint", form_.get());
    QWidget* tip = nullptr;
    // Qt shows hints in a private top-level widget with no public accessor, so it is found by its
    // class name among the visible windows.
    for (QWidget* window : QApplication::topLevelWidgets())
      if (window->inherits("QTipLabel") && window->isVisible()) tip = window;
    QVERIFY(tip != nullptr);
    QCOMPARE(PixelOf(tip, {tip->width() - 4, tip->height() / 2}), ToQColor(wood.HintBack));
    QToolTip::hideText();
    QCOMPARE(chooser_->palette().color(QPalette::Window), ToQColor(wood.Window));

    // The hue slider turns the skin at once; switching the skin off gives the plain look back.
    settings_->HueOffsetTb->setValue(180);
    // The expected colour is computed from the original skin colour with hue 180 and saturation 0,
    // since the saturation slider has not been moved.
    QCOMPARE(PixelOf(form_->Panel, {2, 2}), ToQColor(AdjustSkinColour(wood.Panel, 180, 0)));
    settings_->UseSkinChb->setChecked(false);
    QCOMPARE(PixelOf(form_->Panel, {2, 2}), QApplication::palette().color(QPalette::Button));
  }

  void aTypedPartOfANameChangesNothingAndAWholeNameInAnyCasePicksIt() {
    Start();
    // The skin field is there once the dialog is shown.
    OpenSettings([this](TSettingsF& dialog) {
      // "Wo" begins "Wood (internal)", so a field that completed names by itself would pick the
      // skin here.
      QTest::keyClicks(dialog.SkinNameCb->lineEdit(), "Wo");
      QVERIFY(!dialog.UseSkinChb->isChecked());
      QCOMPARE(form_->Skins->SkinName(), QString(kStartSkinName));
      dialog.SkinNameCb->lineEdit()->clear();
      // The keys arrive one at a time and the name matches with the last one. The manager then
      // holds the listed spelling, not the capitals that were typed.
      QTest::keyClicks(dialog.SkinNameCb->lineEdit(), "wood (INTERNAL)");
      QCOMPARE(form_->Skins->SkinName(), QString("Wood (internal)"));
      QVERIFY(dialog.UseSkinChb->isChecked());
      // Esc in the field closes the dialog like Cancel, as from any other control.
      QTest::keyClick(dialog.SkinNameCb->lineEdit(), Qt::Key_Escape);
    });
    QVERIFY(!settings_->isVisible());
  }

  // Before the dialog is first shown the skin box has no text field; it still holds the text the field
  // would, which is what switching the skin on reads.
  void theSkinFieldsTextIsKeptUntilTheFieldIsMade() {
    Start();
    QVERIFY(settings_->SkinNameCb->lineEdit() == nullptr);
    settings_->FillSkinList();
    QCOMPARE(settings_->SkinNameCb->Text(), QString(kStartSkinName));
    SettingsSection values;
    // A name no skin has. ShowValues() leaves the text empty for it, while FillSkinList(), with
    // the same name set in the manager, puts the "no skin" text there.
    values.SkinName = "Nowhere";
    settings_->ShowValues(values);
    QCOMPARE(settings_->SkinNameCb->Text(), QString());
    form_->Skins->SetSkinName("Nowhere");
    settings_->FillSkinList();
    QCOMPARE(settings_->SkinNameCb->Text(), TSettingsF::NoSkinText());
    // Called directly, as if the box had been clicked: the skin name is taken from the kept text,
    // so the "no skin" text itself becomes the name.
    settings_->UseSkinChbClick();
    QCOMPARE(form_->Skins->SkinName(), TSettingsF::NoSkinText());
    OpenSettings([](TSettingsF& dialog) {
      QVERIFY(dialog.SkinNameCb->lineEdit() != nullptr);
      QCOMPARE(dialog.SkinNameCb->currentIndex(), -1);
      QCOMPARE(dialog.SkinNameCb->currentText(), TSettingsF::NoSkinText());
      dialog.CancelB->click();
    });
  }

  // The start-up sets and checks the gap before the dialog is ever shown, when its edit is not made yet:
  // the gap, the refusals and the text kept are those of a dialog whose edit is made from the start.
  void theGapTextIsKeptUntilTheEditIsMade_data() {
    // `stored` is the text from the settings, `shown` the text the dialog keeps, `gap` what the
    // board uses and `refusals` the number of errors. Blanks are kept in the text but ignored in
    // the number. Empty text is no error, while "7x" brings one and is replaced by "10".
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<unsigned>("gap");
    QTest::addColumn<int>("refusals");
    QTest::newRow("a number") << "4"
                              << "4" << 4u << 0;
    QTest::newRow("blanks around it") << " 6 "
                                      << " 6 " << 6u << 0;
    QTest::newRow("empty") << ""
                           << "" << 10u << 0;
    QTest::newRow("no number") << "7x"
                               << "10" << 10u << 1;
  }

  void theGapTextIsKeptUntilTheEditIsMade() {
    QFETCH(QString, stored);
    QFETCH(QString, shown);
    QFETCH(unsigned, gap);
    QFETCH(int, refusals);
    // The same expectations run twice: once with the edit made before the values are shown, once
    // with it made afterwards by the GapEdit() calls below.
    for (const bool madeFirst : {true, false}) {
      Start();
      QCOMPARE(settings_->SectwE != nullptr, false);
      if (madeFirst) settings_->GapEdit();
      // Starts from the dialog's current values so that the gap text is the one thing changed.
      SettingsSection values = settings_->Values();
      values.Sectw = stored.toStdString();
      settings_->ShowValues(values);
      QCOMPARE(form_->BlockGap, gap);
      QCOMPARE(errors_.size(), refusals);
      // Read before GapEdit() is called below, because that call makes the edit; in the second
      // pass this checks the text held without one.
      QCOMPARE(QString::fromStdString(settings_->Values().Sectw), shown);
      QCOMPARE(settings_->GapEdit()->text(), shown);
      QVERIFY(!settings_->GapEdit()->toolTip().isEmpty());
      // Called by hand so that the second pass starts from nothing. QTest calls it again after the
      // test, when resetting the empty pointers does nothing.
      cleanup();
    }
  }

  // Tab goes from the brightness slider to the gap edit and on to the panel colour box.
  void tabReachesTheGapEditAfterTheSliders() {
    Start();
    QStringList order;
    OpenSettings([&order](TSettingsF& dialog) {
      // The focus chain also holds widgets that Tab skips, so those without Tab focus are passed
      // over until two names are found. A widget made late joins the end of the chain by default,
      // so the edit has to be put in its place.
      for (QWidget* next = dialog.SaturationTb->nextInFocusChain(); order.size() < 2;
           next = next->nextInFocusChain())
        if (next->focusPolicy() & Qt::TabFocus) order << next->objectName();
      dialog.CancelB->click();
    });
    QCOMPARE(order, QStringList({"SectwE", "UseColorPanelChb"}));
  }

  void aMissingCurrentSkinShowsNoSkinAndSaveStoresAnEmptyName() {
    Start();
    WriteFile("Skins/Gone.skin", "[skin]\nface=#FF0000\n");
    settings_->FillSkinList();
    PickSkin("Gone");
    // The file disappears while its skin is the current one. Opening the dialog must then find no
    // entry for it, leaving index -1 and the "no skin" text.
    QVERIFY(QFile::remove(folder_->filePath("Skins/Gone.skin")));
    OpenSettings([](TSettingsF& dialog) {
      QCOMPARE(dialog.SkinNameCb->currentIndex(), -1);
      QCOMPARE(dialog.SkinNameCb->currentText(), TSettingsF::NoSkinText());
      dialog.SaveB->click();
    });
    // The "no skin" text is for display and is not stored; the name is saved empty. The box stays
    // ticked, so useskin is still 1.
    QCOMPARE(Stored("skinname"), QString(""));
    QCOMPARE(Stored("useskin"), QString("1"));
  }

  void folderSkinsAreListedSortedAndABrokenOneLooksPlain() {
    Start();
    WriteFile("Skins/aqua.skin", "[skin]\nface=#00FFFF\n");
    // The length is given because the data contains a zero byte; without it QByteArray would stop
    // there and keep two bytes.
    WriteFile("Skins/Broken.skin", QByteArray("\xFF\xFE\0garbage[[[=\n", 15));
    const QStringList names = form_->Skins->SkinNames();
    QCOMPARE(names.first(), QString("aqua"));
    // The order ignores case: by character code "Broken" would come before "aqua", since capitals
    // sort first.
    QVERIFY(names.indexOf("Broken") > 0 && names.indexOf("Broken") < names.indexOf("Desert (internal)"));
    settings_->FillSkinList();
    PickSkin("Broken");
    QCOMPARE(form_->Skins->Colours().Face, PlainSkinColours().Face);
  }

  // Only files whose names end in ".skin" are skins: not other files, not a folder, not a name with more
  // behind the suffix.
  void onlySkinFilesAreListed() {
    Start();
    WriteFile("Skins/Kept.skin", "[skin]\n");
    WriteFile("Skins/Notes.txt", "[skin]\n");
    WriteFile("Skins/Old.skin.bak", "[skin]\n");
    // A folder whose name ends like a skin file, to show that the suffix alone is not enough.
    QVERIFY(QDir(folder_->path()).mkpath("Skins/Folder.skin"));
    const QStringList names = form_->Skins->SkinNames();
    QVERIFY(names.contains("Kept"));
    for (const char* name : {"Notes", "Notes.txt", "Old", "Old.skin.bak", "Old.skin", "Folder"})
      QVERIFY2(!names.contains(QString::fromLatin1(name)), name);
    // The folder supplies just "Kept"; the other seven come from elsewhere than the folder. The
    // count catches a wrong entry listed under a name the loop above does not try. It has to be
    // raised when a skin is built in.
    QCOMPARE(names.size(), 8);
  }

  void untickingThePanelColourGivesTheOrdinaryColourAndDisablesThePicker() {
    Start();
    // The picker answers blue without opening a window, so click() returns at once.
    settings_->ColorPanelCS->SetColourDialog(Answering(QColor(0, 0, 255)));
    settings_->UseColorPanelChb->setChecked(true);
    QVERIFY(settings_->ColorPanelCS->isEnabled());
    settings_->ColorPanelCS->click();
    QCOMPARE(PixelOf(form_->Panel, {2, 2}), QColor(0, 0, 255));
    settings_->UseColorPanelChb->setChecked(false);
    QVERIFY(!settings_->ColorPanelCS->isEnabled());
    QCOMPARE(PixelOf(form_->Panel, {2, 2}), QApplication::palette().color(QPalette::Button));
    // Ticking again brings blue back without asking: unticking stops the colour being used but
    // does not forget it.
    settings_->UseColorPanelChb->setChecked(true);
    QCOMPARE(PixelOf(form_->Panel, {2, 2}), QColor(0, 0, 255));
  }

  void pickersReportConfirmedColoursOnlyEvenTheSameOne() {
    Start();
    QSignalSpy changes(settings_->FontCOlorCS, &ColourSelect::Changed);
    // Setting the value from code emits nothing; Changed is for colours the player confirmed.
    settings_->FontCOlorCS->SetColorValue(Qt::red);
    QCOMPARE(changes.count(), 0);
    settings_->FontCOlorCS->SetColourDialog(Answering(std::nullopt));
    settings_->FontCOlorCS->click();
    QCOMPARE(changes.count(), 0);
    // The same colour picked again still reaches the cells, whose colour had been changed behind it.
    form_->Skins->SetFontColour(Qt::blue);
    settings_->FontCOlorCS->SetColourDialog(Answering(QColor(Qt::red)));
    settings_->FontCOlorCS->click();
    QCOMPARE(changes.count(), 1);
    QCOMPARE(form_->Skins->Cells().TextColour(false), QColor(Qt::red));
    // The font colour reaches the chooser's digit buttons as well as the board's cells.
    QCOMPARE(chooser_->DigitButton(3)->palette().color(QPalette::ButtonText), QColor(Qt::red));
  }

  void restoreShowsTheStoredColourWhileTheCellsKeepTheNewOne() {
    Start("[settings]\r\nfontcolor=255\r\nhueoffset=30\r\n");
    // Stored colours keep red in the lowest byte, so 255 is pure red and not blue.
    QCOMPARE(settings_->FontCOlorCS->ColorValue(), QColor(255, 0, 0));
    QCOMPARE(form_->Skins->FontColour(), QColor(255, 0, 0));  // applied at the first showing
    settings_->FontCOlorCS->SetColourDialog(Answering(QColor(0, 128, 0)));
    settings_->FontCOlorCS->click();
    settings_->HueOffsetTb->setValue(90);
    // Restore puts the stored values back into the controls. Moving the slider applies its value,
    // so the hue in use returns to 30. Setting a picker's value emits no Changed, so the cells
    // keep the green.
    settings_->DefaultB->click();
    QCOMPARE(settings_->FontCOlorCS->ColorValue(), QColor(255, 0, 0));
    QCOMPARE(form_->Skins->FontColour(), QColor(0, 128, 0));
    QCOMPARE(settings_->HueOffsetTb->value(), 30);
    QCOMPARE(form_->Skins->HueOffset(), 30);
  }

  void storedColoursOutsideTheirFormReadAsBlack() {
    // Neither number is a colour of three bytes: one is negative, the other is above 16777215.
    // Both pickers show black, and as the panel colour is switched on, the panel is painted black
    // too.
    Start("[settings]\r\nfontcolor=-5\r\ncolorpanel=2147483647\r\nusecolorpanel=1\r\n");
    QCOMPARE(settings_->FontCOlorCS->ColorValue(), QColor(0, 0, 0));
    QCOMPARE(settings_->ColorPanelCS->ColorValue(), QColor(0, 0, 0));
    QCOMPARE(PixelOf(form_->Panel, {2, 2}), QColor(0, 0, 0));
  }

  void storedSettingsAreAppliedAtStartAndSaveWritesThemBack() {
    Start(
        "[settings]\r\nuseskin=1\r\nskinname=BlueIce "
        "(internal)\r\nsaturation=40\r\nsectw=3\r\nsavepos=1\r\n");
    QVERIFY(form_->Skins->Active());
    QCOMPARE(form_->Skins->SkinName(), QString("BlueIce (internal)"));
    QCOMPARE(form_->Skins->Saturation(), 40);
    QCOMPARE(form_->BlockGap, 3u);
    QVERIFY(settings_->SavePosChb->isChecked());
    OpenSettings([](TSettingsF& dialog) { dialog.SaveB->click(); });
    QCOMPARE(Stored("skinname"), QString("BlueIce (internal)"));
    QCOMPARE(Stored("saturation"), QString("40"));
    // This key was not in the file at the start, and Save does not add it.
    QCOMPARE(Stored("savelangname"), QString("<missing>"));
  }

  void theOptionOfPuzzlesWithOneSolutionReachesTheGameAndTheFile() {
    Start("[settings]\r\nuniquepuzzles=1\r\n");
    QCOMPARE(settings_->UniquePuzzlesCmb->currentIndex(), 1);
    QVERIFY(form_->Model().UniquePuzzles());
    settings_->UniquePuzzlesCmb->setCurrentIndex(0);
    // The choice reaches the game as soon as the box changes; the file follows when Save is
    // clicked.
    QVERIFY(!form_->Model().UniquePuzzles());
    OpenSettings([](TSettingsF& dialog) { dialog.SaveB->click(); });
    QCOMPARE(Stored("uniquepuzzles"), QString("0"));
  }

  void eachChoiceOfPuzzlesGoesFromTheFileThroughTheDialogToTheGameAndBack_data() {
    QTest::addColumn<QString>("stored");
    QTest::addColumn<int>("choice");
    QTest::newRow("any") << "0" << 0;
    QTest::newRow("one solution") << "1" << 1;
    QTest::newRow("logic") << "2" << 2;
    // The last three rows are values outside 0 to 2. A number that is no known choice counts as 1,
    // and text that is no number counts as 0. Save then writes the choice in use, so a stored 7
    // becomes 1.
    QTest::newRow("an old flag's other on") << "-1" << 1;
    QTest::newRow("a number no choice knows") << "7" << 1;
    QTest::newRow("not a number") << "yes" << 0;
  }

  void eachChoiceOfPuzzlesGoesFromTheFileThroughTheDialogToTheGameAndBack() {
    QFETCH(QString, stored);
    QFETCH(int, choice);
    Start(("[settings]\r\nuniquepuzzles=" + stored + "\r\n").toUtf8());
    QCOMPARE(settings_->UniquePuzzlesCmb->currentIndex(), choice);
    QCOMPARE(settings_->UniquePuzzlesCmb->count(), 3);
    QCOMPARE(form_->Model().UniquePuzzles(), choice);
    OpenSettings([](TSettingsF& dialog) { dialog.SaveB->click(); });
    QCOMPARE(Stored("uniquepuzzles"), QString::number(choice));
  }

  void theGradeShowsUnderAChoiceWithOneSolutionAndNamesTheHardestTechnique() {
    Start("[settings]\r\nuniquepuzzles=2\r\n");
    // The grade belongs to a generated puzzle, so a new game is started after the choice has been
    // read from the file.
    form_->NewGameMIClick();
    const auto& grade = form_->Model().Grade();
    QVERIFY(grade.has_value());
    QVERIFY(grade->Solved);
    QVERIFY(form_->GradeL->isVisible());
    QCOMPARE(form_->GradeL->text(), QString::fromStdString(TechniqueName(grade->Hardest, Texts())));
    // The whole name shows on its line under the board, inside the window.
    QTRY_VERIFY(form_->statusBar()->isVisible());
    // Both rectangles are mapped to the form's coordinates, since the label and the panel have
    // different parents and their own positions could not be compared.
    const QRect label(form_->GradeL->mapTo(form_.get(), QPoint(0, 0)), form_->GradeL->size());
    const QRect board(form_->Panel->mapTo(form_.get(), QPoint(0, 0)), form_->Panel->size());
    QVERIFY(form_->rect().contains(label));
    QVERIFY(label.width() >= form_->GradeL->fontMetrics().horizontalAdvance(form_->GradeL->text()));
    QVERIFY(!board.intersects(label));
    settings_->UniquePuzzlesCmb->setCurrentIndex(0);
    // With choice 0 the new puzzle has no grade. The label and status bar must then go away
    // instead of showing the last puzzle's technique.
    form_->NewGameMIClick();
    QVERIFY(!form_->Model().Grade().has_value());
    QVERIFY(!form_->GradeL->isVisible());
    QTRY_VERIFY(!form_->statusBar()->isVisible());
  }

  void theDialogNeverGetsLowerThanThreeHundredPixels() {
    Start();
    settings_->show();
    // Asks for 100 pixels, well under the limit. The buttons must still end five pixels above the
    // bottom of whatever height the dialog really got.
    settings_->resize(336, 100);
    QCoreApplication::processEvents();
    QVERIFY(settings_->frameGeometry().height() >= 300);
    for (QPushButton* button : {settings_->DefaultB, settings_->SaveB, settings_->CancelB})
      QCOMPARE(button->geometry().bottom() + 1, settings_->height() - 5);
    settings_->resize(500, 400);
    // Cancel keeps its distance from the right edge, so x is 408 at a width of 500, while the
    // slider stretches with the dialog to 490.
    QCOMPARE(settings_->CancelB->x(), 500 - 92);
    QCOMPARE(settings_->HueOffsetTb->width(), 500 - 10);
    settings_->hide();
  }

  // Every box's caption shows whole in both built-in languages: none is cut at the box's edge.
  void everyCheckBoxShowsItsWholeCaption_data() {
    QTest::addColumn<QString>("language");
    QTest::newRow("Russian") << QString("rus_int");
    QTest::newRow("English") << QString("English (internal)");
  }

  void everyCheckBoxShowsItsWholeCaption() {
    QFETCH(QString, language);
    Start();
    // The language is shared by the whole program, not held by the form, so the test sets it back
    // at its end for the tests that follow.
    ApplyLanguage(language.toStdString());
    form_->ApplyTexts();
    for (const QCheckBox* box : settings_->findChildren<QCheckBox*>()) {
      // The panel colour box has a single blank as its caption, so there is no text to measure.
      if (box->text().trimmed().isEmpty()) continue;
      QStyleOptionButton option;
      option.initFrom(box);
      option.text = box->text();
      // Asks the style for the area left for the caption once the tick box and its spacing are
      // taken off. Comparing with the full width of the box would miss a caption cut by that
      // difference.
      const QRect contents = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
      QVERIFY2(box->fontMetrics().horizontalAdvance(box->text()) <= contents.width(),
               qPrintable(box->objectName() + ": " + box->text()));
      // Mapped to the dialog because a box may sit inside another widget, where its own position
      // says nothing about the dialog's edge.
      const QRect inDialog(box->mapTo(settings_.get(), QPoint(0, 0)), box->size());
      QVERIFY2(settings_->rect().contains(inDialog), qPrintable(box->objectName()));
    }
    ApplyLanguage("rus_int");
  }

  void textsFollowTheLanguageAsPlainText() {
    Start();
    ApplyLanguage("English (internal)");
    form_->ApplyTexts();
    QCOMPARE(settings_->UseSkinChb->text(), QString("Use Skin:"));
    QCOMPARE(settings_->HueL->text(), QString("Hue:"));
    // Plain text keeps Qt from treating characters such as "<" in a language's text as markup.
    QCOMPARE(settings_->HueL->textFormat(), Qt::PlainText);
    QCOMPARE(settings_->UseColorPanelChb->text(), QString(" "));
    QCOMPARE(settings_->FontCOlorCS->toolTip(), QString("Choose Font Color (not for skins)"));
    // Switching back shows that texts are replaced at each ApplyTexts() and not just the first
    // time. It also leaves the shared language as the other tests expect it.
    ApplyLanguage("rus_int");
    form_->ApplyTexts();
    QCOMPARE(settings_->windowTitle(), QString::fromStdString(Texts().StrSettingsCaption));
  }
};

}  // namespace sudoku

// The generated main() creates the QApplication the widgets need. The moc output has to follow, as
// the Q_OBJECT class is defined in this .cpp file.
QTEST_MAIN(sudoku::SettingsFTest)
#include "test_SettingsF.moc"

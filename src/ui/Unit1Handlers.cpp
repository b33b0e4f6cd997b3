// The main window's handlers: first showing, texts, keys, minimise and restore, menu, clock and cells.
#include <QApplication>
#include <QKeyEvent>
#include <QShowEvent>
#include <QStatusBar>
#include <QWindow>
#include <QWindowStateChangeEvent>
#include <exception>

#include "AboutU.h"
#include "DisplayText.h"
#include "QtPlayerDialogs.h"
#include "RecordsListU.h"
#include "SetValueU.h"
#include "SettingsU.h"
#include "SkinManager.h"
#include "StatisticsCommands.h"
#include "Unit1.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsSection.h"
#include "texts/Languages.h"
#include "texts/StepText.h"

namespace sudoku {

void TForm1::AttachWindows(TSetValueF* chooser, TAboutF* about, TRecordsListF* records) {
  chooser_ = chooser;
  about_ = about;
  records_ = records;
  for (QWidget* window :
       {static_cast<QWidget*>(chooser), static_cast<QWidget*>(about), static_cast<QWidget*>(records)}) {
    if (window) Skins->AddWindow(window);
  }
  if (chooser == nullptr) return;
  for (int digit = 1; digit <= 9; ++digit) {
    Skins->AddFontColourWidget(chooser->DigitButton(digit));
    Skins->AddFontColourWidget(chooser->MarkButton(digit));
  }
}

void TForm1::AttachSettings(TSettingsF* settings) {
  settings_ = settings;
  Skins->AddWindow(settings);
  settings->SetRestoreSource([this] { return ReadSettingsSection(store_, Skins->SkinName().toStdString()); });
}

void TForm1::LoadSettings() {
  if (settings_) settings_->ShowValues(ReadSettingsSection(store_, Skins->SkinName().toStdString()));
}

void TForm1::SaveSettings() {
  if (settings_) WriteSettingsSection(store_, settings_->Values());
}

void TForm1::SetBlockGap(int pixels) {
  BlockGap = static_cast<std::uint32_t>(std::max(0, pixels));
  ApplySizeLimits();
  Guarded([this] { PanelResize(); });
}

void TForm1::SetPlayerDialogs(IPlayerDialogs* dialogs) {
  dialogs_ = dialogs;
  session_.SetDialogs(dialogs);
}

void TForm1::ApplyTexts() {
  const InterfaceStrings& t = Texts();
  TreningChb->setText(CaptionText(t.StrTraining));
  SetPlainLabelText(DifficultL, PlainText(t.StrDifficulty) + QLatin1Char(':'));
  NewGameMI->setText(CaptionText(t.StrNewGame));
  SettingsMI->setText(CaptionText(t.StrSettings));
  RecordsMI->setText(CaptionText(t.StrRecords));
  AboutMI->setText(CaptionText(t.StrAbout));
  LanguagesMI->setTitle(CaptionText(t.StrLanguage));
  PlayMI->setTitle(CaptionText(t.StrPlayMenu));
  statistics_->ApplyTexts(t);
  TimeL->setToolTip(HintText(t.StrHintTime));
  TreningChb->setToolTip(HintText(t.StrHintTraining));
  DifficultValueL->setToolTip(HintText(t.StrHintDifficulty));
  DifficultTB->setToolTip(HintText(t.StrHintDifficultyBar));
  GradeL->setToolTip(HintText(t.StrHintGrade));
  ShowGrade();
  FitLabels();
  // The cells' spoken names follow the language too.
  Panel->ShowCells();
  if (chooser_) chooser_->ApplyTexts(t);
  if (settings_) settings_->ApplyTexts(t);
  if (about_) about_->ApplyTexts(t);
  if (records_) records_->ApplyTexts(t);
}

void TForm1::ShowGrade() {
  const auto& grade = Model().Grade();
  if (grade) {
    const InterfaceStrings& t = Texts();
    GradeL->setText(PlainText(grade->Solved ? TechniqueName(grade->Hardest, t) : t.StrGradeStuck));
  }
  GradeL->setVisible(grade.has_value());
  if (statusBar()->isVisibleTo(this) == grade.has_value()) return;
  statusBar()->setVisible(grade.has_value());
  ApplySizeLimits();
}

void TForm1::DifficultTBChange() {
  Guarded([this] { session_.ChangeDifficulty(DifficultTB->value()); });
}

void TForm1::TreningChbClick() {
  Guarded([this] { session_.ChangeTraining(TreningChb->isChecked()); });
}

void TForm1::NewGameMIClick() {
  Guarded([this] { session_.NewGame(); });
}

// Only Save writes the settings; whatever the player changed applies either way.
void TForm1::SettingsMIClick() {
  if (settings_ == nullptr) return;
  const int result = settings_->exec();
  ReturnFocusToBoard();
  if (result != QDialog::Accepted) return;
  Guarded([this] { SaveSettings(); });
}

void TForm1::RecordsMIClick() {
  Guarded([this] {
    if (dialogs_) dialogs_->ShowRecords();
  });
  ReturnFocusToBoard();
}

void TForm1::AboutMIClick() {
  if (about_) about_->exec();
  ReturnFocusToBoard();
}

void TForm1::Timer1Timer() {
  session_.Tick();
  TimeL->setText(PlainText(Model().TimeLText()));
  FitLabels();
}

void TForm1::ApplicationMinimized() {
  session_.Pause();
}

void TForm1::ApplicationRestore() {
  session_.Resume();
}

void TForm1::Button1MouseDown(TMyButton* cell, MouseButton button) {
  PressCell(cell->Index(), button);
}

void TForm1::PressCell(int index, MouseButton button) {
  SetCursorCell(index);
  PressOutcome outcome = PressOutcome::Ignored;
  Guarded([&] {
    const QRect place = Panel->Cells().at(index)->geometry();
    const CellFrame frame{
        frameGeometry().x(), frameGeometry().y(), {place.x(), place.y(), place.width(), place.height()}};
    outcome = session_.Press(index, button, frame);
  });
  Conclude(outcome);
}

void TForm1::EnterDigit(int index, int digit) {
  PressOutcome outcome = PressOutcome::Ignored;
  Guarded([&] { outcome = session_.Enter(index, digit); });
  Conclude(outcome);
}

void TForm1::Conclude(PressOutcome outcome) {
  if (EndsProgram(outcome))
    close();
  else
    ReturnFocusToBoard();
}

// A closed dialog leaves no window of the program active where the window manager does not hand the
// activation back (and on Qt's offscreen platform); the window asks for it then, as the dialog was ours.
void TForm1::ReturnFocusToBoard() {
  Panel->setFocus(Qt::OtherFocusReason);
  // A dialog just hidden may still count as the active window until the window system says otherwise;
  // the main window then takes the keys back itself.
  const QWidget* active = QApplication::activeWindow();
  if (isVisible() && !isMinimized() && (active == nullptr || !active->isVisible())) activateWindow();
}

void TForm1::FormKeyDown(int key) {
  if (key == Qt::Key_Escape) showMinimized();
  if (key == Qt::Key_F5) NewGameMIClick();
}

// The keys the focused control leaves: the window's own, and the board's while no control has the focus.
void TForm1::keyPressEvent(QKeyEvent* event) {
  if (focusWidget() == nullptr && Panel->BoardKeyDown(*event)) return;
  FormKeyDown(event->key());
  QMainWindow::keyPressEvent(event);
}

void TForm1::Guarded(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    ShowError(error.what());
  }
  ShowLabels();
}

void TForm1::ShowError(const std::string& message) {
  if (dialogs_)
    dialogs_->ShowError(message);
  else
    ShowErrorBox(this, QString::fromUtf8(message));
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  if (watched == centralWidget() && event->type() == QEvent::Resize) {
    anchors_.Apply();
    FitLabels();
  }
  return QMainWindow::eventFilter(watched, event);
}

void TForm1::changeEvent(QEvent* event) {
  if (event->type() == QEvent::WindowStateChange) {
    const bool wasMinimized = static_cast<QWindowStateChangeEvent*>(event)->oldState() & Qt::WindowMinimized;
    if (isMinimized() && !wasMinimized) ApplicationMinimized();
    if (!isMinimized() && wasMinimized) ApplicationRestore();
  }
  QMainWindow::changeEvent(event);
}

}  // namespace sudoku

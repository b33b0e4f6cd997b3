// The main window's handlers: first showing, texts, keys, minimise and restore, menu, clock and cells.
#include <QApplication>
#include <QKeyEvent>
#include <QShowEvent>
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
#include "Unit1.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsSection.h"
#include "texts/Languages.h"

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
  game_.SetDialogs(dialogs);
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
  TimeL->setToolTip(HintText(t.StrHintTime));
  TreningChb->setToolTip(HintText(t.StrHintTraining));
  DifficultValueL->setToolTip(HintText(t.StrHintDifficulty));
  DifficultTB->setToolTip(HintText(t.StrHintDifficultyBar));
  FitLabels();
  // The cells' spoken names follow the language too.
  for (TMyButton* cell : cells_)
    cell->ShowCell();
  ShowCursorName();
  if (chooser_) chooser_->ApplyTexts(t);
  if (settings_) settings_->ApplyTexts(t);
  if (about_) about_->ApplyTexts(t);
  if (records_) records_->ApplyTexts(t);
}

void TForm1::DifficultTBChange() {
  Guarded([this] { game_.DifficultTBChange(DifficultTB->value()); });
}

void TForm1::TreningChbClick() {
  Guarded([this] { game_.TreningChbClick(TreningChb->isChecked()); });
}

void TForm1::NewGameMIClick() {
  Guarded([this] { game_.NewGameMIClick(); });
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
  game_.Timer1Timer();
  TimeL->setText(PlainText(game_.TimeLText()));
  FitLabels();
}

void TForm1::ApplicationMinimized() {
  game_.ApplicationMinimized();
}

void TForm1::ApplicationRestore() {
  game_.ApplicationRestore();
}

void TForm1::Button1MouseDown(TMyButton* cell, MouseButton button) {
  SetCursorCell(cell->Index());
  bool quit = false;
  Guarded([&] {
    const QRect place = cell->geometry();
    const CellFrame frame{
        frameGeometry().x(), frameGeometry().y(), {place.x(), place.y(), place.width(), place.height()}};
    quit = EndsProgram(game_.Button1MouseDown(cell->Index(), button, frame));
  });
  if (quit)
    close();
  else
    ReturnFocusToBoard();
}

void TForm1::FormKeyDown(int key) {
  if (key == Qt::Key_Escape) showMinimized();
  if (key == Qt::Key_F5) NewGameMIClick();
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

bool TForm1::IsKeyForThisWindow(QObject* watched) const {
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || widget->window() != this) return false;
  // A key the focused control ignores travels on to its parents; act on its first delivery only.
  QWidget* focus = QApplication::focusWidget();
  if (focus != nullptr && focus->window() == this) return widget == focus;
  return widget == this;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::KeyPress:
      if (IsKeyForThisWindow(watched)) {
        const auto* key = static_cast<QKeyEvent*>(event);
        // The board's keys end there; every other key goes on to the focused control as before.
        if (BoardHasKeys() && BoardKeyDown(*key)) return true;
        FormKeyDown(key->key());
      }
      break;
    case QEvent::Resize:
      if (watched == centralWidget()) {
        anchors_.Apply();
        FitLabels();
      } else if (watched == Panel) {
        Guarded([this] { PanelResize(); });
      }
      break;
    default:
      break;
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

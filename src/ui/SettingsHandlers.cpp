// The settings dialog's handlers: skin, hue and brightness, block gap, colours, Restore, Save and Cancel.
#include <QKeyEvent>
#include <QShowEvent>

#include "ErrorBox.h"
#include "SettingsU.h"
#include "SkinManager.h"
#include "util/Errors.h"

namespace sudoku {
namespace {

// The gap edit's text without surrounding blanks and control characters.
QString TrimmedGapText(const QString& text) {
  // The kept part is the half-open range from first to last, shrunk from both ends. For a blank,
  // "12" and a tab the bounds end at 1 and 3, which gives "12". Text of blanks alone lets first
  // meet last, and the result is empty.
  qsizetype first = 0;
  qsizetype last = text.size();
  const auto blank = [](QChar c) { return c.isSpace() || c.category() == QChar::Other_Control; };
  while (first < last && blank(text[first]))
    ++first;
  while (last > first && blank(text[last - 1]))
    --last;
  return text.mid(first, last - first);
}

// A line edit's own limit on its text's length.
constexpr qsizetype kLineEditMaxLength = 32767;

}  // namespace

// Runs after the controls are made and placed, so nothing set while building them reaches a
// handler. The gap edit is missing here because GapEdit() connects it when it makes it.
void TSettingsF::Wire() {
  connect(UseSkinChb, &QCheckBox::toggled, this, &TSettingsF::UseSkinChbClick);
  // Only the player's picks and typing change the skin; the list filled or selected by code does not.
  connect(SkinNameCb, &QComboBox::activated, this, &TSettingsF::SkinNameCbChange);
  connect(SkinNameCb, &SkinNameBox::TextEdited, this, &TSettingsF::SkinNameCbChange);
  connect(HueOffsetTb, &QSlider::valueChanged, this, &TSettingsF::HueOffsetTbChange);
  connect(SaturationTb, &QSlider::valueChanged, this, &TSettingsF::SaturationTbChange);
  connect(UseColorPanelChb, &QCheckBox::toggled, this, &TSettingsF::UseColorPanelChbClick);
  connect(ColorPanelCS, &ColourSelect::Changed, this, &TSettingsF::ColorPanelCSChange);
  connect(FontCOlorCS, &ColourSelect::Changed, this, &TSettingsF::FontCOlorCSChange);
  connect(UniquePuzzlesCmb, &QComboBox::currentIndexChanged, this, &TSettingsF::UniquePuzzlesCmbChange);
  // The four boxes share one handler because the board takes their states together.
  for (QCheckBox* box : {HighlightSameChb, HighlightUnitsChb, ShowConflictsChb, AutoCleanMarksChb})
    connect(box, &QCheckBox::toggled, this, &TSettingsF::AidsChbClick);
  connect(DefaultB, &QPushButton::clicked, this, &TSettingsF::DefaultBClick);
  connect(SaveB, &QPushButton::clicked, this, &TSettingsF::SaveBClick);
  connect(CancelB, &QPushButton::clicked, this, &TSettingsF::CancelBClick);
}

// The dialog sees every key before its controls do.
void TSettingsF::WatchKeys() {
  // findChildren goes through all levels but sees only the widgets that exist now, so controls
  // made later need the filter as well. Installing the same filter again does not make it run
  // twice.
  installEventFilter(this);
  for (QWidget* child : findChildren<QWidget*>())
    child->installEventFilter(this);
}

// Returning true keeps the key from the watched control. Escape is tested first, so it closes the
// dialog from the gap edit too.
bool TSettingsF::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (FormKeyPress(key->key())) return true;
    if (watched == SectwE && SectwEKeyPress(key->text())) return true;
  }
  return QDialog::eventFilter(watched, event);
}

bool TSettingsF::FormKeyPress(int key) {
  if (key != Qt::Key_Escape) return false;
  CancelBClick();
  return true;
}

// The skin list's text field and the gap edit are made at the first show. Both must exist before
// FormShow() fills the list and sets its text; later shows find them in place.
void TSettingsF::showEvent(QShowEvent* event) {
  if (!SkinNameCb->isEditable()) {
    SkinNameCb->MakeEditable();
    WatchKeys();  // the new text field too
  }
  GapEdit();
  // Shows that come from the window system, such as restoring a minimised window, leave the list
  // as it is.
  if (!event->spontaneous()) FormShow();
  QDialog::showEvent(event);
}

void TSettingsF::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  // The anchors go first: FormResize() then has the last word on the height at which the three
  // buttons stand.
  anchors_.Apply();
  FormResize();
}

void TSettingsF::FormShow() {
  FillSkinList();
}

void TSettingsF::FillSkinList() {
  SkinNameCb->clear();
  SkinNameCb->addItems(skins_.SkinNames());
  // findText gives -1 for a name that is not in the list; no entry is then selected and the field
  // shows the no-skin text instead.
  const int current = SkinNameCb->findText(skins_.SkinName(), Qt::MatchExactly | Qt::MatchCaseSensitive);
  SkinNameCb->Select(current);
  if (current < 0) SkinNameCb->SetText(NoSkinText());
}

void TSettingsF::SelectSkin(const QString& name) {
  SkinNameCb->Select(SkinNameCb->findText(name, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

// Hue and name are handed over before SetActive, so the manager already has them when the skin is
// switched on or off.
void TSettingsF::UseSkinChbClick() {
  HueOffsetTbChange();
  skins_.SetSkinName(SkinNameCb->Text());
  skins_.SetActive(UseSkinChb->isChecked());
}

void TSettingsF::SkinNameCbChange() {
  // A whole entry of the list in any letter case picks that entry; a part of a name picks nothing.
  const int entry = SkinNameCb->findText(SkinNameCb->Text(), Qt::MatchFixedString);
  if (entry < 0) return;
  if (SkinNameCb->currentIndex() != entry) SkinNameCb->setCurrentIndex(entry);
  skins_.SetSkinName(SkinNameCb->itemText(entry));
  // The sliders are read back after the name is set, so they show what the manager holds for the
  // skin now chosen. Their signals only hand the same values back.
  HueOffsetTb->setValue(skins_.HueOffset());
  SaturationTb->setValue(skins_.Saturation());
  UseSkinChb->setChecked(true);
}

void TSettingsF::HueOffsetTbChange() {
  skins_.SetHueOffset(HueOffsetTb->value());
}

void TSettingsF::SaturationTbChange() {
  skins_.SetSaturation(SaturationTb->value());
}

// True means the key is swallowed: a letter or a minus sign is, while "7" passes. Keys that give
// no text or several characters pass as well.
bool TSettingsF::SectwEKeyPress(const QString& typed) {
  if (typed.size() != 1) return false;
  const QChar c = typed[0];
  // Backspace and the digits pass; other control characters are editing keys (copy, paste, undo).
  if (c == QChar(8) || (c >= QLatin1Char('0') && c <= QLatin1Char('9'))) return false;
  return c.isPrint();
}

// Until the first show there is no edit and gapText_ holds the text; from then on the edit alone
// does.
QString TSettingsF::GapText() const {
  return SectwE ? SectwE->text() : gapText_;
}

void TSettingsF::SetGapText(const QString& text, bool quiet) {
  if (SectwE) {
    // The blocker silences the edit from its creation, so a loud change has to lift it before
    // setText. Quiet changes never reach SectwEChange().
    QSignalBlocker quietEdit(SectwE);
    if (!quiet) quietEdit.unblock();
    SectwE->setText(text);
    return;
  }
  // A line edit holds at most its maximum length and announces only a change.
  const QString kept = text.left(kLineEditMaxLength);
  if (kept == gapText_) return;
  gapText_ = kept;
  // Stands in for the edit's textChanged signal. gapText_ must be set by now, since the handler
  // reads it through GapText().
  if (!quiet) SectwEChange();
}

void TSettingsF::SectwEChange() {
  const QString text = TrimmedGapText(GapText());
  if (text.isEmpty()) {
    // An emptied edit is a pause in typing: the board keeps its gap, and the empty text becomes
    // what a later refusal goes back to.
    lastGapText_ = GapText();
    return;
  }
  int gap = -1;
  try {
    gap = StrToInt(text.toStdString());
    // A negative number takes the same way as text that is no number. With "5" accepted before, a
    // pasted "-3" is reported, the edit shows "5" again and the board never hears of it.
    if (gap < 0) throw ConversionError(text.toStdString());
  } catch (const ConversionError& error) {
    // Text that was pasted in and is no whole number of pixels: refused, the gap and the edit as they were.
    SetGapText(lastGapText_, true);
    reportError_(QString::fromUtf8(error.what()));
    return;
  }
  lastGapText_ = GapText();
  board_.SetBlockGap(gap);
}

void TSettingsF::UseColorPanelChbClick() {
  const bool on = UseColorPanelChb->isChecked();
  ColorPanelCS->setEnabled(on);
  // Unticked, the manager gets an invalid QColor, while the picker keeps its own colour for the
  // next tick.
  skins_.SetPanelColour(on ? ColorPanelCS->ColorValue() : QColor());
  skins_.SetPanelCustomColour(on);
  if (UseSkinChb->isChecked()) skins_.RefreshAll();
}

void TSettingsF::ColorPanelCSChange() {
  skins_.SetPanelColour(ColorPanelCS->ColorValue());
}

void TSettingsF::FontCOlorCSChange() {
  skins_.SetFontColour(FontCOlorCS->ColorValue());
}

void TSettingsF::UniquePuzzlesCmbChange() {
  board_.SetUniquePuzzles(UniquePuzzlesCmb->currentIndex());
}

void TSettingsF::AidsChbClick() {
  // The values are matched by position, so their order must stay that of the option structure's
  // fields.
  board_.SetAidOptions({HighlightSameChb->isChecked(), HighlightUnitsChb->isChecked(),
                        ShowConflictsChb->isChecked(), AutoCleanMarksChb->isChecked()});
}

void TSettingsF::DefaultBClick() {
  if (restoreSource_) ShowValues(restoreSource_());
  // Called directly because a check box signals only a change: with the tick as it was, hue, name
  // and state would otherwise not be handed over together.
  UseSkinChbClick();
}

void TSettingsF::SaveBClick() {
  done(QDialog::Accepted);
}

void TSettingsF::CancelBClick() {
  done(QDialog::Rejected);
}

void TSettingsF::ShowValues(const SettingsSection& values) {
  // Setting the controls also applies the values, through the signals of those that change. The
  // skin is selected before its box is ticked, because the box's handler reads the name from the
  // list.
  FillSkinList();
  SelectSkin(QString::fromStdString(values.SkinName));
  UseSkinChb->setChecked(values.UseSkin);
  HueOffsetTb->setValue(values.HueOffset);
  SaturationTb->setValue(values.Saturation);
  SetGapText(QString::fromStdString(values.Sectw));
  // The colour precedes its box, whose handler passes on the picker's current colour.
  ColorPanelCS->SetColorValue(ColourOfValue(values.ColorPanel));
  UseColorPanelChb->setChecked(values.UseColorPanel);
  SaveSizeChb->setChecked(values.SaveSize);
  SavePosChb->setChecked(values.SavePos);
  SaveDiffTrenChb->setChecked(values.SaveDiffTren);
  FontCOlorCS->SetColorValue(ColourOfValue(values.FontColor));
  // Setting a text equal to the present one announces nothing, so the gap is handed to the board
  // here in any case.
  SectwEChange();
  SaveGameOnExitChb->setChecked(values.SaveGame);
  SaveLangChb->setChecked(values.SaveLang);
  UniquePuzzlesCmb->setCurrentIndex(values.UniquePuzzles);
  HighlightSameChb->setChecked(values.HighlightSame);
  HighlightUnitsChb->setChecked(values.HighlightUnits);
  ShowConflictsChb->setChecked(values.ShowConflicts);
  AutoCleanMarksChb->setChecked(values.AutoCleanMarks);
}

SettingsSection TSettingsF::Values() const {
  SettingsSection values;
  values.UseSkin = UseSkinChb->isChecked();
  // With no entry selected the field may show the no-skin text, which must not be taken for a
  // skin's name; an empty name is returned instead.
  values.SkinName = SkinNameCb->currentIndex() >= 0 ? SkinNameCb->currentText().toStdString() : std::string();
  values.HueOffset = HueOffsetTb->value();
  values.Saturation = SaturationTb->value();
  values.Sectw = GapText().toStdString();
  values.ColorPanel = ValueOfColour(ColorPanelCS->ColorValue());
  values.UseColorPanel = UseColorPanelChb->isChecked();
  values.SaveSize = SaveSizeChb->isChecked();
  values.SavePos = SavePosChb->isChecked();
  values.SaveDiffTren = SaveDiffTrenChb->isChecked();
  values.FontColor = ValueOfColour(FontCOlorCS->ColorValue());
  values.SaveGame = SaveGameOnExitChb->isChecked();
  values.SaveLang = SaveLangChb->isChecked();
  values.UniquePuzzles = UniquePuzzlesCmb->currentIndex();
  values.HighlightSame = HighlightSameChb->isChecked();
  values.HighlightUnits = HighlightUnitsChb->isChecked();
  values.ShowConflicts = ShowConflictsChb->isChecked();
  values.AutoCleanMarks = AutoCleanMarksChb->isChecked();
  return values;
}

}  // namespace sudoku

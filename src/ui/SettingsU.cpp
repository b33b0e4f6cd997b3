// The settings dialog's controls, their designed places, and the dialog's size and place.
#include "SettingsU.h"

#include <QGuiApplication>
#include <QScreen>

#include "AppFonts.h"
#include "DisplayText.h"
#include "ErrorBox.h"
#include "OuterSizer.h"

namespace sudoku {
namespace {

// The designed sizes, grown by one line for the choice of puzzles and by the group of play aids.
constexpr int kAidsTop = 262;
// Four boxes of 17 pixels starting at 16 end at 84, inside the group's 86, which is this height
// less 4.
constexpr int kAidsHeight = 90;
// Comes to 110, which makes the designed height 388, the minimum 398 and the floor with the frame
// 410. A further line of controls has to be added here for all three to follow.
constexpr int kExtraLine = 20 + kAidsHeight;
constexpr int kDesignedWidth = 336;
constexpr int kDesignedHeight = 278 + kExtraLine;
constexpr int kMinimumHeight = 288 + kExtraLine;
// The dialog never gets lower than this, its frame included.
constexpr int kFloorHeight = 300 + kExtraLine;
constexpr int kButtonHeight = 25;

// Returns the control in its own type, so it can be made, named and stored in one expression.
template <typename Control>
Control* Named(Control* control, const char* name) {
  control->setObjectName(QString::fromLatin1(name));
  return control;
}

// The box gets no caption here; ApplyTexts() supplies it. The place is relative to the parent,
// which matters for boxes inside the group.
QCheckBox* MakeCheckBox(QWidget* parent, const char* name, QRect place) {
  auto* box = Named(new QCheckBox(parent), name);
  box->setGeometry(place);
  return box;
}

QSlider* MakeTrackBar(QWidget* parent, const char* name, int top, int maximum, int step) {
  auto* bar = Named(new QSlider(Qt::Horizontal, parent), name);
  bar->setRange(0, maximum);
  // One step serves both the page keys and the tick marks, so a page move covers one tick: a
  // maximum of 360 with a step of 10 gives 36 intervals.
  bar->setPageStep(step);
  bar->setTickInterval(step);
  bar->setTickPosition(QSlider::TicksBelow);
  bar->setGeometry(0, top, kDesignedWidth - 10, 25);
  return bar;
}

QPushButton* MakeButton(QWidget* parent, const char* name, QRect place) {
  auto* button = Named(new QPushButton(parent), name);
  button->setGeometry(place);
  // Enter has no default button in this dialog.
  button->setAutoDefault(false);
  button->setDefault(false);
  return button;
}

}  // namespace

// The order of the calls matters: FormCreate() needs the sizer and the controls, Wire() needs the
// controls, and WatchKeys() comes last to find every child made so far.
TSettingsF::TSettingsF(SkinManager& skins, IBoardSettings& board, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      skins_(skins),
      board_(board),
      reportError_([this](const QString& message) { ShowErrorBox(this, message); }) {
  setObjectName(QStringLiteral("SettingsF"));
  setFont(DialogFont());
  outerSize_ = new OuterSizer(this);
  outerSize_->KeepPlaceWhenHidden();
  MakeControls();
  FormCreate();
  Wire();
  WatchKeys();
}

QString TSettingsF::NoSkinText() {
  return QString::fromUtf8("Скин не выбран");
}

void TSettingsF::MakeControls() {
  // Qt's default Tab order is the order of creation, so these calls also decide how Tab walks
  // through the dialog.
  MakeSkinControls();
  MakeColourControls();
  MakeRememberBoxes();
  MakeAidBoxes();
  MakeButtons();
}

void TSettingsF::MakeSkinControls() {
  UseSkinChb = MakeCheckBox(this, "UseSkinChb", {8, 7, 123, 17});
  SkinNameCb = Named(new SkinNameBox(this), "SkinNameCb");
  SkinNameCb->setGeometry(8, 26, 169, 21);
  // The labels get only a position here; their size follows from the text in ApplyTexts().
  HueL = Named(new QLabel(this), "HueL");
  HueL->move(8, 50);
  HueOffsetTb = MakeTrackBar(this, "HueOffsetTb", 64, 360, 10);
  SaturationL = Named(new QLabel(this), "SaturationL");
  SaturationL->move(8, 90);
  SaturationTb = MakeTrackBar(this, "SaturationTb", 104, 100, 5);
}

void TSettingsF::MakeColourControls() {
  WidebbL = Named(new QLabel(this), "WidebbL");
  WidebbL->move(8, 140);
  UseColorPanelChb = MakeCheckBox(this, "UseColorPanelChb", {192, 138, 23, 17});
  UseColorPanelChb->setText(QStringLiteral(" "));
  ColorPanelCS = Named(new ColourSelect(this), "ColorPanelCS");
  ColorPanelCS->setGeometry(224, 136, 23, 22);
  // Matches the box beside it, which starts unticked; its handler enables the picker.
  ColorPanelCS->setEnabled(false);
  FontCOlorCS = Named(new ColourSelect(this), "FontCOlorCS");
  FontCOlorCS->setGeometry(256, 136, 23, 22);
}

// Makes the edit on the first call and returns the same one afterwards. The text set so far goes
// in through the constructor, before the signal is connected, so it is not announced a second
// time.
QLineEdit* TSettingsF::GapEdit() {
  if (SectwE) return SectwE;
  SectwE = Named(new QLineEdit(gapText_, this), "SectwE");
  SectwE->setGeometry(136, 136, 41, 21);
  SectwE->setToolTip(gapHint_);
  // Tab reaches it between the brightness slider and the panel colour box, as if it had been made there.
  setTabOrder(SaturationTb, SectwE);
  // The dialog's own round of filters may be over by now, so the edit gets its filter here.
  // Without it, letters could be typed and Escape would bypass the dialog's handler.
  SectwE->installEventFilter(this);
  connect(SectwE, &QLineEdit::textChanged, this, &TSettingsF::SectwEChange);
  // A child added to a window that is already visible stays hidden until it is shown.
  if (isVisible()) SectwE->show();
  return SectwE;
}

void TSettingsF::MakeRememberBoxes() {
  // No handler is connected to these five boxes: they change nothing at once and are read when
  // their state is needed.
  SaveSizeChb = MakeCheckBox(this, "SaveSizeChb", {8, 160, 201, 17});
  SavePosChb = MakeCheckBox(this, "SavePosChb", {8, 176, 249, 17});
  SaveDiffTrenChb = MakeCheckBox(this, "SaveDiffTrenChb", {8, 192, 249, 17});
  SaveGameOnExitChb = MakeCheckBox(this, "SaveGameOnExitChb", {9, 207, 249, 17});
  SaveLangChb = MakeCheckBox(this, "SaveLangChb", {9, 223, 249, 17});
  // The three entries are made empty so that ApplyTexts() can fill them by index. Adding the first
  // one selects entry 0, and as this happens before Wire(), the board is not told.
  UniquePuzzlesCmb = Named(new QComboBox(this), "UniquePuzzlesCmb");
  UniquePuzzlesCmb->setGeometry(9, 239, 320, 21);
  // Any puzzle, one solution, one solution that logic alone finds: the stored numbers 0, 1 and 2.
  for (int choice = 0; choice < 3; ++choice)
    UniquePuzzlesCmb->addItem(QString());
}

// A column of plain boxes in a frame: nothing here costs more at creation than a check box.
void TSettingsF::MakeAidBoxes() {
  AidsGB = Named(new QGroupBox(this), "AidsGB");
  AidsGB->setGeometry(8, kAidsTop, kDesignedWidth - 16, kAidsHeight - 4);
  // One box a line, across the group: the captions are too long to stand two to a line.
  const int width = kDesignedWidth - 32;
  // The group is the parent, so the places count from its corner. The rows are 17 pixels apart,
  // the height of a box, and the width of 304 leaves 8 pixels on either side.
  HighlightSameChb = MakeCheckBox(AidsGB, "HighlightSameChb", {8, 16, width, 17});
  HighlightUnitsChb = MakeCheckBox(AidsGB, "HighlightUnitsChb", {8, 33, width, 17});
  ShowConflictsChb = MakeCheckBox(AidsGB, "ShowConflictsChb", {8, 50, width, 17});
  AutoCleanMarksChb = MakeCheckBox(AidsGB, "AutoCleanMarksChb", {8, 67, width, 17});
}

void TSettingsF::MakeButtons() {
  // The height of 240 is provisional: FormCreate() moves all three buttons. Save ends at 239 and
  // Cancel starts at 244, five pixels apart.
  DefaultB = MakeButton(this, "DefaultB", {8, 240, 105, kButtonHeight});
  SaveB = MakeButton(this, "SaveB", {kDesignedWidth - 172, 240, 75, kButtonHeight});
  CancelB = MakeButton(this, "CancelB", {kDesignedWidth - 92, 240, 75, kButtonHeight});
}

void TSettingsF::FormCreate() {
  DefaultB->move(DefaultB->x(), 215 + kExtraLine);
  setMinimumHeight(kMinimumHeight);
  resize(kDesignedWidth, kDesignedHeight);
  // The designed height of 388 is below the minimum of 398, so the larger of the two is asked for.
  outerSize_->Set(kDesignedWidth, std::max(kDesignedHeight, kMinimumHeight));
  const int height = frameGeometry().height();
  // Measured from the bottom of the frame: an outer height of 398 puts both buttons at 335.
  SaveB->move(kDesignedWidth - 172, height - 63);
  CancelB->move(kDesignedWidth - 92, height - 63);
  HueOffsetTb->resize(kDesignedWidth - 10, HueOffsetTb->height());
  SaturationTb->resize(kDesignedWidth - 10, SaturationTb->height());
  // The sliders are tied to both sides and so follow the width; Save and Cancel keep to the right
  // edge and Restore to the left.
  anchors_.Set(HueOffsetTb, kAnchorLeft | kAnchorTop | kAnchorRight);
  anchors_.Set(SaturationTb, kAnchorLeft | kAnchorTop | kAnchorRight);
  anchors_.Set(SaveB, kAnchorRight | kAnchorBottom);
  anchors_.Set(CancelB, kAnchorRight | kAnchorBottom);
  anchors_.Set(DefaultB, kAnchorLeft | kAnchorBottom);
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  const QSize outer = frameGeometry().size();
  // Centres the dialog, frame included. On a screen of 1920 by 1080 an outer size of 336 by 398
  // lands at 792, 341.
  move(static_cast<int>(screen.width() / 2.0 - outer.width() / 2.0),
       static_cast<int>(screen.height() / 2.0 - outer.height() / 2.0));
}

void TSettingsF::FormResize() {
  // Only the height at which they stand is set, five pixels above the bottom edge: in a client
  // height of 398 a button of 25 goes to 368. The horizontal place stays as the anchors left it.
  for (QPushButton* button : {DefaultB, SaveB, CancelB})
    button->move(button->x(), height() - button->height() - 5);
  const int frameExtra = frameGeometry().height() - height();
  // The floor counts the frame while resize() does not, so the frame's share is taken off. With a
  // client height of 398 and a frame of 8, the outer 406 is too low and the client grows to 402.
  // The resize event that follows finds the floor reached and stops there.
  if (frameGeometry().height() < kFloorHeight) resize(width(), kFloorHeight - frameExtra);
}

void TSettingsF::ApplyTexts(const InterfaceStrings& t) {
  setWindowTitle(PlainText(t.StrSettingsCaption));
  UseSkinChb->setText(CaptionText(t.StrUseSkin + ":"));
  SetPlainLabelText(HueL, PlainText(t.StrHue + ":"));
  SetPlainLabelText(SaturationL, PlainText(t.StrSaturation + ":"));
  SetPlainLabelText(WidebbL, PlainText(t.StrBlockGap + ":"));
  SaveSizeChb->setText(CaptionText(t.StrSaveSize));
  SavePosChb->setText(CaptionText(t.StrSavePosition));
  SaveDiffTrenChb->setText(CaptionText(t.StrSaveDifficulty));
  SaveGameOnExitChb->setText(CaptionText(t.StrSaveGame));
  SaveLangChb->setText(CaptionText(t.StrSaveLanguage));
  // Renaming an entry in place keeps the selection, so a change of language does not alter the
  // choice of puzzles.
  UniquePuzzlesCmb->setItemText(0, PlainText(t.StrPuzzlesAny));
  UniquePuzzlesCmb->setItemText(1, PlainText(t.StrUniquePuzzles));
  UniquePuzzlesCmb->setItemText(2, PlainText(t.StrPuzzlesLogic));
  UniquePuzzlesCmb->setToolTip(HintText(t.StrHintUniquePuzzles));
  AidsGB->setTitle(PlainText(t.StrAidsGroup));
  HighlightSameChb->setText(CaptionText(t.StrHighlightSame));
  HighlightUnitsChb->setText(CaptionText(t.StrHighlightUnits));
  ShowConflictsChb->setText(CaptionText(t.StrShowConflicts));
  AutoCleanMarksChb->setText(CaptionText(t.StrAutoCleanMarks));
  DefaultB->setText(CaptionText(t.StrRevert));
  SaveB->setText(CaptionText(t.StrSave));
  CancelB->setText(CaptionText(t.StrCancel));
  UseSkinChb->setToolTip(HintText(t.StrHintUseSkin));
  SkinNameCb->setToolTip(HintText(t.StrHintSkinList));
  HueOffsetTb->setToolTip(HintText(t.StrHintHue));
  SaturationTb->setToolTip(HintText(t.StrHintSaturation));
  // Kept because the gap edit may not exist yet; GapEdit() gives it this hint when it makes it.
  gapHint_ = HintText(t.StrHintBlockGap);
  if (SectwE) SectwE->setToolTip(gapHint_);
  UseColorPanelChb->setToolTip(HintText(t.StrHintUseColorPanel));
  ColorPanelCS->setToolTip(HintText(t.StrHintColorPanel));
  FontCOlorCS->setToolTip(HintText(t.StrHintFontColor));
  DefaultB->setToolTip(HintText(t.StrHintRevert));
  SaveB->setToolTip(HintText(t.StrHintSave));
  CancelB->setToolTip(HintText(t.StrHintCancel));
  // No layout manages these labels, so each must be fitted to its new text or a longer caption
  // would be cut off.
  for (QLabel* label : {HueL, SaturationL, WidebbL})
    label->adjustSize();
}

}  // namespace sudoku

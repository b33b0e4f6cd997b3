// The skin manager: loads skins, turns them by hue and brightness, and hands the look to the windows.
#include "SkinManager.h"

#include <QApplication>
#include <QDir>
#include <QToolTip>
#include <QWidget>
#include <algorithm>

#include "BuiltInSkins.h"
#include "ContrastStyle.h"

namespace sudoku {
namespace {

const QString kSkinFileSuffix = QStringLiteral(".skin");

QColor ToQColor(Rgb colour) {
  return QColor(colour.Red, colour.Green, colour.Blue);
}

// A palette of skin colours; disabled texts are drawn halfway to their background.
QPalette SkinPalette(const SkinColours& skin) {
  QPalette palette(ToQColor(skin.Face), ToQColor(skin.Window));
  const auto both = [&palette](QPalette::ColorRole role, Rgb colour) {
    palette.setColor(role, ToQColor(colour));
  };
  both(QPalette::WindowText, skin.WindowText);
  both(QPalette::ButtonText, skin.FaceText);
  both(QPalette::Base, skin.Base);
  both(QPalette::AlternateBase, skin.Window);
  both(QPalette::Text, skin.BaseText);
  both(QPalette::Highlight, skin.Highlight);
  both(QPalette::HighlightedText, skin.HighlightText);
  both(QPalette::ToolTipBase, skin.HintBack);
  both(QPalette::ToolTipText, skin.HintText);
  both(QPalette::Dark, skin.Border);
  const auto halfway = [](Rgb text, Rgb back) {
    return QColor((text.Red + back.Red) / 2, (text.Green + back.Green) / 2, (text.Blue + back.Blue) / 2);
  };
  palette.setColor(QPalette::Disabled, QPalette::WindowText, halfway(skin.WindowText, skin.Window));
  palette.setColor(QPalette::Disabled, QPalette::ButtonText, halfway(skin.FaceText, skin.Face));
  palette.setColor(QPalette::Disabled, QPalette::Text, halfway(skin.BaseText, skin.Base));
  return palette;
}

}  // namespace

SkinManager::SkinManager(QString skinDirectory, QObject* parent)
    : QObject(parent),
      skinDirectory_(std::move(skinDirectory)),
      plainPalette_(QApplication::palette()),
      colours_(PlainSkinColours()) {
  setObjectName(QStringLiteral("sSkinManager1"));
  UpdateCellLook(plainPalette_);
  ApplyLines();
}

QString SkinManager::DefaultSkinDirectory() {
  return QCoreApplication::applicationDirPath() + QStringLiteral("/Skins");
}

void SkinManager::SetActive(bool on) {
  if (on == active_) return;
  active_ = on;
  if (on) LoadSkin();
  Apply();
}

void SkinManager::SetSkinName(const QString& name) {
  if (name == skinName_) return;
  skinName_ = name;
  if (!active_) return;
  LoadSkin();
  Apply();
}

void SkinManager::SetHueOffset(int degrees) {
  if (degrees == hueOffset_) return;
  hueOffset_ = degrees;
  if (active_) Apply();
}

void SkinManager::SetSaturation(int percent) {
  if (percent == saturation_) return;
  saturation_ = percent;
  if (active_) Apply();
}

QStringList SkinManager::SkinNames() const {
  QStringList names;
  for (const BuiltInSkin& skin : BuiltInSkins())
    names << QString::fromLatin1(skin.Name);
  // The suffix is compared by hand, in any letter case as a name filter would: a name filter is a regular
  // expression, whose compiler the program would otherwise load at every start for this one list.
  const QDir folder(skinDirectory_);
  for (const QString& file : folder.entryList(QDir::Files | QDir::Readable)) {
    if (!file.endsWith(kSkinFileSuffix, Qt::CaseInsensitive)) continue;
    const QString name = file.chopped(kSkinFileSuffix.size());
    if (!names.contains(name)) names << name;
  }
  // A plain case-blind order: a locale's collator would load its data at every start for seven names.
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    const int order = QString::compare(a, b, Qt::CaseInsensitive);
    return order != 0 ? order < 0 : a < b;
  });
  return names;
}

void SkinManager::RefreshAll() {
  Apply();
}

// The panel, the cells' font colour and the chooser's buttons change alone: no window needs a new palette.
void SkinManager::SetPanel(QWidget* panel) {
  panel_ = panel;
  panel->setAutoFillBackground(true);
  ApplyPanel(WindowPalette());
}

void SkinManager::SetPanelColour(const QColor& colour) {
  panelColour_ = colour;
  ApplyPanel(WindowPalette());
}

void SkinManager::SetPanelCustomColour(bool on) {
  panelCustom_ = on;
  ApplyPanel(WindowPalette());
}

void SkinManager::SetFontColour(const QColor& colour) {
  fontColour_ = colour;
  ApplyFontColour();
  cellLook_.FontColour = fontColour_;
  emit LookChanged();
}

void SkinManager::AddFontColourWidget(QWidget* widget) {
  fontColourWidgets_.emplace_back(widget);
}

void SkinManager::AddWindow(QWidget* window) {
  windows_.emplace_back(window);
  // Until a skin is switched on the windows keep the application's own palette.
  if (Skinned()) window->setPalette(WindowPalette());
}

void SkinManager::LoadSkin() {
  skin_ = FindBuiltInSkin(skinName_);
  if (skin_ || skinName_.isEmpty()) return;
  const QString file = QDir(skinDirectory_).filePath(skinName_ + kSkinFileSuffix);
  // Only a plain name finds a file: a name with a folder part stays unknown.
  if (skinName_.contains(QLatin1Char('/')) || skinName_.contains(QLatin1Char('\\')) ||
      !QFileInfo(file).isFile())
    return;
  skin_ = ReadSkinFile(file.toStdString());
}

QPalette SkinManager::WindowPalette() const {
  return Skinned() ? SkinPalette(colours_) : plainPalette_;
}

void SkinManager::Apply() {
  colours_ = Skinned() ? AdjustSkin(*skin_, hueOffset_, saturation_) : PlainSkinColours();
  ApplyLines();
  const QPalette palette = WindowPalette();
  QApplication::setPalette(palette);
  QToolTip::setPalette(palette);
  for (const QPointer<QWidget>& window : windows_) {
    if (window) window->setPalette(palette);
  }
  ApplyPanel(palette);
  ApplyFontColour();
  UpdateCellLook(palette);
  emit LookChanged();
}

// Slider grooves, tick marks and check-box frames take the skin's border colour where it shows on the
// window, black or white where it does not: the rule that keeps texts readable. The plain look keeps the
// style's own lines. The style is changed before any palette, since a new style would reset the palette.
void SkinManager::ApplyLines() {
  if (Skinned()) {
    ContrastStyle::Installed().SetLines(ToQColor(ReadableOn(colours_.Window, colours_.Border)));
  } else if (auto* style = qobject_cast<ContrastStyle*>(QApplication::style())) {
    style->SetLines(std::nullopt);
  }
}

void SkinManager::UpdateCellLook(const QPalette& palette) {
  const QColor face = palette.color(QPalette::Button);
  cellLook_.Face = face;
  cellLook_.FaceText = Skinned() ? ToQColor(colours_.FaceText) : palette.color(QPalette::ButtonText);
  cellLook_.Pressed = Skinned() ? ToQColor(colours_.Pressed) : face.darker(112);
  cellLook_.PressedText = Skinned() ? ToQColor(colours_.PressedText) : palette.color(QPalette::ButtonText);
  cellLook_.Border = Skinned() ? ToQColor(colours_.Border) : face.darker(150);
  cellLook_.Highlight = palette.color(QPalette::Highlight);
  cellLook_.FontColour = fontColour_;
  cellLook_.SkinTextWins = Skinned();
}

void SkinManager::ApplyPanel(const QPalette& windowPalette) {
  if (!panel_) return;
  QColor colour = windowPalette.color(QPalette::Button);
  if (panelCustom_ || !Skinned()) {
    if (panelColour_.isValid()) colour = panelColour_;
  } else {
    colour = ToQColor(colours_.Panel);
  }
  QPalette own;
  own.setColor(QPalette::Window, colour);
  panel_->setPalette(own);
}

void SkinManager::ApplyFontColour() {
  QPalette own;
  if (!Skinned()) own.setColor(QPalette::ButtonText, fontColour_);
  for (const QPointer<QWidget>& widget : fontColourWidgets_) {
    if (widget) widget->setPalette(own);
  }
}

}  // namespace sudoku

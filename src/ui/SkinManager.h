// The one skin manager of the program: whether a skin is on, which, its hue and brightness, and the board
// panel's own colour; it gives every registered window, the cells, the chooser's buttons and the hints
// their look.
//
// The look is carried by palettes, set on each registered window (which reaches its controls at once) and
// on the application (for message boxes and dialogs made later), and by the cells, which paint themselves
// from one shared CellLook. No style sheet is involved, so a change costs a few milliseconds. Without a
// skin the windows keep the application's palette as it was at start.
#pragma once

#include <QColor>
#include <QObject>
#include <QPalette>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

#include "CellLook.h"
#include "storage/SkinFile.h"

class QWidget;

namespace sudoku {

class SkinManager : public QObject {
  Q_OBJECT

 public:
  // `skinDirectory` holds the folder skins, "<Name>.skin" each; by default `Skins` beside the program file.
  explicit SkinManager(QString skinDirectory = DefaultSkinDirectory(), QObject* parent = nullptr);

  static QString DefaultSkinDirectory();
  // Another folder of skin files, for tests; takes effect at the next listing or loading.
  void SetSkinDirectory(const QString& folder) { skinDirectory_ = folder; }

  bool Active() const { return active_; }
  void SetActive(bool on);
  QString SkinName() const { return skinName_; }
  // A name the manager does not hold keeps the plain look while Active.
  void SetSkinName(const QString& name);
  int HueOffset() const { return hueOffset_; }
  void SetHueOffset(int degrees);
  int Saturation() const { return saturation_; }
  void SetSaturation(int percent);

  // The built-in skins and the folder's skins, one list sorted by name without regard to case.
  QStringList SkinNames() const;
  // Looks at every window again, as after any change.
  void RefreshAll();

  // The board panel: its own colour (invalid for the ordinary button face) and whether it paints with it
  // under a skin too.
  void SetPanel(QWidget* panel);
  void SetPanelColour(const QColor& colour);
  QColor PanelColour() const { return panelColour_; }
  void SetPanelCustomColour(bool on);
  bool PanelCustomColour() const { return panelCustom_; }

  // The font colour of the cells and the chooser's buttons; a skin's text colours win over it.
  void SetFontColour(const QColor& colour);
  QColor FontColour() const { return fontColour_; }
  void AddFontColourWidget(QWidget* widget);

  void AddWindow(QWidget* window);
  const CellLook& Cells() const { return cellLook_; }
  // The colours in force: the skin's after hue and brightness, or the plain look's.
  const SkinColours& Colours() const { return colours_; }
  // Whether a skin's colours are shown now (Active and a skin of that name exists).
  bool Skinned() const { return skin_.has_value() && active_; }

 signals:
  // After every change of the look; the cells repaint on it.
  void LookChanged();

 private:
  void LoadSkin();
  void Apply();
  void ApplyLines();
  QPalette WindowPalette() const;
  void ApplyPanel(const QPalette& windowPalette);
  void ApplyFontColour();
  void UpdateCellLook(const QPalette& palette);

  QString skinDirectory_;
  QPalette plainPalette_;  // the application's palette at start: the look without a skin
  bool active_ = false;
  QString skinName_ = QStringLiteral("Desert (internal)");
  int hueOffset_ = 0;
  int saturation_ = 0;
  std::optional<SkinColours> skin_;
  SkinColours colours_;
  CellLook cellLook_;
  QPointer<QWidget> panel_;
  QColor panelColour_;
  bool panelCustom_ = false;
  QColor fontColour_{Qt::black};
  std::vector<QPointer<QWidget>> windows_;
  std::vector<QPointer<QWidget>> fontColourWidgets_;
};

}  // namespace sudoku

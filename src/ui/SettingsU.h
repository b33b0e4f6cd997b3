// The settings dialog: the look of the game (skin, hue, brightness, block gap, panel and font colours),
// applied the moment a control changes, and the five remember boxes read at exit.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <functional>

#include "Anchors.h"
#include "ColourSelect.h"
#include "SkinNameBox.h"
#include "game/PlayAids.h"
#include "storage/SettingsSection.h"
#include "texts/Languages.h"

namespace sudoku {

class SkinManager;
class OuterSizer;

// What the dialog changes outside itself: the board's gap and layout.
class IBoardSettings {
 public:
  virtual ~IBoardSettings() = default;
  // A new gap between the 3 x 3 blocks; the board is laid out again at once.
  virtual void SetBlockGap(int pixels) = 0;
  // The puzzles of the next new games: 0 any, 1 exactly one solution, 2 one solution that logic alone finds.
  virtual void SetUniquePuzzles(int choice) = 0;
  // The play aids the player switched on, applied at once.
  virtual void SetAidOptions(const AidOptions&) {}
};

class TSettingsF : public QDialog {
  Q_OBJECT

 public:
  TSettingsF(SkinManager& skins, IBoardSettings& board, QWidget* parent = nullptr);

  QCheckBox* UseSkinChb;
  SkinNameBox* SkinNameCb;
  QLabel* HueL;
  QSlider* HueOffsetTb;
  QLabel* SaturationL;
  QSlider* SaturationTb;
  QLabel* WidebbL;
  // The block gap's edit, made at the dialog's first show (or by GapEdit): a line edit is the costliest
  // control to make, and nothing shows it before. Until then the dialog keeps the edit's text itself.
  QLineEdit* SectwE = nullptr;
  QCheckBox* UseColorPanelChb;
  ColourSelect* ColorPanelCS;
  ColourSelect* FontCOlorCS;
  QCheckBox* SaveSizeChb;
  QCheckBox* SavePosChb;
  QCheckBox* SaveDiffTrenChb;
  QCheckBox* SaveGameOnExitChb;
  QCheckBox* SaveLangChb;
  QComboBox* UniquePuzzlesCmb;
  QGroupBox* AidsGB;
  QCheckBox* HighlightSameChb;
  QCheckBox* HighlightUnitsChb;
  QCheckBox* ShowConflictsChb;
  QCheckBox* AutoCleanMarksChb;
  QPushButton* DefaultB;
  QPushButton* SaveB;
  QPushButton* CancelB;

  // The block gap's edit, made now if it is not made yet.
  QLineEdit* GapEdit();

  // The text the skin field shows when the current skin is not in the list.
  static QString NoSkinText();

  // Sets the controls from the file's values in their designed order; a control whose value changes
  // applies itself, the colour pickers take their colours silently.
  void ShowValues(const SettingsSection& values);
  // The controls' values as Save writes them.
  SettingsSection Values() const;
  // What Restore reads: the file's section, by the main window.
  void SetRestoreSource(std::function<SettingsSection()> source) { restoreSource_ = std::move(source); }
  // How a refused gap is reported; an error box unless a test replaces it.
  void SetErrorReporter(std::function<void(const QString&)> report) { reportError_ = std::move(report); }
  void ApplyTexts(const InterfaceStrings& texts);

  // Handlers.
  void FormShow();
  void FormResize();
  // Returns true when the key was handled (Esc).
  bool FormKeyPress(int key);
  void FillSkinList();
  void UseSkinChbClick();
  void SkinNameCbChange();
  void HueOffsetTbChange();
  void SaturationTbChange();
  // Returns true when the typed character is discarded.
  bool SectwEKeyPress(const QString& typed);
  void SectwEChange();
  void UseColorPanelChbClick();
  void ColorPanelCSChange();
  void FontCOlorCSChange();
  void DefaultBClick();
  void SaveBClick();
  void CancelBClick();
  void UniquePuzzlesCmbChange();
  void AidsChbClick();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void MakeControls();
  void MakeSkinControls();
  void MakeColourControls();
  void MakeRememberBoxes();
  void MakeAidBoxes();
  void MakeButtons();
  void FormCreate();
  void Wire();
  void WatchKeys();
  void SelectSkin(const QString& name);
  // The gap edit's text, and setting it as the edit's own setText does (a change announced by
  // SectwEChange, unless `quiet`), whether or not the edit is made yet.
  QString GapText() const;
  void SetGapText(const QString& text, bool quiet = false);

  SkinManager& skins_;
  IBoardSettings& board_;
  OuterSizer* outerSize_ = nullptr;
  Anchors anchors_;
  QString lastGapText_ = QStringLiteral("10");
  QString gapText_ = QStringLiteral("10");  // the gap edit's text while there is no edit
  QString gapHint_;                         // its tool tip, likewise
  std::function<SettingsSection()> restoreSource_;
  std::function<void(const QString&)> reportError_;
};

}  // namespace sudoku

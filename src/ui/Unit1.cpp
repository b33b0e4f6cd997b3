// The main window's creation: its controls, the board, the window's place and size, and their wiring.
#include "Unit1.h"

#include <QLayout>
#include <algorithm>

#include "AppFonts.h"
#include "GradeLine.h"
#include "HintCommand.h"
#include "LanguageMenuU.h"
#include "PlayCommands.h"
#include "PuzzleCommands.h"
#include "SkinManager.h"
#include "StatisticsCommands.h"
#include "StatusLine.h"
#include "storage/SettingsSection.h"

namespace sudoku {

TForm1::TForm1(IniFile& store, QWidget* parent)
    : DesignedForm(parent), store_(store), session_(*this, store) {
  FormCreate();
}

TForm1::TForm1(IniFile& store, std::uint32_t seed, QWidget* parent)
    : DesignedForm(parent), store_(store), session_(*this, store, seed) {
  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Sudoku 1.2"));
  setFont(DialogFont());
  size_ = std::make_unique<MainWindowSize>(*this);
  Skins = new SkinManager(SkinManager::DefaultSkinDirectory(), this);
  Skins->SetActive(false);
  windows_ = std::make_unique<AttachedWindows>(*Skins, store_);
  CreateControls();
  static_cast<MainMenuItems&>(*this) = CreateMainMenu(*this);
  puzzles_ = new PuzzleCommands(*this, store_);
  statistics_ = new StatisticsCommands(store_, Windows(), *PlayMI, this);
  GradeL = CreateGradeLine(*this);
  // Minimise and restore reach the clock through changeEvent.
  size_->PlaceAtStart();
  BlockGap = static_cast<std::uint32_t>(ReadBlockGap(store_));
  size_->ReadRemembered(store_, topRow_, BlockGap);
  // Before the first showing the client area gets its size only when the window's layout runs.
  layout()->activate();
  topRow_.Place(Panel, frameGeometry().width());
  ApplySizeLimits();
  WireHandlers();
  play_ = new PlayCommands(*this);
  Skins->AddWindow(this);
  Skins->SetPanel(Panel);
  hints_ = new HintCommand(
      session_, *Panel, *PlayMI, StatusLine::Of(*this), [this](const auto& move) { RunMove(move); },
      [this] { ShowGrade(); });
  languages_ = new LanguageMenu(*LanguagesMI, [this] { ApplyTexts(); });
  languages_->BuildLanguageMenu();
  // The client area's resizes move the anchored controls.
  WatchClientArea();
}

void TForm1::CreateControls() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  setCentralWidget(client);

  static_cast<TopRowControls&>(*this) = topRow_.Create(client);
  Panel = new BoardPanel(Model().Cells, Skins->Cells(), client);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);
}

void TForm1::WireHandlers() {
  connect(DifficultTB, &QSlider::valueChanged, this, &TForm1::DifficultTBChange);
  connect(TreningChb, &QCheckBox::toggled, this, &TForm1::TreningChbClick);
  connect(NewGameMI, &QAction::triggered, this, &TForm1::NewGameMIClick);
  connect(SettingsMI, &QAction::triggered, this, &TForm1::SettingsMIClick);
  connect(RecordsMI, &QAction::triggered, this, &TForm1::RecordsMIClick);
  connect(AboutMI, &QAction::triggered, this, &TForm1::AboutMIClick);
  connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
  connect(Skins, &SkinManager::LookChanged, Panel, [this] {
    for (TMyButton* cell : Panel->Cells())
      cell->update();
  });
  WireBoard();
}

void TForm1::WireBoard() {
  connect(Panel, &BoardPanel::CellPressed, this,
          [this](int index, MouseButton button) { Button1MouseDown(Panel->Cells().at(index), button); });
  connect(Panel, &BoardPanel::ChooserWanted, this, &TForm1::PressCell);
  connect(Panel, &BoardPanel::DigitTyped, this, &TForm1::EnterDigit);
  connect(Panel, &BoardPanel::MarkToggled, this,
          [this](int index, int digit) { Guarded([&] { session_.ToggleMark(index, digit); }); });
  connect(Panel, &BoardPanel::MarksCleared, this,
          [this](int index) { Guarded([&] { session_.StoreMarks(index, kNoDigits); }); });
  connect(Panel, &BoardPanel::Resized, this, [this] { Guarded([this] { PanelResize(); }); });
}

void TForm1::PanelResize() {
  Panel->LayOut(static_cast<int>(std::min<std::uint32_t>(BlockGap, kMaxBlockGap)));
  ShowLabels();
}

void TForm1::BoardReplaced() {
  if (hints_) hints_->End();
  Panel->PlaceCursorAtStart();
}

void TForm1::ShowLabels() {
  topRow_.Show(Model());
  ShowGrade();
  FitLabels();
}

void TForm1::FitLabels() {
  topRow_.Fit();
  // Longer captions make the row, and so the smallest playable window, wider.
  ApplySizeLimits();
}

}  // namespace sudoku

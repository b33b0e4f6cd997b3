// The main window's creation: its controls, the board, the window's place and size, and their wiring.
#include "Unit1.h"

#include <QLayout>

#include "AppFonts.h"
#include "GradeLine.h"
#include "LanguageMenuU.h"
#include "SkinManager.h"
#include "storage/SettingsSection.h"

namespace sudoku {

TForm1::TForm1(IniFile& store, QWidget* parent)
    : DesignedForm(parent), store_(store), session_(view_, store) {
  FormCreate();
}

// Differs from the constructor above only in handing the session a seed.
TForm1::TForm1(IniFile& store, std::uint32_t seed, QWidget* parent)
    : DesignedForm(parent), store_(store), session_(view_, store, seed) {
  FormCreate();
}

TForm1::~TForm1() = default;

// The steps depend on each other: the skin manager comes before the board that takes its cells,
// and the controls and menu items before the handlers that connect them.
void TForm1::FormCreate() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Sudoku 1.2"));
  setFont(DialogFont());
  size_ = std::make_unique<MainWindowSize>(*this);
  Skins = new SkinManager(SkinManager::DefaultSkinDirectory(), this);
  Skins->SetActive(false);
  windows_ = std::make_unique<AttachedWindows>(*Skins, store_);
  CreateControls();
  // Assigns only the inherited part that holds the menu items, which fills the pointers
  // WireHandlers connects.
  static_cast<MainMenuItems&>(*this) = CreateMainMenu(*this);
  features_ = std::make_unique<PlayFeatures>(*this, store_);
  GradeL = CreateGradeLine(*this);
  // Minimise and restore reach the clock through changeEvent.
  size_->PlaceAtStart();
  // Read before the remembered size, which takes the gap as an argument.
  BlockGap = static_cast<std::uint32_t>(ReadBlockGap(store_));
  size_->ReadRemembered(store_, topRow_, BlockGap);
  // Before the first showing the client area gets its size only when the window's layout runs.
  layout()->activate();
  // Takes the outer width, frame included, while the client area's own size is read from the
  // board's parent.
  topRow_.Place(Panel, frameGeometry().width());
  ApplySizeLimits();
  WireHandlers();
  features_->AddBoardCommands([this](const auto& move) { view_.RunMove(move); }, [this] { ShowGrade(); });
  Skins->AddWindow(this);
  Skins->SetPanel(Panel);
  languages_ = new LanguageMenu(*LanguagesMI, [this] { ApplyTexts(); });
  languages_->BuildLanguageMenu();
  // The client area's resizes move the anchored controls.
  WatchClientArea();
}

void TForm1::CreateControls() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  setCentralWidget(client);

  // The form gets a copy of the row's pointers; topRow_ keeps its own, and both lead to the same
  // widgets.
  static_cast<TopRowControls&>(*this) = topRow_.Create(client);
  Panel = new BoardPanel(Model().Cells, Skins->Cells(), client);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  // One tick a second; the timer is only set up here, not started.
  Timer1->setInterval(1000);
}

void TForm1::WireHandlers() {
  // Connected after the controls have their first values, so creation runs no change handler.
  // TopRow::ShowModeOf blocks these two signals when it sets the controls from the game.
  connect(DifficultTB, &QSlider::valueChanged, this, &TForm1::DifficultTBChange);
  connect(TreningChb, &QCheckBox::toggled, this, &TForm1::TreningChbClick);
  connect(NewGameMI, &QAction::triggered, this, &TForm1::NewGameMIClick);
  connect(SettingsMI, &QAction::triggered, this, &TForm1::SettingsMIClick);
  connect(RecordsMI, &QAction::triggered, this, &TForm1::RecordsMIClick);
  connect(AboutMI, &QAction::triggered, this, &TForm1::AboutMIClick);
  connect(Timer1, &QTimer::timeout, this, &TForm1::Timer1Timer);
  // Panel is the connection's context, so the connection ends with the board and the loop never
  // runs on a deleted one.
  connect(Skins, &SkinManager::LookChanged, Panel, [this] {
    for (TMyButton* cell : Panel->Cells())
      cell->update();
  });
  view_.WireBoard();
}

}  // namespace sudoku

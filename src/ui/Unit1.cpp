// The main window's creation: its controls, the board, the window's place and size, and their wiring.
#include "Unit1.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QStatusBar>
#include <QWindow>
#include <algorithm>

#include "AppFonts.h"
#include "LanguageMenuU.h"
#include "SkinManager.h"
#include "StatisticsCommands.h"
#include "game/GridLayout.h"
#include "game/WindowFit.h"
#include "storage/SettingsKeys.h"
#include "storage/SettingsSection.h"

namespace sudoku {

namespace {

// The labels' designed widths; a longer text widens its label, as an auto-sized label does.
constexpr int kTimeLWidth = 44;
constexpr int kTreningErrLWidth = 5;
constexpr int kDifficultLWidth = 59;
constexpr int kDifficultValueLWidth = 8;
constexpr int kTreningChbWidth = 46;

QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, bool bold) {
  auto* label = new QLabel(text, parent);
  label->setObjectName(QString::fromLatin1(name));
  if (bold) {
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
  }
  return label;
}

}  // namespace

TForm1::TForm1(IniFile& store, QWidget* parent) : QMainWindow(parent), store_(store), session_(*this, store) {
  FormCreate();
}

TForm1::TForm1(IniFile& store, std::uint32_t seed, QWidget* parent)
    : QMainWindow(parent), store_(store), session_(*this, store, seed) {
  FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::FormCreate() {
  setObjectName(QStringLiteral("Form1"));
  setWindowTitle(QStringLiteral("Sudoku 1.2"));
  setFont(DialogFont());
  outerSize_ = new OuterSizer(this);
  Skins = new SkinManager(SkinManager::DefaultSkinDirectory(), this);
  Skins->SetActive(false);
  CreateControls();
  CreateMenu();
  CreateGradeLine();
  // Minimise and restore reach the clock through changeEvent.
  PlaceWindow();
  ReadGeometrySettings();
  PlaceTopRow();
  ApplySizeLimits();
  WireHandlers();
  Skins->AddWindow(this);
  Skins->SetPanel(Panel);
  languages_ = new LanguageMenu(*LanguagesMI, [this] { ApplyTexts(); });
  languages_->BuildLanguageMenu();
  // The client area's resizes move the anchored controls.
  centralWidget()->installEventFilter(this);
}

void TForm1::CreateControls() {
  auto* client = new QWidget(this);
  client->setObjectName(QStringLiteral("ClientArea"));
  setCentralWidget(client);

  TimeL = MakeLabel(client, "TimeL", QStringLiteral("0:00:00"), true);
  TimeL->setGeometry(10, 4, kTimeLWidth, 13);
  TreningErrL = MakeLabel(client, "TreningErrL", QString(), true);
  TreningErrL->setGeometry(0, 4, kTreningErrLWidth, 13);
  TreningErrL->hide();
  TreningChb = new QCheckBox(QStringLiteral("трен."), client);
  TreningChb->setObjectName(QStringLiteral("TreningChb"));
  TreningChb->setGeometry(0, 2, kTreningChbWidth, 17);
  // A click on the box or the slider leaves the keys with the board; Tab still reaches them.
  TreningChb->setFocusPolicy(Qt::TabFocus);
  DifficultL = MakeLabel(client, "DifficultL", QString(), false);
  DifficultL->setGeometry(0, 4, kDifficultLWidth, 13);
  DifficultValueL = MakeLabel(client, "DifficultValueL", QStringLiteral("1"), true);
  DifficultValueL->setGeometry(0, 4, kDifficultValueLWidth, 13);

  // Range and position come first: setting them later would run the change handler.
  DifficultTB = new QSlider(Qt::Horizontal, client);
  DifficultTB->setObjectName(QStringLiteral("DifficultTB"));
  DifficultTB->setRange(1, 10);
  DifficultTB->setPageStep(1);
  DifficultTB->setSingleStep(1);
  DifficultTB->setValue(1);
  DifficultTB->setTickPosition(QSlider::TicksBelow);
  DifficultTB->setGeometry(0, 0, 190, 24);
  DifficultTB->setFocusPolicy(Qt::TabFocus);

  Panel = new BoardPanel(Model().Cells, Skins->Cells(), client);

  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);
}

void TForm1::CreateMenu() {
  MainMenu1 = menuBar();
  MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
  MainMenu1->setNativeMenuBar(false);
  NewGameMI = MainMenu1->addAction(QString());
  NewGameMI->setObjectName(QStringLiteral("NewGameMI"));
  SettingsMI = MainMenu1->addAction(QString());
  SettingsMI->setObjectName(QStringLiteral("SettingsMI"));
  RecordsMI = MainMenu1->addAction(QString());
  RecordsMI->setObjectName(QStringLiteral("RecordsMI"));
  LanguagesMI = MainMenu1->addMenu(QString());
  LanguagesMI->setObjectName(QStringLiteral("LanguagesMI"));
  AboutMI = MainMenu1->addAction(QString());
  AboutMI->setObjectName(QStringLiteral("AboutMI"));
  // The commands that go beyond the designed menu live in one menu at its end, so the designed items keep
  // their places.
  PlayMI = MainMenu1->addMenu(QString());
  PlayMI->setObjectName(QStringLiteral("PlayMI"));
  statistics_ = new StatisticsCommands(store_, *Skins, *PlayMI, this);
}

// The grade's line under the board: hidden, and so taking no room, until a puzzle with one solution is
// graded. A line of its own keeps a long technique name whole in every language, where the menu bar's
// end had room for a few letters only.
void TForm1::CreateGradeLine() {
  QStatusBar* line = statusBar();
  line->setObjectName(QStringLiteral("GradeBar"));
  line->setSizeGripEnabled(false);
  GradeL = MakeLabel(line, "GradeL", QString(), false);
  line->addWidget(GradeL, 1);
  line->hide();
}

// The designed 500 x 500 window centred on the screen, then shrunk to 450 x 450 around its top-left corner.
void TForm1::PlaceWindow() {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  const Point start = WindowStartPosition(screen.width(), screen.height());
  move(start.X, start.Y);
  outerSize_->Set(kStartWindowSize, kStartWindowSize);
}

void TForm1::ReadGeometrySettings() {
  const IniFile& store = store_;
  BlockGap = static_cast<std::uint32_t>(ReadBlockGap(store));
  if (Read(store, kSaveSize)) {
    // A size too small to play in counts as none: the window keeps its designed size.
    const QSize designed = frameGeometry().size();
    const QSize minimum = PlayableMinimum();
    const int width =
        RememberedLength(ReadInteger(store, kFormWidth, designed.width()), designed.width(), minimum.width());
    outerSize_->Set(width, designed.height());
    outerSize_->Set(width, RememberedLength(ReadInteger(store, kFormHeight, designed.height()),
                                            designed.height(), minimum.height()));
  }
  if (Read(store, kSavePos)) {
    move(Read(store, kFormLeft), y());
    move(x(), Read(store, kFormTop));
  }
  outerSize_->KeepOnScreen();
}

// Before the first showing the client area gets its size only when the window's layout runs.
void TForm1::PlaceTopRow() {
  layout()->activate();
  const QSize client = centralWidget()->size();
  const TopRowPlacement row = sudoku::PlaceTopRow(frameGeometry().width(), client.width(), client.height());
  const Rect& p = row.Panel;
  Panel->setGeometry(p.Left, p.Top, p.Width, p.Height);
  DifficultTB->setGeometry(row.DifficultTBLeft, 0, row.DifficultTBWidth, 24);
  DifficultL->move(row.DifficultLLeft, 4);
  DifficultValueL->move(row.DifficultValueLLeft, 4);
  TreningChb->move(row.TreningChbLeft, 2);
  TreningErrL->move(row.TreningErrLLeft, 4);
  TimeL->move(row.TimeLLeft, 4);
  anchors_.Set(TimeL, kAnchorLeft | kAnchorTop);
  for (QWidget* control : {static_cast<QWidget*>(TreningErrL), static_cast<QWidget*>(TreningChb),
                           static_cast<QWidget*>(DifficultL), static_cast<QWidget*>(DifficultValueL),
                           static_cast<QWidget*>(DifficultTB)}) {
    anchors_.Set(control, kAnchorTop | kAnchorRight);
  }
  anchors_.Set(Panel, kAnchorLeft | kAnchorTop | kAnchorRight | kAnchorBottom);
  topRow_.Set(DifficultTB, {{DifficultValueL, kDifficultValueLWidth},
                            {DifficultL, kDifficultLWidth},
                            {TreningChb, kTreningChbWidth},
                            {TreningErrL, kTreningErrLWidth}});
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

int TForm1::PanelCellCount() const {
  return static_cast<int>(Panel->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly).size());
}

void TForm1::ShowCell(int index) {
  Panel->ShowCell(index);
}

void TForm1::BoardReplaced() {
  Panel->PlaceCursorAtStart();
}

void TForm1::SetClockRunning(bool on) {
  if (on)
    Timer1->start();
  else
    Timer1->stop();
}

void TForm1::ShowLabels() {
  TimeL->setText(QString::fromStdString(Model().TimeLText()));
  TreningErrL->setText(QString::fromStdString(Model().TreningErrLText()));
  TreningErrL->setVisible(Model().TreningErrLVisible());
  DifficultValueL->setText(QString::fromStdString(Model().DifficultValueLText()));
  ShowGrade();
  FitLabels();
}

void TForm1::FitLabels() {
  FitLabel(TimeL, kTimeLWidth);
  topRow_.Apply();
  // Longer captions make the row, and so the smallest playable window, wider.
  ApplySizeLimits();
}

void TForm1::FitLabel(QLabel* label, int designedWidth) {
  const int width = std::max(designedWidth, label->sizeHint().width());
  if (label->width() != width) label->resize(width, label->height());
}

}  // namespace sudoku

// How fast the main window starts a new game and lays its board out again (at any size), offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QKeyEvent>
#include <QTemporaryDir>

#include "Unit1.h"
#include "storage/SettingsIni.h"

namespace sudoku {
namespace {

// F5 as the player presses it: through the window's key handling to a new board laid out in its cells.
void NewGameFromF5(benchmark::State& state) {
  IniFile store = OpenSettingsIni();
  TForm1 form{store};
  form.show();
  QCoreApplication::processEvents();
  QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : &form;
  for (auto _ : state) {
    form.Model().ElapsedSeconds = 1;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F5, Qt::NoModifier);
    QCoreApplication::sendEvent(target, &press);
    if (form.Model().ElapsedSeconds != 0) {
      state.SkipWithError("F5 started no new game");
      break;
    }
  }
}
BENCHMARK(NewGameFromF5)->Unit(benchmark::kMicrosecond);

// The board laid out again at full-HD size; the size alternates by a pixel so that every cell really moves.
void PanelResizeFullHd(benchmark::State& state) {
  IniFile store = OpenSettingsIni();
  TForm1 form{store};
  form.show();
  form.resize(1920, 1080);
  QCoreApplication::processEvents();
  bool wide = false;
  for (auto _ : state) {
    wide = !wide;
    form.Panel->resize(form.Panel->width() + (wide ? 9 : -9), form.Panel->height() + (wide ? 9 : -9));
    benchmark::DoNotOptimize(form.Cells()[80]->geometry());
  }
}
BENCHMARK(PanelResizeFullHd)->Unit(benchmark::kMicrosecond);

// The board laid out at a given panel size and its top-left full-HD part painted, the given digits in fonts
// as large as the cells ask for (up to the cap). An enormous panel must cost about what a full-HD one does.
void PanelResizeAndPaint(benchmark::State& state) {
  IniFile store = OpenSettingsIni();
  TForm1 form{store};
  form.show();
  QCoreApplication::processEvents();
  QImage canvas(1920, 1080, QImage::Format_ARGB32_Premultiplied);
  const int size = static_cast<int>(state.range(0));
  bool wide = false;
  for (auto _ : state) {
    wide = !wide;
    form.Panel->resize(size + (wide ? 9 : 0), size + (wide ? 9 : 0));
    form.Panel->render(&canvas);
  }
}
BENCHMARK(PanelResizeAndPaint)->Arg(1000)->Arg(8000)->Arg(30000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sudoku

int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication app(argc, argv);
  // The window opens settings.ini in the current directory; keep it out of the caller's.
  QTemporaryDir folder;
  QDir::setCurrent(folder.path());
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

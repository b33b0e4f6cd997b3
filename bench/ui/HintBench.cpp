// How fast a press of H shows the hint's first level: the hint found, the board's cells marked and the
// full-HD board painted, offscreen.
#include <benchmark/benchmark.h>

#include <QAction>
#include <QApplication>
#include <QImage>

#include "Unit1.h"
#include "storage/SettingsIni.h"

namespace sudoku {
namespace {

// The key's shortcut triggers the item; Qt's own way from the key to the item is left out.
void HintFromItemToPaintedBoardFullHd(benchmark::State& state) {
  IniFile store = OpenSettingsIni();
  TForm1 form{store};
  form.show();
  form.resize(1920, 1080);
  QCoreApplication::processEvents();
  QImage canvas(1920, 1080, QImage::Format_ARGB32_Premultiplied);
  auto* hint = form.findChild<QAction*>(QStringLiteral("HintMI"));
  for (auto _ : state) {
    hint->trigger();
    form.Panel->render(&canvas);
    state.PauseTiming();
    form.FormKeyDown(Qt::Key_Escape);  // ends the hint, so the next press starts at its first level again
    state.ResumeTiming();
  }
}
BENCHMARK(HintFromItemToPaintedBoardFullHd)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sudoku

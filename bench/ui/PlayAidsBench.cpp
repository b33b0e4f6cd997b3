// From a cursor key to the repainted board with every play aid on, at full-HD size, offscreen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QKeyEvent>

#include "PlayCommands.h"
#include "Unit1.h"
#include "storage/SettingsIni.h"

namespace sudoku {
namespace {

// The cursor steps right and left over a board whose hidden cells hold all their candidates, so that
// units, same digits, same marks and conflicts all change; each step is painted in full.
void CursorMoveAllAidsFullHd(benchmark::State& state) {
  IniFile store = OpenSettingsIni();
  TForm1 form{store, 3u};
  form.show();
  form.resize(1920, 1080);
  form.BoardSettings().SetAidOptions({true, true, true, true});
  QCoreApplication::processEvents();
  form.Play()->FillCandidatesMIClick();
  QImage canvas(form.Panel->size(), QImage::Format_ARGB32_Premultiplied);
  bool right = false;
  for (auto _ : state) {
    right = !right;
    QKeyEvent press(QEvent::KeyPress, right ? Qt::Key_Right : Qt::Key_Left, Qt::NoModifier);
    QCoreApplication::sendEvent(form.Panel, &press);
    form.Panel->render(&canvas);
  }
}
BENCHMARK(CursorMoveAllAidsFullHd)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sudoku

// How fast the statistics window opens with a hundred won games at every difficulty in both modes: the
// file read afresh, the window made (at the first opening) or reused, its table and chart painted.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>

#include "StatisticsWindow.h"
#include "game/GameSession.h"
#include "storage/StatsSection.h"
#include "texts/Languages.h"

namespace sudoku {
namespace {

// A settings file whose every record holds a hundred won games, a few lost and abandoned ones.
class FullStatsFile {
 public:
  FullStatsFile() {
    ApplyLanguage("rus_int");
    IniFile store(Path());
    IniFile::Batch batch(store);
    for (const bool training : {false, true}) {
      for (int difficulty = 1; difficulty <= kStatsDifficulties; ++difficulty) {
        ModeStats stats;
        for (int k = 0; k < 120; ++k) {
          const GameEnd end = k % 10 == 9 ? GameEnd::Lost : GameEnd::Won;
          CountGameEnd(stats, end, {difficulty, training, 0, 200 + (k * 53) % 400, true}, 19000 + k / 2);
        }
        WriteStatsRecord(batch, difficulty, training, stats);
      }
    }
    batch.Commit();
  }
  std::filesystem::path Path() const { return folder_.filePath("settings.ini").toStdString(); }

 private:
  QTemporaryDir folder_;
};

void Show(StatisticsWindow& window) {
  window.show();
  window.repaint();
  QCoreApplication::processEvents();
  window.hide();
}

void OpenStatisticsFirstTime(benchmark::State& state) {
  const FullStatsFile file;
  for (auto _ : state) {
    IniFile store(file.Path());
    StatisticsWindow window(store);
    window.ApplyTexts(Texts());
    Show(window);
  }
}
BENCHMARK(OpenStatisticsFirstTime)->Unit(benchmark::kMillisecond);

void OpenStatisticsAgain(benchmark::State& state) {
  const FullStatsFile file;
  IniFile store(file.Path());
  StatisticsWindow window(store);
  window.ApplyTexts(Texts());
  Show(window);
  for (auto _ : state) {
    store = IniFile(file.Path());  // a game's end wrote the file since the last opening
    Show(window);
  }
}
BENCHMARK(OpenStatisticsAgain)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sudoku

// How long the program takes from its start to the first window drawn, with hostile files in its folder:
// huge or damaged settings files, huge language files remembered as the language, a file name that is
// not UTF-8. Each should stay well under a second.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ProgramWindows.h"
#include "game/PlayerDialogs.h"
#include "storage/SettingsIni.h"

namespace sudoku {
namespace {

namespace fs = std::filesystem;

const std::string kRemember = "[settings]\r\nsavelang=1\r\nsavegame=1\r\nsavesize=1\r\nsavepos=1\r\n";

// Messages at start (the damaged settings file's) are answered at once, so that only the start is timed.
class SilentDialogs : public IPlayerDialogs {
 public:
  OuterSize ChooserSize() const override { return {128, 138}; }
  ChooserAnswer ChooseValue(const ChooserRequest& request) override { return {0, request.Marks}; }
  bool AskYesNo(const std::string&, const std::string&) override { return false; }
  void Warn(const std::string&, const std::string&) override {}
  void Inform(const std::string&, const std::string&) override {}
  std::string InputText(const std::string&, const std::string&) override { return {}; }
  void ShowRecords() override {}
  void ShowError(const std::string&) override {}
};

void Write(const fs::path& file, const std::string& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream(file, std::ios::binary) << bytes;
}

// `start`, then zeros up to `size` bytes, a hole where the file system allows.
void WriteSparse(const fs::path& file, const std::string& start, std::uintmax_t size) {
  Write(file, start);
  fs::resize_file(file, size);
}

std::string ManyKeys(std::string text, int keys) {
  for (int i = 0; i < keys; ++i)
    text += "key" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
  return text;
}

struct Case {
  const char* name;
  void (*make)(const fs::path& folder);
};

const std::vector<Case>& Cases() {
  static const std::vector<Case> cases = {
      {"no files", [](const fs::path&) {}},
      {"settings.ini of 100 MB, sparse",
       [](const fs::path& f) { WriteSparse(f / "settings.ini", kRemember, std::uintmax_t{100} << 20); }},
      {"settings.ini of a million keys",
       [](const fs::path& f) { Write(f / "settings.ini", ManyKeys(kRemember, 1000000)); }},
      {"settings.ini of one 10 MB line",
       [](const fs::path& f) {
         Write(f / "settings.ini", kRemember + "long=" + std::string(10 << 20, 'x') + "\r\n");
       }},
      {"settings.ini just under the size limit",
       [](const fs::path& f) { Write(f / "settings.ini", ManyKeys(kRemember, 15000)); }},
      {"Lang/Big.lng of 1 GB, sparse, remembered",
       [](const fs::path& f) {
         Write(f / "settings.ini", kRemember + "savelangname=Big\r\n");
         WriteSparse(f / "Lang" / "Big.lng", "[main]\r\n", std::uintmax_t{1} << 30);
       }},
      {"Lang/Big.lng of 10 MB of keys, remembered",
       [](const fs::path& f) {
         Write(f / "settings.ini", kRemember + "savelangname=Big\r\n");
         Write(f / "Lang" / "Big.lng", ManyKeys("[main]\r\n", 700000));
       }},
      {"Lang/Small.lng just under the size limit, remembered",
       [](const fs::path& f) {
         Write(f / "settings.ini", kRemember + "savelangname=Small\r\n");
         Write(f / "Lang" / "Small.lng", ManyKeys("[main]\r\nlng_menu_newgame=New\r\n", 4000));
       }},
#ifndef _WIN32
      {"Lang/bad<FF>.lng remembered",
       [](const fs::path& f) {
         Write(f / "settings.ini", kRemember + "savelangname=bad\xD1\x8F\r\n");
         Write(f / "Lang" / "bad\xFF.lng", "[main]\r\nlng_menu_newgame=Bad\r\n");
       }},
#endif
  };
  return cases;
}

// One start: the store over the folder, the five windows, the main window shown and drawn.
void StartUpWithHostileFile(benchmark::State& state) {
  const Case& c = Cases()[static_cast<std::size_t>(state.range(0))];
  state.SetLabel(c.name);
  const fs::path previous = fs::current_path();
  const fs::path folder =
      fs::temp_directory_path() / ("sudoku-startup-bench-" + std::to_string(state.range(0)));
  fs::remove_all(folder);
  fs::create_directories(folder);
  c.make(folder);
  fs::current_path(folder);
  SilentDialogs dialogs;
  for (auto _ : state) {
    IniFile store = OpenSettingsIni();
    ProgramWindows windows(store, 5u);
    windows.Form().SetPlayerDialogs(&dialogs);
    windows.Show();
    windows.Form().repaint();
    QCoreApplication::processEvents();
  }
  fs::current_path(previous);
  fs::remove_all(folder);
}
BENCHMARK(StartUpWithHostileFile)
    ->DenseRange(0, static_cast<int>(Cases().size()) - 1)
    ->Iterations(3)
    ->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sudoku

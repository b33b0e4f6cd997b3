// How fast a look change reaches every window: skin on and off, another skin, one hue step.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "AboutU.h"
#include "RecordsListU.h"
#include "SetValueU.h"
#include "SettingsU.h"
#include "Shell.h"
#include "SkinManager.h"
#include "Unit1.h"
#include "storage/SettingsIni.h"

namespace sudoku {
namespace {

// The program's five windows, the main one at full HD and the settings dialog open beside it, as when
// the player drags a slider.
struct FiveWindows {
  IniFile store = OpenSettingsIni();
  TForm1 form{store};
  TSetValueF chooser{&form};
  TSettingsF settings{*form.Skins, form.BoardSettings(), &form};
  DesktopShell shell;
  TAboutF about{shell, &form};
  TRecordsListF records{store, &form};

  FiveWindows() {
    form.AttachWindows(&chooser, &about, &records);
    form.AttachSettings(&settings);
    form.show();
    form.resize(1920, 1080);
    settings.show();
    QCoreApplication::processEvents();
  }

  // Every widget polished with its new look and the visible windows painted once.
  void Settle() {
    QCoreApplication::sendPostedEvents();
    form.repaint();
    settings.repaint();
  }
};

void SkinOnAndOff(benchmark::State& state) {
  FiveWindows windows;
  bool on = false;
  for (auto _ : state) {
    on = !on;
    windows.settings.UseSkinChb->setChecked(on);
    windows.Settle();
  }
}
BENCHMARK(SkinOnAndOff)->Unit(benchmark::kMillisecond);

void AnotherSkin(benchmark::State& state) {
  FiveWindows windows;
  windows.settings.UseSkinChb->setChecked(true);
  const QStringList names{QStringLiteral("Wood (internal)"), QStringLiteral("BlueIce (internal)")};
  int n = 0;
  for (auto _ : state) {
    windows.form.Skins->SetSkinName(names[n++ % 2]);
    windows.Settle();
  }
}
BENCHMARK(AnotherSkin)->Unit(benchmark::kMillisecond);

void OneHueStep(benchmark::State& state) {
  FiveWindows windows;
  windows.settings.UseSkinChb->setChecked(true);
  int hue = 0;
  for (auto _ : state) {
    hue = (hue + 1) % 361;
    windows.settings.HueOffsetTb->setValue(hue);
    windows.Settle();
  }
}
BENCHMARK(OneHueStep)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace sudoku

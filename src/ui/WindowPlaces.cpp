// Reads and writes the windows' remembered outer bounds through the key constants.
#include "WindowPlaces.h"

#include "OuterSizer.h"
#include "storage/SettingsKeys.h"

namespace sudoku {
namespace {

void SetOuterSize(QWidget* window, int width, int height) {
  if (window) OuterSizer::Of(window)->Set(width, height);
}

// The chooser is smaller than other windows by design; its nine buttons stay usable down to this.
constexpr int kSmallestChooser = 96;

// A hand-edited size or place never hides a window: it is kept usable and on the screen.
void KeepOnScreen(QWidget* window, int minimumWidth = kUsableWindowWidth,
                  int minimumHeight = kUsableWindowHeight) {
  if (window) OuterSizer::Of(window)->KeepOnScreen(minimumWidth, minimumHeight);
}

}  // namespace

void RestoreWindowSizes(const IniFile& store, const RememberedWindows& windows) {
  if (windows.Chooser) {
    const int width = Read(store, kSetFormWidth);
    SetOuterSize(windows.Chooser, width, windows.Chooser->frameGeometry().height());
    SetOuterSize(windows.Chooser, width, Read(store, kSetFormHeight));
    KeepOnScreen(windows.Chooser, kSmallestChooser, kSmallestChooser);
  }
  if (QWidget* records = windows.Records) {
    const int width = ReadInteger(store, kRecFormWidth, records->frameGeometry().width());
    SetOuterSize(records, width, records->frameGeometry().height());
    SetOuterSize(records, width, ReadInteger(store, kRecFormHeight, records->frameGeometry().height()));
    KeepOnScreen(records);
  }
}

void RestoreWindowPositions(const IniFile& store, const RememberedWindows& windows) {
  if (QWidget* settings = windows.Settings) {
    settings->move(Read(store, kSettingsFormLeft), settings->y());
    settings->move(settings->x(), Read(store, kSettingsFormTop));
    KeepOnScreen(settings);
  }
  if (QWidget* records = windows.Records) {
    records->move(Read(store, kRecFormLeft), records->y());
    records->move(records->x(), Read(store, kRecFormTop));
    KeepOnScreen(records);
  }
}

void StoreWindowSizes(IniWriter& store, const RememberedWindows& windows) {
  const auto outer = [](QWidget* window) { return window->frameGeometry().size(); };
  WriteInteger(store, kFormWidth, outer(windows.Main).width());
  WriteInteger(store, kFormHeight, outer(windows.Main).height());
  if (windows.Chooser) {
    Write(store, kSetFormWidth, outer(windows.Chooser).width());
    Write(store, kSetFormHeight, outer(windows.Chooser).height());
  }
  if (windows.Records) {
    WriteInteger(store, kRecFormWidth, outer(windows.Records).width());
    WriteInteger(store, kRecFormHeight, outer(windows.Records).height());
  }
}

void StoreWindowPositions(IniWriter& store, const RememberedWindows& windows) {
  Write(store, kFormLeft, windows.Main->x());
  Write(store, kFormTop, windows.Main->y());
  if (windows.Settings) {
    Write(store, kSettingsFormLeft, windows.Settings->x());
    Write(store, kSettingsFormTop, windows.Settings->y());
  }
  if (windows.Records) {
    Write(store, kRecFormLeft, windows.Records->x());
    Write(store, kRecFormTop, windows.Records->y());
  }
}

}  // namespace sudoku

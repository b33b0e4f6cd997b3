// Reads and writes the windows' remembered outer bounds through the key constants.
#include "WindowPlaces.h"

#include "OuterSizer.h"
#include "game/WindowFit.h"
#include "storage/SettingsKeys.h"

namespace sudoku {
namespace {

void SetOuterSize(QWidget* window, int width, int height) {
  if (window) OuterSizer::Of(window)->Set(width, height);
}

// A hand-edited size or place never hides a window: it is kept usable and on the screen.
void KeepOnScreen(QWidget* window, int minimumWidth = kUsableWindowWidth,
                  int minimumHeight = kUsableWindowHeight) {
  if (window) OuterSizer::Of(window)->KeepOnScreen(minimumWidth, minimumHeight);
}

// A remembered size below the smallest at which the window can be used counts as none, each length on its
// own: the window keeps the size it has without one.
template <typename Key>
void RestoreSize(QWidget* window, const IniFile& store, const Key& widthKey, const Key& heightKey,
                 QSize absent, QSize minimum) {
  const int width = RememberedLength(store.ReadInteger(widthKey.Section, widthKey.Name, absent.width()),
                                     absent.width(), minimum.width());
  SetOuterSize(window, width, window->frameGeometry().height());
  SetOuterSize(window, width,
               RememberedLength(store.ReadInteger(heightKey.Section, heightKey.Name, absent.height()),
                                absent.height(), minimum.height()));
  KeepOnScreen(window, minimum.width(), minimum.height());
}

// Below this the chooser's tabs no longer show their titles whole.
constexpr QSize kSmallestChooser(128, 128);

}  // namespace

void RestoreWindowSizes(const IniFile& store, const RememberedWindows& windows) {
  if (windows.Chooser) {
    RestoreSize(windows.Chooser, store, kSetFormWidth, kSetFormHeight,
                {kSetFormWidth.Default, kSetFormHeight.Default}, kSmallestChooser);
  }
  // The records window's own size is the smallest that shows all ten places.
  if (QWidget* records = windows.Records) {
    const QSize own = records->frameGeometry().size();
    RestoreSize(records, store, kRecFormWidth, kRecFormHeight, own, own);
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
  // The dialogs are hidden at exit: their places are where their frames were left.
  if (windows.Settings) {
    const QPoint place = OuterSizer::Of(windows.Settings)->Place();
    Write(store, kSettingsFormLeft, place.x());
    Write(store, kSettingsFormTop, place.y());
  }
  if (windows.Records) {
    const QPoint place = OuterSizer::Of(windows.Records)->Place();
    Write(store, kRecFormLeft, place.x());
    Write(store, kRecFormTop, place.y());
  }
}

}  // namespace sudoku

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
// Below this the statistics window's table and chart have no room left to read.
constexpr QSize kSmallestStatistics(400, 360);

// A dialog's remembered place, each coordinate as its own key, kept on the screen.
void RestorePlace(QWidget* window, const IniFile& store, const IntegerKey& left, const IntegerKey& top) {
  window->move(Read(store, left), window->y());
  window->move(window->x(), Read(store, top));
  KeepOnScreen(window);
}

// A hidden dialog's place is where its frame was left.
void StorePlace(IniWriter& store, QWidget* window, const IntegerKey& left, const IntegerKey& top) {
  const QPoint place = OuterSizer::Of(window)->Place();
  Write(store, left, place.x());
  Write(store, top, place.y());
}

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
  if (QWidget* statistics = windows.Statistics) {
    RestoreSize(statistics, store, kStatFormWidth, kStatFormHeight, statistics->frameGeometry().size(),
                kSmallestStatistics);
  }
}

void RestoreWindowPositions(const IniFile& store, const RememberedWindows& windows) {
  if (windows.Settings) RestorePlace(windows.Settings, store, kSettingsFormLeft, kSettingsFormTop);
  if (windows.Records) RestorePlace(windows.Records, store, kRecFormLeft, kRecFormTop);
  if (windows.Statistics) RestorePlace(windows.Statistics, store, kStatFormLeft, kStatFormTop);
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
  if (windows.Statistics) {
    WriteInteger(store, kStatFormWidth, outer(windows.Statistics).width());
    WriteInteger(store, kStatFormHeight, outer(windows.Statistics).height());
  }
}

void StoreWindowPositions(IniWriter& store, const RememberedWindows& windows) {
  Write(store, kFormLeft, windows.Main->x());
  Write(store, kFormTop, windows.Main->y());
  // The dialogs are hidden at exit: their places are where their frames were left.
  if (windows.Settings) StorePlace(store, windows.Settings, kSettingsFormLeft, kSettingsFormTop);
  if (windows.Records) StorePlace(store, windows.Records, kRecFormLeft, kRecFormTop);
  if (windows.Statistics) StorePlace(store, windows.Statistics, kStatFormLeft, kStatFormTop);
}

}  // namespace sudoku

// Gives a top-level window an outer size (its frame included), as the game's window sizes are meant.
#pragma once

#include <QObject>
#include <QPoint>
#include <QSize>
#include <QWidget>
#include <optional>

#include "game/WindowFit.h"

namespace sudoku {

// Qt sizes a window by its client area, and the frame is known only once the window manager has framed
// the window. Set() applies the size with the frame known so far (none before the first showing) and
// applies it once more at the first resize or move of the native window whose frame is known.
class OuterSizer : public QObject {
 public:
  explicit OuterSizer(QWidget* window);
  // The window's sizer, made on first use.
  static OuterSizer* Of(QWidget* window);

  void Set(int width, int height);

  // Keeps the outer rectangle set so far within a usable size and the available area of the screen the
  // window is on (the primary screen when it is on none), so that a remembered size or place always
  // shows. Nothing is written back: the settings keep their values until the program stores new ones.
  void KeepOnScreen(int minimumWidth = kUsableWindowWidth, int minimumHeight = kUsableWindowHeight);

  // A window hidden and shown again comes back where its frame was left, and a window placed before its
  // first showing has its frame there once the frame is known. Under X11 a window manager hands
  // a hidden window back with its client area where its frame was, so that Qt, left alone, would show
  // it again higher by the title bar and left by the border, at every showing.
  void KeepPlaceWhenHidden() { keepPlace_ = true; }
  // The frame's top-left corner: where it is, or, while hidden, where it will come back.
  QPoint Place() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* window_;
  QSize pending_;
  bool watchingNativeWindow_ = false;
  bool keepPlace_ = false;
  std::optional<QPoint> leftAt_;
  // Where the frame was asked to be at a first showing, before the frame was known.
  std::optional<QPoint> placeOnceFramed_;
};

}  // namespace sudoku

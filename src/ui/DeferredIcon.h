// An icon made of picture files that are read only when one of its pictures is first asked for.
#pragma once

#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>
#include <functional>

namespace sudoku {

// One picture file of an icon and the size it is drawn for.
struct IconFile {
  QString path;
  QSize size;
};

// The icon that adding `files` one by one gives, with the same pictures at every size, mode and state;
// the files are read when a picture, a size or a painting is first asked for, not when the icon is made.
// Platforms that show no window icons then never read them. A plain picture at the size of one of the
// files is read from that file each time and kept by no one but the caller, so that a window system that
// takes the window icon's pictures once (X11 does, when a window is made) leaves none of them in memory.
QIcon DeferredIcon(QList<IconFile> files);

// The icon `make` gives, made when a picture, a size or a painting is first asked for. Until then the icon
// counts as not null: give it only for an icon known to have pictures.
QIcon DeferredIcon(std::function<QIcon()> make);

}  // namespace sudoku

// The deferred icon: an engine that makes the ordinary icon (of its files, or of a function) at first need
// and hands every question to it.
#include "DeferredIcon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QPaintDevice>
#include <QPainter>

namespace sudoku {
namespace {

class DeferredIconEngine final : public QIconEngine {
 public:
  DeferredIconEngine(std::function<QIcon()> make, bool nullUntilMade)
      : make_(std::move(make)), nullUntilMade_(nullUntilMade) {}

  // As an icon of pictures paints: its picture for the painter's pixel size, stretched over `rect`.
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const QPaintDevice* device = painter->device();
    const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
  }

  // The pictures come at device pixel sizes here: the icon around this engine applies the pixel ratio.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return Made().pixmap(size, 1.0, mode, state);
  }

  // An icon of pictures gives each picture at the size it reports, so the size is that of the picture.
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return pixmap(size, mode, state).size();
  }

  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    return Made().availableSizes(mode, state);
  }

  void addPixmap(const QPixmap& picture, QIcon::Mode mode, QIcon::State state) override {
    Made().addPixmap(picture, mode, state);
  }

  void addFile(const QString& path, const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    Made().addFile(path, size, mode, state);
  }

  bool isNull() override { return made_ ? icon_.isNull() : nullUntilMade_; }

  QString key() const override { return QStringLiteral("DeferredIconEngine"); }

  QIconEngine* clone() const override { return new DeferredIconEngine(*this); }

 private:
  QIcon& Made() {
    if (!made_) {
      made_ = true;
      icon_ = make_();
    }
    return icon_;
  }

  std::function<QIcon()> make_;
  bool nullUntilMade_;
  bool made_ = false;
  QIcon icon_;
};

}  // namespace

// Unread files count as pictures: a file that cannot be read shows as a null picture, not a null icon.
QIcon DeferredIcon(QList<IconFile> files) {
  const bool none = files.isEmpty();
  auto make = [files = std::move(files)] {
    QIcon icon;
    for (const IconFile& file : files)
      icon.addFile(file.path, file.size);
    return icon;
  };
  return QIcon(new DeferredIconEngine(std::move(make), none));
}

QIcon DeferredIcon(std::function<QIcon()> make) {
  return QIcon(new DeferredIconEngine(std::move(make), false));
}

}  // namespace sudoku

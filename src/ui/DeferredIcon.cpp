// The deferred icon: an engine that makes the ordinary icon (of its files, or of a function) at first need
// and hands the questions to it; a plain picture at a file's own size is read from the file instead.
#include "DeferredIcon.h"

#include <QGuiApplication>
#include <QIconEngine>
#include <QImageReader>
#include <QPaintDevice>
#include <QPainter>
#include <optional>

namespace sudoku {
namespace {

class DeferredIconEngine final : public QIconEngine {
 public:
  DeferredIconEngine(std::function<QIcon()> make, bool nullUntilMade, QList<IconFile> files = {})
      : make_(std::move(make)), nullUntilMade_(nullUntilMade), files_(std::move(files)) {}

  // As an icon of pictures paints: its picture for the painter's pixel size, stretched over `rect`.
  void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State state) override {
    const QPaintDevice* device = painter->device();
    const qreal ratio = device ? device->devicePixelRatio() : qApp->devicePixelRatio();
    painter->drawPixmap(rect, pixmap(rect.size() * ratio, mode, state));
  }

  // The pictures come at device pixel sizes here: the icon around this engine applies the pixel ratio.
  QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    if (!made_ && IsPlain(mode, state)) {
      if (std::optional<QPixmap> picture = FilePicture(size)) return *picture;
    }
    return Made().pixmap(size, 1.0, mode, state);
  }

  // An icon of pictures gives each picture at the size it reports, so the size is that of the picture.
  QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
    return pixmap(size, mode, state).size();
  }

  // An icon of files has a picture at each size a file was added for that names a readable picture.
  QList<QSize> availableSizes(QIcon::Mode mode, QIcon::State state) override {
    if (made_ || !IsPlain(mode, state) || files_.isEmpty()) return Made().availableSizes(mode, state);
    QList<QSize> sizes;
    for (const IconFile& file : files_)
      if (!QImageReader(file.path).format().isEmpty()) sizes.append(file.size);
    return sizes;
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

  static bool IsPlain(QIcon::Mode mode, QIcon::State state) {
    return mode == QIcon::Normal && state == QIcon::Off;
  }

  const IconFile* FileOfSize(const QSize& size) const {
    for (const IconFile& file : files_)
      if (file.size == size) return &file;
    return nullptr;
  }

  // The plain picture of the file added for exactly `size`, read afresh and kept by no one but the caller:
  // the window system takes each picture of the window icon once, when a window is made, and the icon then
  // holds none of them in memory (an icon of files reads them all at once and keeps them for good). Any
  // other size, mode or state is the made icon's.
  std::optional<QPixmap> FilePicture(const QSize& size) const {
    const IconFile* file = FileOfSize(size);
    if (file == nullptr) return std::nullopt;
    QImage image = QImageReader(file->path).read();
    if (image.size() != size) return std::nullopt;
    return QPixmap::fromImage(std::move(image));
  }

  std::function<QIcon()> make_;
  bool nullUntilMade_;
  QList<IconFile> files_;
  bool made_ = false;
  QIcon icon_;
};

}  // namespace

// Unread files count as pictures: a file that cannot be read shows as a null picture, not a null icon.
QIcon DeferredIcon(QList<IconFile> files) {
  const bool none = files.isEmpty();
  auto make = [files] {
    QIcon icon;
    for (const IconFile& file : files)
      icon.addFile(file.path, file.size);
    return icon;
  };
  return QIcon(new DeferredIconEngine(std::move(make), none, files));
}

QIcon DeferredIcon(std::function<QIcon()> make) {
  return QIcon(new DeferredIconEngine(std::move(make), false));
}

}  // namespace sudoku

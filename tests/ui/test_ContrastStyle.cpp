// Under a dark skin the lines of sliders and check boxes show on the window; the plain look keeps its own.
#include <QtTest>

#include <QCheckBox>
#include <QImage>
#include <QMenuBar>
#include <QSlider>
#include <QStyleOption>

#include "ContrastStyle.h"
#include "SkinManager.h"

namespace sudoku {

class ContrastStyleTest : public QObject {
  Q_OBJECT

 private:
  // A window with a slider and an unticked check box, as the main window's top row has them.
  struct Window {
    QWidget window;
    QSlider* slider = new QSlider(Qt::Horizontal, &window);
    QCheckBox* box = new QCheckBox(QStringLiteral("x"), &window);
    Window() {
      window.resize(220, 60);
      slider->setRange(1, 10);
      slider->setTickPosition(QSlider::TicksBelow);
      slider->setGeometry(10, 0, 190, 24);
      box->setGeometry(10, 30, 46, 17);
    }
  };

  // Pixels of `image` in `area` that contrast with `background` at least as much as lines must.
  static int ContrastingPixels(const QImage& image, const QRect& area, const QColor& background) {
    const Rgb back{static_cast<std::uint8_t>(background.red()), static_cast<std::uint8_t>(background.green()),
                   static_cast<std::uint8_t>(background.blue())};
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
      for (int x = area.left(); x <= area.right(); ++x) {
        const QColor pixel = image.pixelColor(x, y);
        const Rgb rgb{static_cast<std::uint8_t>(pixel.red()), static_cast<std::uint8_t>(pixel.green()),
                      static_cast<std::uint8_t>(pixel.blue())};
        if (ContrastRatio(rgb, back) >= 3.0) ++count;
      }
    }
    return count;
  }

 private slots:
  // Without a skin the style draws exactly as the application's style did before any skin was shown
  // (this runs first, while that style is still in place).
  void thePlainLookKeepsItsOwnLines() {
    Window plain;
    const QImage before = plain.slider->grab().toImage();
    const QImage boxBefore = plain.box->grab().toImage();
    {
      SkinManager skins(QString(), nullptr);
      skins.AddWindow(&plain.window);
      skins.SetSkinName(QStringLiteral("HeroesStyle (internal)"));
      skins.SetActive(true);
      skins.SetActive(false);
      QCoreApplication::processEvents();
    }
    QCOMPARE(plain.slider->grab().toImage(), before);
    QCOMPARE(plain.box->grab().toImage(), boxBefore);
  }

  void linesShowOnADarkSkinsWindow() {
    SkinManager skins(QString(), nullptr);
    Window shown;
    skins.AddWindow(&shown.window);
    skins.SetSkinName(QStringLiteral("HeroesStyle (internal)"));
    skins.SetActive(true);
    QVERIFY(skins.Skinned());
    QCoreApplication::processEvents();
    const Rgb window = skins.Colours().Window;
    const QColor windowColour(window.Red, window.Green, window.Blue);

    const QImage slider = shown.slider->grab().toImage();
    // The tick marks below the groove, and the groove with the handle above them.
    const QRect ticks(0, slider.height() - 6, slider.width(), 6);
    QVERIFY2(ContrastingPixels(slider, ticks, windowColour) >= 10, "tick marks");
    const QRect groove(0, 0, slider.width(), slider.height() - 6);
    QVERIFY2(ContrastingPixels(slider, groove, windowColour) >= 100, "groove");

    const QImage box = shown.box->grab().toImage();
    // The indicator's frame, left of the text.
    const QRect indicator(0, 0, box.height(), box.height());
    QVERIFY2(ContrastingPixels(box, indicator, windowColour) >= 20, "check-box frame");
  }

  // The menu bar's overflow icon, read when first drawn, is the base style's: the same sizes and pictures
  // in every mode, at pixel ratios 1 and 2, in either layout direction; other icons come straight from it.
  void theOverflowIconIsTheBaseStylesIcon() {
    ContrastStyle& style = ContrastStyle::Installed();
    QStyle* base = style.baseStyle();
    QMenuBar bar;  // asks for the icon as it is made
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
      QGuiApplication::setLayoutDirection(direction);
      const QIcon deferred = style.standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton);
      QGuiApplication::setLayoutDirection(Qt::LeftToRight);  // the direction of when it was asked for counts
      QStyleOption option;
      option.direction = direction;
      const QIcon direct = base->standardIcon(QStyle::SP_ToolBarHorizontalExtensionButton, &option);
      QCOMPARE(deferred.isNull(), direct.isNull());
      QCOMPARE(deferred.availableSizes(), direct.availableSizes());
      for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
        for (const qreal ratio : {1.0, 2.0})
          for (const int side : {12, 16, 24, 32})
            QCOMPARE(deferred.pixmap(QSize(side, side), ratio, mode).toImage(),
                     direct.pixmap(QSize(side, side), ratio, mode).toImage());
    }
    const QIcon other = style.standardIcon(QStyle::SP_ArrowUp);
    QCOMPARE(other.pixmap(16).toImage(), base->standardIcon(QStyle::SP_ArrowUp).pixmap(16).toImage());
  }
};

}  // namespace sudoku

QTEST_MAIN(sudoku::ContrastStyleTest)
#include "test_ContrastStyle.moc"

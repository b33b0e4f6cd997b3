// The value chooser window: creation, layout on resize, and the ways it closes.
#include "SetValueU.h"

#include "AppFonts.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPushButton>
#include <QResizeEvent>
#include <QToolButton>
#include <algorithm>

#include "BoardKeys.h"
#include "DisplayText.h"
#include "OuterSizer.h"
#include "game/GridLayout.h"

namespace sudoku {
namespace {

constexpr int kOuterSize = 134;
constexpr int kLargestTabWidth = 32767;  // tab widths are kept within a signed 16-bit value
constexpr int kDigitFontDivisor = 4;
constexpr int kMarkFontDivisor = 7;
constexpr char kTagProperty[] = "tag";

int ButtonTag(const QObject* button) {
  return button->property(kTagProperty).toInt();
}

// Places one button of a page: a third of the page each way, digit n at column (n-1) mod 3 and row
// (n-1) div 3, with a font size derived from the button's size (never below 1).
void PlaceButton(QAbstractButton* button, QSize page, int fontDivisor) {
  const int n = ButtonTag(button);
  const int width = page.width() / 3;
  const int height = page.height() / 3;
  button->setGeometry(CellLeft(n, 3, width, 1, 1, 0), CellTop(n, 3, height, 1, 1, 0), width, height);
  QFont font = button->font();
  font.setPointSize(std::max(1, (width + height) / fontDivisor));
  button->setFont(font);
}

}  // namespace

ChooserTabBar::ChooserTabBar(QWidget* parent) : QTabBar(parent) {
  setObjectName("PageControlTabs");
  // The tabs are narrow (a fixed share of the window's width): keep the style's wide label padding from
  // cutting the page titles.
  setStyleSheet("QTabBar::tab { padding: 2px 1px; }");
  setElideMode(Qt::ElideNone);
  setUsesScrollButtons(false);
}

void ChooserTabBar::SetTabWidth(int width) {
  width = std::clamp(width, 0, kLargestTabWidth);
  if (width == tabWidth_) return;
  tabWidth_ = width;
  // Setting any layout-relevant property makes the bar ask for the tab sizes again.
  setIconSize(iconSize());
}

QSize ChooserTabBar::tabSizeHint(int index) const {
  return {tabWidth_, QTabBar::tabSizeHint(index).height()};
}

QSize ChooserTabBar::minimumTabSizeHint(int index) const {
  return tabSizeHint(index);
}

ChooserPages::ChooserPages(QWidget* parent) : QTabWidget(parent), tabs_(new ChooserTabBar(this)) {
  setTabBar(tabs_);
}

// A small tool window with a close box only.
TSetValueF::TSetValueF(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
  setObjectName("SetValueF");
  setWindowTitle(QString::fromUtf8("Выбери"));
  // The classic small dialog font, so that the page titles fit their narrow tabs.
  setFont(DialogFont());
  FormCreate();
}

void TSetValueF::FormCreate() {
  (new OuterSizer(this))->Set(kOuterSize, kOuterSize);

  pages_ = new ChooserPages(this);
  PageControl = pages_;
  PageControl->setObjectName("PageControl");
  PageControl->setDocumentMode(true);  // flat tabs
  PageControl->setGeometry(rect());
  PageSet = new QWidget;
  PageSet->setObjectName("PageSet");
  PageSetTemp = new QWidget;
  PageSetTemp->setObjectName("PageSetTemp");
  PageControl->addTab(PageSet, QString::fromUtf8("Выбор"));
  PageControl->addTab(PageSetTemp, QString::fromUtf8("Пометки"));
  PageControl->setCurrentWidget(PageSet);
  MakeButtons();

  for (QWidget* page : {PageSet, PageSetTemp})
    page->installEventFilter(this);
  WatchKeys(PageControl);
  WatchKeys(pages_->Tabs());
  FormResize();
}

void TSetValueF::MakeButtons() {
  for (int n = 1; n <= 9; ++n) {
    const QString digit = QString::number(n);
    auto* button = new QPushButton(digit, PageSet);
    button->setObjectName("DigitButton" + digit);
    button->setProperty(kTagProperty, n);
    button->setFont(QFont(InstalledFamily(QStringLiteral("Tahoma"))));
    button->installEventFilter(this);
    connect(button, &QPushButton::clicked, this, [this, n] { ButtonClick(n); });
    digitButtons_[n - 1] = button;

    auto* toggle = new QToolButton(PageSetTemp);
    toggle->setText(digit);
    toggle->setObjectName("MarkButton" + digit);
    toggle->setProperty(kTagProperty, n);
    toggle->setCheckable(true);  // each toggle is a group of its own: any number may be down
    QFont font(InstalledFamily(QStringLiteral("Tahoma")));
    font.setBold(true);
    font.setUnderline(true);
    toggle->setFont(font);
    toggle->installEventFilter(this);
    markButtons_[n - 1] = toggle;
  }
}

void TSetValueF::WatchKeys(QWidget* widget) {
  widget->installEventFilter(this);
}

void TSetValueF::LoadMarks(DigitSet marks) {
  for (int n = 1; n <= 9; ++n)
    MarkButton(n)->setChecked(HasDigit(marks, n));
}

DigitSet TSetValueF::MarksDown() const {
  DigitSet marks = kNoDigits;
  for (int n = 1; n <= 9; ++n) {
    if (MarkButton(n)->isChecked()) marks = WithDigit(marks, n);
  }
  return marks;
}

int TSetValueF::Execute() {
  const int result = exec();
  ChosenMarks = MarksDown();
  return result == QDialog::Accepted ? ChosenValue : 0;
}

void TSetValueF::ApplyTexts(const InterfaceStrings& texts) {
  setWindowTitle(PlainText(texts.StrChooserCaption));
  PageControl->setTabText(PageControl->indexOf(PageSet), CaptionText(texts.StrChooserDigits));
  PageControl->setTabText(PageControl->indexOf(PageSetTemp), CaptionText(texts.StrChooserMarks));
}

void TSetValueF::FormResize() {
  PageControl->setGeometry(rect());
  pages_->Tabs()->SetTabWidth(static_cast<int>(frameGeometry().width() / 2.6));
  LayOutPage(PageSet);
  LayOutPage(PageSetTemp);
}

void TSetValueF::LayOutPage(QWidget* page) {
  // Each page is laid out from its own size; a page that is not on top gets its size from the page
  // control only when it comes to the top, and its resize then lays it out again.
  if (page == PageSet) {
    for (QPushButton* button : digitButtons_)
      PlaceButton(button, page->size(), kDigitFontDivisor);
  } else {
    for (QToolButton* toggle : markButtons_)
      PlaceButton(toggle, page->size(), kMarkFontDivisor);
  }
}

void TSetValueF::ButtonClick(int digit) {
  ChosenValue = static_cast<std::uint8_t>(digit);
  accept();
}

bool TSetValueF::Button1MouseDown(QMouseEvent* event) {
  if (event->button() != Qt::RightButton) return false;
  reject();
  return true;
}

bool TSetValueF::Button2MouseDown(QMouseEvent* event) {
  return Button1MouseDown(event);
}

bool TSetValueF::FormKeyDown(QKeyEvent* event) {
  if (event->key() == Qt::Key_Escape) {
    reject();
    return true;
  }
  // Digits without Ctrl, Alt or Meta only, so that nothing else a key means is taken over.
  const int digit = KeyDigit(*event);
  if (digit == 0 || (event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier)))
    return false;
  if (PageControl->currentWidget() == PageSet)
    ButtonClick(digit);
  else
    MarkButton(digit)->toggle();
  return true;
}

bool TSetValueF::eventFilter(QObject* watched, QEvent* event) {
  switch (event->type()) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick: {
      auto* mouse = static_cast<QMouseEvent*>(event);
      if (qobject_cast<QPushButton*>(watched)) return Button1MouseDown(mouse);
      if (qobject_cast<QToolButton*>(watched)) return Button2MouseDown(mouse);
      break;
    }
    case QEvent::KeyPress:
      // The window sees every key before its buttons and page control do.
      return FormKeyDown(static_cast<QKeyEvent*>(event));
    case QEvent::Resize:
      if (watched == PageSet || watched == PageSetTemp) LayOutPage(static_cast<QWidget*>(watched));
      break;
    default:
      break;
  }
  return QDialog::eventFilter(watched, event);
}

void TSetValueF::keyPressEvent(QKeyEvent* event) {
  if (!FormKeyDown(event)) QDialog::keyPressEvent(event);
}

void TSetValueF::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  FormResize();
}

}  // namespace sudoku

// The records window: layout, centring, and the list rebuilt from the settings file at every showing.
#include "RecordsListU.h"

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>
#include <exception>

#include "AppFonts.h"
#include "DisplayText.h"
#include "ErrorBox.h"
#include "OuterSizer.h"
#include "game/RecordsListing.h"

namespace sudoku {
namespace {

constexpr int kOuterWidth = 379;
constexpr int kOuterHeight = 302;
constexpr int kCloseButtonFromBottom = 56;
constexpr int kPlaces = 10;
constexpr int kListWidth = 353;
constexpr int kListHeight = 204;
constexpr int kListMargin = 2;  // pixels between the box's frame and its text
constexpr int kSmallestListPixels = 8;

// The box is made for ten lines of the designed 16-pixel font at its designed height. A stand-in font
// with taller lines is made smaller until every place shows: a hidden place would read as a missing record.
void FitLines(QPlainTextEdit* box, QFont font, int lines) {
  const int room = kListHeight - 2 * box->frameWidth() - 2 * kListMargin;
  while (font.pixelSize() > kSmallestListPixels && lines * QFontMetrics(font).lineSpacing() > room)
    font.setPixelSize(font.pixelSize() - 1);
  box->setFont(font);
}

}  // namespace

TRecordsListF::TRecordsListF(const IniFile& store, QWidget* parent)
    : QDialog(parent),
      store_(store),
      reportError_([this](const QString& message) { ShowErrorBox(this, message); }) {
  setObjectName("RecordsListF");
  setWindowTitle(QString::fromUtf8("Рекорды"));
  setFont(DialogFont());
  setSizeGripEnabled(false);
  auto* sizer = new OuterSizer(this);
  sizer->Set(kOuterWidth, kOuterHeight);
  sizer->KeepPlaceWhenHidden();
  MakeControls();
  FormCreate();
}

void TRecordsListF::MakeControls() {
  TitleL = new QLabel(QString::fromUtf8("Таблица рекордов"), this);
  TitleL->setObjectName("TitleL");
  TitleL->setGeometry(8, 0, 353, 24);
  TitleL->setAlignment(Qt::AlignCenter);
  TitleL->setFont(PixelFont("MS Sans Serif", 19, true));
  TitleL->setStyleSheet("color: #800080;");  // purple; a style sheet's colour outlasts any skin's palette

  CloseB = new QPushButton(QString::fromUtf8("Закрыть"), this);
  CloseB->setObjectName("CloseB");
  CloseB->setGeometry(152, 246, 75, 25);
  connect(CloseB, &QPushButton::clicked, this, &TRecordsListF::CloseBClick);

  anchors_.Set(TitleL, kAnchorLeft | kAnchorTop | kAnchorRight);
  designedSize_ = frameGeometry().size();
  listHint_ = QString::fromUtf8("Таблица рекордов");
}

QPlainTextEdit* TRecordsListF::RecordsBox() {
  if (RecordsM) return RecordsM;
  RecordsM = new QPlainTextEdit(this);
  RecordsM->setObjectName("RecordsM");
  RecordsM->setGeometry(8, 32, kListWidth, kListHeight);
  RecordsM->setLineWrapMode(QPlainTextEdit::NoWrap);
  // A line too long for the box widens the window at its showing (FormShow); the scroll bar is left only
  // for a line wider than the screen, so that its time can still be reached.
  RecordsM->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
  RecordsM->document()->setDocumentMargin(kListMargin);
  RecordsM->setToolTip(listHint_);
  // Stacked between the title and the button, as if made between them. Made last, it comes after the
  // button in the focus chain: Tab still goes from one to the other, and the list takes the focus when
  // the window opens, as the first of the two would.
  RecordsM->stackUnder(CloseB);
  anchors_.Set(RecordsM, kAnchorLeft | kAnchorTop | kAnchorRight | kAnchorBottom, designedSize_);
  anchors_.Apply();
  if (isVisible()) RecordsM->show();
  if (!focusWidget()) RecordsM->setFocus();
  return RecordsM;
}

void TRecordsListF::FormCreate() {
  CloseB->move(CloseB->x(), frameGeometry().height() - kCloseButtonFromBottom);
  anchors_.Set(CloseB, kAnchorLeft | kAnchorBottom);
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  const QSize outer = frameGeometry().size();
  move(static_cast<int>(screen.width() / 2.0 - outer.width() / 2.0),
       static_cast<int>(screen.height() / 2.0 - outer.height() / 2.0));
}

void TRecordsListF::ApplyTexts(const InterfaceStrings& texts) {
  setWindowTitle(PlainText(texts.StrRecordsCaption));
  SetPlainLabelText(TitleL, PlainText(texts.StrRecordsTitle));
  CloseB->setText(CaptionText(texts.StrClose));
  listHint_ = HintText(texts.StrHintRecords);
  if (RecordsM) RecordsM->setToolTip(listHint_);
}

void TRecordsListF::FormShow() {
  RecordsBox()->clear();
  RecordsListing listing;
  try {
    listing = ListRecords(store_);
  } catch (const std::exception& error) {
    // Nothing may escape into Qt's event dispatch; the window opens with what could be listed.
    listing.Error = error.what();
  }
  QStringList lines;
  for (const std::string& line : listing.Lines)
    lines << QString::fromStdString(line);
  RecordsM->setPlainText(lines.join('\n'));
  WidenToLongestLine(lines);
  if (!listing.Error.empty() && reportError_) reportError_(QString::fromStdString(listing.Error));
}

// A long name pushes its time to the right; the window grows (up to the screen's width) until it shows.
void TRecordsListF::WidenToLongestLine(const QStringList& lines) {
  const QFontMetrics metrics(RecordsM->font());
  int longest = 0;
  for (const QString& line : lines)
    longest = std::max(longest, metrics.horizontalAdvance(line));
  // Room for one character and a vertical scroll bar besides: a horizontal bar shown for a moment (the
  // text was set while the box was narrow) takes the room of a line, which shows the vertical bar too.
  const int room = RecordsM->width() - 2 * RecordsM->frameWidth() - 2 * kListMargin -
                   RecordsM->cursorWidth() - metrics.averageCharWidth() -
                   RecordsM->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
  if (longest <= room) return;
  const QRect area = (screen() ? screen() : QGuiApplication::primaryScreen())->availableGeometry();
  const int width = std::min(frameGeometry().width() + longest - room, area.width());
  OuterSizer* sizer = OuterSizer::Of(this);
  sizer->Set(width, frameGeometry().height());
  sizer->KeepOnScreen(width, frameGeometry().height());
}

void TRecordsListF::FormResize() {
  CloseB->move(static_cast<int>(frameGeometry().width() / 2.0 - CloseB->width() / 2.0), CloseB->y());
}

void TRecordsListF::CloseBClick() {
  accept();
}

// The monospaced list font is loaded when the list is first shown: nobody sees it before, and most runs
// never open this window.
void TRecordsListF::SetListFont() {
  QFont listFont = PixelFont("Courier", 16);
  listFont.setStyleHint(QFont::TypeWriter);  // stays monospaced wherever "Courier" is missing
  listFont.setFixedPitch(true);
  FitLines(RecordsM, listFont, kPlaces);
  listFontSet_ = true;
}

void TRecordsListF::showEvent(QShowEvent* event) {
  RecordsBox();
  if (!listFontSet_) SetListFont();
  QDialog::showEvent(event);
  // A restore from minimised is spontaneous: the list the player sees stays as it is then.
  if (!event->spontaneous()) FormShow();
}

void TRecordsListF::resizeEvent(QResizeEvent* event) {
  QDialog::resizeEvent(event);
  anchors_.Apply();
  FormResize();
}

void TRecordsListF::ShowErrorBox(QWidget* window, const QString& message) {
  // Opened once the window is on screen, so the box stands over the list it explains.
  QTimer::singleShot(0, window, [window, message] { sudoku::ShowErrorBox(window, message); });
}

}  // namespace sudoku

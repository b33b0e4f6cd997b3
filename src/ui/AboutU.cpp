// The About window's layout and its two links.
#include "AboutU.h"

#include "AppFonts.h"

#include <QFileInfo>
#include <QFrame>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>

#include "AboutPicture.h"
#include "DisplayText.h"

namespace sudoku {
namespace {

// Builds a dialog of fixed size from child widgets at set pixel positions, with Russian captions
// until ApplyTexts puts in those of another table. The constructor calls MakePanel and MakeLinks,
// and the dialog owns what they make through Qt's parent links. A left press on a LinkLabel emits
// Clicked, and the connected slot hands a URL to the shell. The picture's label stays empty until
// the first showEvent.
constexpr int kClientWidth = 320;
constexpr int kClientHeight = 210;
constexpr int kPictureSide = 145;
constexpr char kNamePageAddress[] = "https://example.org/names/zemrolt.htm";
const QColor kNavy(0x00, 0x00, 0x80);
const QColor kBlue(0x00, 0x00, 0xFF);

// The dedication stays in this wording whatever the interface language.
constexpr char kDedication[] =
    "Sudoku 1.2\n\n"
    "For everyone who\n"
    "likes a quiet puzzle\n"
    "after a long day.\n\n"
    "Take your time and\n"
    "enjoy the game!";

// " 1.2 (04.03.2009)", put after the translated word for "version".
QString VersionSuffix() {
  return QString(" %1 (%2)")
      .arg(QString::fromUtf8(kVersionNumber.data(), kVersionNumber.size()),
           QString::fromUtf8(kReleaseDate.data(), kReleaseDate.size()));
}

// The size goes along with the data, so the text need not end in a zero byte.
QString SiteAddress() {
  return QString::fromUtf8(AuthorSiteAddress.data(), AuthorSiteAddress.size());
}

// The call needs its sudoku:: prefix: within the unnamed namespace this overload hides the one
// that takes a family.
QFont PixelFont(int pixels, bool bold = false) {
  return sudoku::PixelFont("MS Sans Serif", pixels, bold);
}

}  // namespace

LinkLabel::LinkLabel(const QColor& normal, const QColor& hover, QWidget* parent)
    : QLabel(parent), normal_(normal), hover_(hover) {
  setCursor(Qt::PointingHandCursor);
  // Starts from the font in force, so that the family and size stay and only the weight changes.
  QFont bold = font();
  bold.setBold(true);
  setFont(bold);
  ShowColor(normal_);
}

// The colour is set through a style sheet in #rrggbb form: kNavy gives "color: #000080;".
void LinkLabel::ShowColor(const QColor& color) {
  setStyleSheet(QString("color: %1;").arg(color.name()));
}

void LinkLabel::enterEvent(QEnterEvent* event) {
  ShowColor(hover_);
  QLabel::enterEvent(event);
}

void LinkLabel::leaveEvent(QEvent* event) {
  ShowColor(normal_);
  QLabel::leaveEvent(event);
}

// The link acts on the press, not the release. Accepting the event keeps it from going on to the
// parent; other buttons get QLabel's usual handling.
void LinkLabel::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) {
    event->accept();
    emit Clicked();
    return;
  }
  QLabel::mousePressEvent(event);
}

// A fixed-size dialog: a caption and a close box, nothing to minimise or maximise.
TAboutF::TAboutF(IShell& shell, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint),
      shell_(shell) {
  setObjectName("AboutF");
  setWindowTitle(QString::fromUtf8("О программе"));
  // Set before the children are made: LinkLabel builds its bold font from the one it has at
  // construction.
  setFont(PixelFont(11));
  setFixedSize(kClientWidth, kClientHeight);
  MakePanel();
  MakeLinks();

  Version = new QLabel(QString::fromUtf8("Версия") + VersionSuffix(), this);
  Version->setObjectName("Version");
  Version->setGeometry(188, 176, 129, 13);
  Version->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  OKButton = new QPushButton("OK", this);
  OKButton->setObjectName("OKButton");
  OKButton->setGeometry(111, 180, 75, 25);
  // Enter presses the default button, and accept then hides the dialog.
  OKButton->setDefault(true);
  connect(OKButton, &QPushButton::clicked, this, &QDialog::accept);

  // Centres the window on the primary screen. At 1920 by 1080, with no frame added yet, the
  // position is (1920 - 320) / 2 = 800 and (1080 - 210) / 2 = 435.
  const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
  const QSize outer = frameGeometry().size();
  move((screen.width() - outer.width()) / 2, (screen.height() - outer.height()) / 2);
}

void TAboutF::MakePanel() {
  Panel1 = new QFrame(this);
  Panel1->setObjectName("Panel1");
  // Leaves 8 pixels on the left and 320 - 8 - 305 = 7 on the right. The bottom edge, 7 + 164 =
  // 171, stays above the version label at 176.
  Panel1->setGeometry(8, 7, 305, 164);
  // A sunken box: the outer line lowered, the inner one raised.
  Panel1->setFrameStyle(QFrame::Box | QFrame::Sunken);
  Panel1->setLineWidth(1);

  ProgramIcon = new QLabel(Panel1);
  ProgramIcon->setObjectName("ProgramIcon");
  ProgramIcon->setGeometry(152, 8, kPictureSide, kPictureSide);
  // The label and the drawn picture both take kPictureSide, so they change together; a pixmap of
  // another size would be stretched to fit.
  ProgramIcon->setScaledContents(true);

  ProductName = new QLabel(QString::fromUtf8(kDedication), Panel1);
  ProductName->setObjectName("ProductName");
  ProductName->setGeometry(8, 8, 110, 143);
  ProductName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // As plain text the dedication keeps its line breaks, and Qt does not look for markup in it.
  ProductName->setTextFormat(Qt::PlainText);
  ProductName->setWordWrap(true);
}

void TAboutF::showEvent(QShowEvent* event) {
  // The picture is drawn, text and all, when the window is first shown: nobody sees it before, and most
  // runs never open this window.
  if (ProgramIcon->pixmap().isNull()) ProgramIcon->setPixmap(DrawAboutPicture(kPictureSide));
  QDialog::showEvent(event);
}

void TAboutF::MakeLinks() {
  // The two links use the same pair of colours in opposite order. This one has no text until
  // ApplyTexts runs.
  sWebLabel1 = new LinkLabel(kNavy, kBlue, this);
  sWebLabel1->setObjectName("sWebLabel1");
  sWebLabel1->setGeometry(8, 181, 97, 26);
  sWebLabel1->setWordWrap(true);
  sWebLabel1->setTextFormat(Qt::PlainText);
  connect(sWebLabel1, &LinkLabel::Clicked, this, &TAboutF::sWebLabel1Click);

  LinkToWebWL = new LinkLabel(kBlue, kNavy, this);
  LinkToWebWL->setObjectName("LinkToWebWL");
  LinkToWebWL->setGeometry(212, 192, 103, 13);
  LinkToWebWL->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  LinkToWebWL->setTextFormat(Qt::PlainText);
  // Shows the host alone; the tooltip gives the full address. An address without a scheme would
  // have an empty host and leave the label blank.
  LinkToWebWL->setText(QUrl(SiteAddress()).host());
  connect(LinkToWebWL, &LinkLabel::Clicked, this, &TAboutF::LinkToWebWLClick);
}

// May be called again whenever the language changes, since each call replaces the earlier texts.
// The dedication, the OK button and the host name are left as they are.
void TAboutF::ApplyTexts(const InterfaceStrings& texts) {
  setWindowTitle(PlainText(texts.StrAboutCaption));
  SetPlainLabelText(sWebLabel1, PlainText(texts.StrAboutNameLink));
  sWebLabel1->setToolTip(HintText(texts.StrHintAboutNameLink));
  LinkToWebWL->setToolTip(HintText(texts.StrHintAuthorSite + " " + std::string(AuthorSiteAddress)));
  SetPlainLabelText(Version, PlainText(texts.StrVersion) + VersionSuffix());
}

QUrl TAboutF::NamePageTarget() {
  for (const char* candidate : {"Skins/zemrolt.htm", "zemrolt.htm"}) {
    const QFileInfo page(candidate);  // relative to the current directory at this moment
    // The first match wins, so the copy under Skins goes before the other. The absolute path keeps
    // the URL valid if the current directory changes later.
    if (page.isFile()) return QUrl::fromLocalFile(page.absoluteFilePath());
  }
  return QUrl(kNamePageAddress);
}

void TAboutF::sWebLabel1Click() {
  shell_.Open(NamePageTarget());
}

void TAboutF::LinkToWebWLClick() {
  shell_.Open(QUrl(SiteAddress()));
}

}  // namespace sudoku

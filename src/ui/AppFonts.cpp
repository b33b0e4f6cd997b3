// The classic font names the windows use, and the installed families that stand in for them.
#include "AppFonts.h"

#include <QFontDatabase>
#include <QStringList>
#include <array>
#include <optional>

namespace sudoku {
namespace {

struct StandIn {
  const char* classic;
  const char* installed;
};

// Metric-compatible families where there are any; "Tahoma" takes the sans font fontconfig gives it anyway.
constexpr std::array<StandIn, 5> kStandIns{{
    {"MS Sans Serif", "Liberation Sans"},
    {"Courier", "Liberation Mono"},
    {"Times New Roman", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Tahoma", "DejaVu Sans"},
}};

// The family asked for in place of stand-in `index`, found once per run. Asking for a family that is not
// installed costs a failed match and a sorted fallback list from fontconfig for every new size and weight
// before Qt takes the substitution; asking for the stand-in itself loads the same face directly. The
// installed families are compared by name: QFontDatabase::hasFamily would first run the name through
// fontconfig's substitution rules, at about the cost it is meant to save.
const QString& ChosenFamily(std::size_t index) {
  static std::array<std::optional<QString>, kStandIns.size()> chosen;
  if (!chosen[index]) {
    const QString classic = QString::fromLatin1(kStandIns[index].classic);
    const bool installed = QFontDatabase::families().contains(classic, Qt::CaseInsensitive);
    chosen[index] = installed ? classic : QString::fromLatin1(kStandIns[index].installed);
  }
  return *chosen[index];
}

}  // namespace

QString InstalledFamily(const QString& family) {
  for (std::size_t i = 0; i < kStandIns.size(); ++i)
    if (family.compare(QLatin1String(kStandIns[i].classic), Qt::CaseInsensitive) == 0) return ChosenFamily(i);
  return family;
}

QFont PixelFont(const char* family, int pixels, bool bold) {
  QFont font(InstalledFamily(QString::fromLatin1(family)));
  font.setPixelSize(pixels);
  font.setBold(bold);
  return font;
}

QFont DialogFont() {
  return PixelFont("MS Sans Serif", 11);
}

void InstallFontSubstitutions() {
  // Without these, fontconfig picks whatever it likes for the names a Linux desktop lacks
  // (a different monospaced font for "Courier", a wide sans for "MS Sans Serif").
  for (const StandIn& standIn : kStandIns)
    QFont::insertSubstitution(QString::fromLatin1(standIn.classic), QString::fromLatin1(standIn.installed));
}

}  // namespace sudoku

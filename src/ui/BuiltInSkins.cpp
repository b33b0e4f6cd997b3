// The built-in skins' colours. Each keeps its texts well readable on their backgrounds, keeps pressed
// (solved) cells clearly apart from hidden ones, and gives the panel a colour that frames the cells.
#include "BuiltInSkins.h"

#include <array>

namespace sudoku {
namespace {

constexpr Rgb Hex(unsigned value) {
  return {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
          static_cast<std::uint8_t>(value)};
}

// Window, window text, face, face text, pressed, pressed text, border, panel, base, base text,
// highlight, highlight text, hint back, hint text.
constexpr SkinColours Skin(const std::array<unsigned, 14>& c) {
  return {Hex(c[0]), Hex(c[1]), Hex(c[2]), Hex(c[3]),  Hex(c[4]),  Hex(c[5]),  Hex(c[6]),
          Hex(c[7]), Hex(c[8]), Hex(c[9]), Hex(c[10]), Hex(c[11]), Hex(c[12]), Hex(c[13])};
}

const std::array<BuiltInSkin, 7> kSkins{{
    {"Neutral2 (internal)", Skin({0xE4E6EB, 0x23272E, 0xF6F7F9, 0x2B2F36, 0xC5CBD6, 0x101318, 0x8A919E,
                                  0xA9B0BD, 0xFFFFFF, 0x1C1F24, 0x4A6FA5, 0xFFFFFF, 0x2F343C, 0xF0F2F5})},
    {"Desert (internal)", Skin({0xEBDDC2, 0x3B2410, 0xF7ECD6, 0x5A3E1B, 0xD2B48C, 0x2E1A08, 0xA07E52,
                                0xC89E60, 0xFFF8EA, 0x3B2410, 0xB8602A, 0xFFFFFF, 0xFFF1D6, 0x4A3218})},
    {"BlueIce (internal)", Skin({0xE3EEF7, 0x12385C, 0xF6FAFD, 0x1F4E79, 0xB5D4EC, 0x0B2A47, 0x7FA7C9,
                                 0x8DB8DD, 0xFFFFFF, 0x0E2F4F, 0x2274B0, 0xFFFFFF, 0xEAF5FF, 0x12385C})},
    {"HeroesStyle (internal)", Skin({0x2B2118, 0xE8D9B5, 0x4A3A28, 0xF1E3C0, 0x9A7434, 0xFFF8E6, 0xC9A85A,
                                     0x1C150F, 0x3A2D20, 0xF1E3C0, 0xD4A340, 0x1C150F, 0x3A2D20, 0xF1E3C0})},
    {"MacOS (internal)", Skin({0xECECEC, 0x1D1D1F, 0xFFFFFF, 0x1D1D1F, 0xCFE2FB, 0x0A3D8F, 0xB0B0B0, 0xD4D4D4,
                               0xFFFFFF, 0x1D1D1F, 0x0A64D8, 0xFFFFFF, 0xFFFFE8, 0x1D1D1F})},
    {"Winter2003 (internal)", Skin({0xDCE6F4, 0x1E395B, 0xEEF3FA, 0x1E395B, 0xF9D28F, 0x3B2A00, 0x7896C3,
                                    0xA9BEDE, 0xFFFFFF, 0x1E395B, 0x2F5FA8, 0xFFFFFF, 0xFFFFFF, 0x1E395B})},
    {"Wood (internal)", Skin({0xD9B88F, 0x2E1B0C, 0xEBD5AF, 0x3E2410, 0xA86F3C, 0xFFF3E0, 0x6B4423, 0x7A4E2A,
                              0xF6E7CF, 0x2E1B0C, 0x8B3E1E, 0xFFFFFF, 0xF6E7CF, 0x3E2410})},
}};

}  // namespace

std::span<const BuiltInSkin> BuiltInSkins() {
  return kSkins;
}

std::optional<SkinColours> FindBuiltInSkin(const QString& name) {
  for (const BuiltInSkin& skin : kSkins) {
    if (name == QLatin1String(skin.Name)) return skin.Colours;
  }
  return std::nullopt;
}

}  // namespace sudoku

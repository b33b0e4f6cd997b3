// The colours of a skin, and skin files: a small INI file with a [skin] section of named #RRGGBB colours.
//
// Example (every key is optional; a missing or unreadable colour takes the plain look's colour):
//   [skin]
//   window=#F0E6D2
//   face=#E8D5B0
//   ...
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string_view>

#include "util/Colour.h"

namespace sudoku {

struct SkinColours {
  Rgb Window;         // window and dialog backgrounds
  Rgb WindowText;     // labels, check boxes
  Rgb Face;           // buttons and hidden cells
  Rgb FaceText;       // their text, pencil marks
  Rgb Pressed;        // solved cells and buttons held down
  Rgb PressedText;    // the digits of solved cells
  Rgb Border;         // cell borders and frames
  Rgb Panel;          // the board panel behind the cells
  Rgb Base;           // edit and list fields
  Rgb BaseText;       // their text
  Rgb Highlight;      // selection, slider fill, focus
  Rgb HighlightText;  // text on the highlight
  Rgb HintBack;       // tooltips
  Rgb HintText;
  bool operator==(const SkinColours&) const = default;
};

// A skin colour's key in a skin file and its member.
struct SkinColourKey {
  std::string_view Name;
  Rgb SkinColours::*Member;
};
extern const std::array<SkinColourKey, 14> kSkinColourKeys;

// The look without a skin: the colours of the plain widget style.
SkinColours PlainSkinColours();

// Skin files larger than this are not read: no real skin comes near it.
inline constexpr std::uintmax_t kMaxSkinFileBytes = 64 * 1024;

// The colours of a skin file. A missing, unreadable or oversized file, a missing key or a colour that is
// not "#RRGGBB" gives the plain look's colour for that key.
SkinColours ReadSkinFile(const std::filesystem::path& path);

// The same colours after the hue and brightness sliders, with every text colour made readable on its
// background whatever the sliders did to either.
SkinColours AdjustSkin(const SkinColours& skin, int hueOffset, int brightness);

}  // namespace sudoku

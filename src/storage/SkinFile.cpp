// Reads skin files and turns a skin's colours by the hue and brightness sliders.
#include "storage/SkinFile.h"

#include <system_error>

#include "storage/IniFile.h"

namespace sudoku {

// Loads a skin's fourteen colours and recolours them, with one table of key names and member
// pointers driving both jobs. ReadSkinFile starts from PlainSkinColours and overwrites the members
// whose keys hold a usable colour, so its result is complete whatever the file lacks. AdjustSkin
// takes such a set, shifts each colour listed in the table, then corrects the texts against the
// shifted backgrounds. A colour added to SkinColours needs a row here too: without one it would
// keep the plain value on reading and pass through AdjustSkin unshifted.
const std::array<SkinColourKey, 14> kSkinColourKeys{{
    {"window", &SkinColours::Window},
    {"windowtext", &SkinColours::WindowText},
    {"face", &SkinColours::Face},
    {"facetext", &SkinColours::FaceText},
    {"pressed", &SkinColours::Pressed},
    {"pressedtext", &SkinColours::PressedText},
    {"border", &SkinColours::Border},
    {"panel", &SkinColours::Panel},
    {"base", &SkinColours::Base},
    {"basetext", &SkinColours::BaseText},
    {"highlight", &SkinColours::Highlight},
    {"highlighttext", &SkinColours::HighlightText},
    {"hintback", &SkinColours::HintBack},
    {"hinttext", &SkinColours::HintText},
}};

// Serves as the fallback for whole files and for single keys, so each member must have a value
// here.
SkinColours PlainSkinColours() {
  // Window, Face and Panel share this grey, and five of the text colours share the black below;
  // the highlight's text is white instead.
  const Rgb face{0xEF, 0xEF, 0xEF};
  const Rgb black{0, 0, 0};
  // The values fill SkinColours by position, in the order its members are declared. Since the
  // members are all Rgb, reordering the struct without this list would still compile and silently
  // swap colours.
  return {face,
          black,
          face,
          black,
          {0xD4, 0xD4, 0xD4},
          black,
          {0x9F, 0x9F, 0x9F},
          face,
          {0xFF, 0xFF, 0xFF},
          black,
          {0x30, 0x8C, 0xC6},
          {0xFF, 0xFF, 0xFF},
          {0xFF, 0xFF, 0xDC},
          black};
}

// Does not report failure: a file that cannot be used and a file that sets nothing both come back
// as the plain look, so a caller cannot tell them apart from the result.
SkinColours ReadSkinFile(const std::filesystem::path& path) {
  SkinColours skin = PlainSkinColours();
  std::error_code error;
  // The overload with an error code reports a missing path through `error` instead of throwing.
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  // The size is checked before IniFile is given the path, so an oversized file is not parsed. The
  // limit itself is allowed: 65536 bytes are read, 65537 are not.
  if (error || size > kMaxSkinFileBytes) return skin;
  const IniFile file(path);
  for (const SkinColourKey& key : kSkinColourKeys) {
    // An empty optional leaves the member as it was, so one bad line costs only its own colour.
    // With window=#F0E6D2 and a misspelt value for face, Window changes and Face stays EF EF EF.
    if (const auto colour = ParseHexColour(file.ReadString("skin", key.Name, ""))) skin.*key.Member = *colour;
  }
  return skin;
}

// Works in two passes, and their order matters: a text can only be fitted to its background once
// both have their final hue and brightness. The skin passed in is not changed, so the sliders can
// be applied again to the same original without the shifts adding up.
SkinColours AdjustSkin(const SkinColours& skin, int hueOffset, int brightness) {
  // Starting from a copy gives each member a defined value before the table's rows are applied.
  SkinColours adjusted = skin;
  for (const SkinColourKey& key : kSkinColourKeys)
    adjusted.*key.Member = AdjustSkinColour(skin.*key.Member, hueOffset, brightness);
  // Both colours are read from `adjusted`, not from `skin`, and only the text is written back. The
  // background therefore keeps exactly what the sliders made of it.
  const auto readable = [&adjusted](Rgb SkinColours::*text, Rgb SkinColours::*background) {
    adjusted.*text = ReadableOn(adjusted.*background, adjusted.*text);
  };
  // The six pairs share no member, so the order of these calls does not matter. Border and Panel
  // have no text of their own and are left as shifted.
  readable(&SkinColours::WindowText, &SkinColours::Window);
  readable(&SkinColours::FaceText, &SkinColours::Face);
  readable(&SkinColours::PressedText, &SkinColours::Pressed);
  readable(&SkinColours::BaseText, &SkinColours::Base);
  readable(&SkinColours::HighlightText, &SkinColours::Highlight);
  readable(&SkinColours::HintText, &SkinColours::HintBack);
  return adjusted;
}

}  // namespace sudoku

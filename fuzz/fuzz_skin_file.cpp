// Reading a skin file of any content: every colour is one the file writes as "#RRGGBB" or the plain
// look's, an oversized file is not read, reading twice gives the same skin, and whatever the sliders do,
// every text colour reads well on its background.
//
// Input: one byte of hue (times 2, so 0..510 degrees), one byte of brightness (0..255, beyond the
// slider on purpose), then the file's bytes.
#include <algorithm>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "storage/SkinFile.h"
#include "util/TextFile.h"

namespace sudoku::fuzz {
namespace {

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
  return lower;
}

std::string HexText(Rgb colour) {
  char text[8];
  std::snprintf(text, sizeof text, "#%02x%02x%02x", colour.Red, colour.Green, colour.Blue);
  return text;
}

// The file's text as the reader sees it (UTF-16 and Windows-1251 decoded), so that a colour it writes
// can be looked for whatever the file's encoding.
std::string DecodedText(std::string_view file) {
  std::string text;
  for (const TextLine& line : DecodeTextFile(file).Lines)
    text += line.Content + "\n";
  return text;
}

void CheckColoursComeFromTheFile(const SkinColours& skin, std::string_view file) {
  const SkinColours plain = PlainSkinColours();
  const std::string lowerFile = Lower(DecodedText(file));
  for (const SkinColourKey& key : kSkinColourKeys) {
    const Rgb colour = skin.*key.Member;
    Require(colour == plain.*key.Member || lowerFile.find(HexText(colour)) != std::string::npos,
            "a skin colour is the plain look's or one the file writes");
  }
}

void CheckReadable(const SkinColours& skin, int hue, int brightness) {
  const SkinColours adjusted = AdjustSkin(skin, hue, brightness);
  const auto readable = [](Rgb text, Rgb back) { return ContrastRatio(text, back) >= 4.5 - 1e-9; };
  Require(readable(adjusted.WindowText, adjusted.Window), "window text reads well");
  Require(readable(adjusted.FaceText, adjusted.Face), "face text reads well");
  Require(readable(adjusted.PressedText, adjusted.Pressed), "pressed text reads well");
  Require(readable(adjusted.BaseText, adjusted.Base), "base text reads well");
  Require(readable(adjusted.HighlightText, adjusted.Highlight), "highlight text reads well");
  Require(readable(adjusted.HintText, adjusted.HintBack), "hint text reads well");
}

}  // namespace
}  // namespace sudoku::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sudoku;
  using namespace sudoku::fuzz;
  if (size < 2) return 0;
  const int hue = data[0] * 2;
  const int brightness = data[1];
  const std::string_view file(reinterpret_cast<const char*>(data + 2), size - 2);
  const std::filesystem::path path = ScratchFolder::Path() / "Fuzzed.skin";
  WriteFile(path, file);
  const SkinColours skin = ReadSkinFile(path);
  Require(ReadSkinFile(path) == skin, "reading a skin file twice gives the same skin");
  if (file.size() > kMaxSkinFileBytes) Require(skin == PlainSkinColours(), "an oversized file is not read");
  CheckColoursComeFromTheFile(skin, file);
  CheckReadable(skin, hue, brightness);
  return 0;
}

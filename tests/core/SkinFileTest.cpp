// Skin files: good, partial, broken and oversized files, and the sliders' effect on a whole skin.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "TempFolder.h"
#include "storage/SkinFile.h"

namespace sudoku {
namespace {

using sudoku::testing::TempFolder;

TEST(SkinFileTest, ReadsEveryNamedColour) {
  TempFolder folder;
  std::string text = "[skin]\r\n";
  int n = 0;
  for (const SkinColourKey& key : kSkinColourKeys) {
    char colour[8];
    std::snprintf(colour, sizeof colour, "#0000%02X", ++n);
    text += std::string(key.Name) + "=" + colour + "\r\n";
  }
  const SkinColours skin = ReadSkinFile(folder.Write("Full.skin", text));
  EXPECT_EQ(skin.Window, (Rgb{0, 0, 1}));
  EXPECT_EQ(skin.HintText, (Rgb{0, 0, 14}));
}

TEST(SkinFileTest, MissingOrUnreadableColoursTakeThePlainLooksColours) {
  TempFolder folder;
  const SkinColours plain = PlainSkinColours();
  const SkinColours skin =
      ReadSkinFile(folder.Write("Part.skin", "[skin]\nFace = #102030\nwindow=blue\npanel=#12345\n"));
  EXPECT_EQ(skin.Face, (Rgb{0x10, 0x20, 0x30}));  // keys are found in any letter case
  EXPECT_EQ(skin.Window, plain.Window);
  EXPECT_EQ(skin.Panel, plain.Panel);
  EXPECT_EQ(skin.HintBack, plain.HintBack);
}

TEST(SkinFileTest, BrokenFilesGiveThePlainLook) {
  TempFolder folder;
  const SkinColours plain = PlainSkinColours();
  EXPECT_EQ(ReadSkinFile(folder / "Missing.skin"), plain);
  EXPECT_EQ(ReadSkinFile(folder.Path()), plain);  // a folder where a file should be
  EXPECT_EQ(ReadSkinFile(folder.Write("Garbage.skin", std::string("\0\xFF\xFE[skin\n=#=\n\x80\x81", 16))),
            plain);
  std::string huge = "[skin]\nface=#102030\n";
  huge.resize(kMaxSkinFileBytes + 1, 'x');
  EXPECT_EQ(ReadSkinFile(folder.Write("Huge.skin", huge)), plain);
}

TEST(SkinFileTest, AdjustingKeepsEveryTextReadableAtAnySetting) {
  // A skin whose text colours are close to their backgrounds from the start.
  SkinColours skin = PlainSkinColours();
  skin.Face = {200, 160, 60};
  skin.FaceText = {150, 120, 40};
  skin.Pressed = {60, 90, 200};
  skin.PressedText = {80, 110, 230};
  for (int hue = 0; hue <= 360; hue += 30) {
    for (int brightness = 0; brightness <= 100; brightness += 25) {
      const SkinColours adjusted = AdjustSkin(skin, hue, brightness);
      EXPECT_GE(ContrastRatio(adjusted.Face, adjusted.FaceText), 4.5) << hue << " " << brightness;
      EXPECT_GE(ContrastRatio(adjusted.Pressed, adjusted.PressedText), 4.5) << hue << " " << brightness;
      EXPECT_GE(ContrastRatio(adjusted.HintBack, adjusted.HintText), 4.5) << hue << " " << brightness;
    }
  }
  // A skin whose texts read well comes through unchanged when the sliders are at rest.
  SkinColours readable = PlainSkinColours();
  readable.HighlightText = {0, 0, 0};
  EXPECT_EQ(AdjustSkin(readable, 0, 0), readable);
}

}  // namespace
}  // namespace sudoku

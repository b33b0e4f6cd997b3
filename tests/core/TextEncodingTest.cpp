// UTF-8 checks and the Windows-1251 decoder.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "util/TextEncoding.h"

namespace sudoku {
namespace {

// Checks the conversions that bring foreign bytes to UTF-8, and the helpers that validate, measure
// and cut UTF-8 text. Expected values are mostly written as literal text beside raw bytes, so the
// source must itself be compiled as UTF-8. The 128 high bytes are also decoded together, and a
// count of 128 characters shows that none is dropped or merged.
TEST(TextEncoding, Windows1251DecodesEveryHighByte) {
  EXPECT_EQ(Windows1251ToUtf8("\xD0\xF3\xF1\xF1\xEA\xE8\xE9 (Russian)"), "Русский (Russian)");
  EXPECT_EQ(Windows1251ToUtf8("\xC0\xDF\xE0\xFF\xA8\xB8"), "АЯаяЁё");
  EXPECT_EQ(Windows1251ToUtf8("\x80\x88\x96\x97\x99\xA0\xAB\xB9\xBB"), "Ђ€–—™\u00A0«№»");
  EXPECT_EQ(Windows1251ToUtf8("\x98"), "\u0098");
  std::string all;
  for (int byte = 128; byte < 256; ++byte)
    all += static_cast<char>(byte);
  const std::string decoded = Windows1251ToUtf8(all);
  EXPECT_TRUE(IsValidUtf8(decoded));
  EXPECT_EQ(Utf8Length(decoded), 128u);
}

// The structural check looks only at lead and continuation bytes, so it accepts well-formed
// sequences for forbidden code points, which the strict check refuses.
TEST(TextEncoding, StrictAndStructuralUtf8Checks) {
  struct Case {
    std::string text;
    bool valid;
    bool structured;
  };
  const Case cases[] = {
      {"", true, true},
      {"plain ascii", true, true},
      {"Русский ёЁ €№ 中 😀", true, true},
      {"\xC0\xAF", false, true},          // overlong "/"
      {"\xED\xA0\x80", false, true},      // surrogate
      {"\xF4\x90\x80\x80", false, true},  // above U+10FFFF
      {"\x80", false, false},             // lone continuation byte
      {"\xD0", false, false},             // cut short
      {"\xD0\xF3\xF1", false, false},     // Windows-1251 "Рус"
      {"\xF8\x80\x80\x80\x80", false, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsValidUtf8(c.text), c.valid) << c.text;
    EXPECT_EQ(HasUtf8Structure(c.text), c.structured) << c.text;
  }
}

TEST(TextEncoding, ForeignTextIsDecodedOnlyWhenItIsNotUtf8) {
  EXPECT_EQ(DecodeForeignText("Пётр"), "Пётр");
  // CF B8 alone would pass as a two-byte character. F2 followed by F0 does not, so the whole text
  // is taken as Windows-1251.
  EXPECT_EQ(DecodeForeignText("\xCF\xB8\xF2\xF0"), "Пётр");
}

TEST(TextEncoding, Utf16DecodesBothByteOrdersAndReplacesBrokenUnits) {
  using namespace std::string_view_literals;
  struct Case {
    std::string_view littleEndian;
    std::string_view expected;
  };
  const Case cases[] = {
      {"A\0"sv, "A"},
      {"\x2F\x04\x01\x04"sv, "ЯЁ"},
      {"\x3D\xD8\x00\xDE"sv, "😀"},
      {"\x3D\xD8\x41\x00"sv, "\uFFFD\x41"},  // a high surrogate without its partner
      {"\x00\xDE"sv, "\uFFFD"},              // a low surrogate alone
      {"\x3D\xD8"sv, "\uFFFD"},              // a high surrogate at the end
      {"A\0B"sv, "A\uFFFD"},                 // an odd last byte
      {""sv, ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf16ToUtf8(c.littleEndian, false), c.expected);
    std::string bigEndian(c.littleEndian);
    // Swaps whole pairs only. An odd last byte stays where it is and must still become one
    // replacement character.
    for (std::size_t i = 0; i + 1 < bigEndian.size(); i += 2)
      std::swap(bigEndian[i], bigEndian[i + 1]);
    EXPECT_EQ(Utf16ToUtf8(bigEndian, true), c.expected);
  }
}

TEST(TextEncoding, LengthAndPrefixCountCharacters) {
  EXPECT_EQ(Utf8Length("Иван"), 4u);
  EXPECT_EQ(Utf8Length("a中😀"), 3u);
  // The limit is in bytes and never splits a character: three bytes have room for one two-byte
  // letter.
  EXPECT_EQ(Utf8Prefix("Иван", 3), "И");
  EXPECT_EQ(Utf8Prefix("Иван", 4), "Ив");
  EXPECT_EQ(Utf8Prefix("Иван", 100), "Иван");
  EXPECT_EQ(Utf8Prefix("😀", 3), "");
}

}  // namespace
}  // namespace sudoku

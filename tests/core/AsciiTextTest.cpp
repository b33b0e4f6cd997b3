// The core's letter-case, blank and path-text helpers: only ASCII changes, UTF-8 bytes pass untouched.
#include <gtest/gtest.h>

#include <string>

#include "util/AsciiText.h"

namespace sudoku {
namespace {

// "Ёж" in UTF-8: bytes above 127, which a signed char would take for blanks or control characters.
const std::string kCyrillic = "\xD0\x81\xD0\xB6";

TEST(AsciiText, LowersOnlyAsciiLetters) {
  EXPECT_EQ(AsciiLower("Lang/RUS_" + kCyrillic + ".LNG"), "lang/rus_" + kCyrillic + ".lng");
  EXPECT_TRUE(EqualsIgnoringAsciiCase(".LnG", ".lng"));
  EXPECT_FALSE(EqualsIgnoringAsciiCase(".lng", ".lng "));
  EXPECT_FALSE(EqualsIgnoringAsciiCase("\xD0\x81", "\xD1\x91"));  // Ё and ё are different bytes
}

TEST(AsciiText, BlanksAreEveryByteUpToTheSpace) {
  struct Case {
    std::string text, trimmed;
    bool allBlank;
  };
  const Case cases[] = {
      {"", "", true},
      {" \t\r\n\x01\x1F", "", true},
      {"  Ann  #", "Ann  #", false},
      {"\x7F", "\x7F", false},
      {" " + kCyrillic + "\t", kCyrillic, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TrimBlankOrControl(c.text), c.trimmed) << c.text;
    EXPECT_EQ(IsAllBlankOrControl(c.text), c.allBlank) << c.text;
  }
}

TEST(AsciiText, Utf8TextAndPathsRoundTrip) {
  const std::string name = "Lang/" + kCyrillic + ".lng";
  EXPECT_EQ(PathUtf8(Utf8Path(name)), name);
  EXPECT_EQ(PathUtf8(Utf8Path(name).filename()), kCyrillic + ".lng");
}

}  // namespace
}  // namespace sudoku

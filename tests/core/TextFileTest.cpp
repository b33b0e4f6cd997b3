// Reading files from any editor: line ends of every kind and UTF-16 with its byte-order mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Utf16Text.h"
#include "util/TextFile.h"

namespace sudoku {
namespace {

using sudoku::testing::Utf16Bytes;

// Decodes files from raw bytes, compares their lines and line ends, and encodes them again. Each
// line carries its own ending, which lets a file with mixed endings be rebuilt exactly. This
// helper and the next one flatten the lines into plain vectors, so that one comparison covers both
// their number and their order.
std::vector<std::string> Contents(const TextFile& text) {
  std::vector<std::string> contents;
  for (const TextLine& line : text.Lines)
    contents.push_back(line.Content);
  return contents;
}

std::vector<std::string> Endings(const TextFile& text) {
  std::vector<std::string> endings;
  // A last line without a line end contributes an empty string, so both vectors keep the same
  // length.
  for (const TextLine& line : text.Lines)
    endings.push_back(line.Ending);
  return endings;
}

TEST(TextFile, EveryKindOfLineEndInAnyMixEndsALine) {
  struct Case {
    std::string bytes;
    std::vector<std::string> contents;
    std::vector<std::string> endings;
    // The first line end found in the file, or "\r\n" when it has none.
    std::string lineEnd;
  };
  // "\n\r" is two line ends with an empty line between them, and "\r\r\n" is "\r" followed by
  // "\r\n".
  const std::vector<Case> cases = {
      {"[s]\rk=v\rn=5\r", {"[s]", "k=v", "n=5"}, {"\r", "\r", "\r"}, "\r"},
      {"[s]\nk=v", {"[s]", "k=v"}, {"\n", ""}, "\n"},
      {"[s]\r\nk=v\r\n", {"[s]", "k=v"}, {"\r\n", "\r\n"}, "\r\n"},
      {"a\rb\r\nc\nd", {"a", "b", "c", "d"}, {"\r", "\r\n", "\n", ""}, "\r"},
      {"a\n\rb", {"a", "", "b"}, {"\n", "\r", ""}, "\n"},
      {"a\r\r\nb", {"a", "", "b"}, {"\r", "\r\n", ""}, "\r"},
      {"one line", {"one line"}, {""}, "\r\n"},
      {"", {}, {}, "\r\n"},
  };
  for (const Case& c : cases) {
    const TextFile text = DecodeTextFile(c.bytes);
    EXPECT_EQ(Contents(text), c.contents) << c.bytes;
    EXPECT_EQ(Endings(text), c.endings) << c.bytes;
    EXPECT_EQ(text.LineEnd, c.lineEnd) << c.bytes;
    EXPECT_EQ(EncodeTextFile(text), c.bytes) << "a UTF-8 file comes back byte for byte";
  }
}

TEST(TextFile, Utf16FilesOfEitherByteOrderReadAsUtf8Lines) {
  const std::string text = "[main]\r\nlng_menu_newgame=Новая игра 😀\rk=v\n";
  for (bool bigEndian : {false, true}) {
    const TextFile decoded = DecodeTextFile(Utf16Bytes(text, bigEndian));
    const std::vector<std::string> contents = {"[main]", "lng_menu_newgame=Новая игра 😀", "k=v"};
    const std::vector<std::string> endings = {"\r\n", "\r", "\n"};
    EXPECT_EQ(Contents(decoded), contents) << "big-endian " << bigEndian;
    EXPECT_EQ(Endings(decoded), endings) << "big-endian " << bigEndian;
    EXPECT_EQ(decoded.LineEnd, "\r\n");
    EXPECT_EQ(EncodeTextFile(decoded), text) << "written back as UTF-8 without a mark";
  }
}

TEST(TextFile, AUtf8MarkIsKeptAndWindows1251LinesAreDecodedOneByOne) {
  // The first value is not valid UTF-8 and the second is. Decoding the whole file as Windows-1251
  // would garble the second line.
  const TextFile text = DecodeTextFile("\xEF\xBB\xBFname=\xCF\xB8\xF2\xF0\rutf=Пётр\n");
  EXPECT_EQ(Contents(text), (std::vector<std::string>{"name=Пётр", "utf=Пётр"}));
  EXPECT_EQ(EncodeTextFile(text), "\xEF\xBB\xBFname=Пётр\rutf=Пётр\n");
}

}  // namespace
}  // namespace sudoku

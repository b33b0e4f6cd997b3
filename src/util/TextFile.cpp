// Decoding a file's bytes into lines of UTF-8 and encoding them back.
#include "util/TextFile.h"

#include <utility>

#include "util/TextEncoding.h"

namespace sudoku {
namespace {

// Turns bytes into lines and back. DecodeTextFile picks the decoding by the byte-order mark, and
// SplitLines keeps each ending beside its content, so EncodeTextFile only has to join the pieces.
// A UTF-8 file whose lines needed no conversion comes back byte for byte.
constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LittleEndianMark = "\xFF\xFE";
constexpr std::string_view kUtf16BigEndianMark = "\xFE\xFF";

// Lines ended by LF, CR LF or a lone CR, as Windows' profile functions split them.
std::vector<TextLine> SplitLines(std::string_view text) {
  std::vector<TextLine> lines;
  // Stops once nothing is left, so "a\n" gives one line, not a second empty one, and an empty text
  // gives none.
  while (!text.empty()) {
    const std::size_t end = text.find_first_of("\r\n");
    TextLine line;
    line.Content = std::string(text.substr(0, end));
    if (end == std::string_view::npos) {
      text = {};
    } else {
      const bool crlf = text[end] == '\r' && end + 1 < text.size() && text[end + 1] == '\n';
      line.Ending = std::string(text.substr(end, crlf ? 2 : 1));
      text.remove_prefix(end + line.Ending.size());
    }
    lines.push_back(std::move(line));
  }
  return lines;
}

std::string FirstLineEnd(const std::vector<TextLine>& lines) {
  for (const TextLine& line : lines) {
    if (!line.Ending.empty()) return line.Ending;
  }
  return "\r\n";
}

}  // namespace

TextFile DecodeTextFile(std::string_view bytes) {
  TextFile text;
  if (bytes.starts_with(kUtf16LittleEndianMark) || bytes.starts_with(kUtf16BigEndianMark)) {
    const bool bigEndian = bytes.starts_with(kUtf16BigEndianMark);
    // Decoded before splitting, because in UTF-16 a byte 0D or 0A may be half of another
    // character.
    text.Lines = SplitLines(Utf16ToUtf8(bytes.substr(2), bigEndian));
  } else {
    if (bytes.starts_with(kUtf8Mark)) {
      text.Start = std::string(kUtf8Mark);
      bytes.remove_prefix(kUtf8Mark.size());
    }
    text.Lines = SplitLines(bytes);
    // Splitting first is sound here: CR and LF are the same single bytes in UTF-8 and
    // Windows-1251.
    for (TextLine& line : text.Lines) {
      if (!HasUtf8Structure(line.Content)) line.Content = Windows1251ToUtf8(line.Content);
    }
  }
  text.LineEnd = FirstLineEnd(text.Lines);
  return text;
}

std::string EncodeTextFile(const TextFile& text) {
  std::string bytes = text.Start;
  for (const TextLine& line : text.Lines)
    bytes += line.Content + line.Ending;
  return bytes;
}

}  // namespace sudoku

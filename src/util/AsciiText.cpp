// The core's letter-case, blank and path-text helpers.
#include "util/AsciiText.h"

#include <algorithm>

namespace sudoku {

// Folds case, trims and converts text byte by byte without asking the locale, so the bytes of
// multi-byte UTF-8 characters are neither changed nor taken for blanks.
char AsciiLower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower)
    c = AsciiLower(c);
  return lower;
}

bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b) {
  // The sizes are compared first because std::equal gets no end for b and would read past a
  // shorter one.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                            [](char x, char y) { return AsciiLower(x) == AsciiLower(y); });
}

bool IsBlankOrControl(char c) {
  // Where char is signed, a UTF-8 byte such as 0xD0 is negative and would pass as a blank without
  // the cast.
  return static_cast<unsigned char>(c) <= 32;
}

bool IsAllBlankOrControl(std::string_view text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return IsBlankOrControl(c); });
}

std::string_view TrimBlankOrControl(std::string_view text) {
  while (!text.empty() && IsBlankOrControl(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsBlankOrControl(text.back()))
    text.remove_suffix(1);
  return text;
}

std::filesystem::path Utf8Path(std::string_view text) {
  return std::filesystem::path(std::u8string(text.begin(), text.end()));
}

std::string PathUtf8(const std::filesystem::path& path) {
  const std::u8string text = path.u8string();
  return std::string(text.begin(), text.end());
}

}  // namespace sudoku

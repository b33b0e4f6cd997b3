// Text-to-number conversion with the program's conversion error.
#include "util/Errors.h"

#include <charconv>

namespace sudoku {

int StrToInt(std::string_view text) {
  std::string_view digits = text;
  // One sign at most: "+" is skipped here, "-" is read by from_chars, so "+-5" must not pass.
  if (!digits.empty() && digits.front() == '+') {
    digits.remove_prefix(1);
    if (!digits.empty() && digits.front() == '-') throw ConversionError(text);
  }
  int value = 0;
  const char* end = digits.data() + digits.size();
  auto [stop, error] = std::from_chars(digits.data(), end, value);
  if (digits.empty() || error != std::errc() || stop != end) throw ConversionError(text);
  return value;
}

}  // namespace sudoku

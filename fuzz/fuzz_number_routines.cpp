// The number routines on any text: ConvertBase refuses exactly what is no number of its base, agrees with
// the standard library wherever 64 bits hold the value, and its result converts back; StrToInt reads
// exactly the decimal texts an int holds; TimeText reads back as the seconds it was given; and the MD5
// text is the digest, however the message is split.
//
// Input: the text; from the end, the two bases, an integer, the time separator and a split point.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <system_error>

#include "FuzzSupport.h"
#include "util/Errors.h"
#include "util/Md5.h"
#include "util/functions.h"

namespace sudoku::fuzz {
namespace {

int DigitOf(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  return 99;
}

// The number in upper case without leading zeros ("" for zero), or nothing when it is none of `base`.
std::optional<std::string> Canonical(std::string_view text, int base) {
  if (text.empty() || base < 2 || base > 36) return std::nullopt;
  std::string result;
  for (const char c : text) {
    if (DigitOf(c) >= base) return std::nullopt;
    if (result.empty() && c == '0') continue;
    result += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return result;
}

void CheckConvertBase(std::string_view text, int fromBase, int toBase) {
  const std::string result = ConvertBase(text, fromBase, toBase);
  const std::optional<std::string> number = Canonical(text, fromBase);
  const bool toBaseValid = toBase >= 2 && toBase <= 36;
  if (!number || !toBaseValid) {
    Require(result == "Error", "a text that is no number of its base, or a bad base, gives \"Error\"");
    return;
  }
  if (!result.empty()) {
    Require(Canonical(result, toBase) == result, "a result is upper case without leading zeros");
    Require(ConvertBase(result, toBase, fromBase) == *number, "a result converts back to the number");
  } else {
    Require(number->empty(), "only zero gives the empty text");
  }
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value, fromBase);
  if (error != std::errc() || end != text.data() + text.size()) return;
  char digits[80];
  const auto written = std::to_chars(digits, digits + sizeof digits, value, toBase);
  std::string expected = value == 0 ? "" : std::string(digits, written.ptr);
  for (char& c : expected)
    c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  Require(result == expected, "ConvertBase agrees with 64-bit conversion");
}

// The int a decimal text names: one optional sign, digits only, within the range of int.
std::optional<int> DecimalValue(std::string_view text) {
  const bool negative = text.starts_with('-');
  if (negative || text.starts_with('+')) text.remove_prefix(1);
  if (text.empty() || text.find_first_not_of("0123456789") != std::string_view::npos) return std::nullopt;
  text.remove_prefix(std::min(text.find_first_not_of('0'), text.size()));
  if (text.size() > 10) return std::nullopt;
  const long long magnitude = text.empty() ? 0 : std::stoll(std::string(text));
  const long long value = negative ? -magnitude : magnitude;
  if (value < INT32_MIN || value > INT32_MAX) return std::nullopt;
  return static_cast<int>(value);
}

void CheckStrToInt(const std::string& text, int number) {
  const std::optional<int> expected = DecimalValue(text);
  try {
    const int value = StrToInt(text);
    Require(expected && value == *expected, "StrToInt reads a decimal int as its value");
  } catch (const ConversionError& error) {
    Require(!expected, "StrToInt reads every decimal int");
    // The message is read as a C string, so it is compared for texts without a NUL byte.
    if (text.find('\0') == std::string::npos) {
      Require(error.what() == "'" + text + "' is not a valid integer value",
              "the conversion error names the text");
    }
  }
  Require(StrToInt(std::to_string(number)) == number, "StrToInt reads what to_string writes");
}

void CheckTimeText(int seconds, char separator) {
  const std::string text = TimeText(seconds, separator);
  if (separator == ':') Require(TimeText(seconds) == text, "the separator is ':' unless given");
  // Read from the right: "SS", the separator, "MM", the separator, then the hours with their sign.
  Require(text.size() >= 7 && text[text.size() - 3] == separator && text[text.size() - 6] == separator,
          "a time text is hours, minutes and seconds");
  const auto number = [](std::string_view digits) {
    long long value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    Require(error == std::errc() && end == digits.data() + digits.size(), "a time field is a number");
    return value;
  };
  const long long secondsField = number(std::string_view(text).substr(text.size() - 2));
  const long long minutesField = number(std::string_view(text).substr(text.size() - 5, 2));
  std::string_view hours = std::string_view(text).substr(0, text.size() - 6);
  const bool negative = hours.starts_with('-');
  if (negative) hours.remove_prefix(1);
  Require(!hours.starts_with('0') || hours == "0", "hours have no leading zero");
  Require(secondsField < 60 && minutesField < 60, "minutes and seconds are below 60");
  const long long total = number(hours) * 3600 + minutesField * 60 + secondsField;
  Require(negative == (seconds < 0) && (negative ? -total : total) == seconds, "a time text reads back");
}

void CheckMd5(std::string_view text, std::size_t split) {
  Md5 whole;
  whole.Update(text);
  Md5 pieces;
  pieces.Update(text.substr(0, split));
  pieces.Update(text.substr(split));
  Require(whole.Finish() == pieces.Finish(), "the digest does not depend on how the message is split");
  std::string expected;
  for (const unsigned char byte : whole.Finish()) {
    if (byte >= 16) expected += "0123456789ABCDEF"[byte >> 4];
    expected += "0123456789ABCDEF"[byte & 15];
  }
  Require(Md5Text(text) == expected, "the MD5 text is the digest's bytes in hex without leading zeros");
}

}  // namespace
}  // namespace sudoku::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sudoku::fuzz;
  FuzzedDataProvider input(data, size);
  const int fromBase = input.ConsumeIntegralInRange(0, 40);
  const int toBase = input.ConsumeIntegralInRange(0, 40);
  const int number = input.ConsumeIntegral<int>();
  const char separator = input.ConsumeIntegral<char>();
  const std::size_t split = input.ConsumeIntegral<std::uint16_t>();
  const std::string text = input.ConsumeRemainingBytesAsString();

  CheckConvertBase(text, fromBase, toBase);
  CheckStrToInt(text, number);
  CheckTimeText(number, separator);
  CheckMd5(text, std::min(split, text.size()));
  return 0;
}

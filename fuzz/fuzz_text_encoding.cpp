// The text encodings on any bytes: the two UTF-8 tests agree with the table of well-formed byte sequences
// (and with the bare lead/continuation structure), Windows-1251 decoding gives valid UTF-8 with one
// character per byte and no two bytes alike, a foreign text is decoded by the right rule, and a prefix
// cut by bytes never splits a character and leaves none out that would fit.
//
// Input: the text; from the end, two bytes for the prefix limit.
#include <fuzzer/FuzzedDataProvider.h>

#include <array>
#include <cstdint>
#include <optional>
#include <set>
#include <string>

#include "FuzzSupport.h"
#include "util/TextEncoding.h"

namespace sudoku::fuzz {
namespace {

using Bytes = std::basic_string_view<unsigned char>;

bool Between(unsigned char byte, unsigned char low, unsigned char high) {
  return byte >= low && byte <= high;
}

// The length of the well-formed sequence at the start of `text` (Unicode's table of well-formed UTF-8
// byte sequences), or 0 when it is not one.
std::size_t WellFormedLength(Bytes text) {
  const unsigned char lead = text[0];
  if (lead <= 0x7F) return 1;
  std::size_t length = 0;
  unsigned char secondLow = 0x80, secondHigh = 0xBF;
  if (Between(lead, 0xC2, 0xDF)) length = 2;
  if (Between(lead, 0xE0, 0xEF)) length = 3;
  if (Between(lead, 0xF0, 0xF4)) length = 4;
  if (lead == 0xE0) secondLow = 0xA0;
  if (lead == 0xED) secondHigh = 0x9F;
  if (lead == 0xF0) secondLow = 0x90;
  if (lead == 0xF4) secondHigh = 0x8F;
  if (length == 0 || text.size() < length || !Between(text[1], secondLow, secondHigh)) return 0;
  for (std::size_t i = 2; i < length; ++i) {
    if (!Between(text[i], 0x80, 0xBF)) return 0;
  }
  return length;
}

// The length a lead byte announces (1 for ASCII), or 0 for a byte that leads nothing.
std::size_t AnnouncedLength(unsigned char lead) {
  if (lead <= 0x7F) return 1;
  if (Between(lead, 0xC0, 0xDF)) return 2;
  if (Between(lead, 0xE0, 0xEF)) return 3;
  if (Between(lead, 0xF0, 0xF7)) return 4;
  return 0;
}

bool StructuredLength(Bytes text, std::size_t& length) {
  length = AnnouncedLength(text[0]);
  if (length == 0 || text.size() < length) return false;
  for (std::size_t i = 1; i < length; ++i) {
    if (!Between(text[i], 0x80, 0xBF)) return false;
  }
  return true;
}

bool ReferenceValid(Bytes text) {
  while (!text.empty()) {
    const std::size_t length = WellFormedLength(text);
    if (length == 0) return false;
    text.remove_prefix(length);
  }
  return true;
}

// The number of characters of a text with UTF-8 structure, or nothing without it.
std::optional<std::size_t> ReferenceStructure(Bytes text) {
  std::size_t characters = 0, length = 0;
  for (; !text.empty(); ++characters, text.remove_prefix(length)) {
    if (!StructuredLength(text, length)) return std::nullopt;
  }
  return characters;
}

// Each byte's Windows-1251 decoding, checked once: 256 different valid UTF-8 characters, ASCII unchanged.
const std::array<std::string, 256>& CharacterOfByte() {
  static const std::array<std::string, 256> table = [] {
    std::array<std::string, 256> characters;
    std::set<std::string> distinct;
    for (int byte = 0; byte < 256; ++byte) {
      characters[byte] = Windows1251ToUtf8(std::string(1, static_cast<char>(byte)));
      Require(IsValidUtf8(characters[byte]) && Utf8Length(characters[byte]) == 1,
              "each Windows-1251 byte decodes to one valid character");
      if (byte < 0x80) Require(characters[byte] == std::string(1, static_cast<char>(byte)), "ASCII stays");
      distinct.insert(characters[byte]);
    }
    Require(distinct.size() == 256, "no two Windows-1251 bytes decode alike");
    return characters;
  }();
  return table;
}

void CheckPrefix(std::string_view text, std::size_t limit, bool structured) {
  const std::string_view prefix = Utf8Prefix(text, limit);
  Require(prefix.size() <= limit && text.starts_with(prefix), "a prefix is a start within the limit");
  if (!structured || prefix.size() == text.size()) return;
  const Bytes rest(reinterpret_cast<const unsigned char*>(text.data()) + prefix.size(),
                   text.size() - prefix.size());
  Require(HasUtf8Structure(prefix), "a prefix of a UTF-8 text splits no character");
  Require(prefix.size() + AnnouncedLength(rest[0]) > limit, "a prefix leaves out no character that fits");
}

}  // namespace
}  // namespace sudoku::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sudoku;
  using namespace sudoku::fuzz;
  FuzzedDataProvider input(data, size);
  const std::size_t limit = input.ConsumeIntegral<std::uint16_t>() % (size + 2);
  const std::string text = input.ConsumeRemainingBytesAsString();
  const Bytes bytes(reinterpret_cast<const unsigned char*>(text.data()), text.size());

  const bool valid = IsValidUtf8(text);
  const bool structured = HasUtf8Structure(text);
  const std::optional<std::size_t> characters = ReferenceStructure(bytes);
  Require(valid == ReferenceValid(bytes), "strict UTF-8 is the table of well-formed sequences");
  Require(structured == characters.has_value(), "UTF-8 structure is lead bytes and their continuations");
  if (characters) Require(Utf8Length(text) == *characters, "a UTF-8 text's length counts its characters");

  const std::string decoded = Windows1251ToUtf8(text);
  std::string expected;
  for (const unsigned char byte : bytes)
    expected += CharacterOfByte()[byte];
  Require(decoded == expected, "Windows-1251 decodes byte by byte");
  Require(Utf8Length(decoded) == text.size(), "Windows-1251 gives one character per byte");
  Require(DecodeForeignText(text) == (structured ? text : decoded), "a foreign text keeps UTF-8, else 1251");
  CheckPrefix(text, limit, structured);
  return 0;
}

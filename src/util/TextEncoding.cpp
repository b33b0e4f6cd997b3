// UTF-8 checks and the Windows-1251 and UTF-16 decoders.
#include "util/TextEncoding.h"

#include <array>
#include <cstdint>

namespace sudoku {
namespace {

// Unicode code points of the Windows-1251 bytes 80..BF; C0..FF are U+0410..U+044F in order.
constexpr std::array<std::uint16_t, 64> kWindows1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

bool IsContinuation(unsigned char byte) {
  return (byte & 0xC0) == 0x80;
}

// The number of continuation bytes a lead byte announces, or -1 for a byte that cannot lead.
int ContinuationCount(unsigned char byte) {
  if (byte < 0x80) return 0;
  // 80..BF are continuation bytes and cannot start a character.
  if (byte < 0xC0) return -1;
  // C0 and C1 pass here although they can only begin overlong forms; the strict test in CheckUtf8
  // turns those down by their code.
  if (byte < 0xE0) return 1;
  if (byte < 0xF0) return 2;
  if (byte < 0xF8) return 3;
  return -1;
}

// Writes the shortest form: U+0410 becomes D0 90. The code is not checked, so callers must keep
// surrogates and values above U+10FFFF out.
void AppendUtf8(std::string& out, std::uint32_t code) {
  if (code < 0x80) {
    out += static_cast<char>(code);
  } else if (code < 0x800) {
    out += static_cast<char>(0xC0 | (code >> 6));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else if (code < 0x10000) {
    out += static_cast<char>(0xE0 | (code >> 12));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (code >> 18));
    out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (code & 0x3F));
  }
}

constexpr std::uint32_t kReplacementCharacter = 0xFFFD;

bool IsHighSurrogate(std::uint32_t unit) {
  return unit >= 0xD800 && unit <= 0xDBFF;
}

bool IsLowSurrogate(std::uint32_t unit) {
  return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Walks the text character by character; `strict` also rejects overlong forms, surrogates and
// code points above U+10FFFF.
bool CheckUtf8(std::string_view text, bool strict) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const int count = ContinuationCount(lead);
    // The negative count is tested first, since cast to size_t it would be huge. i is below the
    // size here, so the subtraction cannot wrap.
    if (count < 0 || text.size() - i - 1 < static_cast<std::size_t>(count)) return false;
    // Keeps the payload bits of the lead byte: the mask is 1F, 0F or 07 for 1, 2 or 3 continuation
    // bytes.
    std::uint32_t code = count == 0 ? lead : lead & (0x3F >> count);
    for (int k = 1; k <= count; ++k) {
      const auto next = static_cast<unsigned char>(text[i + k]);
      if (!IsContinuation(next)) return false;
      code = (code << 6) | (next & 0x3F);
    }
    if (strict) {
      constexpr std::uint32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
      // A code below the smallest for its length is overlong: C0 80 decodes to 0, which is less
      // than 0x80.
      if (code < kSmallest[count] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    }
    i += count + 1;
  }
  return true;
}

}  // namespace

bool IsValidUtf8(std::string_view text) {
  return CheckUtf8(text, true);
}

bool HasUtf8Structure(std::string_view text) {
  return CheckUtf8(text, false);
}

std::string Windows1251ToUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size() * 2);
  for (char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80) {
      out += c;
    } else if (byte < 0xC0) {
      AppendUtf8(out, kWindows1251High[byte - 0x80]);
    } else {
      AppendUtf8(out, 0x0410 + (byte - 0xC0));
    }
  }
  return out;
}

std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian) {
  // Reads two bytes, so i + 1 must lie inside the text; the loop conditions below see to that.
  const auto unitAt = [&](std::size_t i) -> std::uint32_t {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    return bigEndian ? (first << 8) | second : (second << 8) | first;
  };
  std::string out;
  // A unit of two bytes needs at most three in UTF-8, and a surrogate pair turns four bytes into
  // four.
  out.reserve(bytes.size() * 3 / 2);
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    const std::uint32_t unit = unitAt(i);
    // i + 3 within the text means that a whole second unit follows.
    if (IsHighSurrogate(unit) && i + 3 < bytes.size() && IsLowSurrogate(unitAt(i + 2))) {
      // Each half carries 10 bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600.
      AppendUtf8(out, 0x10000 + ((unit - 0xD800) << 10) + (unitAt(i + 2) - 0xDC00));
      // Together with the loop's own step this passes over both units of the pair.
      i += 2;
    } else {
      AppendUtf8(out, IsHighSurrogate(unit) || IsLowSurrogate(unit) ? kReplacementCharacter : unit);
    }
  }
  // With an odd size the loop stops on the last byte, which has no partner.
  if (i < bytes.size()) AppendUtf8(out, kReplacementCharacter);
  return out;
}

std::string DecodeForeignText(std::string_view text) {
  // The text is judged as a whole, so a single byte that breaks the structure has all of it read
  // as Windows-1251, unlike the line-by-line choice in DecodeTextFile.
  if (HasUtf8Structure(text)) return std::string(text);
  return Windows1251ToUtf8(text);
}

std::size_t Utf8Length(std::string_view text) {
  std::size_t count = 0;
  for (char c : text) {
    if (!IsContinuation(static_cast<unsigned char>(c))) ++count;
  }
  return count;
}

std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes) {
  // Past this point maxBytes is below the size, so text[end] exists.
  if (text.size() <= maxBytes) return text;
  std::size_t end = maxBytes;
  // Looks at the first byte left out: a continuation byte there means the cut falls inside a
  // character. For D0 AF with maxBytes 1, end drops to 0 and the result is empty.
  while (end > 0 && IsContinuation(static_cast<unsigned char>(text[end])))
    --end;
  return text.substr(0, end);
}

}  // namespace sudoku

// UTF-16 bytes of a UTF-8 text, as Windows Notepad saves a file as "Unicode", for tests of the readers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace sudoku::testing {

inline std::string Utf16Bytes(std::string_view utf8, bool bigEndian, bool withMark = true) {
  std::string out;
  const auto unit = [&](std::uint32_t value) {
    const char high = static_cast<char>(value >> 8);
    const char low = static_cast<char>(value & 0xFF);
    out += bigEndian ? high : low;
    out += bigEndian ? low : high;
  };
  if (withMark) unit(0xFEFF);
  for (std::size_t i = 0; i < utf8.size();) {
    const auto lead = static_cast<unsigned char>(utf8[i]);
    const int count = lead < 0x80 ? 0 : lead < 0xE0 ? 1 : lead < 0xF0 ? 2 : 3;
    std::uint32_t code = count == 0 ? lead : lead & (0x3F >> count);
    for (int k = 1; k <= count; ++k)
      code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
    i += count + 1;
    if (code >= 0x10000) {
      unit(0xD800 + ((code - 0x10000) >> 10));
      unit(0xDC00 + ((code - 0x10000) & 0x3FF));
    } else {
      unit(code);
    }
  }
  return out;
}

}  // namespace sudoku::testing

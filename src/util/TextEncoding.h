// UTF-8 checks and the Windows-1251 and UTF-16 decoders for text files that may come from elsewhere.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace sudoku {

// Strict UTF-8 (RFC 3629): no overlong forms, no surrogates, nothing above U+10FFFF.
bool IsValidUtf8(std::string_view text);

// The byte structure of UTF-8 alone: every lead byte C0..F7 is followed by exactly as many continuation
// bytes (80..BF) as it announces, and no continuation byte stands on its own. Overlong forms and
// surrogates pass. A records value is scrambled byte by byte, which keeps this structure but not always
// strict validity, so each line of a settings file is judged by this test when it is decoded.
bool HasUtf8Structure(std::string_view text);

// Each byte 80..FF replaced by the UTF-8 form of its Windows-1251 character; 00..7F stay as they are.
// The unassigned byte 98 becomes U+0098, so every byte has a character.
std::string Windows1251ToUtf8(std::string_view text);

// UTF-16 bytes (without their byte-order mark), little- or big-endian, as UTF-8. A surrogate without its
// partner and a last odd byte become U+FFFD, so every input gives valid UTF-8.
std::string Utf16ToUtf8(std::string_view bytes, bool bigEndian);

// The text of a file as UTF-8: itself when it has the structure of UTF-8, else read as Windows-1251.
std::string DecodeForeignText(std::string_view text);

// The number of characters of a UTF-8 text (bytes that are not continuation bytes).
std::size_t Utf8Length(std::string_view text);

// The longest start of `text` of at most `maxBytes` bytes that does not cut a character in two.
std::string_view Utf8Prefix(std::string_view text, std::size_t maxBytes);

}  // namespace sudoku

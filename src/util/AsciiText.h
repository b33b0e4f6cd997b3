// ASCII letter case and blanks in UTF-8 text, and UTF-8 text as a file path: one home for the core.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace sudoku {

// 'A'..'Z' become 'a'..'z'; every other byte stays, so the other letters of UTF-8 text keep their case.
char AsciiLower(char c);
std::string AsciiLower(std::string_view text);
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

// A blank or a control character: any byte from 0 to 32 (the space).
bool IsBlankOrControl(char c);
// True for an empty text too.
bool IsAllBlankOrControl(std::string_view text);
// The text without blanks and control characters at either end.
std::string_view TrimBlankOrControl(std::string_view text);

// UTF-8 text as a path of this platform, and a path as UTF-8 text.
std::filesystem::path Utf8Path(std::string_view text);
std::string PathUtf8(const std::filesystem::path& path);

}  // namespace sudoku

// Small text, time, file and digest routines shared by the whole program.
// Texts are byte strings (UTF-8 inside the program); lengths and positions count bytes.
#pragma once

#include <bitset>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku {

using CharSet = std::bitset<256>;

// MD5 (RFC 1321) of the bytes of `text`; each digest byte in upper-case hex without a leading zero,
// so the result has 16 to 32 characters ("abc" -> "90150983CD24FB0D6963F7D28E17F72").
std::string Md5Text(std::string_view text);

// `text` read as a number in base `fromBase` (2..36, letters in either case) written in base `toBase`,
// upper case, without sign or leading zeros; zero gives "". Exact for any length.
// Every failure (empty text, a base outside 2..36, a character that is no digit of `fromBase`) gives "Error".
std::string ConvertBase(std::string_view text, int fromBase, int toBase);

// Every byte exclusive-or `key`; applying it twice gives the text back.
std::string XorText(std::string_view text, unsigned char key);

// `first` when `flag` is 1, `second` otherwise.
std::string ChooseText(unsigned char flag, std::string_view first, std::string_view second);

// `text` with `fill` put in front until it is `width` bytes long; a longer text is returned whole.
std::string PadLeft(std::string_view text, int width, char fill);

// Hours (unbounded), minutes and seconds: 3600 -> "1:00:00". A negative count, which only a hand-edited
// file can bring, is written as its magnitude with a "-" in front: -5 -> "-0:00:05".
std::string TimeText(int seconds, char separator = ':');

// `path` without one final "\" (only a backslash, as the folder names given to ListFiles use it).
std::string StripTrailingBackslash(std::string_view path);

// `text` without any occurrence of `c` ("&English" -> "English").
std::string RemoveChar(std::string_view text, char c);
// `text` without any byte that belongs to `set`.
std::string RemoveChars(std::string_view text, const CharSet& set);

// Names of the entries of `folder` ("\" or "/" separated) that match `mask` ("*" and "?", any letter case),
// "." and ".." left out, each followed by CR LF, in the order the file system lists them.
// Files, folders and hidden entries all count; letter case is ignored for ASCII letters only.
// A missing or unreadable folder gives ""; an error part-way through ends the listing there.
std::string ListFiles(std::string_view folder, std::string_view mask);
// The same names, one entry each.
std::vector<std::string> ListFileNames(std::string_view folder, std::string_view mask);

}  // namespace sudoku

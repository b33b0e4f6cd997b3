// The text of a file that may come from any editor, as lines of UTF-8, and back to bytes.
//
// Accepted: UTF-8 with or without a byte-order mark, lines in Windows-1251 among them, and UTF-16
// little- or big-endian with its byte-order mark (FF FE, FE FF); line ends LF, CR LF and a lone CR in
// any mix. The settings store and the language files read through this.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sudoku {

struct TextLine {
  std::string Content;  // UTF-8, without its line end
  std::string Ending;   // "\r\n", "\n", "\r", or "" for a last line without one
};

struct TextFile {
  std::string Start;  // the UTF-8 byte-order mark when the file began with one, else ""
  std::vector<TextLine> Lines;
  std::string LineEnd;  // the file's first line end, for lines added to it; "\r\n" when it has none
};

// Each line of a UTF-8 file is judged on its own: one with the structure of UTF-8 stays as it is, any
// other is read as Windows-1251. So a line a Windows-1251 editor added cannot turn the program's own
// UTF-8 texts into nonsense, nor can a scrambled records value, which keeps that structure, be decoded as
// Windows-1251. A UTF-16 file is decoded as a whole (its Start stays "").
TextFile DecodeTextFile(std::string_view bytes);

// The bytes of the text, always UTF-8: each line with its own line end. A file read from UTF-16 or
// Windows-1251 is so written back in UTF-8 with the same text.
std::string EncodeTextFile(const TextFile& text);

}  // namespace sudoku

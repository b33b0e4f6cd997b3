// An INI file with Windows profile semantics: case-blind lookups, no cache, one key rewritten per write.
//
// Reading: each line is read as UTF-8 when it has the byte structure of UTF-8 and as Windows-1251
// otherwise, so a line added by an editor in another encoding leaves the other lines alone; a byte-order
// mark, LF or CRLF line ends are accepted. Blanks around section names, keys and values are ignored, one
// pair of matching outer quotes (" or ') around a value is removed, lines starting with ";" are comments,
// and the first of duplicate sections or keys is the one found.
// Writing: only the line of the written key changes (a new key goes after the last key of its section,
// a new section at the end of the file); every other byte stays, except that lines in Windows-1251 are
// written back in UTF-8 with the same text, so the file becomes UTF-8 as a whole. A value whose first or
// last byte is a blank, a control character or a quote is stored wrapped in double quotes, so that it
// reads back as written. Values that cannot be read back as written are refused with IniWriteError,
// leaving the file as it was: a value holding CR or LF (it cannot stand on one line) and a value whose
// bytes lack the structure of UTF-8 (its line would be read as Windows-1251).
// The file is replaced by a temporary file renamed over it, under a lock that makes concurrent writers of
// the file, in this process or another, wait for each other (storage/FileUpdate.h). A link is followed and
// its target replaced, so it stays a link; the new file gets the old one's permissions; a file its owner
// may not write is refused.
#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace sudoku {

// A write the file system refused: "Unable to write to <full path>". The old file is left intact.
class IniWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class IniFile {
 public:
  explicit IniFile(std::filesystem::path path);

  const std::filesystem::path& Path() const { return path_; }

  // The stored text (at most 2047 bytes, UTF-8), or `def` when the file, section or key is missing.
  std::string ReadString(std::string_view section, std::string_view key, std::string_view def) const;
  // Decimal, "0x"/"0X" or "$" hexadecimal; `def` for anything that is not a 32-bit integer.
  int ReadInteger(std::string_view section, std::string_view key, int def) const;
  bool ReadBool(std::string_view section, std::string_view key, bool def) const;

  // Each write reaches the disk before it returns and replaces the file atomically; throws IniWriteError.
  // Names that could not be found again as written are a mistake of the program and throw
  // std::invalid_argument before the file is touched: an empty name, one holding CR or LF, one that is not
  // valid UTF-8, one with blanks at either end, a section name holding "]", a key holding "=" or starting
  // with ";" or "[".
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);

 private:
  std::filesystem::path path_;
};

}  // namespace sudoku

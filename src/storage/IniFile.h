// An INI file with Windows profile semantics: case-blind lookups, no cache, one key rewritten per write.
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
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);

 private:
  std::filesystem::path path_;
};

}  // namespace sudoku

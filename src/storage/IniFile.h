// An INI file with Windows profile semantics: case-blind lookups, each write (or batch of writes) a locked
// read-modify-write of the whole file that changes the written keys' lines only.
//
// The store reads and parses the file once, at its first read, and answers later reads from what it read
// until its next write, so that a start-up's many reads cost one parse. A file larger than
// kMaxSettingsFileBytes cannot be a settings file this program wrote: it is treated as damaged
// (Damaged()), read as empty, and never replaced; writes to it are refused with IniWriteError.
//
// Reading (util/TextFile.h): UTF-8 with or without a byte-order mark, each line read as Windows-1251 when
// it lacks the byte structure of UTF-8, so a line added by an editor in another encoding leaves the other
// lines alone; UTF-16 files with their byte-order mark; LF, CR LF and lone CR line ends in any mix.
// Blanks around section names, keys and values are ignored, one pair of matching outer quotes (" or ')
// around a value is removed, lines starting with ";" are comments, and the first of duplicate sections or
// keys is the one found.
// Writing: only the line of a written key changes (a new key goes after the last key of its section, a
// new section at the end of the file); every other line keeps its text and its line end. The file is
// written in UTF-8 as a whole: lines read as Windows-1251 and files read as UTF-16 are written back in
// UTF-8 with the same text (a UTF-16 file without a byte-order mark). A value whose first or last byte is
// a blank, a control character or a quote is stored wrapped in double quotes, so that it reads back as
// written. Values that cannot be read back as written are refused with IniWriteError, leaving the file
// as it was: a value holding CR or LF (it cannot stand on one line) and a value whose bytes lack the
// structure of UTF-8 (its line would be read as Windows-1251).
// The file is replaced by a temporary file renamed over it, under a lock that makes concurrent writers of
// the file, in this process or another, wait for each other for a few seconds at most
// (storage/FileUpdate.h). A link is followed and its target replaced, so it stays a link; the new file gets
// the old one's permissions; a file its owner may not write is refused.
#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "util/Errors.h"

namespace sudoku {

// Where writes go: straight to the file (IniFile) or into a batch that reaches it as one (IniFile::Batch).
// The typed writes store integers in decimal and flags as "1" or "0".
class IniWriter {
 public:
  virtual void WriteString(std::string_view section, std::string_view key, std::string_view value) = 0;
  void WriteInteger(std::string_view section, std::string_view key, int value);
  void WriteBool(std::string_view section, std::string_view key, bool value);

 protected:
  IniWriter() = default;
  IniWriter(const IniWriter&) = default;
  IniWriter& operator=(const IniWriter&) = default;
  ~IniWriter() = default;
};

// A settings file is a few KiB; one this large is damaged, and parsing it would hold up the start.
inline constexpr std::uintmax_t kMaxSettingsFileBytes = 256 * 1024;
// The longest value the store reads back whole, in bytes of UTF-8.
inline constexpr std::size_t kMaxValueBytes = 2047;

// The text of an INI file parsed once, for any number of lookups with the store's rules.
class IniText {
 public:
  IniText() = default;  // an empty file
  explicit IniText(std::string_view bytes);

  // The value of the first key `key` of the first section `section`, as the store reads it (blanks and
  // one pair of outer quotes removed, at most 2047 bytes), or nothing when either is missing.
  std::optional<std::string> Find(std::string_view section, std::string_view key) const;

 private:
  std::vector<std::string> lines_;  // each line's text, UTF-8, without its line end
};

class IniFile final : public IniWriter {
 public:
  class Batch;

  explicit IniFile(std::filesystem::path path);
  ~IniFile();
  // A copy reads the file afresh at its first read.
  IniFile(const IniFile& other);
  IniFile& operator=(const IniFile& other);
  IniFile(IniFile&&) noexcept;
  IniFile& operator=(IniFile&&) noexcept;

  const std::filesystem::path& Path() const { return path_; }
  // The file's full path as UTF-8 text, as messages show it.
  std::string FullPathText() const;

  // Whether the file was found larger than kMaxSettingsFileBytes (at the first read since the last write):
  // it then reads as empty and every write to it is refused, so that it stays as it is.
  bool Damaged() const;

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
  void WriteString(std::string_view section, std::string_view key, std::string_view value) override;

 private:
  struct PendingWrite {
    std::string Section;
    std::string Key;
    std::string Value;
  };

  struct Cache;

  std::string Failure() const;
  // The file as last read, reading it now when it has not been read since the last write.
  const Cache& Read() const;
  // Checks a write's names as WriteString does (std::invalid_argument), and whether its value can be
  // stored as it is.
  bool Storable(std::string_view section, std::string_view key, std::string_view value) const;
  // Applies the writes in order to the file as it is now, in one replacement of the file.
  void Apply(const std::vector<PendingWrite>& writes);

  std::filesystem::path path_;
  mutable std::unique_ptr<Cache> cache_;
};

// Writes collected and then committed as one all-or-nothing replacement of the file: either every one of
// them reaches it or none does. Each write is checked when it is made, exactly as IniFile checks it. A
// name that could not be found again is the program's mistake and throws std::invalid_argument at once;
// after it Commit writes nothing and throws IniWriteError. A value that cannot be stored (a line break,
// bytes that are not UTF-8) throws nothing: it is left out, Commit writes the other keys and then reports
// it with IniWriteError, so that one value the file cannot hold never takes the others with it.
// A batch dropped without Commit writes nothing.
//
//   IniFile::Batch batch(store);
//   batch.WriteInteger("global", "difficult", 5);
//   batch.WriteBool("global", "trening", true);
//   batch.Commit();
class IniFile::Batch final : public IniWriter {
 public:
  explicit Batch(IniFile& file) : file_(file) {}
  Batch(const Batch&) = delete;
  Batch& operator=(const Batch&) = delete;

  void WriteString(std::string_view section, std::string_view key, std::string_view value) override;

  // Applies the writes in the order they were made to the file as it is at this moment, under the file's
  // lock, with one atomic rename: the keys stand in the file as if written one by one. Nothing happens
  // when the batch is empty (a missing file stays missing). Throws IniWriteError as a single write does,
  // leaving the file as it was, or after writing the rest when a value was left out. The batch is empty
  // afterwards, whether the commit succeeded or not.
  void Commit();

  bool Empty() const { return writes_.empty(); }

 private:
  IniFile& file_;
  std::vector<PendingWrite> writes_;
  bool badName_ = false;
  bool valueLeftOut_ = false;
};

}  // namespace sudoku

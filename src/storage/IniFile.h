// An INI file with Windows profile semantics: case-blind lookups, no cache, each write (or batch of
// writes) a locked read-modify-write of the whole file that changes the written keys' lines only.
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
// the file, in this process or another, wait for each other (storage/FileUpdate.h). A link is followed and
// its target replaced, so it stays a link; the new file gets the old one's permissions; a file its owner
// may not write is refused.
#pragma once

#include <filesystem>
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

class IniFile final : public IniWriter {
 public:
  class Batch;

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
  void WriteString(std::string_view section, std::string_view key, std::string_view value) override;

 private:
  struct PendingWrite {
    std::string Section;
    std::string Key;
    std::string Value;
  };

  std::string Failure() const;
  // Checks a write as WriteString does, throwing before anything is written.
  void Check(std::string_view section, std::string_view key, std::string_view value) const;
  // Applies the writes in order to the file as it is now, in one replacement of the file.
  void Apply(const std::vector<PendingWrite>& writes);

  std::filesystem::path path_;
};

// Writes collected and then committed as one all-or-nothing replacement of the file: either every one of
// them reaches it or none does. Each write is checked when it is made, exactly as IniFile checks it
// (std::invalid_argument for a name, IniWriteError for a value); once one has been refused, Commit refuses
// too with IniWriteError, so that a failed write stops the remaining ones as it does with direct writes.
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
  // leaving the file as it was. The batch is empty afterwards, whether the commit succeeded or not.
  void Commit();

  bool Empty() const { return writes_.empty(); }

 private:
  IniFile& file_;
  std::vector<PendingWrite> writes_;
  bool refused_ = false;
};

}  // namespace sudoku

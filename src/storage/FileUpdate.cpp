// Locked read-modify-write of a file through a temporary file of its own name, renamed over the old one.
#include "storage/FileUpdate.h"

#include <atomic>
#include <cstdio>
#include <limits>
#include <memory>
#include <random>
#include <system_error>

#include "storage/FileSync.h"
#include "util/AsciiText.h"
#include "util/Errors.h"

namespace sudoku {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kTemporaryEnd = ".tmp";
// A name taken by a leftover of an earlier process with the same id is skipped; this many tries are plenty.
constexpr int kNameTries = 16;

std::string FileNameText(const fs::path& path) {
  return PathUtf8(path.filename());
}

// Consumes a run of at least one character that `accepted` takes; false when there is none.
bool SkipRun(std::string_view& text, bool (*accepted)(char)) {
  std::size_t length = 0;
  while (length < text.size() && accepted(text[length]))
    ++length;
  text.remove_prefix(length);
  return length > 0;
}

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

bool IsHexDigit(char c) {
  return IsDigit(c) || (c >= 'a' && c <= 'f');
}

bool SkipChar(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

std::string HexText(std::uint64_t value) {
  constexpr char kDigits[] = "0123456789abcdef";
  std::string text;
  do {
    text.insert(text.begin(), kDigits[value % 16]);
    value /= 16;
  } while (value != 0);
  return text;
}

// A name unique to this writer: the process id tells processes apart, the counter the writes of one
// process, and the random part a process that got the id of one that crashed.
fs::path TemporaryName(const fs::path& file) {
  static std::atomic<std::uint64_t> counter{0};
  const std::uint64_t random = std::random_device{}();
  fs::path name = file;
  name += "." + std::to_string(CurrentProcessId()) + "-" + std::to_string(counter++) + "-" + HexText(random) +
          std::string(kTemporaryEnd);
  return name;
}

fs::path FolderOf(const fs::path& file) {
  const fs::path folder = file.parent_path();
  return folder.empty() ? fs::path(".") : folder;
}

// Called with the lock held, so no live writer owns a file it removes.
void RemoveLeftovers(const fs::path& file) {
  const std::string fileName = FileNameText(file);
  std::error_code error;
  for (fs::directory_iterator it(FolderOf(file), error), end; !error && it != end; it.increment(error)) {
    std::error_code ignored;
    if (IsTemporaryNameOf(FileNameText(it->path()), fileName) && it->is_regular_file(ignored) &&
        !it->is_symlink(ignored)) {
      fs::remove(it->path(), ignored);
    }
  }
}

// The file a write replaces: the target of a link (followed to its end), so that the link stays a link;
// `path` itself otherwise.
fs::path RealFile(const fs::path& path, const std::string& failure) {
  std::error_code error;
  if (!fs::is_symlink(fs::symlink_status(path, error))) return path;
  fs::path target = fs::canonical(path, error);
  // A link to nothing is left alone rather than made to point at a new file.
  if (error) throw IniWriteError(failure);
  return target;
}

// The old bytes and permissions of the file, "" and none when it is missing. The owner's write permission
// is checked because a program run by the administrator would otherwise replace a file its owner made
// read-only; a file whose state cannot be learnt is not known to be missing, so it is not replaced.
std::string ReadOld(const fs::path& file, std::optional<fs::perms>& permissions, const std::string& failure) {
  std::error_code error;
  const auto status = fs::status(file, error);
  if (status.type() == fs::file_type::none) throw IniWriteError(failure);
  if (!fs::exists(status)) return {};
  if ((status.permissions() & fs::perms::owner_write) == fs::perms::none) throw IniWriteError(failure);
  permissions = status.permissions();
  auto old = ReadFileBytes(file);
  // A file that is there but cannot be read is never replaced: its contents would be lost.
  if (!old) throw IniWriteError(failure);
  return std::move(*old);
}

// Writes `content` to a new temporary file beside `file` and brings it to the disk; its name, or a throw
// that leaves no file of this writer behind.
fs::path WriteTemporary(const fs::path& file, const std::string& content,
                        std::optional<fs::perms> permissions, const std::string& failure) {
  for (int attempt = 0; attempt < kNameTries; ++attempt) {
    const fs::path temporary = TemporaryName(file);
    const NewFileResult result = WriteNewFile(temporary, content, permissions);
    if (result == NewFileResult::NameTaken) continue;
    if (result == NewFileResult::Written && SyncFileToDisk(temporary)) return temporary;
    std::error_code ignored;
    fs::remove(temporary, ignored);
    break;
  }
  throw IniWriteError(failure);
}

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using OpenFile = std::unique_ptr<std::FILE, FileCloser>;

// Appends the bytes of `file` to `bytes` until its end, or until `bytes` holds more than `maxBytes`; false
// when the system reports a failed read.
bool ReadUpTo(std::FILE* file, std::uintmax_t maxBytes, std::string& bytes) {
  char chunk[16384];
  while (bytes.size() <= maxBytes) {
    const std::size_t got = std::fread(chunk, 1, sizeof chunk, file);
    bytes.append(chunk, got);
    if (got < sizeof chunk) return std::ferror(file) == 0;
  }
  return true;
}

}  // namespace

std::optional<std::string> ReadFileBytes(const fs::path& path) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return std::nullopt;
  const OpenFile in(OpenFileForReading(path));
  std::string bytes;
  if (!in || !ReadUpTo(in.get(), std::numeric_limits<std::uintmax_t>::max(), bytes)) return std::nullopt;
  return bytes;
}

SmallFile ReadSmallFile(const fs::path& path, std::uintmax_t maxBytes) {
  std::error_code error;
  if (!fs::is_regular_file(path, error)) return {};
  const std::uintmax_t size = fs::file_size(path, error);
  if (error) return {};
  if (size > maxBytes) return {SmallFileRead::TooLarge, {}};
  const OpenFile in(OpenFileForReading(path));
  // The file may have grown since its size was taken, so the reading stops past the limit.
  std::string bytes;
  if (!in || !ReadUpTo(in.get(), maxBytes, bytes)) return {};
  if (bytes.size() > maxBytes) return {SmallFileRead::TooLarge, {}};
  return {SmallFileRead::Read, std::move(bytes)};
}

bool IsTemporaryNameOf(std::string_view name, std::string_view fileName) {
  if (!name.starts_with(fileName) || !name.ends_with(kTemporaryEnd)) return false;
  if (name.size() < fileName.size() + kTemporaryEnd.size()) return false;
  name.remove_prefix(fileName.size());
  name.remove_suffix(kTemporaryEnd.size());
  return SkipChar(name, '.') && SkipRun(name, IsDigit) && SkipChar(name, '-') && SkipRun(name, IsDigit) &&
         SkipChar(name, '-') && SkipRun(name, IsHexDigit) && name.empty();
}

fs::path LockFileOf(const fs::path& file) {
  fs::path lock = file;
  lock += ".lock";
  return lock;
}

void UpdateFile(const fs::path& path, const std::function<std::string(const std::string&)>& change,
                const std::string& failure) {
  const fs::path file = RealFile(path, failure);
  // A link to a device, a folder or a pipe is no settings file; nothing is locked or written for it.
  std::error_code error;
  const fs::file_status target = fs::status(file, error);
  if (fs::exists(target) && !fs::is_regular_file(target)) throw IniWriteError(failure);
  // The lock stands beside the name the program was given, wherever a link there points: writers that
  // share that name share the lock, and nothing is created beside a link's target.
  const FileLock lock(LockFileOf(path));
  if (!lock.Locked()) throw IniWriteError(failure);
  RemoveLeftovers(file);
  std::optional<fs::perms> permissions;
  const std::string content = change(ReadOld(file, permissions, failure));
  const fs::path temporary = WriteTemporary(file, content, permissions, failure);
  fs::rename(temporary, file, error);
  if (error) {
    fs::remove(temporary, error);
    throw IniWriteError(failure);
  }
  // The new file is in place now, but until the folder is on the disk a crash may bring the old one back.
  if (!SyncFolderToDisk(FolderOf(file))) throw IniWriteError(failure);
}

}  // namespace sudoku

// Reading a whole file, and replacing it atomically under a lock, so that writers never lose each other's
// work.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace sudoku {

// The bytes of the file, or nothing when it is missing or cannot be read.
std::optional<std::string> ReadFileBytes(const std::filesystem::path& path);

enum class SmallFileRead { Read, Missing, TooLarge };

struct SmallFile {
  SmallFileRead Result = SmallFileRead::Missing;
  std::string Bytes;  // the file's bytes when Read
};

// The bytes of the regular file `path` when it holds at most `maxBytes`. A larger file is not read at all
// (TooLarge); one missing, not a regular file, or unreadable is Missing.
SmallFile ReadSmallFile(const std::filesystem::path& path, std::uintmax_t maxBytes);

// Whether `name` is a temporary file name that UpdateFile gives a file named `fileName`:
// "<fileName>.<process id>-<counter>-<random hex digits>.tmp".
bool IsTemporaryNameOf(std::string_view name, std::string_view fileName);

// The lock file that guards the file `file` against other writers: "<file>.lock" beside it.
std::filesystem::path LockFileOf(const std::filesystem::path& file);

// Replaces the file `path` by `change`(its old bytes; "" when it is missing), as one read-modify-write:
// 1. A link is followed and its target replaced, so that it stays a link; a target that is not a regular
//    file is refused.
// 2. The exclusive lock of `path` (LockFileOf: beside the link, not its target) is taken, waiting a few
//    seconds at most for another writer to finish (FileLock); a lock that cannot be had is a failure.
// 3. Temporary files of this file left by a crashed writer are removed: every writer that is alive holds
//    the lock while its own temporary file exists, so any found now is a leftover.
// 4. The old file is read; a file that cannot be read, or that its owner may not write, is not replaced.
// 5. The new bytes go to a temporary file of a name no other writer uses, created exclusively, with the
//    old file's permissions, brought to the disk, renamed over the file, and the rename brought to the disk.
// A failure throws IniWriteError(`failure`) and leaves the old file as it was and none of this writer's
// temporary files behind (except when only the last sync fails: the new file is then in place). An
// exception from `change` leaves everything as it was and passes on.
void UpdateFile(const std::filesystem::path& path,
                const std::function<std::string(const std::string&)>& change, const std::string& failure);

}  // namespace sudoku

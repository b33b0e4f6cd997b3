// The platform's file calls behind the settings store: disk syncs, exclusive creation and a lock file.
#pragma once

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <optional>
#include <string_view>

namespace sudoku {

// Waits until the contents of the file `path` are on the disk; false when the file cannot be opened or
// the system reports that it could not store them.
bool SyncFileToDisk(const std::filesystem::path& path);

// Waits until the entries of the folder `path` (a rename done in it) are on the disk; false when the
// system reports that it could not store them. Where a folder cannot be opened for this (Windows, or a
// folder without read access) or its file system does not sync folders, there is nothing to wait for
// and the answer is true.
bool SyncFolderToDisk(const std::filesystem::path& path);

// While one of these lives, the two calls above run `file` and `folder` instead, so that tests can watch
// the calls and make them fail.
class FileSyncOverride {
 public:
  using Sync = std::function<bool(const std::filesystem::path&)>;

  FileSyncOverride(Sync file, Sync folder);
  ~FileSyncOverride();
  FileSyncOverride(const FileSyncOverride&) = delete;
  FileSyncOverride& operator=(const FileSyncOverride&) = delete;
};

enum class NewFileResult { Written, NameTaken, Failed };

// Creates the file `path`, which must not exist yet (a link standing there counts as existing and is not
// followed), and writes `content` into it. With `permissions` the file is created readable by its owner
// only and given them before anything is written, so its text is never open to more readers than they
// allow; without, it gets the system's default for new files. On Failed a created file may remain.
NewFileResult WriteNewFile(const std::filesystem::path& path, std::string_view content,
                           std::optional<std::filesystem::perms> permissions);

// Opens the file `path` for reading its bytes, through the C library's stream, which needs no C++ locale
// (the first C++ file stream of a run sets up every facet of one); nullptr when it cannot be opened. On
// Windows the file is opened by its UTF-16 name, so that any name opens.
std::FILE* OpenFileForReading(const std::filesystem::path& path);

// The number the system knows this process by.
std::uint64_t CurrentProcessId();

// How a FileLock waits for a lock that another writer holds: it tries again every few milliseconds, runs
// `WhileWaiting` between tries (the program's windows keep drawing there), and gives up after `Limit`, so
// that a writer that hangs, or a copy of the game stopped in a debugger, cannot hold the caller forever.
struct LockWait {
  std::chrono::milliseconds Limit{3000};
  std::function<void()> WhileWaiting;
};

// Makes every FileLock made from now on wait this way; returns the way they waited before.
LockWait SetLockWait(LockWait wait);

// An exclusive lock on a lock file, held from construction to destruction: flock on POSIX systems,
// LockFileEx on Windows. Another process, or another FileLock of this one, locking the same file waits
// until it is released, as long as SetLockWait allows; the system releases it too when the process dies.
// The lock file is created when missing and never removed, as removing it would let two writers lock two
// different files. A link is not followed (O_NOFOLLOW, or the reparse point itself on Windows), and
// anything but a regular file there (a link, a folder, a device, a pipe) is not locked.
class FileLock {
 public:
  // Waits as SetLockWait says; Locked() tells whether the file could be opened and locked in that time.
  explicit FileLock(const std::filesystem::path& path);
  ~FileLock();
  FileLock(const FileLock&) = delete;
  FileLock& operator=(const FileLock&) = delete;

  bool Locked() const { return handle_ != -1; }

 private:
  std::intptr_t handle_ = -1;  // the descriptor or HANDLE of the lock file
};

}  // namespace sudoku

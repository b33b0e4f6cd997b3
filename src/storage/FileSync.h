// Pushing written files and renames to the disk, so that they survive a crash or a power cut.
#pragma once

#include <filesystem>
#include <functional>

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

}  // namespace sudoku

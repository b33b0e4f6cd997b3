// The system calls behind the disk syncs: fsync on POSIX systems, _commit on Windows.
#include "storage/FileSync.h"

#include <utility>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#else
#include <fcntl.h>
#include <unistd.h>
#include <cerrno>
#endif

namespace sudoku {
namespace {

FileSyncOverride::Sync& FileOverride() {
  static FileSyncOverride::Sync sync;
  return sync;
}

FileSyncOverride::Sync& FolderOverride() {
  static FileSyncOverride::Sync sync;
  return sync;
}

#ifdef _WIN32

bool SyncFile(const std::filesystem::path& path) {
  // _commit needs a descriptor open for writing; it calls FlushFileBuffers on the file's handle.
  const int descriptor = _wopen(path.c_str(), _O_WRONLY | _O_BINARY);
  if (descriptor < 0) return false;
  const bool synced = _commit(descriptor) == 0;
  const bool closed = _close(descriptor) == 0;
  return synced && closed;
}

// A rename on NTFS is journaled with the file system's metadata, and a folder cannot be opened as a file.
bool SyncFolder(const std::filesystem::path&) {
  return true;
}

#else

int OpenRetrying(const char* path, int flags) {
  int descriptor;
  do {
    descriptor = ::open(path, flags | O_CLOEXEC);
  } while (descriptor < 0 && errno == EINTR);
  return descriptor;
}

bool FsyncAndClose(int descriptor, bool unsupportedIsFine) {
  int result;
  do {
    result = ::fsync(descriptor);
  } while (result < 0 && errno == EINTR);
  const int syncError = result < 0 ? errno : 0;
  ::close(descriptor);
  if (syncError == 0) return true;
  // File systems that cannot sync a folder say so with these; a folder opened read-only may give EBADF.
  return unsupportedIsFine && (syncError == EINVAL || syncError == ENOTSUP || syncError == EBADF);
}

bool SyncFile(const std::filesystem::path& path) {
  int descriptor = OpenRetrying(path.c_str(), O_WRONLY);
  // Without write access, a read-only descriptor still syncs the file on Linux and the BSDs.
  if (descriptor < 0 && (errno == EACCES || errno == EPERM))
    descriptor = OpenRetrying(path.c_str(), O_RDONLY);
  if (descriptor < 0) return false;
  return FsyncAndClose(descriptor, false);
}

bool SyncFolder(const std::filesystem::path& path) {
  const int descriptor = OpenRetrying(path.c_str(), O_RDONLY | O_DIRECTORY);
  if (descriptor < 0) return true;
  return FsyncAndClose(descriptor, true);
}

#endif

}  // namespace

bool SyncFileToDisk(const std::filesystem::path& path) {
  return FileOverride() ? FileOverride()(path) : SyncFile(path);
}

bool SyncFolderToDisk(const std::filesystem::path& path) {
  return FolderOverride() ? FolderOverride()(path) : SyncFolder(path);
}

FileSyncOverride::FileSyncOverride(Sync file, Sync folder) {
  FileOverride() = std::move(file);
  FolderOverride() = std::move(folder);
}

FileSyncOverride::~FileSyncOverride() {
  FileOverride() = nullptr;
  FolderOverride() = nullptr;
}

}  // namespace sudoku

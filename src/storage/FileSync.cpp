// The system calls behind the settings store: fsync, open, flock on POSIX systems; their Windows kin.
#include "storage/FileSync.h"

#include <utility>

#ifdef _WIN32
#ifndef WIN32_LEAN_AND_MEAN
#define WIN32_LEAN_AND_MEAN
#endif
#ifndef NOMINMAX
#define NOMINMAX
#endif
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>
#include <cerrno>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <ctime>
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

LockWait& CurrentLockWait() {
  static LockWait wait;
  return wait;
}

enum class LockTry { Locked, Busy, Failed };

void PauseBriefly();

// Tries `attempt` until it locks, fails, or the time SetLockWait allows has passed.
template <typename Attempt>
bool WaitForLock(Attempt attempt) {
  const LockWait wait = CurrentLockWait();
  const auto end = std::chrono::steady_clock::now() + wait.Limit;
  for (;;) {
    const LockTry result = attempt();
    if (result != LockTry::Busy) return result == LockTry::Locked;
    if (std::chrono::steady_clock::now() >= end) return false;
    if (wait.WhileWaiting) wait.WhileWaiting();
    PauseBriefly();
  }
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

bool WriteAll(int descriptor, std::string_view content) {
  while (!content.empty()) {
    const unsigned chunk = content.size() > 0x40000000u ? 0x40000000u : static_cast<unsigned>(content.size());
    const int written = _write(descriptor, content.data(), chunk);
    if (written <= 0) return false;
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Windows knows no permission bits beyond read-only, and the store never replaces a read-only file.
NewFileResult CreateAndWrite(const std::filesystem::path& path, std::string_view content,
                             std::optional<std::filesystem::perms>) {
  const int descriptor =
      _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT, _S_IREAD | _S_IWRITE);
  if (descriptor < 0) return errno == EEXIST ? NewFileResult::NameTaken : NewFileResult::Failed;
  const bool written = WriteAll(descriptor, content);
  const bool closed = _close(descriptor) == 0;
  return written && closed ? NewFileResult::Written : NewFileResult::Failed;
}

void PauseBriefly() {
  Sleep(10);
}

// A regular file on a disk, not a link or another reparse point, a folder or a device.
bool IsPlainFile(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info)) return false;
  return (info.dwFileAttributes & (FILE_ATTRIBUTE_REPARSE_POINT | FILE_ATTRIBUTE_DIRECTORY)) == 0;
}

std::intptr_t OpenLocked(const std::filesystem::path& path) {
  // FILE_FLAG_OPEN_REPARSE_POINT opens a link itself rather than what it points to, which is then refused.
  const HANDLE file = CreateFileW(path.c_str(), GENERIC_READ | GENERIC_WRITE,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL | FILE_FLAG_OPEN_REPARSE_POINT, nullptr);
  if (file == INVALID_HANDLE_VALUE) return -1;
  const bool locked =
      IsPlainFile(file) && WaitForLock([file] {
        OVERLAPPED start{};
        if (LockFileEx(file, LOCKFILE_EXCLUSIVE_LOCK | LOCKFILE_FAIL_IMMEDIATELY, 0, 1, 0, &start))
          return LockTry::Locked;
        return GetLastError() == ERROR_LOCK_VIOLATION ? LockTry::Busy : LockTry::Failed;
      });
  if (!locked) {
    CloseHandle(file);
    return -1;
  }
  return reinterpret_cast<std::intptr_t>(file);
}

void Unlock(std::intptr_t handle) {
  const HANDLE file = reinterpret_cast<HANDLE>(handle);
  OVERLAPPED start{};
  UnlockFileEx(file, 0, 1, 0, &start);
  CloseHandle(file);
}

std::uint64_t ProcessId() {
  return GetCurrentProcessId();
}

std::FILE* OpenReading(const std::filesystem::path& path) {
  return _wfopen(path.c_str(), L"rb");
}

#else

int OpenRetrying(const char* path, int flags) {
  int descriptor;
  do {
    descriptor = ::open(path, flags | O_CLOEXEC, 0666);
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

bool WriteAll(int descriptor, std::string_view content) {
  while (!content.empty()) {
    const ssize_t written = ::write(descriptor, content.data(), content.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    content.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

NewFileResult CreateAndWrite(const std::filesystem::path& path, std::string_view content,
                             std::optional<std::filesystem::perms> permissions) {
  // O_EXCL fails on anything standing at the path, a link included, so no other file is ever opened.
  const mode_t mode = permissions ? S_IRUSR | S_IWUSR : 0666;
  int descriptor;
  do {
    descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
  } while (descriptor < 0 && errno == EINTR);
  if (descriptor < 0) return errno == EEXIST ? NewFileResult::NameTaken : NewFileResult::Failed;
  const bool permitted = !permissions || ::fchmod(descriptor, static_cast<mode_t>(*permissions) & 07777) == 0;
  const bool written = permitted && WriteAll(descriptor, content);
  const bool closed = ::close(descriptor) == 0;
  return written && closed ? NewFileResult::Written : NewFileResult::Failed;
}

void PauseBriefly() {
  const timespec pause{0, 10'000'000};
  ::nanosleep(&pause, nullptr);
}

bool IsRegularFile(int descriptor) {
  struct stat info {};
  return ::fstat(descriptor, &info) == 0 && S_ISREG(info.st_mode);
}

std::intptr_t OpenLocked(const std::filesystem::path& path) {
  // Anything but a regular file is refused before it is opened: opening a device may do something, and a
  // pipe may block. O_NOFOLLOW then keeps a link put there meanwhile from being followed, and the check
  // of the open file settles it.
  struct stat info {};
  if (::lstat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return -1;
  constexpr int kFlags = O_NOFOLLOW | O_NONBLOCK;
  int descriptor = OpenRetrying(path.c_str(), O_RDWR | O_CREAT | kFlags);
  // A lock file someone made read-only still locks: flock does not care how the file is open.
  if (descriptor < 0 && (errno == EACCES || errno == EPERM))
    descriptor = OpenRetrying(path.c_str(), O_RDONLY | kFlags);
  if (descriptor < 0) return -1;
  const bool locked = IsRegularFile(descriptor) && WaitForLock([descriptor] {
                        if (::flock(descriptor, LOCK_EX | LOCK_NB) == 0) return LockTry::Locked;
                        return errno == EWOULDBLOCK || errno == EINTR ? LockTry::Busy : LockTry::Failed;
                      });
  if (!locked) {
    ::close(descriptor);
    return -1;
  }
  return descriptor;
}

void Unlock(std::intptr_t handle) {
  // Closing the only descriptor of the open file releases its lock.
  ::close(static_cast<int>(handle));
}

std::uint64_t ProcessId() {
  return static_cast<std::uint64_t>(::getpid());
}

std::FILE* OpenReading(const std::filesystem::path& path) {
  return std::fopen(path.c_str(), "rb");
}

#endif

}  // namespace

bool SyncFileToDisk(const std::filesystem::path& path) {
  return FileOverride() ? FileOverride()(path) : SyncFile(path);
}

bool SyncFolderToDisk(const std::filesystem::path& path) {
  return FolderOverride() ? FolderOverride()(path) : SyncFolder(path);
}

NewFileResult WriteNewFile(const std::filesystem::path& path, std::string_view content,
                           std::optional<std::filesystem::perms> permissions) {
  return CreateAndWrite(path, content, permissions);
}

std::FILE* OpenFileForReading(const std::filesystem::path& path) {
  return OpenReading(path);
}

std::uint64_t CurrentProcessId() {
  return ProcessId();
}

LockWait SetLockWait(LockWait wait) {
  return std::exchange(CurrentLockWait(), std::move(wait));
}

FileLock::FileLock(const std::filesystem::path& path) : handle_(OpenLocked(path)) {}

FileLock::~FileLock() {
  if (Locked()) Unlock(handle_);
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

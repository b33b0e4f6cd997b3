// What every fuzz target shares: a scratch folder for the files under test, file helpers and the check
// that turns a broken property into a crash libFuzzer records.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

namespace sudoku::fuzz {

// A broken property: says which one and aborts, so that libFuzzer keeps the input as a reproducer.
inline void Require(bool holds, std::string_view property) {
  if (holds) return;
  std::fprintf(stderr, "property broken: %.*s\n", static_cast<int>(property.size()), property.data());
  std::abort();
}

// The folder of this process for the files it writes, made once and removed at exit. It lies under
// $SUDOKU_FUZZ_TMP, else /dev/shm (a memory file system, so that the store's writes to the disk cost
// nothing), else the system's temporary folder. Its name is random, so that parallel jobs never meet.
class ScratchFolder {
 public:
  static const std::filesystem::path& Path() {
    static ScratchFolder folder;
    return folder.path_;
  }

 private:
  ScratchFolder() {
    std::filesystem::path base = std::filesystem::temp_directory_path();
    std::error_code error;
    if (const char* chosen = std::getenv("SUDOKU_FUZZ_TMP")) {
      base = chosen;
    } else if (std::filesystem::is_directory("/dev/shm", error)) {
      base = "/dev/shm";
    }
    std::random_device random;
    path_ = base / ("sudoku-fuzz-" + std::to_string(random()) + std::to_string(random()));
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
  }

  std::filesystem::path path_;
};

inline void WriteFile(const std::filesystem::path& path, std::string_view bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  Require(static_cast<bool>(out), "the harness could write its input file");
}

inline std::string ReadFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

}  // namespace sudoku::fuzz

// The one settings store of the program, fixed to the directory current when it is created.
#include "storage/SettingsIni.h"

#include <filesystem>
#include <memory>
#include <stdexcept>

namespace sudoku {
namespace {

std::unique_ptr<IniFile>& Store() {
  static std::unique_ptr<IniFile> store;
  return store;
}

}  // namespace

void CreateSettingsIni() {
  if (!Store()) Store() = std::make_unique<IniFile>(std::filesystem::current_path() / "settings.ini");
}

IniFile& SettingsIni() {
  if (!Store()) throw std::logic_error("The settings store is used before it is created");
  return *Store();
}

void ResetSettingsIni() {
  Store().reset();
}

}  // namespace sudoku

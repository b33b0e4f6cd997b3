// The seven skins built into the program, under the names the skin list shows.
#pragma once

#include <QString>
#include <optional>
#include <span>

#include "storage/SkinFile.h"

namespace sudoku {

struct BuiltInSkin {
  const char* Name;
  SkinColours Colours;
};

// In their designed order; the skin list sorts them with the folder's skins.
std::span<const BuiltInSkin> BuiltInSkins();

// The built-in skin of that exact name, if any.
std::optional<SkinColours> FindBuiltInSkin(const QString& name);

inline constexpr const char* kStartSkinName = "Desert (internal)";

}  // namespace sudoku

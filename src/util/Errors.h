// The errors the program shows the player in an error box; their texts are the messages shown.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace sudoku {

// A broken internal invariant: "Error NNN: ..." ("Error 001: Значение должно быть от 0 до 80").
class GameError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A stored text that is not a number: "'<text>' is not a valid integer value".
class ConversionError : public std::runtime_error {
 public:
  explicit ConversionError(std::string_view text)
      : std::runtime_error("'" + std::string(text) + "' is not a valid integer value") {}
};

// A write the file system refused: "Unable to write to <full path>". The old file is left intact.
class IniWriteError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads a whole decimal 32-bit integer (optional sign); anything else throws ConversionError.
int StrToInt(std::string_view text);

}  // namespace sudoku

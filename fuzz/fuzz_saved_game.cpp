// The saved-game decoder on three kinds of input: a whole settings file as it comes; a game of any field
// values stored by StoreSavedGame, so that the digest matches; and section values of any text with the
// digest worked out for them, so that the parser behind the digest is reached with texts of every shape.
// Whatever it returns is a whole game that is stored and read back unchanged; a game within the stored
// ranges reads back as it was stored.
//
// Input: a choice byte (the kind), then per kind: the file's bytes; or a fuzzed game's fields (bytes from
// the end, see FuzzedGame) with the remaining bytes as the file it is stored into; or nine
// FuzzedDataProvider strings, the values of save1..save9.
#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <optional>
#include <string>

#include "FuzzSupport.h"
#include "storage/SavedGame.h"
#include "util/Errors.h"
#include "util/functions.h"

namespace sudoku::fuzz {
namespace {

bool Same(const SavedGame& a, const SavedGame& b) {
  return a.Solution == b.Solution && a.Solved == b.Solved && a.Training == b.Training &&
         a.Difficulty == b.Difficulty && a.Seconds == b.Seconds;
}

bool InStoredRanges(const SavedGame& game) {
  for (const std::uint8_t digit : game.Solution) {
    if (digit < 1 || digit > 9) return false;
  }
  return game.Difficulty >= 1 && game.Difficulty <= 10 && game.Seconds >= 0;
}

// A game read back must be one the program can play and store again unchanged.
void CheckReadGame(const std::optional<SavedGame>& game) {
  if (!game) return;
  Require(InStoredRanges(*game), "a read game has digits 1..9, difficulty 1..10 and seconds >= 0");
  const std::filesystem::path path = ScratchFolder::Path() / "again.ini";
  std::filesystem::remove(path);
  IniFile again(path);
  StoreSavedGame(again, *game);
  const std::optional<SavedGame> reread = ReadSavedGame(again);
  Require(reread && Same(*reread, *game), "a read game is stored and read back unchanged");
}

// Any solution digit 0..9, any solved flags, any difficulty -2..13 and any number of seconds.
SavedGame FuzzedGame(FuzzedDataProvider& input) {
  SavedGame game;
  for (std::size_t k = 0; k < 81; ++k) {
    const std::uint8_t byte = input.ConsumeIntegral<std::uint8_t>();
    game.Solution[k] = static_cast<std::uint8_t>(byte % 10);
    game.Solved[k] = byte >= 128;
  }
  game.Training = input.ConsumeBool();
  game.Difficulty = input.ConsumeIntegralInRange(-2, 13);
  game.Seconds = input.ConsumeIntegral<int>();
  return game;
}

void StoredByTheProgram(FuzzedDataProvider& input, IniFile& store) {
  const SavedGame game = FuzzedGame(input);
  WriteFile(store.Path(), input.ConsumeRemainingBytesAsString());
  StoreSavedGame(store, game);
  const std::optional<SavedGame> read = ReadSavedGame(store);
  CheckReadGame(read);
  if (InStoredRanges(game)) Require(read && Same(*read, game), "a stored game reads back as it was");
  // A zero digit makes the solution text lose a digit or keep a "0"; neither is a game.
  for (const std::uint8_t digit : game.Solution) {
    if (digit == 0) Require(!read, "a solution with a digit 0 is not read as a game");
  }
}

// The digest the reader works out: over the texts it rebuilds from the section's values.
std::string DigestFor(const IniFile& store) {
  const auto value = [&](int key) { return store.ReadString("save", "save" + std::to_string(key), ""); };
  const std::string tail = ConvertBase(value(9), 16, 10);
  std::string check;
  for (int key = 4; key <= 8; ++key)
    check += ConvertBase(value(key), 16, 10);
  check += tail.substr(0, 6);
  const int widths[3] = {30, 30, 21};
  for (int key = 1; key <= 3; ++key) {
    const std::string bits = value(key).empty() ? "" : ConvertBase(value(key), 16, 2);
    check += PadLeft(bits, widths[key - 1], '0');
  }
  return Md5Text(check + (tail.size() > 6 ? tail.substr(6) : ""));
}

void ValuesWithTheirDigest(FuzzedDataProvider& input, IniFile& store) {
  std::filesystem::remove(store.Path());
  for (int key = 1; key <= 9; ++key) {
    const std::string value = input.ConsumeRandomLengthString(64);
    try {
      store.WriteString("save", "save" + std::to_string(key), value);
    } catch (const IniWriteError&) {
      return;  // a value the store cannot hold (a line break, bytes outside UTF-8) never reaches a reader
    }
  }
  store.WriteString("save", "save0", DigestFor(store));
  CheckReadGame(ReadSavedGame(store));
}

}  // namespace
}  // namespace sudoku::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sudoku;
  using namespace sudoku::fuzz;
  FuzzedDataProvider input(data, size);
  const std::uint8_t kind = input.ConsumeIntegral<std::uint8_t>() % 3;
  IniFile store(ScratchFolder::Path() / "settings.ini");
  if (kind == 0) {
    WriteFile(store.Path(), input.ConsumeRemainingBytesAsString());
    CheckReadGame(ReadSavedGame(store));
  } else if (kind == 1) {
    StoredByTheProgram(input, store);
  } else {
    ValuesWithTheirDigest(input, store);
  }
  return 0;
}

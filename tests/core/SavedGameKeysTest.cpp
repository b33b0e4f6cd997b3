// The saved game's keys beside the designed ten: the given cells and the marks, each sealed by a digest
// that also covers the designed one.
#include <gtest/gtest.h>

#include <string>

#include "SavedGameCompare.h"
#include "TempFolder.h"
#include "storage/SavedGame.h"

namespace sudoku {
namespace {

using testing::ExpectSameGame;
using testing::TempFolder;

// A game with givens among its solved cells and marks on hidden and solved cells alike.
SavedGame MarkedGame() {
  SavedGame game;
  for (int k = 0; k < kCellCount; ++k) {
    game.Solution[k] = static_cast<std::uint8_t>((k * 4 + k / 9) % 9 + 1);
    game.Solved[k] = k % 3 == 0;
    game.Given[k] = k % 6 == 0;
    game.Marks[k] = static_cast<DigitSet>((k * 37) % 1023 & kAllDigits);
  }
  game.Marks[80] = kAllDigits;
  game.Difficulty = 4;
  game.Seconds = 99;
  return game;
}

class SavedGameKeysTest : public ::testing::Test {
 protected:
  std::string Key(std::string_view key) const { return store_.ReadString("save", key, ""); }
  void SetKey(std::string_view key, const std::string& value) { store_.WriteString("save", key, value); }
  // The game as read, with the fields a file without the new keys gives.
  static SavedGame AsOlderFileGivesIt(SavedGame game) {
    game.Given = game.Solved;
    game.Marks.fill(kNoDigits);
    return game;
  }
  void ExpectReadAs(const SavedGame& expected, const char* what) const {
    const std::optional<SavedGame> read = ReadSavedGame(store_);
    ASSERT_TRUE(read.has_value()) << what;
    ExpectSameGame(*read, expected);
    EXPECT_EQ(read->Given, expected.Given) << what;
    EXPECT_EQ(read->Marks, expected.Marks) << what;
  }

  TempFolder folder_;
  IniFile store_{folder_.Path() / "settings.ini"};
};

TEST_F(SavedGameKeysTest, GivensAndMarksComeBackExactly) {
  StoreSavedGame(store_, MarkedGame());
  ExpectReadAs(MarkedGame(), "round trip");
}

TEST_F(SavedGameKeysTest, AllKeysReachTheFileInOneBatch) {
  {
    IniFile::Batch batch(store_);
    StoreSavedGame(batch, MarkedGame());
    EXPECT_EQ(Key("savegivens"), "");  // nothing before the commit
    batch.Commit();
  }
  ExpectReadAs(MarkedGame(), "batch");
}

TEST_F(SavedGameKeysTest, AnOlderSectionWithoutThemGivesTheSolvedCellsAsGivenAndNoMarks) {
  StoreSavedGame(store_, MarkedGame());
  folder_.Write("settings.ini", "");
  // The designed keys alone, as an older build writes them.
  SavedGame older = MarkedGame();
  StoreSavedGame(store_, older);
  SetKey("savegivens", "");
  SetKey("savemarks", "");
  ExpectReadAs(AsOlderFileGivesIt(older), "older section");
}

// A damaged new key never mixes into the game: both fall back together, the designed game stays.
TEST_F(SavedGameKeysTest, ANewKeyWhoseDigestFailsFallsBackToTheOlderReading) {
  StoreSavedGame(store_, MarkedGame());
  const std::string file = folder_.Read("settings.ini");
  for (const char* key : {"savegivens", "savemarks"}) {
    const std::string value = Key(key);
    const std::string flipped = (value[0] == '1' ? "0" : "1") + value.substr(1);
    for (const std::string& changed :
         {flipped, value + "0", value.substr(0, value.size() - 1), std::string()}) {
      SetKey(key, changed);
      ExpectReadAs(AsOlderFileGivesIt(MarkedGame()), key);
      // Put the file back by hand; the store keeps what it read, so it is opened again.
      folder_.Write("settings.ini", file);
      store_ = IniFile(folder_.Path() / "settings.ini");
    }
  }
  ExpectReadAs(MarkedGame(), "restored file");
}

// The new keys of one game beside the designed keys of another: the designed digest matches its own keys,
// the new keys match their texts, but not the designed digest.
TEST_F(SavedGameKeysTest, NewKeysOfAnotherGameAreNotTaken) {
  SavedGame other = MarkedGame();
  other.Seconds = 100;
  StoreSavedGame(store_, other);
  const std::string givens = Key("savegivens");
  const std::string marks = Key("savemarks");
  SavedGame game = MarkedGame();
  game.Given.fill(false);
  game.Marks.fill(DigitBit(5));
  StoreSavedGame(store_, game);
  SetKey("savegivens", givens);
  SetKey("savemarks", marks);
  ExpectReadAs(AsOlderFileGivesIt(game), "mixed keys");
}

// A designed digest that fails refuses the whole game, however well the new keys match.
TEST_F(SavedGameKeysTest, ADesignedDigestThatFailsRefusesTheGameWhateverTheNewKeysSay) {
  StoreSavedGame(store_, MarkedGame());
  SetKey("save5", "1" + Key("save5"));
  EXPECT_FALSE(ReadSavedGame(store_).has_value());
  EXPECT_EQ(ExamineSavedGame(store_).Refusal, SavedGameRefusal::Digest);
}

TEST_F(SavedGameKeysTest, AClearedSectionHoldsNoGame) {
  StoreSavedGame(store_, MarkedGame());
  ClearSavedGame(store_);
  for (const char* key : {"save0", "save1", "save9", "savegivens", "savemarks", "savehints"})
    EXPECT_EQ(Key(key), "") << key;
  EXPECT_FALSE(ReadSavedGame(store_).has_value());
}

// The hints of a game survive a restart, so that a hinted game never reaches the records by one; a file
// without the key, a damaged value or another game's value gives none, and the game itself is kept.
TEST_F(SavedGameKeysTest, TheHintCountComesBackAndFallsBackToNoneAlone) {
  SavedGame hinted = MarkedGame();
  hinted.Hints = 12;
  StoreSavedGame(store_, hinted);
  ASSERT_EQ(ReadSavedGame(store_)->Hints, 12);
  ExpectReadAs(hinted, "with hints");
  const std::string value = Key("savehints");
  SavedGame other = hinted;
  other.Seconds = 100;
  StoreSavedGame(store_, other);
  const std::string otherValue = Key("savehints");
  StoreSavedGame(store_, hinted);
  for (const std::string& changed : {std::string(), "2" + value.substr(1), otherValue, std::string("7")}) {
    SetKey("savehints", changed);
    const std::optional<SavedGame> read = ReadSavedGame(store_);
    ASSERT_TRUE(read.has_value()) << changed;
    EXPECT_EQ(read->Hints, 0) << changed;
    EXPECT_EQ(read->Marks, hinted.Marks) << changed;
  }
}

}  // namespace
}  // namespace sudoku

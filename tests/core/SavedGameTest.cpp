// The saved game: its stored form, round trips, and every way a damaged section falls back to a new game.
#include <gtest/gtest.h>

#include <cctype>
#include <climits>
#include <random>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "SavedGameCompare.h"
#include "TempFolder.h"
#include "storage/SavedGame.h"
#include "util/functions.h"

namespace sudoku {
namespace {

using sudoku::testing::TempFolder;

// The digits are drawn independently and form no valid Sudoku solution, so the round trip with
// these games relies on the reader not checking the rules of the game.
SavedGame RandomGame(std::mt19937& random) {
  SavedGame game;
  std::uniform_int_distribution<int> digit(1, 9);
  std::bernoulli_distribution coin(0.5);
  for (std::size_t k = 0; k < 81; ++k) {
    game.Solution[k] = static_cast<std::uint8_t>(digit(random));
    game.Solved[k] = coin(random);
  }
  game.Training = coin(random);
  game.Difficulty = std::uniform_int_distribution<int>(1, 10)(random);
  // Both bounds are included, so the seconds may take from one to ten digits in the stored text.
  game.Seconds = std::uniform_int_distribution<int>(0, INT_MAX)(random);
  return game;
}

// A game whose solution ends in "345912" and whose every solved group holds a solved cell.
SavedGame ExampleGame() {
  SavedGame game;
  const std::string digits =
      "123456789456789123789123456234567891567891234891234567345678912678912345912345912";
  for (std::size_t k = 0; k < 81; ++k) {
    game.Solution[k] = static_cast<std::uint8_t>(digits[k] - '0');
    // Every third cell is solved, so no solved group is all zeros and save1 to save3 are never
    // stored empty. The tampering test needs that.
    game.Solved[k] = k % 3 == 0;
  }
  game.Difficulty = 5;
  game.Seconds = 312;
  return game;
}

using testing::ExpectSameGame;

class SavedGameTest : public ::testing::Test {
 protected:
  SavedGameRefusal Refusal() const { return ExamineSavedGame(store_).Refusal; }
  std::string Key(int n) const { return store_.ReadString("save", "save" + std::to_string(n), ""); }
  // Compares the names and not the enum values, so that a failure prints a readable word; this
  // works only while each refusal has its own name.
  void ExpectRefused(SavedGameRefusal refusal, const char* what) const {
    EXPECT_FALSE(ReadSavedGame(store_).has_value()) << what;
    EXPECT_EQ(SavedGameRefusalName(Refusal()), SavedGameRefusalName(refusal)) << what;
  }
  void SetKey(int n, const std::string& value) {
    store_.WriteString("save", "save" + std::to_string(n), value);
  }
  // The file edited by hand between two runs: the next run's store reads it afresh.
  void EditByHand(const std::string& bytes) {
    // The file has to be written before the store is opened again, or the new store would read the
    // old bytes.
    folder_.Write("settings.ini", bytes);
    store_ = IniFile(folder_ / "settings.ini");
  }

  // Writes a section with a matching digest from texts of any shape, as only an edit by hand can.
  void WriteWithDigest(const std::string& solution, const std::string& solved, const std::string& state) {
    // The 81 solved flags are split into 30, 30 and 21 binary digits, each group written in
    // hexadecimal.
    SetKey(1, ConvertBase(solved.substr(0, 30), 2, 16));
    SetKey(2, ConvertBase(solved.substr(30, 30), 2, 16));
    SetKey(3, ConvertBase(solved.substr(60), 2, 16));
    // Five groups of 15 decimal digits hold the first 75 cells of the solution, in save4 to save8.
    for (int group = 0; group < 5; ++group)
      SetKey(4 + group, ConvertBase(solution.substr(group * 15, 15), 10, 16));
    // The last six solution digits share save9 with the state text: training flag, difficulty less
    // one, then the seconds.
    SetKey(9, ConvertBase(solution.substr(75) + state, 10, 16));
    // The digest covers the plain texts in this order, not the hexadecimal values, so it has to be
    // built from the same parts as the keys above.
    SetKey(0, Md5Text(solution + solved + state));
  }

  TempFolder folder_;
  IniFile store_{folder_ / "settings.ini"};
};

TEST_F(SavedGameTest, StoresTheWorkedExampleInKeyOrder) {
  StoreSavedGame(store_, ExampleGame());
  // In decimal this is 34591204312: the last solution digits 345912, then 0 for no training, 4 for
  // difficulty 5 and 312 seconds. Storing the difficulty less one keeps the levels 1 to 10 in a
  // single digit.
  EXPECT_EQ(Key(9), "80DCBE3D8");
  EXPECT_EQ(Key(4), ConvertBase("123456789456789", 10, 16));
  EXPECT_EQ(Key(1), ConvertBase("100100100100100100100100100100", 2, 16));
  const std::string file = folder_.Read("settings.ini");
  std::size_t previous = file.find("[save]");
  // The digest, save0, is expected last, after the nine keys it covers.
  for (int key : {1, 2, 3, 4, 5, 6, 7, 8, 9, 0}) {
    const std::size_t at = file.find("save" + std::to_string(key) + "=");
    EXPECT_GT(at, previous) << "save" << key;
    previous = at;
  }
}

TEST_F(SavedGameTest, StoredThroughABatchTheGameReachesTheFileOnlyWhole) {
  StoreSavedGame(store_, ExampleGame());
  // The text of a direct store serves as the pattern: the batch must add exactly these bytes after
  // the existing section.
  const std::string single = folder_.Read("settings.ini");
  EditByHand("[global]\r\ndifficult=3\r\n");

  IniFile::Batch batch(store_);
  StoreSavedGame(batch, ExampleGame());
  // Nothing may reach the file before Commit, so a batch that is never committed leaves the
  // earlier text as it was.
  EXPECT_EQ(folder_.Read("settings.ini"), "[global]\r\ndifficult=3\r\n");
  batch.Commit();
  EXPECT_EQ(folder_.Read("settings.ini"), "[global]\r\ndifficult=3\r\n" + single);
  const auto read = ReadSavedGame(store_);
  ASSERT_TRUE(read.has_value());
  ExpectSameGame(*read, ExampleGame());
}

TEST_F(SavedGameTest, RandomGamesRoundTrip) {
  // The fixed seed repeats the same games in each run with the same standard library, so a failing
  // round can be found again by its number.
  std::mt19937 random(20261216);
  for (int round = 0; round < 50; ++round) {
    const SavedGame game = RandomGame(random);
    StoreSavedGame(store_, game);
    const auto read = ReadSavedGame(store_);
    ASSERT_TRUE(read.has_value()) << "round " << round;
    ExpectSameGame(*read, game);
  }
}

TEST_F(SavedGameTest, EdgeGamesRoundTrip) {
  SavedGame game = ExampleGame();
  // With the eight digits before them, 9999999 seconds fill save9 to 15 digits, the length of a
  // solution group; 10000000 make 16 and INT_MAX 18. Zero gives the shortest tail, nine digits.
  const std::vector<int> seconds = {0, 9'999'999, 10'000'000, INT_MAX};
  for (int s : seconds) {
    for (bool solved : {false, true}) {
      game.Seconds = s;
      game.Solved.fill(solved);
      game.Training = solved;
      // Takes both ends of the range, which are stored as the digits 9 and 0.
      game.Difficulty = solved ? 10 : 1;
      StoreSavedGame(store_, game);
      if (!solved) {
        EXPECT_EQ(Key(1), "") << "a group without a solved cell is stored empty";
      }
      const auto read = ReadSavedGame(store_);
      ASSERT_TRUE(read.has_value()) << s;
      ExpectSameGame(*read, game);
    }
  }
}

TEST_F(SavedGameTest, MissingSectionIsNoGame) {
  EXPECT_FALSE(ReadSavedGame(store_).has_value());
  EXPECT_EQ(Refusal(), SavedGameRefusal::Missing) << "no file";
  // The file now exists with another section, which must still read as a missing game and not as a
  // damaged one.
  store_.WriteString("global", "difficult", "3");
  EXPECT_FALSE(ReadSavedGame(store_).has_value());
  EXPECT_EQ(Refusal(), SavedGameRefusal::Missing) << "no section";
}

TEST_F(SavedGameTest, AReadGameIsRefusedForNoReason) {
  StoreSavedGame(store_, ExampleGame());
  const SavedGameReading reading = ExamineSavedGame(store_);
  ASSERT_TRUE(reading.Game.has_value());
  ExpectSameGame(*reading.Game, ExampleGame());
  EXPECT_EQ(reading.Refusal, SavedGameRefusal::None);
}

TEST_F(SavedGameTest, EveryRefusalHasItsOwnName) {
  // ExpectRefused compares these names, so two refusals that shared one could no longer be told
  // apart there.
  const std::pair<SavedGameRefusal, std::string_view> names[] = {
      {SavedGameRefusal::None, "none"},     {SavedGameRefusal::Missing, "missing"},
      {SavedGameRefusal::Digest, "digest"}, {SavedGameRefusal::Length, "length"},
      {SavedGameRefusal::Digit, "digit"},   {SavedGameRefusal::Range, "range"},
  };
  for (const auto& [refusal, name] : names)
    EXPECT_EQ(SavedGameRefusalName(refusal), name);
}

TEST_F(SavedGameTest, TamperingWithAnyKeyFallsBack) {
  StoreSavedGame(store_, ExampleGame());
  const std::string original = folder_.Read("settings.ini");
  for (int key = 0; key <= 9; ++key) {
    const std::string value = Key(key);
    // An empty value would have no last character to change, and emptying it would be no change at
    // all.
    ASSERT_FALSE(value.empty()) << "save" << key;
    const char last = value.back() == '1' ? '2' : '1';
    // One last digit replaced, the value emptied, and a "G" added, which is no hexadecimal digit.
    // The last one would also be malformed, but the digest is expected to be the reason given.
    for (const std::string& changed :
         {value.substr(0, value.size() - 1) + last, std::string(), value + "G"}) {
      SetKey(key, changed);
      EXPECT_FALSE(ReadSavedGame(store_).has_value()) << "save" << key << "=" << changed;
      EXPECT_EQ(Refusal(), SavedGameRefusal::Digest) << "save" << key << "=" << changed;
      EditByHand(original);
    }
    EditByHand("");
    StoreSavedGame(store_, ExampleGame());
    const std::string file = folder_.Read("settings.ini");
    const std::size_t line = file.find("save" + std::to_string(key) + "=");
    // Cuts from the key's name to just after its line break, so the line is gone and not merely
    // empty.
    EditByHand(file.substr(0, line) + file.substr(file.find('\n', line) + 1));
    EXPECT_FALSE(ReadSavedGame(store_).has_value()) << "save" << key << " removed";
    // Without a save0 line the section counts as no game at all, whereas the empty save0 tried
    // above is a failed digest.
    EXPECT_EQ(Refusal(), key == 0 ? SavedGameRefusal::Missing : SavedGameRefusal::Digest)
        << "save" << key << " removed";
    EditByHand(original);
  }
  EXPECT_TRUE(ReadSavedGame(store_).has_value());
}

TEST_F(SavedGameTest, LowerCaseHexAndLeadingZerosStillPass) {
  StoreSavedGame(store_, ExampleGame());
  for (int key = 1; key <= 9; ++key) {
    std::string value = Key(key);
    for (char& c : value)
      c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The digest is taken over the decoded digits, so another spelling of the same number still
    // matches. Key 0 is left out, being the digest itself and not a converted number.
    SetKey(key, "000" + value);
  }
  const auto read = ReadSavedGame(store_);
  ASSERT_TRUE(read.has_value());
  ExpectSameGame(*read, ExampleGame());
}

TEST_F(SavedGameTest, MalformedSectionWithAMatchingDigestIsNoGame) {
  const std::string solution =
      "123456789456789123789123456234567891567891234891234567345678912678912345912345912";
  const std::string solved(81, '1');
  WriteWithDigest(solution, solved, "04312");
  // Proves that the helper builds a section the reader accepts, so the refusals below come from
  // the one thing each case changes.
  ASSERT_TRUE(ReadSavedGame(store_).has_value()) << "the hand-made section itself is sound";

  std::string zeroDigit = solution;
  zeroDigit[7] = '0';
  WriteWithDigest(zeroDigit, solved, "04312");
  ExpectRefused(SavedGameRefusal::Digit, "a solution digit 0");

  // After 0 for training and 4 for the difficulty come the seconds, here 2147483647; the next case
  // is one higher and no longer fits an int.
  WriteWithDigest(solution, solved, "042147483647");
  ASSERT_TRUE(ReadSavedGame(store_).has_value()) << "INT_MAX seconds";
  WriteWithDigest(solution, solved, "042147483648");
  ExpectRefused(SavedGameRefusal::Range, "seconds beyond INT_MAX");

  WriteWithDigest(solution, solved, "0");
  ExpectRefused(SavedGameRefusal::Length, "no difficulty and no seconds");

  WriteWithDigest(solution, solved, "");
  ExpectRefused(SavedGameRefusal::Length, "a tail of six digits only");

  WriteWithDigest(solution, solved, "04312");
  // The first group loses its last digit and the digest is rebuilt over the remaining 80. Without
  // that the refusal would be Digest, and the length check would not be reached.
  SetKey(4, ConvertBase(solution.substr(0, 14), 10, 16));
  SetKey(0, Md5Text(solution.substr(0, 14) + solution.substr(15) + solved + "04312"));
  ExpectRefused(SavedGameRefusal::Length, "80 solution digits");

  WriteWithDigest(solution, solved, "04312");
  // The 7 gives three binary digits and the eight F give 32, together 35 ones where 30 belong.
  // With the other 51 cells the digest text holds 86.
  SetKey(1, "7FFFFFFFF");
  SetKey(0, Md5Text(solution + std::string(35 + 51, '1') + "04312"));
  ExpectRefused(SavedGameRefusal::Length, "a solved group of 35 cells");

  WriteWithDigest(solution, solved, "04312");
  SetKey(1, "XYZ");  // not hexadecimal: the group reads as "Error", filled to 30 characters
  // 25 zeros and the five letters of "Error" make 30 characters, so the length is right and the
  // refusal comes from characters that are neither 0 nor 1.
  SetKey(0, Md5Text(solution + std::string(25, '0') + "Error" + solved.substr(30) + "04312"));
  ExpectRefused(SavedGameRefusal::Digit, "a solved group that is no number");

  WriteWithDigest(solution, solved, "04312");
  // The single digit counts as the 76th of the solution, and nothing is left for the state, so the
  // digest text has no part after the solved flags.
  SetKey(9, "3");
  SetKey(0, Md5Text(solution.substr(0, 75) + "3" + solved));
  ExpectRefused(SavedGameRefusal::Length, "a tail of one digit");
}

}  // namespace
}  // namespace sudoku

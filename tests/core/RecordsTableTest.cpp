// The records table: scrambled places in section "rec" and how they read back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TempFolder.h"
#include "game/RecordsTable.h"
#include "util/Errors.h"
#include "util/functions.h"

namespace sudoku {
namespace {

using sudoku::testing::TempFolder;

class RecordsTableTest : public ::testing::Test {
 protected:
  // Must stay above the store, which takes its path from the folder when the members are
  // initialised in order.
  TempFolder folder_;
  IniFile store_{folder_ / "settings.ini"};
};

TEST(RecordsTable, PlacesAndKeyBytes) {
  // The places run against the difficulty: the hardest level, 10, holds place 1.
  EXPECT_EQ(PlaceForDifficulty(10), 1);
  EXPECT_EQ(PlaceForDifficulty(1), 10);
  // A key from 1 to 15 is never zero, so XOR with it changes each byte, and it touches only the
  // low four bits.
  for (int place = 1; place <= 10; ++place) {
    EXPECT_GE(PlaceByte(place), 1) << place;
    EXPECT_LE(PlaceByte(place), 15) << place;
  }
  EXPECT_THROW(PlaceByte(0), std::out_of_range);
  EXPECT_THROW(PlaceByte(11), std::out_of_range);
  EXPECT_EQ(DefaultRecord, "--------------------#0");
}

TEST(RecordsTable, SplitRecordCutsAtTheFirstHash) {
  struct Case {
    const char* value;
    const char* name;
    const char* time;
  };
  // The first entry spells out Case because the list's element type is deduced from it; the bare
  // braces after it then convert. Without a "#" the whole value is the time and the name is empty.
  // The time loses blanks and control characters at both ends, while " Ann " keeps its blanks.
  for (const Case& c : {Case{"--------------------#0", "--------------------", "0"},
                        {"Player#312", "Player", "312"},
                        {"a#b#7", "a", "b#7"},
                        {"123", "", "123"},
                        {" \t 42\x01 ", "", "42"},
                        {" Ann #\t 5 \r", " Ann ", "5"},
                        {"#", "", ""}}) {
    const RecordParts parts = SplitRecord(c.value);
    EXPECT_EQ(parts.Name, c.name) << c.value;
    EXPECT_EQ(parts.TimeText, c.time) << c.value;
  }
}

TEST_F(RecordsTableTest, MissingPlaceReadsAsTheDefaultRecord) {
  // One stored place makes the section exist, so the loop tests missing keys and not a missing
  // section.
  store_.WriteString("rec", "4", XorText("Bob#99", PlaceByte(4)));
  for (int place = 1; place <= 10; ++place) {
    if (place == 4) continue;
    const RecordPlace read = ReadPlace(store_, place);
    EXPECT_EQ(read.Name, std::string(20, '-')) << place;
    EXPECT_EQ(read.TimeText, "0") << place;
    EXPECT_EQ(read.Seconds, 0) << place;
  }
  EXPECT_EQ(ReadPlace(store_, 4).Seconds, 99);
}

TEST_F(RecordsTableTest, EveryPlaceRoundTripsItsNameAndTime) {
  const std::vector<std::string> names = {"Player",       "Иван Петров", "  blanks around  ", "\"quoted\"",
                                          "Zoë Ångström", "李小龍",      "😀 emoji",           "x"};
  for (const std::string& name : names) {
    // All ten places are written before the first is read, each with its own time from 301 to 310,
    // so a write that reached a neighbour's place would show.
    for (int place = 1; place <= 10; ++place) {
      WritePlace(store_, place, name, 300 + place);
    }
    for (int place = 1; place <= 10; ++place) {
      const RecordPlace read = ReadPlace(store_, place);
      EXPECT_EQ(read.Name, name) << "place " << place;
      EXPECT_EQ(read.TimeText, std::to_string(300 + place));
      EXPECT_EQ(read.Seconds, 300 + place);
    }
  }
  // The largest value of a 32-bit int, the upper end of what Seconds has to carry.
  WritePlace(store_, 1, "Max", 2147483647);
  EXPECT_EQ(ReadPlace(store_, 1).Seconds, 2147483647);
}

TEST_F(RecordsTableTest, NamesThatScrambleToALeadingBlankOrQuoteRoundTrip) {
  for (int place = 1; place <= 10; ++place) {
    const unsigned char key = PlaceByte(place);
    for (char awkward : {' ', '"', '\''}) {
      // XOR undoes itself, so this first character scrambles to the awkward one: with key 1 a
      // blank (0x20) comes from "!" (0x21). With key 3 it would have to come from "#" (0x23),
      // which the next line skips. Keys up to 15 keep the result between 0x20 and 0x2F, so it is
      // never a control character.
      const char first = static_cast<char>(awkward ^ key);
      if (first == '#') continue;  // a "#" is not stored as itself
      const std::string name = std::string(1, first) + "ame";
      WritePlace(store_, place, name, 77);
      const std::string stored = store_.ReadString("rec", std::to_string(place), "");
      // Checks the premise of the test: without the awkward first character in the store, the
      // round trip below would prove nothing.
      ASSERT_EQ(stored.front(), awkward) << "the scrambled value should begin with it";
      EXPECT_EQ(ReadPlace(store_, place).Name, name) << "place " << place;
    }
  }
}

TEST_F(RecordsTableTest, ScrambledNamesKeepTheRestOfTheFileReadableAsUtf8) {
  // Scrambled "é" and "©" are no longer strict UTF-8; the file must still not be taken for Windows-1251.
  store_.WriteString("settings", "savelangname", "Русский (Russian)");
  for (int place = 1; place <= 10; ++place)
    WritePlace(store_, place, "é©ąĄ", 10);
  // Read only after all ten scrambled places are in the file, since a wrong guess at the file's
  // encoding would garble this text.
  EXPECT_EQ(store_.ReadString("settings", "savelangname", ""), "Русский (Russian)");
  for (int place = 1; place <= 10; ++place)
    EXPECT_EQ(ReadPlace(store_, place).Name, "é©ąĄ");
}

TEST_F(RecordsTableTest, AHashInANameKeepsThePlaceReadable) {
  WritePlace(store_, 3, "Dr. #1 # fan#", 120);
  const RecordPlace read = ReadPlace(store_, 3);
  // The first "#" parts name and time, so one inside the name would cut it at "Dr. " and leave "1
  // # fan#" in the time. It is stored as "№" instead, and the reader gives that back.
  EXPECT_EQ(read.Name, "Dr. №1 № fan№");
  EXPECT_EQ(read.Seconds, 120);
}

TEST_F(RecordsTableTest, ControlCharactersAndOverlongNamesAreStoredReadably) {
  WritePlace(store_, 5, "tab\there\x0B", 12);
  // Each control character turns into one blank, and the blank at the end of the name is kept.
  EXPECT_EQ(ReadPlace(store_, 5).Name, "tab here ");

  WritePlace(store_, 6, std::string(3000, 'n'), 456);
  RecordPlace read = ReadPlace(store_, 6);
  // The whole record is held to 2047 bytes, and "#456" takes 4 of them. The name is cut to the
  // remaining 2043 so that the time survives whole.
  EXPECT_EQ(read.Name, std::string(2047 - 4, 'n'));
  EXPECT_EQ(read.Seconds, 456);

  // Room for 2045 bytes of name beside "#1": the two bytes of "Ж" would straddle the cut.
  WritePlace(store_, 7, std::string(2044, 'x') + "Ж", 1);
  read = ReadPlace(store_, 7);
  EXPECT_EQ(read.Name, std::string(2044, 'x'));
  EXPECT_EQ(read.Seconds, 1);
}

TEST_F(RecordsTableTest, HandEditedTimeThatIsNoNumberThrowsAndOthersStayReadable) {
  WritePlace(store_, 2, "Ann", 200);
  WritePlace(store_, 4, "Bob", 400);
  store_.WriteString("rec", "3", XorText("Eve# 12x ", PlaceByte(3)));
  // Taken after the bad value is written, so that the comparison below shows that reading, even
  // when it throws, leaves the file untouched.
  const std::string before = folder_.Read("settings.ini");
  try {
    ReadPlace(store_, 3);
    FAIL() << "no conversion error";
  } catch (const ConversionError& error) {
    // The message quotes the time without the blanks around it, so trimming comes before the
    // conversion.
    EXPECT_EQ(std::string(error.what()), "'12x' is not a valid integer value");
  }
  EXPECT_EQ(ReadPlace(store_, 2).Seconds, 200);
  EXPECT_EQ(ReadPlace(store_, 4).Name, "Bob");
  EXPECT_EQ(folder_.Read("settings.ini"), before);

  // A value without "#" is no error: it reads as a time with an empty name.
  store_.WriteString("rec", "5", XorText("321", PlaceByte(5)));
  const RecordPlace noHash = ReadPlace(store_, 5);
  EXPECT_EQ(noHash.Name, "");
  EXPECT_EQ(noHash.Seconds, 321);
}

}  // namespace
}  // namespace sudoku

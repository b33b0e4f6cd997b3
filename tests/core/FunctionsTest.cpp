// The shared text, time, folder-listing and digest routines, case by case.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "util/functions.h"

namespace sudoku {
namespace {

namespace fs = std::filesystem;

// A byte below 16 is written as one digit, so the text is often shorter than 32 characters: the
// digest of the empty text has the bytes 00, 04 and 09 and comes out 29 long. Byte limits are lost
// this way (01 23 and 12 03 both read "123"), so the text can't be turned back into the digest or
// compared with the usual 32-digit form.
TEST(Md5Text, WritesEachByteInUpperCaseHexWithoutLeadingZero) {
  struct Case {
    std::string text, digest;
  };
  const Case cases[] = {
      {"", "D41D8CD98F0B24E980998ECF8427E"},
      {"a", "CC175B9C0F1B6A831C399E269772661"},
      {"abc", "90150983CD24FB0D6963F7D28E17F72"},
      {"message digest", "F96B697D7CB7938D525A2F31AAF161D0"},
      {"abcdefghijklmnopqrstuvwxyz", "C3FCD3D76192E407DFB496CCA67E13B"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789", "D174AB98D277D9F5A5611C2C9F419D9F"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57EDF4A22BE3C955AC49DA2E217B67A"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Md5Text(c.text), c.digest) << '"' << c.text << '"';
}

TEST(Md5Text, CountsEveryByteIncludingZeroAndLetterCase) {
  // The length is given because a plain literal would end at the zero byte and leave "abc" on both
  // sides.
  EXPECT_NE(Md5Text(std::string("abc\0", 4)), Md5Text("abc"));
  EXPECT_NE(Md5Text("ABC"), Md5Text("abc"));
}

struct Conversion {
  std::string text;
  int fromBase, toBase;
  std::string result;
};

// One fixture serves two lists, the values that convert and the ones that are refused, since a
// refusal is also an ordinary result text.
class ConvertBaseCase : public testing::TestWithParam<Conversion> {};

TEST_P(ConvertBaseCase, Converts) {
  const Conversion& c = GetParam();
  EXPECT_EQ(ConvertBase(c.text, c.fromBase, c.toBase), c.result);
}

// Leading zeros are dropped and letters come out in upper case. Zero has no digits left after
// that, so it gives an empty text, not "0". The long inputs pass the limits of the number types:
// 9007199254740993 is 2^53 + 1, which a double can't hold, and 18446744073709551616 is 2^64.
INSTANTIATE_TEST_SUITE_P(
    Values, ConvertBaseCase,
    testing::Values(Conversion{"123456789123456", 10, 16, "7048860F9180"},
                    Conversion{"7048860F9180", 16, 10, "123456789123456"},
                    Conversion{std::string(30, '1'), 2, 16, "3FFFFFFF"},
                    Conversion{std::string(30, '0'), 2, 16, ""},
                    Conversion{std::string(29, '0') + "1", 2, 16, "1"}, Conversion{"ff", 16, 10, "255"},
                    Conversion{"fF", 16, 2, "11111111"}, Conversion{"0", 10, 10, ""},
                    Conversion{"007", 10, 10, "7"}, Conversion{"zz", 36, 10, "1295"},
                    Conversion{"35", 10, 36, "Z"}, Conversion{"9007199254740993", 10, 16, "20000000000001"},
                    Conversion{"18446744073709551616", 10, 16, "10000000000000000"},
                    Conversion{"123456789012345678901234567890123456789", 10, 36,
                               "5HY8CQPP6QJ5VZ0M8IOV0UEJ9"},
                    Conversion{"ZZZZZZZZZZZZZZZZZZZZ", 36, 10, "13367494538843734067838845976575"}));

// Refused are empty texts, bases outside 2 to 36, digits not below the base, and signs, blanks or
// points. The result is then the text "Error", which differs from the empty text that stands for
// zero.
INSTANTIATE_TEST_SUITE_P(Failures, ConvertBaseCase,
                         testing::Values(Conversion{"", 10, 16, "Error"}, Conversion{"G", 16, 10, "Error"},
                                         Conversion{"102", 2, 10, "Error"}, Conversion{"1", 1, 10, "Error"},
                                         Conversion{"1", 10, 1, "Error"}, Conversion{"1", 37, 10, "Error"},
                                         Conversion{"1", 10, 37, "Error"}, Conversion{"1", 0, 10, "Error"},
                                         Conversion{"1", 10, -16, "Error"}, Conversion{"-5", 10, 16, "Error"},
                                         Conversion{" 5", 10, 16, "Error"}, Conversion{"5 ", 10, 16, "Error"},
                                         Conversion{"1.5", 10, 16, "Error"},
                                         Conversion{"A", 10, 16, "Error"}));

TEST(ConvertBase, RoundTripsLongNumbersExactly) {
  const std::string decimal = "340282366920938463463374607431768211457";  // 2^128 + 1
  // Bases that are no power of two mix all digits of the number, so a lost carry on the way there
  // or back changes the final text.
  for (const int base : {2, 3, 7, 16, 35, 36}) {
    const std::string converted = ConvertBase(decimal, 10, base);
    ASSERT_NE(converted, "Error");
    EXPECT_EQ(ConvertBase(converted, base, 10), decimal) << "through base " << base;
  }
  EXPECT_EQ(ConvertBase(decimal, 10, 16), "100000000000000000000000000000001");
}

TEST(XorText, KeepsTheLengthAndUndoesItself) {
  // The last text needs its explicit length because it begins with a zero byte. Key 0xff also
  // turns its second byte into zero, so results must be measured by size and not by a terminator.
  const std::string texts[] = {"", "Player#312", std::string("\0\xff\x80 z", 5)};
  for (const std::string& text : texts) {
    for (const unsigned char key : {0x00, 0x01, 0x5a, 0xff}) {
      const std::string once = XorText(text, key);
      EXPECT_EQ(once.size(), text.size());
      EXPECT_EQ(XorText(once, key), text);
    }
  }
  // 0x20 is the bit that separates the ASCII cases: 0x41 becomes 0x61.
  EXPECT_EQ(XorText("AB", 0x20), "ab");
  EXPECT_EQ(XorText(std::string("\x0f", 1), 0xff), "\xf0");
}

TEST(ChooseText, TakesTheFirstOnlyForOne) {
  // The flag is compared with 1, not tested for being nonzero, so 2 and 255 choose the second
  // text.
  EXPECT_EQ(ChooseText(1, "1", "0"), "1");
  for (const unsigned char flag : {0, 2, 255})
    EXPECT_EQ(ChooseText(flag, "1", "0"), "0");
}

TEST(PadLeft, FillsFromTheLeftAndNeverCuts) {
  // Three characters padded to 30 gain 27 zeros. The width is a minimum: a longer text comes back
  // whole, and a zero or negative width adds nothing.
  EXPECT_EQ(PadLeft("101", 30, '0'), std::string(27, '0') + "101");
  const std::string longer(31, 'x');
  EXPECT_EQ(PadLeft(longer, 30, '0'), longer);
  EXPECT_EQ(PadLeft("abc", 3, '0'), "abc");
  EXPECT_EQ(PadLeft("abc", 0, '0'), "abc");
  EXPECT_EQ(PadLeft("abc", -5, '0'), "abc");
  EXPECT_EQ(PadLeft("", 2, ' '), "  ");
}

TEST(TimeText, WritesHoursMinutesAndSeconds) {
  struct Case {
    int seconds;
    const char* text;
  };
  // Hours have no leading zero and don't start again after a day, so 86400 gives 24:00:00. The
  // largest int is 596523 hours and 847 seconds, and 847 is 14:07.
  const Case cases[] = {{0, "0:00:00"},      {59, "0:00:59"},     {60, "0:01:00"},
                        {3599, "0:59:59"},   {3600, "1:00:00"},   {3661, "1:01:01"},
                        {36000, "10:00:00"}, {86400, "24:00:00"}, {2147483647, "596523:14:07"}};
  for (const Case& c : cases)
    EXPECT_EQ(TimeText(c.seconds), c.text) << c.seconds;
}

TEST(TimeText, UsesTheSeparatorGiven) {
  EXPECT_EQ(TimeText(3661, '.'), "1.01.01");
}

TEST(TimeText, PutsASignBeforeANegativeCount) {
  EXPECT_EQ(TimeText(-5), "-0:00:05");
  EXPECT_EQ(TimeText(-3661), "-1:01:01");
  // The smallest int has no positive counterpart in an int, so simply negating it would overflow.
  // It is written as a subtraction because 2147483648 by itself doesn't fit an int either.
  EXPECT_EQ(TimeText(-2147483647 - 1), "-596523:14:08");
}

TEST(StripTrailingBackslash, RemovesOneFinalBackslashOnly) {
  EXPECT_EQ(StripTrailingBackslash("C:\\x\\Lang\\"), "C:\\x\\Lang");
  // Just one backslash goes, even where two stand at the end; a final slash is kept.
  EXPECT_EQ(StripTrailingBackslash("C:\\x\\Lang\\\\"), "C:\\x\\Lang\\");
  EXPECT_EQ(StripTrailingBackslash("C:\\x\\Lang"), "C:\\x\\Lang");
  EXPECT_EQ(StripTrailingBackslash("/tmp/x/"), "/tmp/x/");
  EXPECT_EQ(StripTrailingBackslash("\\"), "");
  EXPECT_EQ(StripTrailingBackslash(""), "");
}

TEST(RemoveChar, RemovesEveryOccurrence) {
  EXPECT_EQ(RemoveChar("&English", '&'), "English");
  EXPECT_EQ(RemoveChar("a&&b&", '&'), "ab");
  EXPECT_EQ(RemoveChar("&&&", '&'), "");
  EXPECT_EQ(RemoveChar("", '&'), "");
  // Bytes of multi-byte UTF-8 characters are all above 127, so removing an ASCII byte can't split
  // a letter.
  EXPECT_EQ(RemoveChar("Рус&ский", '&'), "Русский");
}

TEST(RemoveChars, RemovesEveryMemberOfTheSet) {
  CharSet ampersand;
  ampersand.set('&');
  EXPECT_EQ(RemoveChars("&Новая игра && &x", ampersand), "Новая игра  x");
  CharSet several;
  // The set is indexed by byte value from 0 to 255. Byte 0xff must be looked up as unsigned, since
  // as a signed char it would be -1.
  several.set('a').set(' ').set(0xff);
  // The literal is split because "c" is a hex digit and would otherwise be read as part of the
  // \xff escape.
  EXPECT_EQ(RemoveChars("a b\xff"
                        "c",
                        several),
            "bc");
  EXPECT_EQ(RemoveChars("abc", CharSet{}), "abc");
}

// A fresh folder of language-like files, removed again after each test.
class ListFilesTest : public testing::Test {
 protected:
  // The counter gives each test in this process a folder of its own. A run that was cut short may
  // have left a folder of the same name, so it is removed before the new one is made.
  void SetUp() override {
    static std::atomic<int> counter{0};
    folder_ = fs::temp_directory_path() /
              ("functions-test-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               std::to_string(counter++));
    fs::remove_all(folder_);
    fs::create_directories(folder_ / "Lang");
  }
  void TearDown() override { fs::remove_all(folder_); }

  // Names are UTF-8, which a narrow path would read in the system's code page on Windows.
  void MakeFile(const std::string& name) {
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before anything lists the folder.
    std::ofstream(LangFolder() / std::u8string(name.begin(), name.end())) << "x";
  }
  fs::path LangFolder() const { return folder_ / "Lang"; }

  // The listing's names in sorted order, after checking that every name ends in CR LF.
  static std::vector<std::string> Names(const std::string& listing) {
    // For "One.lng\r\nTwo.lng\r\n" the first end is found at 7 and the next name starts at 9; the
    // loop ends when start reaches the size, 18.
    std::vector<std::string> names;
    std::size_t start = 0;
    while (start < listing.size()) {
      const std::size_t end = listing.find("\r\n", start);
      EXPECT_NE(end, std::string::npos) << "unterminated name in " << listing;
      // EXPECT_NE only records the failure. Without this break, npos + 2 would wrap round to 1 and
      // the loop could run for ever.
      if (end == std::string::npos) break;
      names.push_back(listing.substr(start, end - start));
      start = end + 2;
    }
    // A folder is read in no fixed order, so names are compared sorted by byte: the dot first,
    // then capitals, then small letters.
    std::sort(names.begin(), names.end());
    return names;
  }

  fs::path folder_;
};

TEST_F(ListFilesTest, ListsMatchingEntriesOfEveryKindInAnyLetterCase) {
  for (const char* name : {"English.lng", "Deutsch.LNG", ".hidden.lng", "readme.txt", "lng", "a.lngx"}) {
    MakeFile(name);
  }
  fs::create_directory(LangFolder() / "folder.lng");
  const std::string folder = LangFolder().string() + "/";
  // The pattern must cover the whole name: "lng" lacks the dot and "a.lngx" has a letter too many.
  // Letter case is ignored, and a folder counts like a file.
  EXPECT_EQ(Names(ListFiles(folder, "*.lng")),
            (std::vector<std::string>{".hidden.lng", "Deutsch.LNG", "English.lng", "folder.lng"}));
  EXPECT_EQ(Names(ListFiles(folder, "*")),
            (std::vector<std::string>{".hidden.lng", "Deutsch.LNG", "English.lng", "a.lngx", "folder.lng",
                                      "lng", "readme.txt"}));
  // Each question mark stands for exactly one character: ".hidden", "Deutsch" and "English" have
  // seven each.
  EXPECT_EQ(Names(ListFiles(folder, "???????.lng")),
            (std::vector<std::string>{".hidden.lng", "Deutsch.LNG", "English.lng"}));
  EXPECT_EQ(Names(ListFiles(folder, "e*.L?G")), (std::vector<std::string>{"English.lng"}));
  EXPECT_EQ(
      Names(ListFiles(folder, "*lng*")),
      (std::vector<std::string>{".hidden.lng", "Deutsch.LNG", "English.lng", "a.lngx", "folder.lng", "lng"}));
  EXPECT_EQ(Names(ListFiles(folder, "English.lng")), (std::vector<std::string>{"English.lng"}));
  EXPECT_EQ(Names(ListFiles(folder, "?")), (std::vector<std::string>{}));
}

TEST_F(ListFilesTest, AcceptsEitherSeparatorWithOrWithoutTheFinalOne) {
  MakeFile("English.lng");
  const std::string slashed = LangFolder().generic_string();
  std::string backslashed = slashed;
  std::replace(backslashed.begin(), backslashed.end(), '/', '\\');
  // The backslash forms must work on every platform, also where a backslash is an ordinary
  // character in file names.
  for (const std::string& folder : {slashed, slashed + "/", backslashed, backslashed + "\\"}) {
    EXPECT_EQ(ListFiles(folder, "*.lng"), "English.lng\r\n") << folder;
  }
}

// No match, a missing folder, a file in place of a folder and an empty folder name all give an
// empty text without an exception, so the caller can't tell them apart from the result.
TEST_F(ListFilesTest, GivesNothingForNoMatchOrNoFolder) {
  MakeFile("readme.txt");
  EXPECT_EQ(ListFiles(LangFolder().string(), "*.lng"), "");
  EXPECT_EQ(ListFiles((folder_ / "Missing").string(), "*.lng"), "");
  EXPECT_EQ(ListFiles((LangFolder() / "readme.txt").string(), "*"), "");
  EXPECT_EQ(ListFiles("", "*"), "");
}

TEST_F(ListFilesTest, KeepsNonAsciiNamesAsUtf8) {
  MakeFile("Русский.lng");
  // The capital pattern shows that ignoring ASCII case leaves the Cyrillic part of the name
  // intact.
  EXPECT_EQ(ListFiles(LangFolder().string(), "*.LNG"), "Русский.lng\r\n");
}

TEST_F(ListFilesTest, TerminatesEveryNameIncludingTheLast) {
  MakeFile("One.lng");
  MakeFile("Two.lng");
  const std::string listing = ListFiles(LangFolder().string(), "*.lng");
  // Only the length is compared with the joined text, since either name may come first; Names then
  // checks the content.
  EXPECT_EQ(listing.size(), std::string("One.lng\r\nTwo.lng\r\n").size());
  EXPECT_TRUE(listing.ends_with("\r\n"));
  EXPECT_EQ(Names(listing), (std::vector<std::string>{"One.lng", "Two.lng"}));
}

}  // namespace
}  // namespace sudoku

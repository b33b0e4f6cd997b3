// The incremental MD5 against the test suite of RFC 1321 and against input fed in awkward pieces.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "util/Md5.h"

namespace sudoku {
namespace {

// Feeds the message in one piece. The tests that split a message or call Finish twice measure
// themselves against this plain use.
std::string HexOf(std::string_view message) {
  Md5 md5;
  md5.Update(message);
  return Md5::ToHex(md5.Finish());
}

// The message is a std::string so that a case can be built by length, such as 55 times 'a'; the
// digest is compared as lower-case hex text.
struct KnownDigest {
  std::string message;
  const char* hex;
};

class Md5Known : public testing::TestWithParam<KnownDigest> {};

TEST_P(Md5Known, MatchesTheReferenceDigest) {
  EXPECT_EQ(HexOf(GetParam().message), GetParam().hex);
}

// The seven messages of the RFC's test suite.
INSTANTIATE_TEST_SUITE_P(
    RfcSuite, Md5Known,
    testing::Values(KnownDigest{"", "d41d8cd98f00b204e9800998ecf8427e"},
                    KnownDigest{"a", "0cc175b9c0f1b6a831c399e269772661"},
                    KnownDigest{"abc", "900150983cd24fb0d6963f7d28e17f72"},
                    KnownDigest{"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
                    KnownDigest{"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
                    KnownDigest{"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
                                "d174ab98d277d9f5a5611c2c9f419d9f"},
                    KnownDigest{
                        "1234567890123456789012345678901234567890123456789012345678901234567890123456789"
                        "0",
                        "57edf4a22be3c955ac49da2e2107b67a"}));

// Lengths around the point where the padding no longer fits the last block.
INSTANTIATE_TEST_SUITE_P(
    PaddingBoundaries, Md5Known,
    testing::Values(KnownDigest{std::string(55, 'a'), "ef1772b6dff9a122358552954ad0df65"},
                    KnownDigest{std::string(56, 'a'), "3b0c8ac703f828b04c6c197006d17218"},
                    KnownDigest{std::string(57, 'a'), "652b906d60af96844ebd21b674f35e93"},
                    KnownDigest{std::string(63, 'a'), "b06521f39153d618550606be297466d5"},
                    KnownDigest{std::string(64, 'a'), "014842d480b571495a4a0363793f7367"},
                    KnownDigest{std::string(65, 'a'), "c743a45e0d2e6a95cb859adae0248435"},
                    KnownDigest{std::string(119, 'a'), "8a7bd0732ed6a28ce75f6dabc90e1613"},
                    KnownDigest{std::string(120, 'a'), "5f61c0ccad4cac44c75ff505e1f1e537"},
                    KnownDigest{std::string(128, 'a'), "e510683b3f5ffe4093d021808bc6ff70"}));

// The counter is an int because an unsigned char would wrap from 255 to 0 and the loop would not
// end. The first byte is zero, so the result must be passed on with its length and not as a C
// string.
std::string AllByteValues() {
  std::string bytes;
  for (int value = 0; value < 256; ++value)
    bytes += static_cast<char>(value);
  return bytes;
}

TEST(Md5, TakesEveryByteValueAsItStands) {
  EXPECT_EQ(HexOf(AllByteValues()), "e2c865db4162bed963bfaa9ef6ac18f0");
}

// MD5 works on blocks of 64 bytes, and the sizes are picked around that limit. With {63, 2, 191}
// the second piece fills the last free byte of one block and starts the next; the zeros in {0, 65,
// 0, 119, 72} show that an empty piece changes nothing.
TEST(Md5, GivesTheSameDigestWhateverThePieces) {
  const std::string message = AllByteValues();
  const std::vector<std::vector<std::size_t>> splits = {
      {1, 55, 200}, {56, 200}, {57, 1, 198}, {63, 2, 191}, {64, 64, 128}, {0, 65, 0, 119, 72}, {120, 136}};
  for (const auto& sizes : splits) {
    Md5 md5;
    std::size_t offset = 0;
    for (const std::size_t size : sizes) {
      md5.Update(std::string_view(message).substr(offset, size));
      offset += size;
    }
    // Guards the table itself: substr cuts a piece that is too long without complaint, so a list
    // of sizes that does not add up to 256 would otherwise look like a wrong digest.
    ASSERT_EQ(offset, message.size());
    EXPECT_EQ(Md5::ToHex(md5.Finish()), "e2c865db4162bed963bfaa9ef6ac18f0") << "first piece " << sizes[0];
  }
}

// 997 is 15 blocks and 37 bytes, and as 37 is odd the pieces begin at every possible offset within
// a block in turn. 1003 pieces make 999991 bytes, so the last one has 9.
TEST(Md5, DigestsAMillionBytesFedInOddPieces) {
  const std::string piece(997, 'a');
  Md5 md5;
  std::size_t left = 1000000;
  while (left > 0) {
    const std::size_t size = std::min(left, piece.size());
    md5.Update(std::string_view(piece).substr(0, size));
    left -= size;
  }
  EXPECT_EQ(Md5::ToHex(md5.Finish()), "7707d6ae4e027c70eea2a935c2296f21");
}

// Finish must work out the digest without adding its padding to the running state. After "ab" is
// finished, "c" still continues the message and gives the digest of "abc", and a further Finish
// gives it once more.
TEST(Md5, FinishLeavesTheMessageOpenForMorePieces) {
  Md5 md5;
  md5.Update("ab");
  EXPECT_EQ(Md5::ToHex(md5.Finish()), HexOf("ab"));
  md5.Update("c");
  EXPECT_EQ(Md5::ToHex(md5.Finish()), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(Md5::ToHex(md5.Finish()), "900150983cd24fb0d6963f7d28e17f72");
}

}  // namespace
}  // namespace sudoku

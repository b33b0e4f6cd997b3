// The MD5 compression function and the message padding of RFC 1321.
#include "util/Md5.h"

#include <algorithm>
#include <bit>

namespace sudoku {
namespace {

// Hashes a message in 64-byte blocks. Update gathers bytes in buffer_ and passes each full block
// to Transform, which folds it into state_. byteCount_ serves twice: its remainder by 64 is the
// fill level of buffer_, and its total becomes the length that Finish appends. Finish pads through
// the same Update, on a copy, and reads the digest from the copy's state.
constexpr std::size_t kBlockSize = 64;

// Per-step additive constants: floor(abs(sin(i + 1)) * 2^32).
constexpr std::array<std::uint32_t, 64> kSines = {
    0xd76aa478, 0xe8c7b756, 0x242070db, 0xc1bdceee, 0xf57c0faf, 0x4787c62a, 0xa8304613, 0xfd469501,
    0x698098d8, 0x8b44f7af, 0xffff5bb1, 0x895cd7be, 0x6b901122, 0xfd987193, 0xa679438e, 0x49b40821,
    0xf61e2562, 0xc040b340, 0x265e5a51, 0xe9b6c7aa, 0xd62f105d, 0x02441453, 0xd8a1e681, 0xe7d3fbc8,
    0x21e1cde6, 0xc33707d6, 0xf4d50d87, 0x455a14ed, 0xa9e3e905, 0xfcefa3f8, 0x676f02d9, 0x8d2a4c8a,
    0xfffa3942, 0x8771f681, 0x6d9d6122, 0xfde5380c, 0xa4beea44, 0x4bdecfa9, 0xf6bb4b60, 0xbebfbc70,
    0x289b7ec6, 0xeaa127fa, 0xd4ef3085, 0x04881d05, 0xd9d4d039, 0xe6db99e5, 0x1fa27cf8, 0xc4ac5665,
    0xf4292244, 0x432aff97, 0xab9423a7, 0xfc93a039, 0x655b59c3, 0x8f0ccc92, 0xffeff47d, 0x85845dd1,
    0x6fa87e4f, 0xfe2ce6e0, 0xa3014314, 0x4e0811a1, 0xf7537e82, 0xbd3af235, 0x2ad7d2bb, 0xeb86d391};

// Left-rotation amounts, four per round.
constexpr std::array<int, 16> kShifts = {7, 12, 17, 22, 5, 9, 14, 20, 4, 11, 16, 23, 6, 10, 15, 21};

// Built by shifts, so the result does not depend on the host's byte order. The casts come before
// the shifts because a byte of 0x80 or more moved up by 24 would not fit a signed int.
std::uint32_t LoadLittleEndian(const unsigned char* bytes) {
  return static_cast<std::uint32_t>(bytes[0]) | static_cast<std::uint32_t>(bytes[1]) << 8 |
         static_cast<std::uint32_t>(bytes[2]) << 16 | static_cast<std::uint32_t>(bytes[3]) << 24;
}

// The round function and the message word of step i (0..63).
std::uint32_t Mix(int i, std::uint32_t b, std::uint32_t c, std::uint32_t d, int& word) {
  switch (i / 16) {
    case 0:
      word = i;
      return (b & c) | (~b & d);
    case 1:
      word = (5 * i + 1) % 16;
      return (b & d) | (c & ~d);
    case 2:
      word = (3 * i + 5) % 16;
      return b ^ c ^ d;
    default:
      word = (7 * i) % 16;
      return c ^ (b | ~d);
  }
}

}  // namespace

Md5::Md5() : state_{0x67452301, 0xefcdab89, 0x98badcfe, 0x10325476} {}

void Md5::Update(std::string_view bytes) {
  Update(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}

void Md5::Update(const unsigned char* data, std::size_t size) {
  // Must be read before the count grows. After 70 bytes it is 6, the place where the next byte
  // goes.
  std::size_t filled = byteCount_ % kBlockSize;
  byteCount_ += size;
  while (size > 0) {
    const std::size_t take = std::min(size, kBlockSize - filled);
    std::copy_n(data, take, buffer_.begin() + static_cast<std::ptrdiff_t>(filled));
    data += take;
    size -= take;
    filled += take;
    // A full block is hashed at once, so between calls the buffer holds 0 to 63 bytes.
    if (filled == kBlockSize) {
      Transform(buffer_.data());
      filled = 0;
    }
  }
}

Md5::Digest Md5::Finish() const {
  Md5 tail = *this;
  // Taken from this object, not from tail, whose count also takes in the padding.
  const std::uint64_t bitCount = byteCount_ * 8;
  // A single 0x80 byte, zeros up to 56 bytes into a block, then the message length in bits.
  const unsigned char marker = 0x80;
  tail.Update(&marker, 1);
  const std::array<unsigned char, kBlockSize> zeros{};
  // For "abc" the count is 4 after the marker, so 52 zeros follow. At 60 it is 60 zeros, which run
  // on to byte 56 of the next block. Adding kBlockSize first keeps the unsigned subtraction from
  // wrapping.
  tail.Update(zeros.data(), (kBlockSize + 56 - tail.byteCount_ % kBlockSize) % kBlockSize);
  std::array<unsigned char, 8> length{};
  for (std::size_t i = 0; i < length.size(); ++i)
    length[i] = static_cast<unsigned char>(bitCount >> (8 * i));
  // These 8 bytes complete the block, so tail's state now covers the whole message.
  tail.Update(length.data(), length.size());

  Digest digest{};
  for (std::size_t i = 0; i < digest.size(); ++i) {
    digest[i] = static_cast<unsigned char>(tail.state_[i / 4] >> (8 * (i % 4)));
  }
  return digest;
}

std::string Md5::ToHex(const Digest& digest) {
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  hex.reserve(2 * digest.size());
  for (const unsigned char byte : digest) {
    hex += kHex[byte >> 4];
    hex += kHex[byte & 0x0f];
  }
  return hex;
}

void Md5::Transform(const unsigned char* block) {
  std::array<std::uint32_t, 16> words{};
  for (std::size_t i = 0; i < words.size(); ++i)
    words[i] = LoadLittleEndian(block + 4 * i);

  std::uint32_t a = state_[0], b = state_[1], c = state_[2], d = state_[3];
  for (int i = 0; i < 64; ++i) {
    int word = 0;
    const std::uint32_t mixed = Mix(i, b, c, d, word) + a + kSines[i] + words[word];
    a = d;
    d = c;
    c = b;
    // b still holds its old value here, which c has just received. Step 17 takes shift entry 1 * 4
    // + 1 = 5, a turn by 9.
    b += std::rotl(mixed, kShifts[(i / 16) * 4 + i % 4]);
  }
  // Adding to the old state, not replacing it, chains each block to those before it.
  state_[0] += a;
  state_[1] += b;
  state_[2] += c;
  state_[3] += d;
}

}  // namespace sudoku

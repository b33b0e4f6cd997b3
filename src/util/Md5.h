// Incremental MD5 message digest (RFC 1321): feed the bytes in any number of pieces, then read the digest.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace sudoku {

class Md5 {
 public:
  using Digest = std::array<unsigned char, 16>;

  Md5();

  // Adds the next piece of the message; pieces of any size, the empty one included.
  void Update(std::string_view bytes);
  void Update(const unsigned char* data, std::size_t size);

  // The digest of everything fed so far, in the standard byte order. Leaves the object as it is,
  // so more pieces may follow and Finish may be called again.
  Digest Finish() const;

  // The usual 32-character lower-case hex form ("900150983cd24fb0d6963f7d28e17f72").
  static std::string ToHex(const Digest& digest);

 private:
  void Transform(const unsigned char* block);

  std::array<std::uint32_t, 4> state_;
  std::uint64_t byteCount_ = 0;
  std::array<unsigned char, 64> buffer_{};
};

}  // namespace sudoku

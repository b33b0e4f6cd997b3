// A set of the digits 1..9 as a 16-bit word in which bit n stands for digit n.
#pragma once

#include <cstdint>

namespace sudoku {

using DigitSet = std::uint16_t;

inline constexpr DigitSet kNoDigits = 0;
inline constexpr DigitSet kAllDigits = 1022;  // bits 1..9

constexpr DigitSet DigitBit(int digit) {
  return static_cast<DigitSet>(1u << digit);
}
constexpr bool HasDigit(DigitSet set, int digit) {
  return (set & DigitBit(digit)) != 0;
}
constexpr DigitSet WithDigit(DigitSet set, int digit) {
  return static_cast<DigitSet>(set | DigitBit(digit));
}
constexpr DigitSet WithoutDigit(DigitSet set, int digit) {
  return static_cast<DigitSet>(set & ~DigitBit(digit));
}

}  // namespace sudoku

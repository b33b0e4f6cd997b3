// Small text, time, file and digest routines shared by the whole program.
#include "util/functions.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <vector>

#include "util/AsciiText.h"
#include "util/Md5.h"

namespace sudoku {
namespace {

constexpr char kDigits[] = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
constexpr int kMinBase = 2;
constexpr int kMaxBase = 36;
const std::string kConvertError = "Error";

// An unsigned number of any size: 32-bit limbs, least significant first, no high zero limbs.
using BigNumber = std::vector<std::uint32_t>;

// The value of a digit character in any base up to 36, or -1 for a character that is no digit.
int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'Z') return c - 'A' + 10;
  if (c >= 'a' && c <= 'z') return c - 'a' + 10;
  return -1;
}

// number := number * factor + addend.
void MultiplyAdd(BigNumber& number, std::uint32_t factor, std::uint32_t addend) {
  std::uint64_t carry = addend;
  for (std::uint32_t& limb : number) {
    const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
    limb = static_cast<std::uint32_t>(product);
    carry = product >> 32;
  }
  if (carry != 0) number.push_back(static_cast<std::uint32_t>(carry));
}

// number := number div divisor; gives number mod divisor.
std::uint32_t DivideWithRemainder(BigNumber& number, std::uint32_t divisor) {
  std::uint64_t remainder = 0;
  for (auto limb = number.rbegin(); limb != number.rend(); ++limb) {
    const std::uint64_t current = remainder << 32 | *limb;
    *limb = static_cast<std::uint32_t>(current / divisor);
    remainder = current % divisor;
  }
  while (!number.empty() && number.back() == 0)
    number.pop_back();
  return static_cast<std::uint32_t>(remainder);
}

// Wildcard match of a whole name: "*" any run of bytes, "?" one byte, ASCII letters in either case.
bool MatchesMask(std::string_view name, std::string_view mask) {
  const auto lower = [](char c) { return AsciiLower(c); };
  std::size_t n = 0, m = 0;
  std::size_t starMask = std::string_view::npos, starName = 0;
  while (n < name.size()) {
    if (m < mask.size() && (mask[m] == '?' || lower(mask[m]) == lower(name[n]))) {
      ++n;
      ++m;
    } else if (m < mask.size() && mask[m] == '*') {
      starMask = m++;
      starName = n;
    } else if (starMask != std::string_view::npos) {
      // Let the last "*" swallow one more byte and try again from there.
      m = starMask + 1;
      n = ++starName;
    } else {
      return false;
    }
  }
  while (m < mask.size() && mask[m] == '*')
    ++m;
  return m == mask.size();
}

// A folder text with "\" or "/" separators as a path of this platform; texts are UTF-8.
std::filesystem::path FolderPath(std::string_view folder) {
  std::string text(folder);
  std::replace(text.begin(), text.end(), '\\', '/');
  return Utf8Path(text);
}

std::string EntryName(const std::filesystem::directory_entry& entry) {
  return PathUtf8(entry.path().filename());
}

}  // namespace

std::string Md5Text(std::string_view text) {
  Md5 md5;
  md5.Update(text);
  std::string result;
  for (const unsigned char byte : md5.Finish()) {
    if (byte >= 16) result += kDigits[byte >> 4];
    result += kDigits[byte & 0x0f];
  }
  return result;
}

std::string ConvertBase(std::string_view text, int fromBase, int toBase) {
  if (text.empty() || fromBase < kMinBase || fromBase > kMaxBase || toBase < kMinBase || toBase > kMaxBase) {
    return kConvertError;
  }
  BigNumber value;
  for (const char c : text) {
    const int digit = DigitValue(c);
    if (digit < 0 || digit >= fromBase) return kConvertError;
    MultiplyAdd(value, static_cast<std::uint32_t>(fromBase), static_cast<std::uint32_t>(digit));
  }
  std::string result;
  while (!value.empty())
    result += kDigits[DivideWithRemainder(value, static_cast<std::uint32_t>(toBase))];
  std::reverse(result.begin(), result.end());
  return result;
}

std::string XorText(std::string_view text, unsigned char key) {
  std::string result(text);
  for (char& c : result)
    c = static_cast<char>(static_cast<unsigned char>(c) ^ key);
  return result;
}

std::string ChooseText(unsigned char flag, std::string_view first, std::string_view second) {
  return std::string(flag == 1 ? first : second);
}

std::string PadLeft(std::string_view text, int width, char fill) {
  const auto length = static_cast<std::ptrdiff_t>(text.size());
  if (width <= length) return std::string(text);
  return std::string(static_cast<std::size_t>(width - length), fill).append(text);
}

std::string TimeText(int seconds, char separator) {
  // A negative count (only from a hand-edited file) is written with a sign in front of its magnitude.
  const long long magnitude = std::llabs(static_cast<long long>(seconds));
  const auto twoDigits = [](long long value) {
    return std::string{static_cast<char>('0' + value / 10), static_cast<char>('0' + value % 10)};
  };
  std::string result = seconds < 0 ? "-" : "";
  result += std::to_string(magnitude / 3600);
  result += separator;
  result += twoDigits(magnitude % 3600 / 60);
  result += separator;
  result += twoDigits(magnitude % 60);
  return result;
}

std::string StripTrailingBackslash(std::string_view path) {
  if (!path.empty() && path.back() == '\\') path.remove_suffix(1);
  return std::string(path);
}

std::string RemoveChar(std::string_view text, char c) {
  std::string result;
  result.reserve(text.size());
  for (const char current : text) {
    if (current != c) result += current;
  }
  return result;
}

std::string RemoveChars(std::string_view text, const CharSet& set) {
  std::string result;
  result.reserve(text.size());
  for (const char current : text) {
    if (!set.test(static_cast<unsigned char>(current))) result += current;
  }
  return result;
}

std::vector<std::string> ListFileNames(std::string_view folder, std::string_view mask) {
  const std::string stripped = StripTrailingBackslash(folder);
  if (stripped.empty() && folder.empty()) return {};
  std::error_code error;
  std::filesystem::directory_iterator entry(FolderPath(stripped.empty() ? "/" : stripped), error);
  std::vector<std::string> names;
  // An error while reading on ends the listing with the names found so far.
  for (; !error && entry != std::filesystem::directory_iterator(); entry.increment(error)) {
    std::string name = EntryName(*entry);
    if (name != "." && name != ".." && MatchesMask(name, mask)) names.push_back(std::move(name));
  }
  return names;
}

std::string ListFiles(std::string_view folder, std::string_view mask) {
  std::string result;
  for (const std::string& name : ListFileNames(folder, mask))
    result += name + "\r\n";
  return result;
}

}  // namespace sudoku

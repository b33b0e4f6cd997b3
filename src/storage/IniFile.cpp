// The INI store: the file parsed once and kept until the next write; writes rewrite one line and replace
// the file.
#include "storage/IniFile.h"

#include <cstdint>
#include <iterator>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <utility>
#include <vector>

#include "storage/FileUpdate.h"
#include "util/AsciiText.h"
#include "util/TextEncoding.h"
#include "util/TextFile.h"

namespace sudoku {
namespace {

// Where a section and a key stand in the file; -1 for "not there".
struct Location {
  int SectionLine = -1;
  int LastKeyLine = -1;  // the last key line of the section (its header when it has none)
  int KeyLine = -1;
};

// The blanks the profile functions trim around names and values: fewer than IsBlankOrControl takes, as a
// line end or another control character stays part of the text.
bool IsProfileBlank(char c) {
  return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r';
}

std::string_view TrimBlanks(std::string_view text) {
  while (!text.empty() && IsProfileBlank(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && IsProfileBlank(text.back()))
    text.remove_suffix(1);
  return text;
}

bool IsQuote(char c) {
  return c == '"' || c == '\'';
}

// The name of a header line "[name]": blanks around it ignored, a missing "]" ends it at the line end.
std::optional<std::string_view> SectionName(std::string_view content) {
  content = TrimBlanks(content);
  if (content.empty() || content.front() != '[') return std::nullopt;
  content.remove_prefix(1);
  return TrimBlanks(content.substr(0, content.find(']')));
}

bool IsComment(std::string_view content) {
  content = TrimBlanks(content);
  return !content.empty() && content.front() == ';';
}

// The key of a key line (a line with "=" that is neither a comment nor a header).
std::optional<std::string_view> KeyName(std::string_view content) {
  if (IsComment(content) || SectionName(content)) return std::nullopt;
  const std::size_t equals = content.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  return TrimBlanks(content.substr(0, equals));
}

// The value of a key line as a profile reader gives it: blanks dropped, one pair of matching quotes removed.
std::string_view ValueOf(std::string_view content) {
  std::string_view value = TrimBlanks(content.substr(content.find('=') + 1));
  if (value.size() >= 2 && IsQuote(value.front()) && value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return value;
}

const std::string& ContentOf(const TextLine& line) {
  return line.Content;
}

const std::string& ContentOf(const std::string& line) {
  return line;
}

// The first section named `section` and, inside it, the first key named `key`.
template <typename Line>
Location Locate(const std::vector<Line>& lines, std::string_view section, std::string_view key) {
  Location where;
  for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
    const std::string& content = ContentOf(lines[i]);
    if (const auto name = SectionName(content)) {
      if (where.SectionLine >= 0) break;
      if (EqualsIgnoringAsciiCase(*name, section)) where.SectionLine = where.LastKeyLine = i;
    } else if (where.SectionLine >= 0) {
      const auto name = KeyName(content);
      if (!name) continue;
      where.LastKeyLine = i;
      if (where.KeyLine < 0 && EqualsIgnoringAsciiCase(*name, key)) where.KeyLine = i;
    }
  }
  return where;
}

std::optional<int> ParseHex(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : digits) {
    const char lower = AsciiLower(c);
    int digit = 0;
    if (lower >= '0' && lower <= '9') {
      digit = lower - '0';
    } else if (lower >= 'a' && lower <= 'f') {
      digit = lower - 'a' + 10;
    } else {
      return std::nullopt;
    }
    value = value * 16 + digit;
    if (value > 0xFFFFFFFFu) return std::nullopt;
  }
  // Eight hex digits cover the whole 32 bits: "$FFFFFFFF" is -1, as a colour value may be.
  return static_cast<int>(static_cast<std::uint32_t>(value));
}

std::optional<int> ParseDecimal(std::string_view text) {
  const bool negative = !text.empty() && text.front() == '-';
  if (!text.empty() && (text.front() == '-' || text.front() == '+')) text.remove_prefix(1);
  if (text.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > std::int64_t{1} << 31) return std::nullopt;
  }
  value = negative ? -value : value;
  if (value > INT32_MAX) return std::nullopt;
  return static_cast<int>(value);
}

// Decimal, "0x"/"0X" hexadecimal when longer than two characters, or "$" hexadecimal.
std::optional<int> ParseInteger(std::string_view text) {
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X'))
    return ParseHex(text.substr(2));
  if (!text.empty() && text.front() == '$') return ParseHex(text.substr(1));
  return ParseDecimal(text);
}

// A value as it stands in the file: wrapped in double quotes when its ends would otherwise be read away.
std::string EncodeValue(std::string_view value) {
  if (value.empty()) return {};
  const auto readAway = [](char c) { return static_cast<unsigned char>(c) <= 32 || IsQuote(c); };
  if (readAway(value.front()) || readAway(value.back())) return "\"" + std::string(value) + "\"";
  return std::string(value);
}

bool HasLineBreak(std::string_view text) {
  return text.find_first_of("\r\n") != std::string_view::npos;
}

// Names that would not be found again as written are a mistake in the program, not in the file.
void CheckNames(std::string_view section, std::string_view key) {
  const bool badSection = section.empty() || HasLineBreak(section) ||
                          section.find(']') != std::string_view::npos || TrimBlanks(section) != section;
  const bool badKey = key.empty() || HasLineBreak(key) || key.find('=') != std::string_view::npos ||
                      TrimBlanks(key) != key || key.front() == ';' || key.front() == '[';
  // A name that is not UTF-8 would put its line in Windows-1251 for every later read.
  if (badSection || badKey || !IsValidUtf8(section) || !IsValidUtf8(key)) {
    throw std::invalid_argument("Unusable INI name [" + std::string(section) + "] " + std::string(key));
  }
}

// Sets key `key` of `section` to the value as it stands in the file, `stored`.
void SetKey(TextFile& text, std::string_view section, std::string_view key, const std::string& stored) {
  std::vector<TextLine>& lines = text.Lines;
  const Location where = Locate(lines, section, key);
  if (where.KeyLine >= 0) {
    std::string& content = lines[where.KeyLine].Content;
    std::size_t valueStart = content.find('=') + 1;
    while (valueStart < content.size() && IsProfileBlank(content[valueStart]))
      ++valueStart;
    content = content.substr(0, valueStart) + stored;
    return;
  }
  const std::string keyLine = std::string(key) + "=" + stored;
  if (where.SectionLine >= 0) {
    TextLine& before = lines[where.LastKeyLine];
    if (before.Ending.empty()) before.Ending = text.LineEnd;
    lines.insert(lines.begin() + where.LastKeyLine + 1, TextLine{keyLine, text.LineEnd});
    return;
  }
  if (!lines.empty() && lines.back().Ending.empty()) lines.back().Ending = text.LineEnd;
  lines.push_back(TextLine{"[" + std::string(section) + "]", text.LineEnd});
  lines.push_back(TextLine{keyLine, text.LineEnd});
}

std::string PathText(const std::filesystem::path& path) {
  return PathUtf8(std::filesystem::absolute(path));
}

}  // namespace

IniText::IniText(std::string_view bytes) {
  TextFile text = DecodeTextFile(bytes);
  lines_.reserve(text.Lines.size());
  for (TextLine& line : text.Lines)
    lines_.push_back(std::move(line.Content));
}

std::optional<std::string> IniText::Find(std::string_view section, std::string_view key) const {
  const Location where = Locate(lines_, section, key);
  if (where.KeyLine < 0) return std::nullopt;
  return std::string(Utf8Prefix(ValueOf(lines_[where.KeyLine]), kMaxValueBytes));
}

// What the store read from the file at its first read since its last write.
struct IniFile::Cache {
  IniText Text;
  bool Damaged = false;
};

IniFile::IniFile(std::filesystem::path path) : path_(std::move(path)) {}
IniFile::~IniFile() = default;
IniFile::IniFile(const IniFile& other) : path_(other.path_) {}
IniFile& IniFile::operator=(const IniFile& other) {
  path_ = other.path_;
  cache_.reset();
  return *this;
}
IniFile::IniFile(IniFile&&) noexcept = default;
IniFile& IniFile::operator=(IniFile&&) noexcept = default;

const IniFile::Cache& IniFile::Read() const {
  if (!cache_) {
    cache_ = std::make_unique<Cache>();
    const SmallFile file = ReadSmallFile(path_, kMaxSettingsFileBytes);
    if (file.Result == SmallFileRead::Read) cache_->Text = IniText(file.Bytes);
    cache_->Damaged = file.Result == SmallFileRead::TooLarge;
  }
  return *cache_;
}

bool IniFile::Damaged() const {
  return Read().Damaged;
}

std::string IniFile::ReadString(std::string_view section, std::string_view key, std::string_view def) const {
  return Read().Text.Find(section, key).value_or(std::string(def));
}

int IniFile::ReadInteger(std::string_view section, std::string_view key, int def) const {
  const std::optional<std::string> value = Read().Text.Find(section, key);
  if (!value) return def;
  return ParseInteger(*value).value_or(def);
}

bool IniFile::ReadBool(std::string_view section, std::string_view key, bool def) const {
  return ReadInteger(section, key, def ? 1 : 0) != 0;
}

std::string IniFile::FullPathText() const {
  return PathText(path_);
}

std::string IniFile::Failure() const {
  return "Unable to write to " + PathText(path_);
}

bool IniFile::Storable(std::string_view section, std::string_view key, std::string_view value) const {
  CheckNames(section, key);
  // Such values could not be read back as written: a line break ends the line, and bytes without the
  // structure of UTF-8 would make their line read as Windows-1251.
  return !HasLineBreak(value) && HasUtf8Structure(value);
}

void IniFile::Apply(const std::vector<PendingWrite>& writes) {
  // Whatever happens, the next read sees the file as it is then.
  cache_.reset();
  // A damaged file stays as it is: the player decides what becomes of it.
  std::error_code error;
  if (std::filesystem::file_size(path_, error) > kMaxSettingsFileBytes && !error)
    throw IniWriteError(Failure());
  // Lines in Windows-1251 are written back in UTF-8, so that the file turns UTF-8 as a whole.
  const auto change = [&](const std::string& old) {
    if (old.size() > kMaxSettingsFileBytes) throw IniWriteError(Failure());
    TextFile text = DecodeTextFile(old);
    for (const PendingWrite& write : writes)
      SetKey(text, write.Section, write.Key, EncodeValue(write.Value));
    return EncodeTextFile(text);
  };
  UpdateFile(path_, change, Failure());
}

void IniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  if (!Storable(section, key, value)) throw IniWriteError(Failure());
  Apply({PendingWrite{std::string(section), std::string(key), std::string(value)}});
}

void IniWriter::WriteInteger(std::string_view section, std::string_view key, int value) {
  WriteString(section, key, std::to_string(value));
}

void IniWriter::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

void IniFile::Batch::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  bool storable = false;
  try {
    storable = file_.Storable(section, key, value);
  } catch (...) {
    badName_ = true;
    throw;
  }
  if (!storable) {
    valueLeftOut_ = true;
    return;
  }
  writes_.push_back(PendingWrite{std::string(section), std::string(key), std::string(value)});
}

void IniFile::Batch::Commit() {
  const std::vector<PendingWrite> writes = std::move(writes_);
  writes_.clear();
  const bool badName = std::exchange(badName_, false);
  const bool valueLeftOut = std::exchange(valueLeftOut_, false);
  if (badName) throw IniWriteError(file_.Failure());
  if (!writes.empty()) file_.Apply(writes);
  if (valueLeftOut) throw IniWriteError(file_.Failure());
}

}  // namespace sudoku

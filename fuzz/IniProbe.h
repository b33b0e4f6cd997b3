// Reading a settings file from outside the store: the section and key names it holds, and a snapshot of
// what the store reads for each, so that a write can be checked to change its own key and nothing else.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "storage/IniFile.h"
#include "util/TextEncoding.h"

namespace sudoku::fuzz {

struct KeyName {
  std::string Section;
  std::string Key;
};

// A default no stored value can equal: a read never returns a line break.
inline constexpr std::string_view kAbsent = "\n<absent>";

inline std::string_view TrimIniBlanks(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\v\f\r";
  const std::size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

inline bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The names of the headers and key lines of `bytes` (each line decoded as the store decodes it), at most
// `limit` of them, each key with the section above it.
inline std::vector<KeyName> NamesIn(std::string_view bytes, std::size_t limit) {
  std::vector<KeyName> names;
  std::string section;
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  while (!bytes.empty() && names.size() < limit) {
    const std::size_t newline = bytes.find('\n');
    const std::string_view raw = bytes.substr(0, newline);
    bytes = newline == std::string_view::npos ? std::string_view() : bytes.substr(newline + 1);
    const std::string line(HasUtf8Structure(raw) ? std::string(raw) : Windows1251ToUtf8(raw));
    const std::string_view content = TrimIniBlanks(line);
    if (content.starts_with('[')) {
      section = std::string(TrimIniBlanks(content.substr(1, content.find(']') - 1)));
    } else if (const std::size_t equals = content.find('='); equals != std::string_view::npos) {
      names.push_back({section, std::string(TrimIniBlanks(content.substr(0, equals)))});
    }
  }
  return names;
}

// What the store reads for each name (kAbsent when it finds nothing).
inline std::vector<std::string> Snapshot(const IniFile& store, const std::vector<KeyName>& names) {
  std::vector<std::string> values;
  for (const KeyName& name : names)
    values.push_back(store.ReadString(name.Section, name.Key, kAbsent));
  return values;
}

}  // namespace sudoku::fuzz

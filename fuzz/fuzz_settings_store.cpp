// The settings store over any file: every read keeps its promises, and one write changes its own key
// (reading back exactly what was written) while every other key reads as before, or is refused and leaves
// the file byte for byte as it was.
//
// Input: the written text value, a new section name and key name (each a FuzzedDataProvider string),
// then the file's bytes; from the end, a choice byte (which key, which kind of write) and an integer.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <system_error>
#include <vector>

#include "FuzzSupport.h"
#include "IniProbe.h"
#include "storage/IniFile.h"
#include "util/TextEncoding.h"

namespace sudoku::fuzz {
namespace {

// Every read parses the whole file, so the names are capped to keep the runs quick; the reads are checked
// in full for the first few names of the file and the program's own.
constexpr std::size_t kMaxNames = 24;
constexpr std::size_t kFullyCheckedNames = 8;
constexpr std::size_t kMaxValueBytes = 2047;

// What the store's integer reads must give for a stored text, worked out with the standard library:
// decimal with one optional sign, or "$" / "0x" and up to 32 bits of hexadecimal; nothing otherwise.
std::optional<int> ExpectedInteger(std::string_view text) {
  std::string_view hex;
  if (text.starts_with('$')) hex = text.substr(1);
  if (text.size() > 2 && (text.starts_with("0x") || text.starts_with("0X"))) hex = text.substr(2);
  if (text.starts_with('$') || !hex.empty()) {
    std::uint64_t value = 0;
    const auto [end, error] = std::from_chars(hex.data(), hex.data() + hex.size(), value, 16);
    if (hex.empty() || error != std::errc() || end != hex.data() + hex.size() || value > 0xFFFFFFFFu)
      return std::nullopt;
    return static_cast<int>(static_cast<std::uint32_t>(value));
  }
  if (text.starts_with('+') && !text.substr(1).starts_with('-')) text.remove_prefix(1);
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

void CheckReads(const IniFile& store, const KeyName& name, const std::string& text) {
  const int withZero = store.ReadInteger(name.Section, name.Key, 0);
  const int withOne = store.ReadInteger(name.Section, name.Key, 1);
  if (text != kAbsent) {
    Require(text.size() <= kMaxValueBytes, "a read text fits the value limit");
    Require(HasUtf8Structure(text), "a read text is UTF-8");
    Require(text.find('\n') == std::string::npos, "a read text holds no line feed");
  }
  const std::optional<int> expected = text == kAbsent ? std::nullopt : ExpectedInteger(text);
  Require(expected ? withZero == *expected && withOne == *expected : withZero == 0 && withOne == 1,
          "an integer read gives the stored number, or the default for anything else");
  Require(store.ReadBool(name.Section, name.Key, false) == (withZero != 0) &&
              store.ReadBool(name.Section, name.Key, true) == (withOne != 0),
          "a flag read is an integer read compared with 0");
}

bool IsPlainName(std::string_view name) {
  if (name.empty()) return false;
  for (const char c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
    if (!plain) return false;
  }
  return true;
}

struct Write {
  KeyName Name;
  int Kind = 0;  // 0 text, 1 integer, 2 flag
  std::string Text;
  int Integer = 0;
};

// The text a successful write must read back as.
std::string ReadBackOf(const Write& write) {
  if (write.Kind == 1) return std::to_string(write.Integer);
  if (write.Kind == 2) return write.Integer & 1 ? "1" : "0";
  return std::string(Utf8Prefix(write.Text, kMaxValueBytes));
}

bool Storable(const Write& write) {
  if (write.Kind != 0) return true;
  return write.Text.find_first_of("\r\n") == std::string::npos && HasUtf8Structure(write.Text);
}

void Perform(IniFile& store, const Write& write) {
  const std::string& section = write.Name.Section;
  const std::string& key = write.Name.Key;
  if (write.Kind == 1) {
    store.WriteInteger(section, key, write.Integer);
  } else if (write.Kind == 2) {
    store.WriteBool(section, key, (write.Integer & 1) != 0);
  } else {
    store.WriteString(section, key, write.Text);
  }
}

void CheckWrite(IniFile& store, const Write& write, const std::vector<KeyName>& names,
                const std::vector<std::string>& before) {
  const std::string bytesBefore = ReadFile(store.Path());
  bool refused = false;
  try {
    Perform(store, write);
  } catch (const std::exception&) {
    refused = true;
  }
  if (refused) {
    Require(ReadFile(store.Path()) == bytesBefore, "a refused write leaves the file as it was");
    Require(!(Storable(write) && IsPlainName(write.Name.Section) && IsPlainName(write.Name.Key)),
            "a storable value under plain names is written");
    return;
  }
  const std::string after = store.ReadString(write.Name.Section, write.Name.Key, kAbsent);
  Require(after == ReadBackOf(write), "a written value reads back exactly");
  for (std::size_t i = 0; i < names.size(); ++i) {
    const bool same = SameNameIgnoringCase(names[i].Section, write.Name.Section) &&
                      SameNameIgnoringCase(names[i].Key, write.Name.Key);
    if (same) continue;
    Require(store.ReadString(names[i].Section, names[i].Key, kAbsent) == before[i],
            "a write leaves every other key as it read before");
  }
}

}  // namespace
}  // namespace sudoku::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sudoku::fuzz;
  FuzzedDataProvider input(data, size);
  Write write;
  write.Text = input.ConsumeRandomLengthString(4096);
  const KeyName fresh{input.ConsumeRandomLengthString(24), input.ConsumeRandomLengthString(24)};
  const std::uint8_t choice = input.ConsumeIntegral<std::uint8_t>();
  write.Integer = input.ConsumeIntegral<int>();
  const std::string file = input.ConsumeRemainingBytesAsString();

  const std::filesystem::path path = ScratchFolder::Path() / "settings.ini";
  std::filesystem::remove(path);
  // An empty input stands for a missing file, which every read and the first write must handle too.
  if (!file.empty()) WriteFile(path, file);
  sudoku::IniFile store(path);

  std::vector<KeyName> names = NamesIn(file, kMaxNames);
  const std::size_t found = std::min(names.size(), kFullyCheckedNames);
  names.insert(names.begin() + static_cast<std::ptrdiff_t>(found),
               {{"global", "difficult"}, {"settings", "savelangname"}, {"rec", "1"}, fresh});
  const std::vector<std::string> before = Snapshot(store, names);
  for (std::size_t i = 0; i < found + 4; ++i)
    CheckReads(store, names[i], before[i]);

  write.Kind = choice % 4 == 3 ? 0 : choice % 4;
  write.Name = names[(choice / 4) % names.size()];
  CheckWrite(store, write, names, before);
  return 0;
}

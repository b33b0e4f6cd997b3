// Loading a language file of any content: every text is a readable UTF-8 line, keys the file lacks keep
// the built-in text, a key put first in section "main" is read, and neither "&" in the language name nor
// the letter case of the extension changes what is loaded.
//
// Input: a choice byte, a FuzzedDataProvider string (the value of the key put first when the choice asks
// for it), then the file's bytes.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "FuzzSupport.h"
#include "texts/Languages.h"
#include "util/TextEncoding.h"

namespace sudoku::fuzz {
namespace {

constexpr std::size_t kMaxValueBytes = 2047;

bool ContainsIgnoringCase(std::string_view text, std::string_view word) {
  const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  return std::search(text.begin(), text.end(), word.begin(), word.end(),
                     [&](char a, char b) { return lower(a) == lower(b); }) != text.end();
}

bool SameTexts(const InterfaceStrings& a, const InterfaceStrings& b) {
  for (const LanguageEntry& entry : LanguageEntries()) {
    if (a.*entry.text != b.*entry.text) return false;
  }
  return true;
}

// A value that is stored as it is: one line, UTF-8, nothing at its ends that a reader would drop.
bool IsPlainValue(std::string_view value) {
  const auto plainEnd = [](char c) { return static_cast<unsigned char>(c) > 32 && c != '"' && c != '\''; };
  return !value.empty() && value.size() <= kMaxValueBytes && plainEnd(value.front()) &&
         plainEnd(value.back()) && value.find_first_of("\r\n") == std::string_view::npos &&
         HasUtf8Structure(value);
}

void CheckTexts(const InterfaceStrings& texts, const InterfaceStrings& builtIn, std::string_view file) {
  for (const LanguageEntry& entry : LanguageEntries()) {
    const std::string& text = texts.*entry.text;
    Require(text.size() <= kMaxValueBytes && HasUtf8Structure(text) && text.find('\n') == std::string::npos,
            "a loaded text is one UTF-8 line within the value limit");
    if (!ContainsIgnoringCase(file, entry.key)) {
      Require(text == builtIn.*entry.text, "a key the file lacks keeps its built-in text");
    }
  }
}

}  // namespace
}  // namespace sudoku::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace sudoku;
  using namespace sudoku::fuzz;
  FuzzedDataProvider input(data, size);
  const std::uint8_t choice = input.ConsumeIntegral<std::uint8_t>();
  const std::string firstValue = input.ConsumeRandomLengthString(256);
  std::string file = input.ConsumeRemainingBytesAsString();

  const bool english = (choice & 1) != 0;
  const std::string name = english ? std::string(kEnglishInternalName) : "fuzz";
  const InterfaceStrings builtIn = english ? EnglishTexts() : RussianTexts();
  const auto entries = LanguageEntries();
  const LanguageEntry& first = entries[(choice >> 2) % entries.size()];
  const bool putFirst = (choice & 2) != 0;
  if (putFirst) file = "[main]\r\n" + std::string(first.key) + "=" + firstValue + "\r\n" + file;

  const std::filesystem::path folder = ScratchFolder::Path() / "Lang";
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  WriteFile(folder / (name + ".lng"), file);

  const InterfaceStrings texts = LoadLanguage(name, folder);
  CheckTexts(texts, builtIn, file);
  if (putFirst && IsPlainValue(firstValue)) {
    Require(texts.*first.text == firstValue, "the first key of the first section \"main\" is read");
  }
  Require(SameTexts(LoadLanguage("&" + name + "&", folder), texts), "\"&\" in a language name is ignored");
  std::filesystem::rename(folder / (name + ".lng"), folder / (name + ".LNG"));
  Require(SameTexts(LoadLanguage(name, folder), texts), "the extension's letter case does not matter");
  return 0;
}

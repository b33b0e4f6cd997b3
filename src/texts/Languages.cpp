// Filling the interface string table for a language name: built-in texts, then a language file's overlay.
#include "texts/Languages.h"

#include <system_error>

#include "storage/FileUpdate.h"
#include "storage/IniFile.h"
#include "util/AsciiText.h"
#include "util/TextEncoding.h"
#include "util/functions.h"

namespace sudoku {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kLanguageSection = "main";
constexpr std::string_view kLanguageExtension = ".lng";

InterfaceStrings& CurrentTexts() {
  static InterfaceStrings texts;
  return texts;
}

InterfaceStrings BuiltInTexts(std::string_view LanguageEntry::*column) {
  InterfaceStrings texts;
  for (const LanguageEntry& entry : LanguageEntries())
    texts.*entry.text = entry.*column;
  return texts;
}

// A language name becomes one file name inside the language folder and nothing else: no separator of
// either platform, no drive prefix, no NUL that would cut the name short.
bool IsPlainFileName(std::string_view name) {
  return name.find_first_of(std::string_view("/\\:\0", 4)) == std::string_view::npos;
}

bool IsLanguageExtension(std::string_view extension) {
  return EqualsIgnoringAsciiCase(extension, kLanguageExtension);
}

// The folder's regular file named `name` followed by ".lng" in any letter case, or an empty path. A file
// name that is not UTF-8 is known by its Windows-1251 reading, as the language menu shows it.
fs::path FindWithAnyExtensionCase(std::string_view name, const fs::path& langFolder) {
  std::error_code error;
  for (fs::directory_iterator it(langFolder, error), end; !error && it != end; it.increment(error)) {
    const std::string fileName = PathUtf8(it->path().filename());
    const std::string_view bytes(fileName);
    if (bytes.size() < kLanguageExtension.size()) continue;
    const std::string_view stem = bytes.substr(0, bytes.size() - kLanguageExtension.size());
    if (IsLanguageExtension(bytes.substr(stem.size())) && (stem == name || DecodeForeignText(stem) == name) &&
        it->is_regular_file(error)) {
      return it->path();
    }
  }
  return {};
}

}  // namespace

InterfaceStrings RussianTexts() {
  return BuiltInTexts(&LanguageEntry::russian);
}

InterfaceStrings EnglishTexts() {
  return BuiltInTexts(&LanguageEntry::english);
}

fs::path LanguageFilePath(std::string_view name, const fs::path& langFolder) {
  if (langFolder.empty() || !IsPlainFileName(name)) return {};
  const fs::path exact = langFolder / Utf8Path(std::string(name) + std::string(kLanguageExtension));
  std::error_code error;
  if (fs::is_regular_file(exact, error)) return exact;
  // The language menu lists "*.lng" in any letter case; on a file system that tells letter case apart the
  // file behind such an item is found here.
  return FindWithAnyExtensionCase(name, langFolder);
}

InterfaceStrings LoadLanguage(std::string_view name, const fs::path& langFolder) {
  CharSet ampersand;
  ampersand.set(static_cast<unsigned char>('&'));
  const std::string plainName = RemoveChars(name, ampersand);

  InterfaceStrings texts = plainName == kEnglishInternalName ? EnglishTexts() : RussianTexts();
  const fs::path file = LanguageFilePath(plainName, langFolder);
  if (file.empty()) return texts;

  // Read and parsed once for all entries; a file too large to be a language file is not read at all.
  const SmallFile bytes = ReadSmallFile(file, kMaxLanguageFileBytes);
  if (bytes.Result != SmallFileRead::Read) return texts;
  const IniText languageFile(bytes.Bytes);
  // An absent key keeps the built-in text; a key present with an empty value empties the entry.
  for (const LanguageEntry& entry : LanguageEntries()) {
    if (std::optional<std::string> text = languageFile.Find(kLanguageSection, entry.key))
      texts.*entry.text = std::move(*text);
  }
  return texts;
}

const InterfaceStrings& Texts() {
  return CurrentTexts();
}

void ApplyLanguage(std::string_view name) {
  // The folder is looked up under the directory current at this call, not the program's own folder.
  std::error_code error;
  const fs::path workingDirectory = fs::current_path(error);
  CurrentTexts() = LoadLanguage(name, error ? fs::path() : workingDirectory / "Lang");
}

}  // namespace sudoku

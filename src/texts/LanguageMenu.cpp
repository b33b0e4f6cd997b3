// Building the language items from a folder listing and matching or storing the remembered language.
#include "texts/LanguageMenu.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "texts/Languages.h"
#include "util/AsciiText.h"
#include "util/TextEncoding.h"
#include "util/functions.h"

namespace sudoku {

namespace {

// The listing's names; CR LF ends each, a bare LF is accepted too.
std::vector<std::string_view> ListingLines(std::string_view listing) {
  std::vector<std::string_view> lines;
  while (!listing.empty()) {
    const std::size_t end = listing.find('\n');
    std::string_view line = listing.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    if (!line.empty()) lines.push_back(line);
    listing.remove_prefix(end == std::string_view::npos ? listing.size() : end + 1);
  }
  return lines;
}

bool HasControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto byte = static_cast<unsigned char>(c);
    return byte < 32 || byte == 127;
  });
}

}  // namespace

std::vector<LanguageItem> LanguageItemsFromListing(std::string_view listing) {
  std::vector<LanguageItem> items;
  const std::string lowerListing = AsciiLower(listing);
  if (lowerListing.find("russian.lng") == std::string::npos) {
    items.push_back({std::string(kRussianMenuCaption), LanguageItemKind::BuiltInRussian});
  }
  if (lowerListing.find("english.lng") == std::string::npos) {
    items.push_back({std::string(kEnglishInternalName), LanguageItemKind::BuiltInEnglish});
  }
  for (std::string_view line : ListingLines(listing)) {
    line.remove_suffix(std::min<std::size_t>(line.size(), 4));
    items.push_back({std::string(line), LanguageItemKind::File});
  }
  return items;
}

std::vector<LanguageItem> ListLanguageItems() {
  std::error_code error;
  const std::filesystem::path workingDirectory = std::filesystem::current_path(error);
  if (error) return LanguageItemsFromListing("");
  const std::string folder = PathUtf8(workingDirectory / "Lang");
  std::string listing;
  for (const std::string& name : ListFileNames(folder, "*.lng")) {
    // A name with a line break or another control character would not stay one menu item: skipped. A
    // name that is not UTF-8 is read as Windows-1251, as a line of a settings file is, so that its caption
    // can be shown, remembered in settings.ini and matched again; the file is found by that reading.
    if (!HasControlCharacter(name)) listing += DecodeForeignText(name) + "\r\n";
  }
  return LanguageItemsFromListing(listing);
}

std::string LanguageNameFor(LanguageItemKind kind, std::string_view caption) {
  switch (kind) {
    case LanguageItemKind::BuiltInRussian:
      return std::string(kRussianInternalName);
    case LanguageItemKind::BuiltInEnglish:
      return std::string(kEnglishInternalName);
    case LanguageItemKind::File:
      break;
  }
  return RemoveChar(caption, '&');
}

std::optional<std::size_t> FindRememberedLanguage(std::span<const std::string> captions,
                                                  std::string_view rememberedName) {
  for (std::size_t i = 0; i < captions.size(); ++i) {
    if (RemoveChar(captions[i], '&') == rememberedName) return i;
  }
  return std::nullopt;
}

std::optional<std::string> LanguageToRemember(std::optional<std::string_view> checkedCaption) {
  if (!checkedCaption || IsAllBlankOrControl(*checkedCaption)) return std::nullopt;
  return RemoveChar(*checkedCaption, '&');
}

}  // namespace sudoku

// Building the language items from a folder listing and matching or storing the remembered language.
#include "texts/LanguageMenu.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "texts/Languages.h"
#include "util/functions.h"

namespace sudoku {

namespace {

std::string AsciiLower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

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

bool IsBlank(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) > 32) return false;
  }
  return true;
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
  const std::u8string folder = (workingDirectory / "Lang").u8string();
  std::string listing;
  for (const std::string& name : ListFileNames(
           std::string_view(reinterpret_cast<const char*>(folder.data()), folder.size()), "*.lng")) {
    // A name with a line break or another control character would not stay one menu item: skipped.
    if (!HasControlCharacter(name)) listing += name + "\r\n";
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
  if (!checkedCaption || IsBlank(*checkedCaption)) return std::nullopt;
  return RemoveChar(*checkedCaption, '&');
}

}  // namespace sudoku

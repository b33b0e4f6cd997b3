// The language menu's logic without the menu: which items it holds, what each applies, what is remembered.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace sudoku {

// Which click handler an item gets.
enum class LanguageItemKind { BuiltInRussian, BuiltInEnglish, File };

struct LanguageItem {
  std::string caption;
  LanguageItemKind kind;

  bool operator==(const LanguageItem&) const = default;
};

// The items from a "*.lng" listing (names each followed by CR LF): "Русский (Russian)" unless the listing,
// lower-cased, holds "russian.lng" anywhere, "English (internal)" unless it holds "english.lng", then one
// item per listed name less its last four characters, in listing order.
std::vector<LanguageItem> LanguageItemsFromListing(std::string_view listing);

// The same over the folder Lang under the current working directory. A file name that is not UTF-8 is
// listed as its Windows-1251 reading (LanguageFilePath finds the file by it again), so that every caption
// can be stored in settings.ini.
std::vector<LanguageItem> ListLanguageItems();

// What choosing an item passes to ApplyLanguage: "rus_int", "English (internal)", or the item's current
// caption with every "&" removed.
std::string LanguageNameFor(LanguageItemKind kind, std::string_view caption);

// The first caption that, with every "&" removed, equals `rememberedName` byte for byte.
std::optional<std::size_t> FindRememberedLanguage(std::span<const std::string> captions,
                                                  std::string_view rememberedName);

// What to store for the checked item's caption: nothing when no item is checked or the caption is blank
// (only bytes up to 32), otherwise the caption with every "&" removed.
std::optional<std::string> LanguageToRemember(std::optional<std::string_view> checkedCaption);

}  // namespace sudoku

// Filling the interface string table for a language name from the built-in texts.
#include "texts/Languages.h"

#include "util/functions.h"

namespace sudoku {

namespace {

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

}  // namespace

InterfaceStrings RussianTexts() {
  return BuiltInTexts(&LanguageEntry::russian);
}

InterfaceStrings EnglishTexts() {
  return BuiltInTexts(&LanguageEntry::english);
}

const InterfaceStrings& Texts() {
  return CurrentTexts();
}

void ApplyLanguage(std::string_view name) {
  CharSet ampersand;
  ampersand.set(static_cast<unsigned char>('&'));
  const std::string plainName = RemoveChars(name, ampersand);
  CurrentTexts() = plainName == kEnglishInternalName ? EnglishTexts() : RussianTexts();
}

}  // namespace sudoku

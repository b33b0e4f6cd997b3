// Hands the interface's texts and the look to every window of the program that was added.
#include "WindowList.h"

#include "SkinManager.h"
#include "texts/Languages.h"

namespace sudoku {

void WindowList::Add(QWidget* window, TextsSetter applyTexts) {
  skins_.AddWindow(window);
  if (textsApplied_) applyTexts(Texts());
  setters_.push_back(std::move(applyTexts));
}

void WindowList::ApplyTexts(const InterfaceStrings& texts) {
  textsApplied_ = true;
  for (const TextsSetter& setter : setters_)
    setter(texts);
}

}  // namespace sudoku

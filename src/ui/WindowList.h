// The program's windows beside the main one that follow the interface's language and the look.
#pragma once

#include <QWidget>
#include <functional>
#include <vector>

namespace sudoku {

class SkinManager;
struct InterfaceStrings;

// A window added here takes the look at once and the texts at every ApplyTexts from then on; one added
// after the texts were first applied (a window made when first opened) takes them at once too.
class WindowList {
 public:
  using TextsSetter = std::function<void(const InterfaceStrings&)>;

  explicit WindowList(SkinManager& skins) : skins_(skins) {}

  // A window that sets its texts with ApplyTexts(const InterfaceStrings&); null adds nothing.
  template <class Window>
  void Add(Window* window) {
    if (window) Add(window, [window](const InterfaceStrings& texts) { window->ApplyTexts(texts); });
  }
  void Add(QWidget* window, TextsSetter applyTexts);
  // Every window's texts, in the order they were added.
  void ApplyTexts(const InterfaceStrings& texts);

 private:
  SkinManager& skins_;
  std::vector<TextsSetter> setters_;
  bool textsApplied_ = false;
};

}  // namespace sudoku

// The language menu: one radio item per language, a click applies that language, and the choice is
// remembered at exit and restored at start when the settings ask for it.
#pragma once

#include <QActionGroup>
#include <QMenu>
#include <QObject>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "storage/IniFile.h"
#include "texts/LanguageMenu.h"

namespace sudoku {

class LanguageMenu : public QObject {
  Q_OBJECT

 public:
  // `menu` receives the items; `showTexts` writes the applied language's texts into the windows.
  LanguageMenu(QMenu& menu, std::function<void()> showTexts);

  // Adds the items for the language files in Lang under the current directory; no item is marked.
  void BuildLanguageMenu();
  // Ticks the remembered language and applies it when `savelang` is on; nothing when no item matches.
  void RestoreLanguage(const IniFile& store);
  // The name to store as `savelangname` when the language is to be remembered: the marked item's caption
  // without "&"; nothing when no item is marked or its caption is blank.
  std::optional<std::string> LanguageToStore() const;

  // The items' captions as the files name them, in menu order.
  std::vector<std::string> Captions() const;
  QAction* Item(int index) const { return actions_.at(index); }
  QAction* CheckedItem() const { return group_->checkedAction(); }

  void RusMIClick();
  void EngMIClick();
  void LanguageMIClick(QAction* item);

 private:
  void AddItem(const LanguageItem& item);
  void Apply(const std::string& name);

  QMenu& menu_;
  std::function<void()> showTexts_;
  QActionGroup* group_;
  std::vector<QAction*> actions_;
  std::vector<LanguageItem> items_;
};

}  // namespace sudoku

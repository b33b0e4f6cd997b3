// The language menu's items and handlers.
#include "LanguageMenuU.h"

#include "DisplayText.h"
#include "storage/SettingsKeys.h"
#include "texts/Languages.h"

namespace sudoku {

// Fills a menu with checkable language items and turns a click into a change of the interface's
// language. Each item is kept twice, as an action and as its language entry, in two lists that
// share one index, so both must grow together. Clicks and the restored choice all end in Apply,
// which switches the language and then has the windows rewrite their texts. The items must be
// built before a remembered language is restored, since the restore searches them.
LanguageMenu::LanguageMenu(QMenu& menu, std::function<void()> showTexts)
    : QObject(&menu), menu_(menu), showTexts_(std::move(showTexts)), group_(new QActionGroup(this)) {
  // Ticking one item unticks the others, so the search in LanguageToStore finds one marked item at
  // most.
  group_->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
}

void LanguageMenu::BuildLanguageMenu() {
  for (const LanguageItem& item : ListLanguageItems())
    AddItem(item);
}

void LanguageMenu::AddItem(const LanguageItem& item) {
  // The caption is shown as it stands: an "&" in a file's name is no mnemonic mark.
  QAction* action = menu_.addAction(CaptionText(item.caption));
  action->setCheckable(true);
  action->setChecked(false);
  group_->addAction(action);
  // The handler keeps this index, not a reference to the entry, because a later push_back may move
  // the vector's elements.
  const int index = static_cast<int>(actions_.size());
  actions_.push_back(action);
  items_.push_back(item);
  connect(action, &QAction::triggered, this, [this, index] {
    switch (items_[index].kind) {
      case LanguageItemKind::BuiltInRussian:
        RusMIClick();
        break;
      case LanguageItemKind::BuiltInEnglish:
        EngMIClick();
        break;
      case LanguageItemKind::File:
        LanguageMIClick(actions_[index]);
        break;
    }
  });
}

void LanguageMenu::RusMIClick() {
  Apply(LanguageNameFor(LanguageItemKind::BuiltInRussian, {}));
}

void LanguageMenu::EngMIClick() {
  Apply(LanguageNameFor(LanguageItemKind::BuiltInEnglish, {}));
}

void LanguageMenu::LanguageMIClick(QAction* item) {
  // The caption is looked up by the action's position; an action that is not in the list applies
  // nothing.
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    if (actions_[i] == item) Apply(LanguageNameFor(LanguageItemKind::File, items_[i].caption));
  }
}

void LanguageMenu::Apply(const std::string& name) {
  ApplyLanguage(name);
  // Runs after ApplyLanguage, so that the windows are given the new language's texts and not the
  // old ones.
  showTexts_();
}

void LanguageMenu::RestoreLanguage(const IniFile& store) {
  if (!Read(store, kSaveLang)) return;
  const std::vector<std::string> captions = Captions();
  const std::optional<std::size_t> match = FindRememberedLanguage(captions, Read(store, kSaveLangName));
  if (!match) return;
  // setChecked does not emit triggered, so the click handler stays silent and the language has to
  // be applied here.
  actions_[*match]->setChecked(true);
  Apply(LanguageNameFor(LanguageItemKind::File, captions[*match]));
}

std::optional<std::string> LanguageMenu::LanguageToStore() const {
  for (std::size_t i = 0; i < actions_.size(); ++i) {
    if (actions_[i]->isChecked()) return LanguageToRemember(items_[i].caption);
  }
  return LanguageToRemember(std::nullopt);
}

std::vector<std::string> LanguageMenu::Captions() const {
  std::vector<std::string> captions;
  for (const LanguageItem& item : items_)
    captions.push_back(item.caption);
  return captions;
}

}  // namespace sudoku

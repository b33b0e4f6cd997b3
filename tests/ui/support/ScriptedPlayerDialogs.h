// Scripted answers in place of the player, for window tests: no real dialog opens.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game/PlayerDialogs.h"

namespace sudoku::testing {

struct AskedPlayer {
  std::string kind;  // "choose", "ask", "warn", "inform", "input", "records", "error"
  std::string caption;
  std::string text;
};

class ScriptedPlayerDialogs : public IPlayerDialogs {
 public:
  // Gives the chooser's answer for a request; by default closes it without a digit.
  std::function<ChooserAnswer(const ChooserRequest&)> chooser = [](const ChooserRequest& r) {
    return ChooserAnswer{0, r.Marks};
  };
  std::deque<bool> yesNoAnswers;  // Yes when empty
  std::string typedName;
  // Runs while a question is "open", e.g. to let the clock tick.
  std::function<void(const AskedPlayer&)> whileOpen;

  std::vector<AskedPlayer> asked;
  std::vector<ChooserRequest> requests;

  OuterSize ChooserSize() const override { return {128, 138}; }
  ChooserAnswer ChooseValue(const ChooserRequest& request) override {
    requests.push_back(request);
    Record({"choose", "", ""});
    return chooser(request);
  }
  bool AskYesNo(const std::string& caption, const std::string& text) override {
    Record({"ask", caption, text});
    if (yesNoAnswers.empty()) return true;
    const bool yes = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return yes;
  }
  void Warn(const std::string& caption, const std::string& text) override { Record({"warn", caption, text}); }
  void Inform(const std::string& caption, const std::string& text) override {
    Record({"inform", caption, text});
  }
  std::string InputText(const std::string& caption, const std::string& prompt) override {
    Record({"input", caption, prompt});
    return typedName;
  }
  void ShowRecords() override { Record({"records", "", ""}); }
  void ShowError(const std::string& message) override { Record({"error", "", message}); }

  std::vector<std::string> Kinds() const {
    std::vector<std::string> kinds;
    for (const AskedPlayer& a : asked)
      kinds.push_back(a.kind);
    return kinds;
  }

 private:
  void Record(const AskedPlayer& a) {
    asked.push_back(a);
    if (whileOpen) whileOpen(a);
  }
};

}  // namespace sudoku::testing

// Scripted answers in place of the player, for rule and window tests: no real dialog opens.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game/PlayerDialogs.h"

namespace sudoku::testing {

// One thing shown to the player, in the order shown.
struct Shown {
  std::string kind;  // "choose", "ask", "warn", "inform", "input", "records", "error"
  std::string caption;
  std::string text;
};

class ScriptedDialogs : public IPlayerDialogs {
 public:
  // The chooser's answers: `chooser` when set, else `chooserAnswers` in turn, else closed without a digit
  // with the marks as they were.
  std::function<ChooserAnswer(const ChooserRequest&)> chooser;
  std::deque<ChooserAnswer> chooserAnswers;
  std::deque<bool> yesNoAnswers;
  std::string typedName;
  OuterSize chooserSize{128, 138};
  // Runs inside every modal call, while it is "open": e.g. a clock tick.
  std::function<void(const Shown&)> whileOpen;

  std::vector<Shown> shown;
  std::vector<ChooserRequest> requests;

  OuterSize ChooserSize() const override { return chooserSize; }
  ChooserAnswer ChooseValue(const ChooserRequest& request) override {
    requests.push_back(request);
    Record({"choose", "", ""});
    if (chooser) return chooser(request);
    if (chooserAnswers.empty()) return ChooserAnswer{0, request.Marks};
    const ChooserAnswer answer = chooserAnswers.front();
    chooserAnswers.pop_front();
    return answer;
  }
  bool AskYesNo(const std::string& caption, const std::string& text) override {
    Record({"ask", caption, text});
    bool yes = yesNoAnswers.empty() ? true : yesNoAnswers.front();
    if (!yesNoAnswers.empty()) yesNoAnswers.pop_front();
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
    for (const Shown& s : shown)
      kinds.push_back(s.kind);
    return kinds;
  }

 private:
  void Record(const Shown& s) {
    shown.push_back(s);
    if (whileOpen) whileOpen(s);
  }
};

}  // namespace sudoku::testing

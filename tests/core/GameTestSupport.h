// Scripted stand-ins for the windows, for the game-rule tests: a view that counts and dialogs that answer.
#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "game/Game.h"

namespace sudoku::testing {

class FakeView : public IGameView {
 public:
  int cellCount = kCellCount;
  int panelResizes = 0;
  std::vector<int> shownCells;
  std::vector<bool> clockSwitches;

  int PanelCellCount() const override { return cellCount; }
  void ShowCell(int index) override { shownCells.push_back(index); }
  void PanelResize() override { ++panelResizes; }
  void SetClockRunning(bool on) override { clockSwitches.push_back(on); }
};

// One thing shown to the player, in the order shown.
struct Shown {
  std::string kind;  // "choose", "ask", "warn", "inform", "input", "records", "error"
  std::string caption;
  std::string text;
};

class ScriptedDialogs : public IPlayerDialogs {
 public:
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
    ChooserAnswer answer = chooserAnswers.empty() ? ChooserAnswer{} : chooserAnswers.front();
    if (!chooserAnswers.empty()) chooserAnswers.pop_front();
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

// The first hidden cell, or -1.
inline int FirstHiddenCell(const Game& game) {
  for (int k = 0; k < kCellCount; ++k) {
    if (!game.Cells[k].Solved) return k;
  }
  return -1;
}

inline int WrongDigitFor(const GameCell& cell) {
  return cell.Solution % 9 + 1;
}

// Opens every hidden cell but `keep`, so that the right digit there wins.
inline void SolveAllBut(Game& game, int keep) {
  for (int k = 0; k < kCellCount; ++k) {
    if (k != keep && !game.Cells[k].Solved) game.OpenCell(k);
  }
}

inline int HiddenCount(const Game& game) {
  int hidden = 0;
  for (const GameCell& cell : game.Cells)
    hidden += cell.Solved ? 0 : 1;
  return hidden;
}

}  // namespace sudoku::testing

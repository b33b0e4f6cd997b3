// The report of a won game: the training message, or the record prompt and the records window.
#include <string>

#include "game/GameSession.h"
#include "game/RecordsTable.h"
#include "texts/Languages.h"
#include "util/AsciiText.h"
#include "util/functions.h"

namespace sudoku {

namespace {

// The typed name without control characters or blanks at either end. A "#" inside is made safe by the
// records table itself.
std::string CleanName(const std::string& name) {
  return std::string(TrimBlankOrControl(name));
}

}  // namespace

void GameSession::ShowWin() {
  Pause();
  const int seconds = game_.ElapsedSeconds;
  if (game_.Entered()) {
    ShowEnteredWin(seconds);
    return;
  }
  if (game_.Training()) {
    ShowTrainingWin(seconds);
    return;
  }
  if (game_.HintCount > 0) {
    // A game won with hints is honest only without a record.
    Dialogs().Inform(Texts().StrCaptionWin,
                     Texts().StrYouWin + " " + HintsUsedText() + " " + Texts().StrHintNoRecord);
    return;
  }
  const int place = PlaceForDifficulty(game_.GameDifficulty);
  IniFile& store = store_;
  const RecordPlace previous = ReadPlace(store, place);
  if (previous.Seconds != 0 && seconds >= previous.Seconds) {
    Dialogs().Inform(Texts().StrCaptionWin, Texts().StrYouWin);
    return;
  }
  const std::string name =
      CleanName(Dialogs().InputText(Texts().StrCaptionWin, RecordPrompt(seconds, previous)));
  if (!name.empty()) WritePlace(store, place, name, seconds);
  Dialogs().ShowRecords();
}

void GameSession::ShowTrainingWin(int seconds) {
  const InterfaceStrings& t = Texts();
  Dialogs().Inform(t.StrCaptionWin, t.StrYouWin + " " + t.StrWinTime + ": " + sudoku::TimeText(seconds) +
                                        ". " + t.StrErrorCount + ": " + std::to_string(game_.MistakeCount) +
                                        (game_.HintCount > 0 ? ". " + HintsUsedText() : std::string()));
}

std::string GameSession::HintsUsedText() const {
  return Texts().StrHintsUsed + ": " + std::to_string(game_.HintCount) + ".";
}

// A puzzle from outside never enters the records, whatever the mode; the message says so.
void GameSession::ShowEnteredWin(int seconds) {
  const InterfaceStrings& t = Texts();
  std::string text = t.StrYouWin + " " + t.StrWinTime + ": " + sudoku::TimeText(seconds) + ".";
  if (game_.Training()) text += " " + t.StrErrorCount + ": " + std::to_string(game_.MistakeCount) + ".";
  Dialogs().Inform(t.StrCaptionWin, text + "\r\n" + t.StrEnteredNoRecords);
}

std::string GameSession::RecordPrompt(int seconds, const RecordPlace& previous) const {
  const InterfaceStrings& t = Texts();
  return t.StrYouWin + "\r\n" + t.StrYourResult + " " + sudoku::TimeText(seconds) + " (" +
         std::to_string(seconds) + " " + t.StrSeconds + ")\r\n" + t.StrBetterThan + " " +
         sudoku::TimeText(previous.Seconds) + " (" + previous.TimeText + " " + t.StrSeconds + ") " +
         t.StrPreviousBy + " " + previous.Name + ".\r\n" + t.StrEnterName + ":";
}

}  // namespace sudoku

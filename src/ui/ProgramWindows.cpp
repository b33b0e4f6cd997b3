// Makes the five windows in the order the program relies on and hands them to the main window.
#include "ProgramWindows.h"

#include <QCoreApplication>

#include "FirstPaint.h"
#include "ProgramIdentity.h"

namespace sudoku {

ProgramWindows::ProgramWindows(IniFile& store, std::optional<std::uint32_t> seed)
    : form_(seed ? std::make_unique<TForm1>(store, *seed) : std::make_unique<TForm1>(store)),
      chooser_(std::make_unique<TSetValueF>(form_.get())),
      settings_(std::make_unique<TSettingsF>(*form_->Skins, form_->BoardSettings(), form_.get())),
      about_(std::make_unique<TAboutF>(shell_, form_.get())),
      records_(std::make_unique<TRecordsListF>(store, form_.get())),
      dialogs_(std::make_unique<QtPlayerDialogs>(form_.get(), *chooser_, *records_)) {
  form_->AttachWindows(chooser_.get(), about_.get(), records_.get());
  form_->AttachSettings(settings_.get());
  form_->SetPlayerDialogs(dialogs_.get());
  // The windows are redrawn while a write waits; the player's keys and clicks wait for the write to end,
  // so that none of them starts another write, or a new game, half-way through this one.
  LockWait wait;
  wait.WhileWaiting = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
  previousWait_ = SetLockWait(std::move(wait));
}

void ProgramWindows::Show() {
  AfterFirstPaint(*form_, ApplyProgramIcon);
  form_->show();
}

ProgramWindows::~ProgramWindows() {
  SetLockWait(std::move(previousWait_));
}

}  // namespace sudoku

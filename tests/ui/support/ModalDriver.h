// Drives real modal dialogs from tests: queue the action first, then make the call that blocks.
#pragma once

#include <QWidget>
#include <functional>

namespace sudoku::testing {

// Waits (polling every 10 ms, up to about 2 s) for a visible modal widget other than `notThis`,
// then runs `act` on it. Queue it before the call that opens the modal.
void OnNextModal(std::function<void(QWidget*)> act, QWidget* notThis = nullptr, int tries = 200);

}  // namespace sudoku::testing

// The program's names on the desktop: the command, the desktop entry and the window icon.
#pragma once

#include <QGuiApplication>
#include <QIcon>

namespace sudoku {

// The desktop entry's id (its file name without ".desktop"); also the icon's name in the icon theme.
inline constexpr char kDesktopEntryId[] = "org.example.sudoku";
// The installed command. X11 window managers see it as the windows' class, which the desktop entry
// names in StartupWMClass so that a launched window is tied to its launcher.
inline constexpr char kProgramName[] = "sudoku-qt";

// The installed icon from the desktop's icon theme; the copy built into the program where none is
// installed (a build started from its folder).
QIcon ProgramIcon();

// Gives the application its name, its desktop entry and its icon; every window then carries the icon.
void ApplyProgramIdentity(QGuiApplication& application);

}  // namespace sudoku

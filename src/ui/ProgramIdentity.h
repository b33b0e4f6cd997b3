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

// The window icon: the pictures built into the program, which are the ones installed into the icon theme.
// The theme is not searched: the search reads the theme's index files and looks in each of its folders
// (a fifth of the start-up's work on X11) to find those same pictures; the desktop still finds a themed
// icon for the launcher and the task bar by the desktop entry's name.
QIcon ProgramIcon();

// Gives the application its name and its desktop entry.
void ApplyProgramNames();

// Gives the application its icon, unless it has one: every window carries it, those already made as well.
// On X11 a window hands its pictures, 16 to 256 pixels, to the window system as soon as it has an icon, so
// the program gives its icon once the main window is on screen, or to the first box shown before that.
void ApplyProgramIcon();

}  // namespace sudoku

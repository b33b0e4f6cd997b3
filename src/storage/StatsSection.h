// The section "stats" of settings.ini: the player's figures, one key per figure of each difficulty and mode.
//
// Keys are named d<difficulty><n|t>_<figure> (d5n_won: games won at difficulty 5 in the normal mode).
// Every figure is a decimal count; d5n_times holds the last won games' times, oldest first, as
// YYYYMMDD:seconds separated by commas. A value that does not read as its figure is taken as none, key by
// key, and the next game's end writes that record's keys anew.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Statistics.h"
#include "storage/IniFile.h"

namespace sudoku {

inline constexpr std::string_view kStatsSection = "stats";

// Whether the player asked for the games to be counted (key "counting", "1" for on). Off until then, so that
// the game writes nothing at a game's end unless asked.
bool StatisticsCounting(const IniFile& store);
void WriteStatisticsCounting(IniWriter& store, bool on);

ModeStats ReadStatsRecord(const IniFile& store, int difficulty, bool training);
Statistics ReadStatistics(const IniFile& store);
// Writes every key of one record.
void WriteStatsRecord(IniWriter& store, int difficulty, bool training, const ModeStats& stats);
// Sets every record that holds anything back to nothing, in one batch; keys of other sections are not
// touched. Throws IniWriteError when the file refuses it.
void ResetStatistics(IniFile& store);

// The times key's text and back; an empty optional for a text that is not such a list.
std::string TimesText(const std::vector<WonGame>& times);
std::optional<std::vector<WonGame>> ParseTimes(std::string_view text);

// Days since 1970-01-01 and the date's digits YYYYMMDD, both ways; an empty optional for no such date.
int DateDigits(int day);
std::optional<int> DayOfDateDigits(int digits);

}  // namespace sudoku

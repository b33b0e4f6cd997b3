// Reads and writes the section "stats" key by key, each value checked on its own.
#include "storage/StatsSection.h"

#include <array>
#include <charconv>
#include <chrono>
#include <cstdint>
#include <optional>

namespace sudoku {
namespace {

// Stores each difficulty and mode as a record of separate keys and turns the texts back into
// ModeStats. KeyName builds the key, so difficulty 5 in training with the figure "won" gives
// d5t_won, and reading and writing both go through it. The plain counts follow the shared list
// kCounts, while the total time and the list of won games have their own conversions, the latter
// holding dates as digits in the file and as day numbers in memory. Reading keeps the default of a
// figure whose text is refused; resetting reads each record first and rewrites only those that
// differ from a blank one.
std::string KeyName(int difficulty, bool training, std::string_view figure) {
  return "d" + std::to_string(difficulty) + (training ? "t_" : "n_") + std::string(figure);
}

// A non-negative decimal number and nothing else.
template <typename Number>
std::optional<Number> ParseCount(std::string_view text) {
  // The number's type sets the limit: a text too large for Number makes from_chars report an error
  // and is refused, not cut down.
  Number value{};
  const char* end = text.data() + text.size();
  // from_chars takes no leading blank and no plus sign, and does not depend on the locale. It does
  // take a minus sign for signed types, hence the test for a negative value below.
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  // Comparing `stop` with `end` refuses trailing characters: "12a" converts to 12 but stops at the
  // "a", so it gives no number. Leading zeros are accepted, "007" being 7.
  if (text.empty() || error != std::errc() || stop != end || value < 0) return std::nullopt;
  return value;
}

// The store's figures by name, so that reading and writing walk one list.
struct CountField {
  // The part of the key after the underscore. It is stored in players' files, so a renamed figure
  // would no longer find the values saved under its old name.
  std::string_view Figure;
  int ModeStats::*Field;
};

// A new int figure needs only a row here, and the array's size raised, to be both read and
// written. The order of the rows sets the order of writing; reading looks up by name and does not
// depend on it.
constexpr std::array<CountField, 9> kCounts{{
    {"started", &ModeStats::Started},
    {"won", &ModeStats::Won},
    {"lost", &ModeStats::Lost},
    {"abandoned", &ModeStats::Abandoned},
    {"hints", &ModeStats::Hints},
    {"timedwins", &ModeStats::TimedWins},
    {"best", &ModeStats::BestSeconds},
    {"streak", &ModeStats::Streak},
    {"beststreak", &ModeStats::BestStreak},
}};
// Kept out of kCounts because that list points to int members, while the total is parsed as a
// 64-bit number.
constexpr std::string_view kTotalFigure = "totaltime";
// Also outside the list: its value is a series of date and time pairs that TimesText and
// ParseTimes convert.
constexpr std::string_view kTimesFigure = "times";

// Returns the raw text unchecked; the caller chooses the parser that decides whether it counts.
std::string Stored(const IniFile& store, int difficulty, bool training, std::string_view figure) {
  return store.ReadString(kStatsSection, KeyName(difficulty, training, figure), "");
}

}  // namespace

// Goes through the calendar types, so month lengths and leap years need no arithmetic here. Day 0
// gives 19700101; day 31 is 1 February 1970, so 1970 * 10000 + 2 * 100 + 1 gives 19700201.
int DateDigits(int day) {
  const std::chrono::year_month_day date{std::chrono::sys_days{std::chrono::days{day}}};
  return static_cast<int>(date.year()) * 10000 + static_cast<int>(static_cast<unsigned>(date.month())) * 100 +
         static_cast<int>(static_cast<unsigned>(date.day()));
}

// The inverse of DateDigits for dates with a four-digit year from 1000 on.
std::optional<int> DayOfDateDigits(int digits) {
  // Splits the digits by division: 19700201 gives the year 1970, the month 197002 % 100 = 2 and
  // the day 1. Building the date checks nothing, so impossible parts pass this step and are caught
  // by the next one.
  const std::chrono::year_month_day date{std::chrono::year{digits / 10000},
                                         std::chrono::month{static_cast<unsigned>(digits / 100 % 100)},
                                         std::chrono::day{static_cast<unsigned>(digits % 100)}};
  // The range holds the year to four digits and also refuses negative numbers. Within it, ok()
  // refuses dates the calendar does not have, such as 19700230 or a month 13.
  if (digits < 10000101 || digits > 99991231 || !date.ok()) return std::nullopt;
  // sys_days counts from 1970-01-01, so the count is the same day number that DateDigits takes:
  // 19700201 gives 31.
  return std::chrono::sys_days{date}.time_since_epoch().count();
}

// Joins the games in the order given, which has to be oldest first because the trimming below cuts
// from the front. Two games on days 31 and 32, won in 125 and 90 seconds, give
// "19700201:125,19700202:90".
std::string TimesText(const std::vector<WonGame>& times) {
  std::string text;
  for (const WonGame& game : times) {
    const std::string entry = std::to_string(DateDigits(game.Day)) + ":" + std::to_string(game.Seconds);
    // The comma goes before each entry but the first, so the text neither starts nor ends with
    // one.
    text += text.empty() ? entry : "," + entry;
  }
  // A value the store cannot read back whole loses its oldest games instead.
  while (text.size() > kMaxValueBytes)
    text.erase(0, text.find(',') + 1);
  // The cut takes an entry together with its comma, so a shortened text still begins with a whole
  // entry and ParseTimes can read it.
  return text;
}

// All or nothing: one entry that does not read refuses the whole list, including the good entries
// before it. An empty text is a valid list without games, not a failure. The entries keep the
// order of the text; it is neither checked nor sorted.
std::optional<std::vector<WonGame>> ParseTimes(std::string_view text) {
  std::vector<WonGame> times;
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    // Without a comma, `comma` is npos and substr takes everything that is left, which is the last
    // entry.
    const std::string_view entry = text.substr(0, comma);
    const std::size_t colon = entry.find(':');
    // This also refuses an empty entry, as left by a comma at the start or by two commas in a row.
    // One comma at the very end is accepted, because the loop then finds no text left.
    if (colon == std::string_view::npos) return std::nullopt;
    const std::optional<int> digits = ParseCount<int>(entry.substr(0, colon));
    // Only the first colon separates. A second one stays in this part, where ParseCount refuses
    // it.
    const std::optional<int> seconds = ParseCount<int>(entry.substr(colon + 1));
    // The date is converted only when its digits were read, since dereferencing an empty optional
    // is undefined.
    const std::optional<int> day = digits ? DayOfDateDigits(*digits) : std::nullopt;
    // Zero seconds pass, because the test asks whether the optional holds a number and not what
    // that number is.
    if (!day || !seconds) return std::nullopt;
    times.push_back({*day, *seconds});
    // Needed before the step below: npos + 1 wraps round to 0, so nothing would be removed and the
    // last entry would be read again without end.
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  // The newest games are at the end, so the surplus goes from the front. The size is tested first
  // because a shorter list would put `end() - kKeptWonGames` before its beginning.
  if (times.size() > kKeptWonGames) times.erase(times.begin(), times.end() - kKeptWonGames);
  return times;
}

// Each figure stands alone: one that is refused keeps the default of ModeStats while the others
// are still taken. The figures are not compared with each other, so a hand-edited file can give
// more wins than games started.
ModeStats ReadStatsRecord(const IniFile& store, int difficulty, bool training) {
  ModeStats stats;
  for (const CountField& count : kCounts) {
    // A stored 0 is a value like others and is assigned; only an empty optional skips the field.
    if (auto value = ParseCount<int>(Stored(store, difficulty, training, count.Figure)))
      stats.*count.Field = *value;
  }
  // The sum is read as 64 bits, so a total beyond the range of int is still accepted here although
  // the counts above would refuse it.
  if (auto total = ParseCount<std::int64_t>(Stored(store, difficulty, training, kTotalFigure)))
    stats.TotalSeconds = *total;
  // A refused list leaves Times at its default and does not affect the counts or the total already
  // read.
  if (auto times = ParseTimes(Stored(store, difficulty, training, kTimesFigure))) stats.Times = *times;
  return stats;
}

// Reads both modes of each difficulty straight from the store, with difficulties counted from 1 as
// in the key names.
Statistics ReadStatistics(const IniFile& store) {
  Statistics statistics;
  for (const bool training : {false, true}) {
    // The upper bound is included: the numbers run from 1 to kStatsDifficulties, not from 0.
    for (int difficulty = 1; difficulty <= kStatsDifficulties; ++difficulty)
      statistics.Of(difficulty, training) = ReadStatsRecord(store, difficulty, training);
  }
  return statistics;
}

// Writes eleven keys: the nine counts, the total and the times. Zeros are written too, so a figure
// that went back to 0 replaces its old value. It takes an IniWriter, which lets ResetStatistics
// pass its batch here.
void WriteStatsRecord(IniWriter& store, int difficulty, bool training, const ModeStats& stats) {
  for (const CountField& count : kCounts)
    store.WriteInteger(kStatsSection, KeyName(difficulty, training, count.Figure), stats.*count.Field);
  // Written as text made by to_string, so the 64-bit total does not have to go through
  // WriteInteger.
  store.WriteString(kStatsSection, KeyName(difficulty, training, kTotalFigure),
                    std::to_string(stats.TotalSeconds));
  // The list may be stored shorter than it is in memory, since TimesText drops the oldest games
  // when the text is too long.
  store.WriteString(kStatsSection, KeyName(difficulty, training, kTimesFigure), TimesText(stats.Times));
}

// Only the exact text "1" turns counting on. Anything else, such as "true" or "01", reads as off.
bool StatisticsCounting(const IniFile& store) {
  return store.ReadString(kStatsSection, "counting", "") == "1";
}

// Off is stored as an explicit "0"; the key is not removed.
void WriteStatisticsCounting(IniWriter& store, bool on) {
  store.WriteString(kStatsSection, "counting", on ? "1" : "0");
}

// Touches only the keys of the records. The key "counting" lies in the same section but is not
// among them, so the player's choice to keep statistics survives a reset.
void ResetStatistics(IniFile& store) {
  // The loop reads from `store` and writes into `batch`, so the records are handed over together
  // at the end and not one by one.
  IniFile::Batch batch(store);
  for (const bool training : {false, true}) {
    for (int difficulty = 1; difficulty <= kStatsDifficulties; ++difficulty) {
      // A record that already reads as blank is skipped, so resetting a file without statistics
      // adds no rows of zeros to it.
      if (ReadStatsRecord(store, difficulty, training) != ModeStats{})
        WriteStatsRecord(batch, difficulty, training, ModeStats{});
    }
  }
  // Must come after both loops, because it is what passes the gathered records on to the file. A
  // refusal surfaces here as an exception, and the caller has to handle it.
  batch.Commit();
}

}  // namespace sudoku

// Real processes writing settings.ini: two at once on one folder, and one killed at random moments.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <iostream>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "TempFolder.h"
#include "storage/FileSync.h"
#include "storage/IniFile.h"

#ifndef _WIN32
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>
#include <cerrno>

extern char** environ;
#endif

namespace sudoku {
namespace {

using sudoku::testing::TempFolder;
namespace fs = std::filesystem;

#ifndef _WIN32

// Whatever a writer leaves beside settings.ini for a while: "settings.ini.*.tmp".
std::set<std::string> TemporaryFiles(const TempFolder& folder) {
  std::set<std::string> found;
  for (const std::string& name : folder.Names()) {
    if (name.starts_with("settings.ini.") && name.ends_with(".tmp")) found.insert(name);
  }
  return found;
}

// One run of tests/tools/settings_writer; killed when the test leaves it running.
class WriterProcess {
 public:
  WriterProcess(const std::string& mode, const fs::path& file, const std::string& section, int seconds) {
    int ends[2];
    if (::pipe2(ends, O_CLOEXEC) != 0) return;
    output_ = ends[0];
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], STDOUT_FILENO);
    const std::string program = SUDOKU_SETTINGS_WRITER;
    const std::string path = file.string();
    const std::string time = std::to_string(seconds);
    std::vector<char*> arguments = {const_cast<char*>(program.c_str()), const_cast<char*>(mode.c_str()),
                                    const_cast<char*>(path.c_str()),    const_cast<char*>(section.c_str()),
                                    const_cast<char*>(time.c_str()),    nullptr};
    if (posix_spawn(&pid_, program.c_str(), &actions, nullptr, arguments.data(), environ) != 0) pid_ = -1;
    posix_spawn_file_actions_destroy(&actions);
    ::close(ends[1]);
  }
  ~WriterProcess() {
    Kill();
    if (output_ >= 0) ::close(output_);
  }
  WriterProcess(const WriterProcess&) = delete;
  WriterProcess& operator=(const WriterProcess&) = delete;

  bool Started() const { return pid_ > 0; }

  // The first line the process prints, waiting for it; "" when it ends without one.
  std::string ReadLine() {
    std::string line;
    char c;
    ssize_t count;
    while ((count = ::read(output_, &c, 1)) > 0 || (count < 0 && errno == EINTR)) {
      if (count < 0) continue;
      if (c == '\n') break;
      line += c;
    }
    return line;
  }

  void Kill() {
    if (pid_ <= 0) return;
    ::kill(pid_, SIGKILL);
    ::waitpid(pid_, nullptr, 0);
    pid_ = -1;
  }

  // The last round it printed when it ends by itself within `limit` with success; nothing otherwise.
  std::optional<int> Finish(std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    int status = 0;
    while (::waitpid(pid_, &status, WNOHANG) == 0) {
      if (std::chrono::steady_clock::now() > end) return std::nullopt;  // the destructor kills it
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    pid_ = -1;
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return std::nullopt;
    std::string text;
    char buffer[256];
    ssize_t count;
    while ((count = ::read(output_, buffer, sizeof buffer)) > 0 || (count < 0 && errno == EINTR))
      text.append(buffer, count > 0 ? static_cast<std::size_t>(count) : 0);
    return text.empty() ? std::nullopt : std::optional<int>(std::stoi(text));
  }

 private:
  pid_t pid_ = -1;
  int output_ = -1;
};

// Two copies of the game in one folder, each saving its own keys for a few seconds: the lock and the
// temporary names of their own keep every key of both, and no temporary file stays behind.
TEST(SettingsWriters, TwoProcessesOnOneFolderLoseNothingOfEachOther) {
  TempFolder folder;
  const fs::path file = folder / "settings.ini";
  folder.Write("settings.ini", "[keep]\r\nname=Иван\r\n");
  WriterProcess first("grow", file, "first", 3);
  WriterProcess second("grow", file, "second", 3);
  ASSERT_TRUE(first.Started() && second.Started());
  const std::optional<int> firstRounds = first.Finish(std::chrono::seconds(60));
  const std::optional<int> secondRounds = second.Finish(std::chrono::seconds(60));
  ASSERT_TRUE(firstRounds && secondRounds) << "a writer failed or hung";

  const IniFile ini(file);
  EXPECT_EQ(ini.ReadString("keep", "name", ""), "Иван");
  for (const auto& [section, rounds] :
       {std::pair{"first", *firstRounds}, std::pair{"second", *secondRounds}}) {
    EXPECT_GT(rounds, 1) << section;
    EXPECT_EQ(ini.ReadInteger(section, "round", 0), rounds) << section;
    EXPECT_EQ(ini.ReadInteger(section, "single", 0), rounds) << section;
    int lost = 0;
    for (int round = 1; round <= rounds; ++round)
      lost += ini.ReadInteger(section, "n" + std::to_string(round), 0) != round;
    EXPECT_EQ(lost, 0) << "keys of " << section << " lost, of " << rounds;
  }
  EXPECT_EQ(TemporaryFiles(folder), std::set<std::string>());
  std::cout << "[ rounds   ] first " << *firstRounds << ", second " << *secondRounds << "\n";
}

// A process that takes the lock and keeps it (a copy of the game stopped in a debugger, a backup tool)
// holds a write up for a few seconds at most: the write and a batch are refused with the usual error,
// the file stays as it was, and the caller's own work runs while it waits. Once the holder is gone, writes
// go through again.
TEST(SettingsWriters, ALockHeldByAnotherProcessHoldsAWriteUpOnlyAWhile) {
  TempFolder folder;
  const fs::path file = folder / "settings.ini";
  const std::string original = "[keep]\r\nname=Иван\r\n";
  folder.Write("settings.ini", original);
  WriterProcess holder("hold", file, "unused", 0);
  ASSERT_TRUE(holder.Started());
  ASSERT_EQ(holder.ReadLine(), "locked");

  int waits = 0;
  const LockWait usual = SetLockWait({std::chrono::milliseconds(300), [&waits] { ++waits; }});
  EXPECT_GE(usual.Limit, std::chrono::seconds(1));
  EXPECT_LE(usual.Limit, std::chrono::seconds(10));
  IniFile store(file);
  try {
    store.WriteInteger("global", "difficult", 9);
    ADD_FAILURE() << "the write went through a held lock";
  } catch (const IniWriteError& error) {
    EXPECT_TRUE(std::string(error.what()).starts_with("Unable to write to ")) << error.what();
  }
  IniFile::Batch batch(store);
  batch.WriteInteger("global", "difficult", 9);
  EXPECT_THROW(batch.Commit(), IniWriteError);
  EXPECT_GT(waits, 1);
  EXPECT_EQ(folder.Read("settings.ini"), original);

  holder.Kill();
  store.WriteInteger("global", "difficult", 9);
  SetLockWait(usual);
  EXPECT_EQ(IniFile(file).ReadInteger("global", "difficult", 0), 9);
}

// A writer killed at any moment leaves settings.ini whole: every key of its batch holds either the old
// or the new value, together, and the other keys stay. The next write removes what it left behind.
TEST(SettingsWriters, AWriterKilledAtRandomMomentsNeverLeavesATornFile) {
  constexpr int kTrials = 200;
  TempFolder folder;
  const fs::path file = folder / "settings.ini";
  std::string original = "[keep]\r\nname=Иван\r\n[cycle]\r\n";
  for (int key = 0; key < 10; ++key)
    original += "k" + std::to_string(key) + "=0\r\n";
  folder.Write("settings.ini", original);
  std::mt19937 random(20240611);
  // Microseconds after the start: a start-up and a few commits of about ten milliseconds each.
  std::uniform_int_distribution<int> delay(0, 40000);
  int lastRound = 0;
  int leftovers = 0;
  int unchanged = 0;
  for (int trial = 0; trial < kTrials; ++trial) {
    WriterProcess writer("cycle", file, "cycle", 0);
    ASSERT_TRUE(writer.Started());
    std::this_thread::sleep_for(std::chrono::microseconds(delay(random)));
    writer.Kill();

    ASSERT_TRUE(fs::is_regular_file(file)) << "trial " << trial;
    ASSERT_GT(fs::file_size(file), 0u) << "trial " << trial;
    const IniFile ini(file);
    ASSERT_EQ(ini.ReadString("keep", "name", ""), "Иван") << "trial " << trial;
    ASSERT_EQ(ini.ReadInteger("probe", "trial", -1), trial - 1) << "trial " << trial;
    const int round = ini.ReadInteger("cycle", "k0", -1);
    for (int key = 1; key < 10; ++key)
      ASSERT_EQ(ini.ReadInteger("cycle", "k" + std::to_string(key), -1), round) << "trial " << trial;
    ASSERT_GE(round, lastRound) << "trial " << trial;
    unchanged += round == lastRound;
    lastRound = round;
    leftovers += !TemporaryFiles(folder).empty();

    IniFile(file).WriteInteger("probe", "trial", trial);
    ASSERT_EQ(TemporaryFiles(folder), std::set<std::string>()) << "trial " << trial;
  }
  std::cout << "[ kills    ] " << kTrials << " kills: " << leftovers << " left a temporary file, "
            << unchanged << " changed nothing; last round " << lastRound << "\n";
}

#else

TEST(SettingsWriters, TwoProcessesOnOneFolderLoseNothingOfEachOther) {
  GTEST_SKIP() << "starts and kills writer processes through POSIX calls";
}

TEST(SettingsWriters, AWriterKilledAtRandomMomentsNeverLeavesATornFile) {
  GTEST_SKIP() << "starts and kills writer processes through POSIX calls";
}

#endif

}  // namespace
}  // namespace sudoku

// A process that writes settings in a loop, for the tests that run two writers at once or kill one.
//
//   settings_writer grow  <file> <section> <seconds>
//     Round r = 1, 2, ... commits a batch of "round=r" and a new key "n<r>=r", then writes "single=r" alone,
//     until <seconds> have passed (or 5000 rounds); then prints the last round. Every key it ever wrote
//     must still be in the file at the end, whatever other writers did meanwhile.
//   settings_writer cycle <file> <section> <seconds>
//     Each round commits a batch setting "k0".."k9" to the next round number, counting on from the k0
//     the file holds, until <seconds> have passed (0: until it is killed); then prints the last round.
//     A kill at any moment must leave all ten keys equal, at a round never below the one before.
//   settings_writer hold  <file> <section> <seconds>
//     Takes the lock of <file> as a writer does, prints "locked", and holds it for <seconds> (0: until it
//     is killed), as a stopped copy of the game or a backup tool would; <section> is not used.
#include <chrono>
#include <exception>
#include <iostream>
#include <string>
#include <thread>

#include "storage/FileSync.h"
#include "storage/FileUpdate.h"
#include "storage/IniFile.h"

namespace {

constexpr int kMaxGrowRounds = 5000;
constexpr int kCycleKeys = 10;

void GrowRound(sudoku::IniFile& file, const std::string& section, int round) {
  sudoku::IniFile::Batch batch(file);
  batch.WriteInteger(section, "round", round);
  batch.WriteInteger(section, "n" + std::to_string(round), round);
  batch.Commit();
  file.WriteInteger(section, "single", round);
}

void CycleRound(sudoku::IniFile& file, const std::string& section, int round) {
  sudoku::IniFile::Batch batch(file);
  for (int key = 0; key < kCycleKeys; ++key)
    batch.WriteInteger(section, "k" + std::to_string(key), round);
  batch.Commit();
}

int Hold(const std::string& path, int seconds) {
  sudoku::SetLockWait({std::chrono::minutes(1), nullptr});
  const sudoku::FileLock lock(sudoku::LockFileOf(path));
  if (!lock.Locked()) {
    std::cerr << "settings_writer: cannot lock " << path << "\n";
    return 1;
  }
  std::cout << "locked" << std::endl;
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  while (seconds == 0 || std::chrono::steady_clock::now() < end)
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return 0;
}

int Run(const std::string& mode, const std::string& path, const std::string& section, int seconds) {
  if (mode == "hold") return Hold(path, seconds);
  sudoku::IniFile file(path);
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  const bool grow = mode == "grow";
  int round = grow ? 0 : file.ReadInteger(section, "k0", 0);
  do {
    ++round;
    if (grow) {
      GrowRound(file, section, round);
    } else {
      CycleRound(file, section, round);
    }
    // A copy of the game never writes back to back: a short pause between rounds, as between a player's
    // actions, lets another writer that polls for the lock have its turn instead of starving.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  } while ((seconds == 0 || std::chrono::steady_clock::now() < end) && !(grow && round >= kMaxGrowRounds));
  std::cout << round << std::endl;
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc == 5 ? argv[1] : "";
  if (mode != "grow" && mode != "cycle" && mode != "hold") {
    std::cerr << "usage: settings_writer grow|cycle|hold <file> <section> <seconds>\n";
    return 2;
  }
  try {
    return Run(argv[1], argv[2], argv[3], std::stoi(argv[4]));
  } catch (const std::exception& error) {
    std::cerr << "settings_writer: " << error.what() << "\n";
    return 1;
  }
}

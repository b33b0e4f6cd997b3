// The locked replacement of a file: temporary names of its own, the lock, and leftovers of crashed writers.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

#include "TempFolder.h"
#include "storage/FileSync.h"
#include "storage/FileUpdate.h"
#include "storage/IniFile.h"

namespace sudoku {
namespace {

using sudoku::testing::TempFolder;
namespace fs = std::filesystem;

TEST(TemporaryName, OnlyTheStoresOwnPatternForThisFileMatches) {
  struct Case {
    const char* name;
    bool matches;
  };
  const Case cases[] = {
      {"settings.ini.123-0-9f.tmp", true}, {"settings.ini.4194304-18446744073709551615-ffffffff.tmp", true},
      {"settings.ini.tmp", false},         {"settings.ini.1-2.tmp", false},
      {"settings.ini.1-2-.tmp", false},    {"settings.ini.-2-a.tmp", false},
      {"settings.ini.1-2-3-4.tmp", false}, {"settings.ini.1-2-AB.tmp", false},
      {"settings.ini.1-2-xy.tmp", false},  {"settings.ini.1-2-ab.tmp.bak", false},
      {"settings.ini.1-2-ab.TMP", false},  {"settings.ini1-2-ab.tmp", false},
      {"other.ini.1-2-ab.tmp", false},     {"xsettings.ini.1-2-ab.tmp", false},
      {"settings.ini.lock", false},        {"settings.ini", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(IsTemporaryNameOf(c.name, "settings.ini"), c.matches) << c.name;
}

TEST(FileUpdate, AWriteRemovesLeftoversOfCrashedWritersAndNothingElse) {
  TempFolder folder;
  folder.Write("settings.ini", "[s]\nk=old\n");
  for (const char* leftover : {"settings.ini.12-0-a1.tmp", "settings.ini.99999-7-ffffffff.tmp"})
    folder.Write(leftover, "[s]\nk=half");
  const std::set<std::string> others = {"settings.ini.tmp", "settings.ini.1-2-AB.tmp", "other.ini.1-2-ab.tmp",
                                        "settings.ini.1-2-ab.tmp.bak", "notes.txt"};
  for (const std::string& other : others)
    folder.Write(other, "keep");
  // A folder, and a link to a file elsewhere, that carry the pattern are not a writer's leftovers.
  fs::create_directory(folder / "settings.ini.5-5-5.tmp");
  std::set<std::string> expected = others;
  expected.insert({"settings.ini", "settings.ini.lock", "settings.ini.5-5-5.tmp"});
#ifndef _WIN32
  fs::create_symlink("notes.txt", folder / "settings.ini.6-6-6.tmp");
  expected.insert("settings.ini.6-6-6.tmp");
#endif

  IniFile(folder / "settings.ini").WriteString("s", "k", "new");

  EXPECT_EQ(folder.Names(), expected);
  for (const std::string& other : others)
    EXPECT_EQ(folder.Read(other), "keep") << other;
  EXPECT_EQ(folder.Read("settings.ini"), "[s]\nk=new\n");
}

TEST(FileUpdate, AFailingChangeLeavesTheFileAndNoTemporaryFile) {
  TempFolder folder;
  folder.Write("settings.ini", "[s]\nk=old\n");
  EXPECT_THROW(UpdateFile(
                   folder / "settings.ini",
                   [](const std::string&) -> std::string { throw std::logic_error("x"); }, "failure"),
               std::logic_error);
  EXPECT_EQ(folder.Read("settings.ini"), "[s]\nk=old\n");
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"settings.ini", "settings.ini.lock"}));
}

TEST(FileUpdate, TheChangeSeesTheFileAsTheLastWriterLeftIt) {
  TempFolder folder;
  const fs::path file = folder / "counter";
  for (int round = 0; round < 5; ++round)
    UpdateFile(
        file, [](const std::string& old) { return old + "x"; }, "failure");
  EXPECT_EQ(folder.Read("counter"), "xxxxx");
}

// A writer waits while another holds the lock of the file, and goes on as soon as it is released.
TEST(FileUpdate, AWriterWaitsForTheLockOfTheFile) {
  TempFolder folder;
  folder.Write("settings.ini", "[s]\nk=old\n");
  IniFile ini(folder / "settings.ini");
  std::atomic<bool> written{false};
  std::thread writer;
  {
    const FileLock held(LockFileOf(ini.Path()));
    ASSERT_TRUE(held.Locked());
    writer = std::thread([&] {
      ini.WriteString("s", "k", "new");
      written = true;
    });
    // Long enough for an unguarded write to finish many times over; a slow machine only lets a fault
    // go unseen, it never fails this test.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_FALSE(written) << "the write went ahead while the lock was held";
    EXPECT_EQ(folder.Read("settings.ini"), "[s]\nk=old\n");
  }
  writer.join();
  EXPECT_TRUE(written);
  EXPECT_EQ(folder.Read("settings.ini"), "[s]\nk=new\n");
}

TEST(FileUpdate, ALockFileThatCannotBeMadeRefusesTheWrite) {
  TempFolder folder;
  folder.Write("settings.ini", "[s]\nk=old\n");
  fs::create_directory(folder / "settings.ini.lock");
  EXPECT_THROW(IniFile(folder / "settings.ini").WriteString("s", "k", "new"), IniWriteError);
  EXPECT_EQ(folder.Read("settings.ini"), "[s]\nk=old\n");
}

}  // namespace
}  // namespace sudoku

// Batches of writes: committed as one replacement of the file, all of them or none.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "storage/FileSync.h"
#include "storage/IniFile.h"

namespace sudoku {
namespace {

using sudoku::testing::TempFolder;
namespace fs = std::filesystem;

const std::string kOriginal =
    "; comment\r\n"
    "[global]\r\n"
    "difficult=5\r\n"
    "\r\n"
    "[settings]\r\n"
    "savegame=0";

// A close-time set of writes: existing keys, new keys of an existing section, a new section, a key
// written twice, and names in another letter case.
void CloseWrites(IniWriter& writer) {
  writer.WriteInteger("global", "difficult", 7);
  writer.WriteBool("global", "trening", true);
  writer.WriteInteger("global", "form_width", 600);
  writer.WriteString("save", "save1", "ABC");
  writer.WriteString("save", "save0", "digest");
  writer.WriteString("Settings", "savelangname", " English (internal)");
  writer.WriteBool("GLOBAL", "Trening", false);
  writer.WriteBool("settings", "savegame", true);
}

class IniBatchTest : public ::testing::Test {
 protected:
  IniFile Ini(std::string_view bytes) { return IniFile(folder_.Write("settings.ini", bytes)); }
  std::string Bytes() const { return folder_.Read("settings.ini"); }

  TempFolder folder_;
};

TEST_F(IniBatchTest, ABatchLeavesTheFileAsTheSameWritesOneByOneDo) {
  IniFile single(folder_.Write("single.ini", kOriginal));
  CloseWrites(single);

  IniFile ini = Ini(kOriginal);
  IniFile::Batch batch(ini);
  CloseWrites(batch);
  EXPECT_FALSE(batch.Empty());
  EXPECT_EQ(Bytes(), kOriginal) << "nothing reaches the file before the commit";
  batch.Commit();
  EXPECT_EQ(Bytes(), folder_.Read("single.ini"));
  EXPECT_TRUE(batch.Empty());
  EXPECT_EQ(ini.ReadString("settings", "savelangname", ""), " English (internal)");
}

TEST_F(IniBatchTest, ABatchIsOneReplacementOfTheFile) {
  IniFile ini = Ini(kOriginal);
  int fileSyncs = 0;
  FileSyncOverride watch(
      [&](const fs::path&) {
        ++fileSyncs;
        return true;
      },
      [](const fs::path&) { return true; });
  IniFile::Batch batch(ini);
  CloseWrites(batch);
  batch.Commit();
  EXPECT_EQ(fileSyncs, 1);
}

// A value the file cannot hold (a raw file name in another encoding, a line break) is left out and
// reported at the commit, after the other keys of the batch are written: one bad value never loses the
// saved game, the window places and the rest of an exit's writes.
TEST_F(IniBatchTest, ARefusedValueIsLeftOutAndTheRestIsWritten) {
  struct Case {
    const char* what;
    std::function<void(IniWriter&)> refused;
  };
  const std::vector<Case> cases = {
      {"a line break in a value", [](IniWriter& w) { w.WriteString("s", "k", "a\r\nb"); }},
      {"a lone line feed in a value",
       [](IniWriter& w) { w.WriteString("settings", "savelangname", "a\nb"); }},
      {"a value that is not UTF-8", [](IniWriter& w) { w.WriteString("s", "k", "\xD0\xF3\xF1"); }},
      {"a file name byte FF", [](IniWriter& w) { w.WriteString("settings", "savelangname", "bad\xFF"); }},
  };
  for (const Case& c : cases) {
    IniFile ini = Ini(kOriginal);
    IniFile::Batch batch(ini);
    batch.WriteInteger("global", "difficult", 9);
    EXPECT_NO_THROW(c.refused(batch)) << c.what;
    batch.WriteInteger("global", "form_width", 600);
    EXPECT_THROW(batch.Commit(), IniWriteError) << c.what;
    EXPECT_TRUE(batch.Empty()) << c.what;
    const IniFile reread(folder_ / "settings.ini");
    EXPECT_EQ(reread.ReadInteger("global", "difficult", 0), 9) << c.what;
    EXPECT_EQ(reread.ReadInteger("global", "form_width", 0), 600) << c.what;
    EXPECT_EQ(reread.ReadString("s", "k", "none"), "none") << c.what;
    EXPECT_EQ(reread.ReadString("settings", "savelangname", "none"), "none") << c.what;
    EXPECT_EQ(folder_.Names(), (std::set<std::string>{"settings.ini", "settings.ini.lock"})) << c.what;
  }
}

// A name that could not be found again is the program's mistake: it throws at once and keeps the whole
// batch from the file.
TEST_F(IniBatchTest, AnUnusableNameKeepsTheWholeBatchFromTheFile) {
  struct Case {
    const char* what;
    std::function<void(IniWriter&)> refused;
  };
  const std::vector<Case> cases = {
      {"a name that is not UTF-8", [](IniWriter& w) { w.WriteString("s", "\xD0\xF3\xF1", "v"); }},
      {"an empty key", [](IniWriter& w) { w.WriteInteger("s", "", 1); }},
  };
  for (const Case& c : cases) {
    IniFile ini = Ini(kOriginal);
    IniFile::Batch batch(ini);
    batch.WriteInteger("global", "difficult", 9);
    EXPECT_THROW(c.refused(batch), std::invalid_argument) << c.what;
    // A caller that goes on regardless still gets nothing into the file.
    batch.WriteInteger("global", "form_width", 600);
    EXPECT_THROW(batch.Commit(), IniWriteError) << c.what;
    EXPECT_EQ(Bytes(), kOriginal) << c.what;
    EXPECT_EQ(folder_.Names(), (std::set<std::string>{"settings.ini"})) << c.what;
  }
}

TEST_F(IniBatchTest, AFailedCommitLeavesTheOldFile) {
  IniFile ini = Ini(kOriginal);
  IniFile::Batch batch(ini);
  CloseWrites(batch);
  {
    FileSyncOverride failing([](const fs::path&) { return false; }, [](const fs::path&) { return true; });
    EXPECT_THROW(batch.Commit(), IniWriteError);
  }
  EXPECT_EQ(Bytes(), kOriginal);
  EXPECT_TRUE(batch.Empty());
  EXPECT_EQ(folder_.Names(), (std::set<std::string>{"settings.ini", "settings.ini.lock"}));
}

TEST_F(IniBatchTest, AnEmptyBatchWritesNothingAndCreatesNoFile) {
  IniFile ini(folder_ / "settings.ini");
  IniFile::Batch batch(ini);
  batch.Commit();
  EXPECT_TRUE(folder_.Names().empty());
}

TEST_F(IniBatchTest, TheBatchIsAppliedToTheFileAsItIsAtTheCommit) {
  IniFile ini = Ini(kOriginal);
  IniFile::Batch batch(ini);
  batch.WriteInteger("global", "difficult", 7);
  // Another writer, such as a second copy of the game entering a record, gets in before the commit.
  IniFile(folder_ / "settings.ini").WriteString("rec", "1", "record");
  batch.Commit();
  EXPECT_EQ(ini.ReadString("rec", "1", ""), "record");
  EXPECT_EQ(ini.ReadInteger("global", "difficult", 0), 7);
}

}  // namespace
}  // namespace sudoku

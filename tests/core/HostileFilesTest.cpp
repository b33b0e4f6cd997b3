// Files a player, another program or an attacker may leave where the game looks: huge files, names in
// another encoding, links and other things in place of the lock file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "TempFolder.h"
#include "storage/IniFile.h"
#include "texts/LanguageMenu.h"
#include "texts/Languages.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace sudoku {
namespace {

using sudoku::testing::TempFolder;
namespace fs = std::filesystem;

const std::string kSettings = "[global]\r\ndifficult=7\r\n[settings]\r\nsavelang=1\r\n";

// A file of `size` bytes: `start`, then zero bytes that cost no disk where the file system allows holes.
fs::path WriteLarge(const fs::path& file, std::string_view start, std::uintmax_t size) {
  std::ofstream(file, std::ios::binary) << start;
  fs::resize_file(file, size);
  return file;
}

// Text of `size` bytes made of short key lines, as a file grown by a runaway writer may be.
std::string ManyKeys(std::size_t size) {
  std::string text = kSettings;
  for (int i = 0; text.size() < size; ++i)
    text += "k" + std::to_string(i) + "=" + std::to_string(i) + "\r\n";
  text.resize(size);
  return text;
}

std::string OneLongLine(std::size_t size) {
  std::string text = kSettings + "[rec]\r\nlong=";
  text.resize(size, 'x');
  return text;
}

// A settings file past the size limit is damaged: it reads as empty, says so, and is never replaced, by a
// single write or by a batch; one at the limit is an ordinary file.
TEST(SettingsStore, AFileLargerThanTheLimitIsKeptAsItIsAndReadAsEmpty) {
  constexpr std::uintmax_t kOver = kMaxSettingsFileBytes + 1;
  struct Case {
    const char* what;
    std::string bytes;  // empty: a sparse file of kOver bytes
  };
  const std::vector<Case> cases = {
      {"zero bytes with a hole", ""},
      {"many keys", ManyKeys(kOver)},
      {"one long line", OneLongLine(kOver)},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    const fs::path path = folder / "settings.ini";
    if (c.bytes.empty()) {
      WriteLarge(path, kSettings, kOver);
    } else {
      folder.Write("settings.ini", c.bytes);
    }
    const std::string before = folder.Read("settings.ini");
    IniFile store(path);
    EXPECT_TRUE(store.Damaged()) << c.what;
    EXPECT_EQ(store.ReadInteger("global", "difficult", 5), 5) << c.what;
    EXPECT_FALSE(store.ReadBool("settings", "savelang", false)) << c.what;
    EXPECT_THROW(store.WriteInteger("global", "difficult", 9), IniWriteError) << c.what;
    IniFile::Batch batch(store);
    batch.WriteInteger("global", "difficult", 9);
    EXPECT_THROW(batch.Commit(), IniWriteError) << c.what;
    EXPECT_TRUE(store.Damaged()) << c.what;
    EXPECT_EQ(folder.Read("settings.ini"), before) << c.what;
  }

  TempFolder folder;
  IniFile atLimit(folder.Write("settings.ini", ManyKeys(kMaxSettingsFileBytes)));
  EXPECT_FALSE(atLimit.Damaged());
  EXPECT_EQ(atLimit.ReadInteger("global", "difficult", 5), 7);
  atLimit.WriteInteger("global", "difficult", 2);
  EXPECT_EQ(IniFile(folder / "settings.ini").ReadInteger("global", "difficult", 5), 2);
}

// Once the player has moved the damaged file away, the game writes a new one.
TEST(SettingsStore, WritesAgainOnceTheDamagedFileIsGone) {
  TempFolder folder;
  const fs::path path = WriteLarge(folder / "settings.ini", kSettings, kMaxSettingsFileBytes * 4);
  IniFile store(path);
  EXPECT_TRUE(store.Damaged());
  fs::rename(path, folder / "settings.ini.old");
  store.WriteInteger("global", "difficult", 9);
  EXPECT_FALSE(store.Damaged());
  EXPECT_EQ(store.ReadInteger("global", "difficult", 5), 9);
}

// A language file larger than the limit is not read, however it is made; its language shows the built-in
// texts. One at the limit is read.
TEST(LanguageFiles, AFileLargerThanTheLimitIsNotRead) {
  TempFolder folder;
  const std::string start = "[main]\r\nlng_menu_newgame=Neues Spiel\r\n";
  WriteLarge(folder / "Sparse.lng", start, std::uintmax_t{1} << 30);
  std::string justOver = start;
  justOver.resize(kMaxLanguageFileBytes + 1, ';');
  folder.Write("Over.lng", justOver);
  for (const char* name : {"Sparse", "Over"})
    EXPECT_EQ(LoadLanguage(name, folder.Path()).StrNewGame, RussianTexts().StrNewGame) << name;

  std::string atLimit = start;
  atLimit.resize(kMaxLanguageFileBytes, ';');
  folder.Write("Limit.lng", atLimit);
  EXPECT_EQ(LoadLanguage("Limit", folder.Path()).StrNewGame, "Neues Spiel");
}

#ifndef _WIN32

// Runs a test in a fresh folder as the working directory.
class WorkingFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = fs::current_path();
    fs::current_path(folder_.Path());
  }
  void TearDown() override { fs::current_path(previous_); }

  fs::path previous_;
  TempFolder folder_;
};

// A language file whose name is not UTF-8 (bytes of Windows-1251, or a stray FF) is offered under its
// Windows-1251 reading: the caption is stored with the other exit keys, matched at the next start, and
// the file is found again by it.
TEST_F(WorkingFolderTest, ALanguageFileNameThatIsNotUtf8IsOfferedAsWindows1251) {
  struct Case {
    std::string fileName;  // raw bytes
    std::string caption;   // UTF-8
  };
  const std::vector<Case> cases = {
      {"bad\xFF", "bad\xD1\x8F"},
      {"\xD0\xF3\xF1\xF1\xEA\xE8\xE9", "Русский"},
      {"\x98", "\xC2\x98"},
  };
  fs::create_directory("Lang");
  for (const Case& c : cases) {
    std::ofstream(fs::path("Lang") / (c.fileName + ".lng"), std::ios::binary)
        << "[main]\r\nlng_menu_newgame=" << c.caption << "\r\n";
  }
  const std::vector<LanguageItem> items = ListLanguageItems();
  std::set<std::string> captions;
  for (const LanguageItem& item : items)
    captions.insert(item.caption);
  for (const Case& c : cases) {
    ASSERT_TRUE(captions.contains(c.caption)) << c.caption;
    EXPECT_EQ(LoadLanguage(LanguageNameFor(LanguageItemKind::File, c.caption), "Lang").StrNewGame, c.caption);

    IniFile store(folder_ / "settings.ini");
    IniFile::Batch batch(store);
    batch.WriteInteger("global", "difficult", 8);
    batch.WriteString("settings", "savelangname", *LanguageToRemember(c.caption));
    batch.Commit();
    const IniFile next(folder_ / "settings.ini");
    EXPECT_EQ(next.ReadInteger("global", "difficult", 0), 8);
    const std::vector<std::string> all(captions.begin(), captions.end());
    const auto match = FindRememberedLanguage(all, next.ReadString("settings", "savelangname", ""));
    ASSERT_TRUE(match) << c.caption;
    EXPECT_EQ(all[*match], c.caption);
  }
}

// Whatever stands where the lock file goes, nothing but a regular file is locked, no link is followed,
// and the write is refused with the usual error, the settings file untouched.
TEST(SettingsLock, ALockFileThatIsNoRegularFileRefusesTheWrite) {
  struct Case {
    const char* what;
    void (*make)(const TempFolder& folder);
  };
  const std::vector<Case> cases = {
      {"a dangling link",
       [](const TempFolder& f) { fs::create_symlink(f / "target", f / "settings.ini.lock"); }},
      {"a link to a regular file",
       [](const TempFolder& f) {
         f.Write("target", "");
         fs::create_symlink(f / "target", f / "settings.ini.lock");
       }},
      {"a folder", [](const TempFolder& f) { fs::create_directory(f / "settings.ini.lock"); }},
      {"a named pipe",
       [](const TempFolder& f) { ASSERT_EQ(::mkfifo((f / "settings.ini.lock").c_str(), 0600), 0); }},
      {"a link to a device",
       [](const TempFolder& f) { fs::create_symlink("/dev/null", f / "settings.ini.lock"); }},
  };
  for (const Case& c : cases) {
    TempFolder folder;
    folder.Write("settings.ini", kSettings);
    c.make(folder);
    std::set<std::string> names = folder.Names();
    IniFile store(folder / "settings.ini");
    EXPECT_THROW(store.WriteInteger("global", "difficult", 9), IniWriteError) << c.what;
    EXPECT_EQ(folder.Read("settings.ini"), kSettings) << c.what;
    EXPECT_EQ(folder.Names(), names) << c.what << ": nothing created";
    EXPECT_EQ(folder.Read("target"), "") << c.what;
  }
}

// The lock goes beside the settings file the game was given, not beside what a link there points to: a
// link to a device creates nothing in the device's folder, and a link to a file elsewhere is written
// through, its lock beside the link.
TEST(SettingsLock, TheLockStandsBesideTheLinkNotItsTarget) {
  TempFolder folder;
  TempFolder elsewhere;
  elsewhere.Write("real.ini", kSettings);
  fs::create_symlink(elsewhere / "real.ini", folder / "settings.ini");
  IniFile store(folder / "settings.ini");
  store.WriteInteger("global", "difficult", 9);
  EXPECT_TRUE(fs::is_symlink(folder / "settings.ini"));
  EXPECT_EQ(IniFile(elsewhere / "real.ini").ReadInteger("global", "difficult", 0), 9);
  EXPECT_EQ(folder.Names(), (std::set<std::string>{"settings.ini", "settings.ini.lock"}));
  EXPECT_EQ(elsewhere.Names(), (std::set<std::string>{"real.ini"}));

  TempFolder devices;
  fs::create_symlink("/dev/null", devices / "settings.ini");
  IniFile device(devices / "settings.ini");
  EXPECT_THROW(device.WriteInteger("global", "difficult", 9), IniWriteError);
  EXPECT_FALSE(fs::exists("/dev/null.lock"));
}

#endif

}  // namespace
}  // namespace sudoku

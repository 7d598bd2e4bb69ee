/*
 * Checks that stored data survives failed writes, damage and hostile input, for plain files, files
 * kept with a copy, the database, preferences and settings. Write failures come from a hook that
 * gets the path and answers with an error number, or 0 for none; it stays set until replaced, so
 * the tests that use it clear it again. Most kept-file tests lay out the file, its copy and the
 * places for damaged files, read, and compare what then lies where.
 */
#include <gmock/gmock.h>

#include <filesystem>

#include "engine/storage/database.h"
#include "engine/storage/files.h"
#include "engine/storage/kept_file.h"
#include "engine/storage/preferences.h"
#include "engine/storage/settings.h"
#include "support/sandbox.h"

namespace hueloom {
namespace {

using testing::ElementsAre;

std::string TempPath(const std::string& name) {
  return test::TempDir() / name;
}

TEST(Files, AFailedWriteLeavesTheOldFileAndNoLitter) {
  const std::string path = TempPath("saves/deep/player");
  ASSERT_TRUE(WriteFileSafely(path, AsBytes("old")));

  for (const int fault : {ENOSPC, EIO}) {
    SetWriteFaultHook([fault](const std::string&) { return fault; });
    const WriteResult result = WriteFileSafely(path, AsBytes("new"));
    EXPECT_FALSE(result);
    EXPECT_EQ(result.isDiskFull(), fault == ENOSPC);
    EXPECT_EQ(ReadTextFile(path), "old");
    // Just the one name: a failed write may leave no partial file beside the old one.
    EXPECT_THAT(ListFiles(TempPath("saves/deep")), ElementsAre("player"));
  }
  SetWriteFaultHook({});

  EXPECT_FALSE(WriteFileSafely(path + "/below-a-file", {}));
  EXPECT_FALSE(ReadFile(TempPath("saves")));
  // An empty file is a valid one: it reads as no bytes, not as a failed read.
  EXPECT_TRUE(WriteFileSafely(path, {}));
  EXPECT_EQ(ReadFile(path), Bytes());
}

TEST(Files, OnlyPlainNamesMayBuildPaths) {
  for (const char* name : {"fox_01", "a.b.png", "小猫 2"}) EXPECT_TRUE(IsPlainFileName(name)) << name;
  // The length of 3 keeps the text from ending at the NUL, as it would when built from the plain
  // literal; 300 characters exceed the 255 that common file systems allow in a name.
  const std::string refused[] = {
      "", ".", "..", "a/b", "a\\b", "c:x", "a\n", {"a\0b", 3}, std::string(300, 'a')};
  for (const std::string& name : refused) EXPECT_FALSE(IsPlainFileName(name)) << name;

  EXPECT_TRUE(IsPlainRelativePath("a/b/c.png"));
  for (const char* path : {"/a", "a/", "a//b", "a/../b"}) EXPECT_FALSE(IsPlainRelativePath(path)) << path;
}

// A file kept twice, as each of its two files is found; "good" is what the reader takes.
struct KeptCase {
  // An empty optional means no such file, while an empty string is a file of no bytes, which
  // counts as damaged.
  std::optional<std::string> file;
  std::optional<std::string> copy;
  std::optional<std::string> read;
  // What lies where afterwards.
  std::optional<std::string> fileAfter;
  std::optional<std::string> copyAfter;
  std::optional<std::string> damagedAfter;
};

TEST(KeptFiles, TheFileWinsTheCopyStandsInAndNothingDamagedIsLost) {
  const KeptCase cases[] = {
      {"good 1", "good 1", "good 1", "good 1", "good 1", {}},
      // Written by a build that knows no copy, or copied in from elsewhere.
      {"good 2", {}, "good 2", "good 2", "good 2", {}},
      {"good 2", "good 1", "good 2", "good 2", "good 2", {}},
      {"good 2", "bad", "good 2", "good 2", "good 2", {}},
      {"bad", "good 1", "good 1", "good 1", "good 1", "bad"},
      {"", "good 1", "good 1", "good 1", "good 1", ""},
      // Set aside, so that the next save does not overwrite what a later build might still read.
      {"bad", "bad too", {}, {}, "bad too", "bad"},
      {"bad", {}, {}, {}, {}, "bad"},
      // Deleted on purpose, also by a build that knows no copy.
      {{}, "good 1", {}, {}, "good 1", {}},
  };
  const std::string path = TempPath("kept/save");
  const auto put = [](const std::string& at, const std::optional<std::string>& text) {
    RemoveFile(at);
    if (text) {
      ASSERT_TRUE(WriteFileSafely(at, AsBytes(*text)));
    }
  };
  for (const KeptCase& c : cases) {
    SCOPED_TRACE(c.file.value_or("no file") + ", " + c.copy.value_or("no copy"));
    put(path, c.file);
    put(KeptCopyPath(path), c.copy);
    put(DamagedFilePath(path), {});
    std::optional<std::string> taken;
    const KeptFileRead read = ReadKeptFile(path, [&](ByteView bytes) {
      // Also set for text that is refused, so below it counts only if the read succeeded. For bad
      // with good 1, it holds bad first and then good 1 from the copy.
      taken = std::string(AsText(bytes));
      return taken->starts_with("good");
    });
    EXPECT_EQ(read ? taken : std::nullopt, c.read);
    // Tells of the file alone: a bad copy beside a good file, or a file that is missing, is not
    // reported here.
    EXPECT_EQ(read.wasDamaged, c.file && !c.file->starts_with("good"));
    EXPECT_EQ(ReadTextFile(path), c.fileAfter);
    EXPECT_EQ(ReadTextFile(KeptCopyPath(path)), c.copyAfter);
    EXPECT_EQ(ReadTextFile(DamagedFilePath(path)), c.damagedAfter);
  }
}

TEST(KeptFiles, TheCopyIsWrittenOnlyAfterTheFile) {
  const std::string path = TempPath("kept/save");
  ASSERT_TRUE(WriteKeptFile(path, AsBytes("old")));
  // Fails writes to the file itself and lets those to other paths through, so a copy tried at all
  // would have become new.
  SetWriteFaultHook([&](const std::string& written) { return written == path ? EIO : 0; });
  const KeptFileWrite failed = WriteKeptFile(path, AsBytes("new"));
  SetWriteFaultHook({});
  EXPECT_FALSE(failed);
  EXPECT_FALSE(failed.copy) << "not tried";
  EXPECT_EQ(ReadTextFile(KeptCopyPath(path)), "old");

  ASSERT_TRUE(WriteKeptFile(path, AsBytes("new")));
  EXPECT_EQ(ReadTextFile(KeptCopyPath(path)), "new");
  EXPECT_TRUE(SetDamagedFileAside(path));
  EXPECT_EQ(ReadTextFile(DamagedFilePath(path)), "new");
  EXPECT_TRUE(RemoveKeptFile(path));
  EXPECT_THAT(ListFiles(TempPath("kept")), ElementsAre("save.damaged"));
}

// A folder stands for anything at a path that is no regular file.
constexpr char kFolder[] = "<folder>";

void Put(const std::string& at, const std::optional<std::string>& entry) {
  std::filesystem::remove_all(at);
  if (entry == kFolder) {
    // The folder inside keeps this one from being empty, as an empty one could be removed or
    // replaced more easily.
    ASSERT_TRUE(CreateFolder(at + "/inside"));
  } else if (entry) {
    ASSERT_TRUE(WriteFileSafely(at, AsBytes(*entry)));
  }
}

std::optional<std::string> Held(const std::string& at) {
  if (FolderExists(at)) return kFolder;
  return ReadTextFile(at);
}

// What lies at the file, its copy, and the first three places to set it aside.
using KeptEntries = std::vector<std::optional<std::string>>;

struct SetAsideCase {
  const char* name;
  KeptEntries before;
  bool isCopyTaken;
  KeptEntries after;
};

TEST(KeptFiles, ASetAsideNeverReplacesAnEarlierOneAndAFolderNeverHidesTheCopy) {
  const SetAsideCase cases[] = {
      {"an earlier set-aside", {"bad", "good", "earlier"}, true, {"good", "good", "earlier", "bad"}},
      {"a folder in the way", {"bad", "good", kFolder}, true, {"good", "good", kFolder, "bad"}},
      {"a folder as the file", {kFolder, "good"}, true, {"good", "good", kFolder}},
      {"a folder without a copy", {kFolder}, false, {{}, {}, kFolder}},
      {"two earlier ones", {"bad", "bad too", "1", "2"}, false, {{}, "bad too", "1", "2", "bad"}},
  };
  const std::string path = TempPath("kept/save");
  // A set-aside takes the first free place: with 1 and 2 in the first two, bad goes to the third,
  // which ends in .3.
  const std::string places[] = {path, KeptCopyPath(path), DamagedFilePath(path), DamagedFilePath(path) + ".2",
                                DamagedFilePath(path) + ".3"};
  for (const SetAsideCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Every place is laid out anew, also the empty ones, so that nothing stays from the case
    // before.
    for (size_t i = 0; i < std::size(places); ++i)
      Put(places[i], i < c.before.size() ? c.before[i] : std::nullopt);
    const KeptFileRead read =
        ReadKeptFile(path, [](ByteView bytes) { return AsText(bytes).starts_with("good"); });
    EXPECT_EQ(read.source, c.isCopyTaken ? KeptFileRead::Source::Copy : KeptFileRead::Source::Nowhere);
    EXPECT_TRUE(read.wasDamaged);
    ASSERT_TRUE(read.setAside);
    EXPECT_TRUE(*read.setAside) << read.setAside->message();
    EXPECT_EQ(Held(read.setAside->path), c.before[0]);
    EXPECT_EQ(read.putBack.has_value(), c.isCopyTaken);
    for (size_t i = 0; i < std::size(places); ++i) {
      EXPECT_EQ(Held(places[i]), i < c.after.size() ? c.after[i] : std::nullopt) << places[i];
    }
  }
}

TEST(KeptFiles, AReadTellsEachWriteThatFailed) {
  const std::string path = TempPath("kept/save");
  const std::string copyPath = KeptCopyPath(path);
  const auto failing = [](const std::string& at) {
    // Keeps the path by value, since the hook is called after this lambda has returned.
    SetWriteFaultHook([at](const std::string& written) { return written == at ? EIO : 0; });
  };
  const auto check = [](ByteView bytes) { return AsText(bytes).starts_with("good"); };

  Put(path, "good 2");
  Put(copyPath, "good 1");
  failing(copyPath);
  const KeptFileRead renewing = ReadKeptFile(path, check);
  EXPECT_EQ(renewing.source, KeptFileRead::Source::File);
  // The read itself succeeds on the good file; the failure to bring the copy up to good 2 is told
  // separately.
  ASSERT_TRUE(renewing.copyRenewed);
  EXPECT_FALSE(*renewing.copyRenewed);

  Put(path, "bad");
  failing(path);
  const KeptFileRead puttingBack = ReadKeptFile(path, check);
  SetWriteFaultHook({});
  EXPECT_EQ(puttingBack.source, KeptFileRead::Source::Copy);
  ASSERT_TRUE(puttingBack.putBack);
  EXPECT_FALSE(*puttingBack.putBack);
  EXPECT_EQ(ReadTextFile(path), "bad") << "nothing is lost meanwhile";
  EXPECT_EQ(ReadTextFile(DamagedFilePath(path)), "bad");

  // One that its owner keeps where it is.
  Put(copyPath, "bad too");
  // With Leave and no good copy, the damaged file stays in its place and no set-aside is reported.
  const KeptFileRead kept = ReadKeptFile(path, check, FileAccess::Everyone, WithoutGoodCopy::Leave);
  EXPECT_FALSE(kept);
  EXPECT_FALSE(kept.setAside);
  EXPECT_EQ(ReadTextFile(path), "bad");
}

TEST(Database, AFailedTransactionChangesNothing) {
  // 22 counts the NUL and the x after it, so a value cut at the NUL would fail the comparison at
  // the end.
  const std::string hostile("'); DROP TABLE t; --\0x", 22);
  Database database(Database::kInMemory);
  database.Run("CREATE TABLE t (name TEXT UNIQUE)");
  database.Run("INSERT INTO t VALUES (?)", {hostile});

  const auto insertTwo = [&] {
    database.Run("INSERT INTO t VALUES ('fresh')");
    // Breaks the UNIQUE rule, so the exception must also undo the row fresh that went in before
    // it.
    database.Run("INSERT INTO t VALUES (?)", {hostile});
  };
  EXPECT_THROW(database.Transaction(insertTwo), DatabaseError);
  EXPECT_THAT(database.Run("SELECT name FROM t"), ElementsAre(SqlRow{hostile}));
}

TEST(Preferences, OnlyFlushedValuesSurviveAndKeepTheirType) {
  const std::string path = TempPath("data/preferences.db");
  Preferences::Open(path);
  Preferences::SetInt("count", -3);
  Preferences::SetFloat("volume", 2);
  Preferences::SetString("name", "12");
  Preferences::SetInt("gone", 1);
  ASSERT_TRUE(Preferences::Flush());
  // The key is already in the store by now, so the second flush has to remove it there.
  Preferences::DeleteKey("gone");
  ASSERT_TRUE(Preferences::Flush());
  Preferences::SetInt("count", 99);

  Preferences::Open(path);
  EXPECT_EQ(Preferences::GetInt("count"), -3);
  EXPECT_EQ(Preferences::GetFloat("volume"), 2);
  EXPECT_EQ(Preferences::GetString("name"), "12");
  // A text of digits is not turned into a number: the default of 7 is returned, not 12.
  EXPECT_EQ(Preferences::GetInt("name", 7), 7);
  EXPECT_FALSE(Preferences::HasKey("gone"));

  Preferences::DeleteAll();
  Preferences::Flush();
  Preferences::Open(path);
  EXPECT_FALSE(Preferences::HasKey("count"));
}

TEST(Preferences, ADamagedStoreIsSetAsideAndBegunAgain) {
  const std::string path = TempPath("damaged.db");
  const std::string garbage(5000, 'x');
  WriteFileSafely(path, AsBytes(garbage));

  Preferences::Open(path);
  Preferences::SetInt("count", 1);
  ASSERT_TRUE(Preferences::Flush());
  // Opening once more shows that the store begun in place of the damaged one can be read back.
  Preferences::Open(path);
  EXPECT_EQ(Preferences::GetInt("count"), 1);
  EXPECT_EQ(ReadTextFile(path + ".damaged"), garbage);
}

TEST(Settings, LaterFilesOverrideSingleKeys) {
  const auto load = [](std::string_view text) {
    WriteFileSafely(TempPath("settings.json"), AsBytes(text));
    return Settings::Load(TempPath("settings.json"));
  };
  ASSERT_TRUE(load(R"({"hosts": {"api": "a", "content": ["b", "c"], "port": 1}})"));
  // The list is replaced whole, api stays as it was, and the dotted key names the same value as
  // port inside hosts, so 2 replaces 1.
  ASSERT_TRUE(load(R"({"hosts": {"content": ["d"]}, "hosts.port": 2})"));
  // Cut-off JSON and a top level that is no object are refused, and the values loaded before stay.
  EXPECT_FALSE(load(R"({"hosts": {"api": )"));
  EXPECT_FALSE(load("[]"));

  EXPECT_EQ(Settings::GetString("hosts.api"), "a");
  EXPECT_THAT(Settings::GetStrings("hosts.content"), ElementsAre("d"));
  EXPECT_EQ(Settings::GetInt("hosts.port"), 2);
  EXPECT_EQ(Settings::GetInt("hosts.api", 5), 5);
  EXPECT_EQ(Settings::GetString("hosts.api.deeper", "none"), "none");
}

}  // namespace
}  // namespace hueloom

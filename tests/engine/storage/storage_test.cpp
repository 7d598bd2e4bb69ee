#include <gmock/gmock.h>

#include "engine/storage/database.h"
#include "engine/storage/files.h"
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
    EXPECT_THAT(ListFiles(TempPath("saves/deep")), ElementsAre("player"));
  }
  SetWriteFaultHook({});

  EXPECT_FALSE(WriteFileSafely(path + "/below-a-file", {}));
  EXPECT_FALSE(ReadFile(TempPath("saves")));
  EXPECT_TRUE(WriteFileSafely(path, {}));
  EXPECT_EQ(ReadFile(path), Bytes());
}

TEST(Files, OnlyPlainNamesMayBuildPaths) {
  for (const char* name : {"fox_01", "a.b.png", "小猫 2"}) EXPECT_TRUE(IsPlainFileName(name)) << name;
  const std::string refused[] = {
      "", ".", "..", "a/b", "a\\b", "c:x", "a\n", {"a\0b", 3}, std::string(300, 'a')};
  for (const std::string& name : refused) EXPECT_FALSE(IsPlainFileName(name)) << name;

  EXPECT_TRUE(IsPlainRelativePath("a/b/c.png"));
  for (const char* path : {"/a", "a/", "a//b", "a/../b"}) EXPECT_FALSE(IsPlainRelativePath(path)) << path;
}

TEST(Database, AFailedTransactionChangesNothing) {
  const std::string hostile("'); DROP TABLE t; --\0x", 22);
  Database database(Database::kInMemory);
  database.Run("CREATE TABLE t (name TEXT UNIQUE)");
  database.Run("INSERT INTO t VALUES (?)", {hostile});

  const auto insertTwo = [&] {
    database.Run("INSERT INTO t VALUES ('fresh')");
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
  Preferences::DeleteKey("gone");
  ASSERT_TRUE(Preferences::Flush());
  Preferences::SetInt("count", 99);

  Preferences::Open(path);
  EXPECT_EQ(Preferences::GetInt("count"), -3);
  EXPECT_EQ(Preferences::GetFloat("volume"), 2);
  EXPECT_EQ(Preferences::GetString("name"), "12");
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
  ASSERT_TRUE(load(R"({"hosts": {"content": ["d"]}, "hosts.port": 2})"));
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

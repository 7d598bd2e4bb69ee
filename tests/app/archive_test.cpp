/*
 * Checks how save data is written, read back and patched. A save is encrypted with the archive
 * password and kept twice, as a setting and as a file; loading prefers the setting and falls back
 * to the file. Version checks step old data forward one version at a time. The fixture loads the
 * settings before each test, since the password comes from them.
 */
#include "app/data/base_save_data.h"
#include "app/data/serialize_util.h"
#include "app/data/vital_data_proxy.h"
#include "app/state/game_prefs.h"
#include "app/storage/file_util.h"
#include "engine/storage/settings.h"
#include "support/scripted_native.h"

namespace hueloom::test {
namespace {

struct Purse : BaseSaveData {
  int wands = 0;
  std::string name;
};
BOOST_DESCRIBE_STRUCT(Purse, (BaseSaveData), (wands, name))

// Purse{7, "花园"} through `openssl enc` with the shipped password.
constexpr const char* kStoredPurse = "0KHi9vlIkU4pRn/f5+58IERSrDo0AHCSEDoqSsQKoIlEdxRkjQpSGJhuoMVpHF/4";

class Archive : public testing::Test {
 protected:
  Archive() {
    Settings::Load(SourceDir() / "content/assets/settings.json");
    purse.wands = 7;
    purse.name = "花园";
  }
  int LoadedWands() const {
    const auto loaded = VitalDataProxy::LoadObjFromArchiveData<Purse>("purse", path, true);
    // Tells a failed load apart from the 7 and 9 wands that the tests save.
    return loaded ? loaded->wands : -1;
  }

  TestPhone phone;
  const std::string path = TempDir() / "purse.player";
  Purse purse;
};

TEST_F(Archive, BothCopiesHoldTheKnownText) {
  VitalDataProxy::SaveObjToArchiveData(purse, "purse", path, true, true);
  // A null object is not saved, so both copies keep the purse.
  VitalDataProxy::SaveObjToArchiveData(std::shared_ptr<Purse>(), "purse", path, true, true);
  EXPECT_EQ(GamePrefs::GetString("purse"), kStoredPurse);
  EXPECT_EQ(FileUtil::ReadAllText(path), kStoredPurse);
}

TEST_F(Archive, TheSettingWinsUnlessItIsLostOrDamaged) {
  EXPECT_EQ(LoadedWands(), -1);
  purse.wands = 9;
  VitalDataProxy::SaveObjToArchiveData(purse, "purse", path, true, false);
  // The file now says 7 wands and the setting 9, so the number loaded tells which copy was read.
  FileUtil::WriteAllText(path, kStoredPurse);
  EXPECT_EQ(LoadedWands(), 9);

  VitalDataProxy::SaveObjToArchiveData(std::vector{1, 2}, "other", path + "2", true, false);
  // No text, text that does not decode, a save cut to 24 characters, and a whole archive of
  // another type: each sends the load to the file with its 7 wands.
  for (const std::string& damaged :
       {std::string(), std::string("???"), std::string(kStoredPurse, 24), GamePrefs::GetString("other")}) {
    GamePrefs::SetString("purse", damaged);
    EXPECT_EQ(LoadedWands(), 7) << damaged;
  }
}

TEST_F(Archive, AMissingPasswordDoesNotWipeTheSave) {
  VitalDataProxy::SaveObjToArchiveData(purse, "purse", path, true, false);
  Settings::SetString("keys.archivePassword", "");
  // Without a password the save leaves the file as it was, still readable once the password is
  // back.
  VitalDataProxy::SaveObjToArchiveData(purse, "purse", path, true, false);
  EXPECT_EQ(FileUtil::ReadAllText(path), kStoredPurse);
}

TEST_F(Archive, AProxyKeepsTheLastVersionThatItReached) {
  struct Proxy : VitalDataProxy {
    Proxy() : VitalDataProxy("PurseProxy") {}
    void Load() override {}
    int DefineVersion() const override { return 6; }
    bool DoPatch(int from, int to, std::string&) override {
      steps += std::to_string(from) + std::to_string(to) + " ";
      // Version 3 goes to 4, the step to 5 fails and 6 is not tried, so 4 is what gets stored.
      return to != 5;
    }
    std::string steps;
  } proxy;

  GamePrefs::SetInt("__PurseProxyVersion", 3);
  proxy.CheckVersion();
  EXPECT_EQ(proxy.steps, "34 45 ");
  EXPECT_EQ(GamePrefs::GetInt("__PurseProxyVersion"), 4);
}

TEST_F(Archive, ARecordIsPatchedUpToItsFirstFailure) {
  struct Record : BaseSaveData {
    Record() : BaseSaveData(5) {}
    bool DoPatch(int, int to) override { return to != 4; }
  } record;

  EXPECT_EQ(record.version, 5);
  // A new record starts at its current version, 5. Set back to 1, it passes 2 and 3 and stops
  // before 4.
  record.version = 1;
  record.CheckVersion();
  EXPECT_EQ(record.version, 3);
}

TEST_F(Archive, SmallFilesAreTheBase64OfTheirJson) {
  EXPECT_EQ(ToText(SerializeUtil::ToBytesAndEncode(std::vector{1, 2})), "WzEsMl0=");
  EXPECT_EQ(SerializeUtil::ToObjectFromEncode<std::vector<int>>(AsBytes("WzEsMl0=")), (std::vector{1, 2}));
  // Plain JSON is refused: a bracket is not a Base64 character.
  EXPECT_FALSE(SerializeUtil::ToObjectFromEncode<std::vector<int>>(AsBytes("[1,2]")));
}

}  // namespace
}  // namespace hueloom::test

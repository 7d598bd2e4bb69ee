/*
 * Checks how the app names, writes and cleans up its files, and how it behaves when writing fails.
 * The fixture hooks into the engine's file writing, counts the writes to the save folder and can
 * make them fail with a chosen error. On top of that the tests go through FileUtil for direct
 * writes, FileWriter for queued ones, the listeners that tell the player of trouble, and
 * PurifierManager for freeing space.
 */
#include "app/files/file_writer.h"
#include "app/storage/file_io_error_listener.h"
#include "app/storage/file_util.h"
#include "app/storage/path_define.h"
#include "app/storage/purifier_manager.h"
#include "app/storage/save_spell.h"
#include "engine/core/frames.h"
#include "engine/storage/files.h"
#include "support/scripted_native.h"

namespace hueloom::test {
namespace {

// Sixty-four bits are needed: as a 32-bit int, even two of these would overflow.
constexpr int64_t kGiB = int64_t{1} << 30;

class Storage : public testing::Test {
 protected:
  Storage() {
    // The hook returns an error number, or 0 to let the write pass. Writes outside the save folder
    // are neither counted nor failed, so other stores cannot disturb the numbers.
    SetWriteFaultHook([this](const std::string& written) {
      if (!written.starts_with(folder)) return 0;
      ++writes;
      return fault;
    });
  }
  // The hook holds a pointer to this fixture and must be gone before the fixture is.
  ~Storage() override { SetWriteFaultHook({}); }

  TestPhone phone;
  const std::string folder = PathDefine::PlayerSaveFolderPath();
  const std::string path = folder + "save";
  int writes = 0;
  int fault = 0;
};

TEST_F(Storage, TexturePathsKeepTheirStoredNames) {
  using enum PicTextureType;
  const auto name = [](auto... args) {
    // Cuts off the root folder, so the expected names hold wherever the data lies. They must not
    // change, or files already stored under them would no longer be found.
    return PathDefine::GetPicTexturePath("abc", args...).substr(PathDefine::PersistentDataPath().size());
  };
  EXPECT_EQ(name(Paint_High, PicAspectType::Wallpaper), "/PicTex/abc_PH_W.png");
  EXPECT_EQ(name(NoPaint_Low, PicAspectType::Wallpaper, true), "/PicTex/abc_W_L.ab");
  EXPECT_EQ(name(NetImageIcon), "/NetImageIcon/abc.png");
  EXPECT_EQ(name(NetImageIcon, PicAspectType::Normal, PicSourceType::ThirdpartPortrait, false),
            "/NetImageIcon_Thirdpart/900150983cd24fb0d6963f7d28e17f72.jpg");
  EXPECT_THROW(name(NoPaint_Middle), std::invalid_argument);
}

TEST_F(Storage, NamesFromOutsideCannotLeaveTheirFolder) {
  // Every id here has a separator or is the parent folder itself. Each path function answers with
  // an empty path, and the write at the end shows that an empty path fails instead of creating a
  // file somewhere.
  for (const std::string id : {"../PlayerSave/prop", "a/b", "/etc/passwd", "..", "a\\b"}) {
    SCOPED_TRACE(id);
    EXPECT_EQ(PathDefine::GetPicTexturePath(id, PicTextureType::Paint_Low), "");
    EXPECT_EQ(PathDefine::GetPicTexturePath(id, PicTextureType::NetImageIcon), "");
    EXPECT_EQ(PathDefine::GetDownloadedImageDataPath(id), "");
    EXPECT_EQ(PathDefine::GetDownloadedAssetbundlePath(AssetbundleType::APScene, id), "");
    EXPECT_EQ(PathDefine::GetInnerVideoPath(id, true), "");
  }
  EXPECT_FALSE(FileUtil::WriteAllText("", "text"));
}

TEST_F(Storage, AWriteIsSkippedOnlyWhileTheFileHoldsTheSameBytes) {
  EXPECT_TRUE(FileUtil::WriteAllText(path, "one"));
  // Reports success without writing, since the file already holds these bytes.
  EXPECT_TRUE(FileUtil::WriteAllText(path, "one"));
  EXPECT_EQ(writes, 1);

  EXPECT_TRUE(FileUtil::DeleteFolderContentRecursive(folder));
  // The text is the same as before but the file is gone. Remembering the last text alone would
  // wrongly skip this write.
  EXPECT_TRUE(FileUtil::WriteAllText(path, "one"));
  EXPECT_EQ(FileUtil::ReadAllText(path), "one");
}

TEST_F(Storage, AFailedWriteKeepsTheOldFileAndIsTriedAgain) {
  FileUtil::WriteAllText(path, "old");
  fault = EIO;
  EXPECT_FALSE(FileUtil::WriteAllText(path, "new"));
  EXPECT_EQ(FileUtil::ReadAllText(path), "old");

  fault = 0;
  // The failed attempt must not be remembered as the file's content, or this write of the same
  // text would be skipped.
  EXPECT_TRUE(FileUtil::WriteAllText(path, "new"));
  EXPECT_EQ(FileUtil::ReadAllText(path), "new");
}

TEST_F(Storage, AFullDiskIsReportedEverMoreRarely) {
  FileIOErrorListener::Instance()->Init();
  fault = ENOSPC;
  // Each pair is the seconds to wait and the messages shown so far. The writes fail at 5, 10, 11,
  // 71 and 81 seconds: the first message comes at 10, and the failure 61 seconds later is still
  // too early for the second.
  const std::pair<double, size_t> steps[] = {{5, 0}, {5, 1}, {1, 1}, {60, 1}, {10, 2}};
  for (const auto& [seconds, messages] : steps) {
    RunSeconds(seconds);
    EXPECT_FALSE(FileUtil::WriteAllText(path, "text"));
    RunFrames(2);
    EXPECT_EQ(phone.native.CallsOf("ShowSystemMsgWindow").size(), messages);
  }
}

// A small file that still fits on a nearly full disk says nothing of the record that does not: only a store
// that failed ends the spell by saving again.
TEST_F(Storage, FailingSavesBeginOneSpellUntilAFailedStoreSavesAgain) {
  int begun = 0;
  SaveSpell::onBegun.Add([&] { ++begun; });
  const std::pair<const char*, bool> saves[] = {
      {"record", false}, {"save", false},  {"preferences", true}, {"record", false}, {"save", true},
      {"record", false}, {"record", true}, {"preferences", true}, {"save", false},
  };
  // The success of "preferences" changes nothing, as that store had not failed. Save 4 ends the
  // first spell although "record" failed last, so save 5 begins the second. Save 6 ends that one
  // and save 8 begins the third.
  const int begunAfter[] = {1, 1, 1, 1, 1, 2, 2, 2, 3};
  for (size_t i = 0; i < std::size(saves); ++i) {
    SaveSpell::Report(saves[i].first, saves[i].second);
    EXPECT_EQ(begun, begunAfter[i]) << "after save " << i;
  }
  EXPECT_TRUE(SaveSpell::isFailing());
}

TEST_F(Storage, QueuedFilesAreWrittenOneAFrameOrAllAtOnce) {
  int finished = 0;
  for (const char* name : {"1", "2", "3"}) {
    FileWriter::Instance()->WriteFile(folder + name, ToBytes(name), [&](const auto&) { ++finished; });
  }
  EXPECT_EQ(Frames::TakeDue(), 0.0) << "a queued file asks for the frame that writes it";
  RunFrames(1);
  EXPECT_EQ(ListFiles(folder), std::vector<std::string>{"1"});
  EXPECT_EQ(Frames::TakeDue(), 0.0) << "so do those still queued";

  // The flush writes the two remaining files without waiting for frames. Their callbacks have not
  // run, so the count stays at the one file written by a frame.
  FileWriter::Instance()->FlushWriteProcess(false);
  EXPECT_EQ(ListFiles(folder).size(), 3u);
  EXPECT_EQ(finished, 1);
}

TEST_F(Storage, CleaningSparesTheTenPicturesPlayedLast) {
  // Twelve pictures: one whose time is not a number, and eleven with times 15 down to 5. The ten
  // latest, 15 to 6, are kept. The undated one stands first in the list and is still removed, so
  // its place there does not protect it.
  std::vector<PurifierManager::FinishedPicture> pictures = {{"undated", "soon"}};
  for (int time = 15; time >= 5; --time)
    pictures.push_back({"p" + std::to_string(time), std::to_string(time)});
  for (const auto& picture : pictures) {
    FileUtil::WriteAllText(PathDefine::GetDownloadedImageDataPath(picture.picNameID), "1234");
  }
  FileUtil::WriteAllText(PathDefine::AssetbundleFolderPath() + "p5.aba", "12");

  std::optional<int64_t> freed;
  PurifierManager::Instance()->StartRoutine(
      PurifierManager::Clean(pictures, {.onFinished = [&](int64_t bytes) { freed = bytes; }}));
  ASSERT_TRUE(RunUntil([&] { return freed.has_value(); }));
  // Two pictures of 4 bytes each and the 2-byte bundle belonging to p5.
  EXPECT_EQ(freed, 10);
  EXPECT_FALSE(FileExists(PathDefine::GetDownloadedImageDataPath("undated")));
  EXPECT_FALSE(FileExists(PathDefine::GetDownloadedImageDataPath("p5")));
}

TEST_F(Storage, ASmallDeviceIsAlwaysCleaned) {
  // With 40 of 50 GiB free there is plenty of room, so it is the total size that decides here.
  phone.native.Answer("GetDeviceTotalBytes", 50 * kGiB);
  phone.native.Answer("GetFreeStorageSpace", 40 * kGiB);
  EXPECT_TRUE(PurifierManager::CheckIfNeedCleanWhenPreloading());
}

TEST_F(Storage, ALargeDeviceIsCleanedOnlyWhenKnownToBeFull) {
  phone.native.Answer("GetDeviceTotalBytes", 64 * kGiB);
  // A negative number means that the free space is not known. Taken as a plain number it would be
  // below any limit and start a cleaning.
  const std::pair<int64_t, bool> cases[] = {{5 * kGiB, true}, {20 * kGiB, false}, {-1, false}};
  for (const auto& [free, isCleaned] : cases) {
    phone.native.Answer("GetFreeStorageSpace", free);
    EXPECT_EQ(PurifierManager::CheckIfNeedCleanWhenPreloading(), isCleaned) << free;
  }
}

}  // namespace
}  // namespace hueloom::test

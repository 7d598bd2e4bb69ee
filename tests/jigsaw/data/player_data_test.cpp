/*
 * Drives the jigsaw player data through real files on disk: per-picture records, the player save
 * that lists the pictures, and the kept copy beside each. The fixture loads the manager's data and
 * then raises the board's play event, so memory changes the way it does in play, while helpers
 * write broken files or shift file times to stage damage and kills. Calling Load on the proxy
 * again stands for the next launch. Order matters throughout: whether a record was written before
 * or after the save decides if its progress is taken.
 */
#include <gmock/gmock.h>

#include "app/events/game_response.h"
#include "app/state/game_prefs.h"
#include "app/state/global_data.h"
#include "app/storage/path_define.h"
#include "engine/assets/assets.h"
#include "engine/codec/number_text.h"
#include "engine/core/time.h"
#include "engine/storage/files.h"
#include "engine/storage/kept_file.h"
#include "formats/jigsaw_data_parser.h"
#include "jigsaw/board/pjigsaw_runtime_data.h"
#include "jigsaw/data/pjigsaw_data_helper.h"
#include "jigsaw/data/pjigsaw_data_manager.h"
#include "jigsaw/data/pjigsaw_data_saver.h"
#include "jigsaw/data/pjigsaw_path_define.h"
#include "jigsaw/data/pjigsaw_util.h"
#include "jigsaw/pjigsaw_response.h"
#include "support/engine_test.h"
#include "support/error_capture.h"

namespace hueloom::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// A picture with a built-in puzzle, so a test can list its real piece ids and make a complete
// record.
const std::string kGuidePicture = "jig_Wc4WIr5h5k";

// Encodes the text as the game does and writes it to this one path, leaving the kept copy as it
// was, so either file can be damaged alone. The ASSERT ends only this helper; the calling test
// goes on after a failed write.
void WriteScrambled(const std::string& path, std::string_view json) {
  Bytes bytes = ToBytes(json);
  PJigsawUtil::EncodeBytes(bytes);
  ASSERT_TRUE(WriteFileSafely(path, bytes));
}

std::vector<std::string> Names(const MyPJigsawPictures& pictures) {
  std::vector<std::string> names;
  for (const auto& picture : pictures) names.push_back(picture->picNameID);
  return names;
}

// The ids of a built-in puzzle's pieces.
std::vector<int> PieceIdsOf(const std::string& picture) {
  // Each value() throws when the asset or one of its parts is absent, so a test stops here instead
  // of going on with an empty list of pieces.
  const std::optional<JigsawData> puzzle = JigsawDataParser::ToJigsawData(
      Assets::ReadBytes(PJigsawPathDefine::GetBuiltInJigsaw_J_SubPath(picture)).value());
  std::vector<int> ids;
  for (const ChunkData& chunk : puzzle.value().metaData.value().chunkDatas.value())
    ids.push_back(chunk.chunkId);
  return ids;
}

// Holds what the tests share: loading through the manager, playing as the board reports it, and
// reading back what is on disk. Comparing the proxy with StoredPictures tells what is only in
// memory from what has been written.
class JigsawPlayerData : public EngineTest {
 protected:
  // Starts the load and runs the engine until the manager reports that it is done. A timeout is
  // only an EXPECT, so the proxy is returned even then.
  PJigsawPlayerDataProxy& Load() {
    PJigsawDataManager* manager = PJigsawDataManager::Instance();
    manager->LoadData();
    EXPECT_TRUE(RunUntil([&] { return manager->isDone(); }));
    return *manager->playerDataProxy();
  }

  // As the board reports a picture, with no piece placed unless it is finished.
  void Play(const std::string& picture, int64_t second, bool isFinished = false, bool dirtyFlag = true) {
    // The clock is set before the event because the picture's time stamp, which orders My
    // Pictures, is taken from it in seconds.
    Time::SetUnixMilliseconds(second * 1000);
    PJigsawResponse::Jigsaw::onSavePJigsawPlayData.Raise(
        {picture, isFinished, dirtyFlag, std::make_shared<PJigsawRuntimeData>()});
  }

  // Reads the save afresh from disk and ignores the proxy in memory. A save that cannot be loaded
  // counts as an empty list.
  std::vector<std::string> StoredPictures() {
    return Names(PJigsawPlayerDataProxy::LoadData().value_or(PJigsawPlayerSaveData()).myPictures);
  }

  ErrorCapture errors;
};

TEST_F(JigsawPlayerData, ARecordIsScrambledJsonAndADamagedOneGivesWayToItsCopy) {
  const std::string path = PJigsawPathDefine::GetJigsawRecordDataPath("fox");
  EXPECT_THAT(path, testing::EndsWith("/PJigsaw/Record/fox.pjg"));
  ASSERT_TRUE(PJigsawUtil::SaveRecordData({.picNameID = "fox", .finishedTiles = {4, 2}, .cut = "c1"}));
  Bytes stored = ReadFile(path).value();
  // One save writes both files with the same bytes, so the copy is current from the first save on.
  EXPECT_EQ(ReadFile(KeptCopyPath(path)), stored);
  EXPECT_NE(stored[0], '{');
  PJigsawUtil::DecodeBytes(stored);
  // The exact text pins the names and order of the fields on disk. The version is written although
  // the caller never set it.
  EXPECT_EQ(AsText(stored), R"({"dataVersion":1,"picNameID":"fox","finishedTiles":[4,2],"cut":"c1"})");
  EXPECT_THAT(PJigsawUtil::LoadRecordData("fox").value().finishedTiles, ElementsAre(4, 2));

  // Each damaged alone, then both.
  for (const std::string& damaged : {path, KeptCopyPath(path)}) {
    // The second round works only because the first load repaired the main file from its copy:
    // without that, damaging the copy would leave no good file.
    WriteScrambled(damaged, "{\"finishedT");
    EXPECT_THAT(PJigsawUtil::LoadRecordData("fox").value().finishedTiles, ElementsAre(4, 2)) << damaged;
  }
  // The last load repaired the copy from the main file in turn, so the two are equal again.
  EXPECT_EQ(ReadFile(path), ReadFile(KeptCopyPath(path)));
  EXPECT_TRUE(FileExists(DamagedFilePath(path)));
  WriteScrambled(path, "");
  WriteScrambled(KeptCopyPath(path), "");
  EXPECT_FALSE(PJigsawUtil::LoadRecordData("fox"));
  EXPECT_FALSE(PJigsawUtil::LoadRecordData("never played"));
  EXPECT_THAT(errors.Take(), IsEmpty());

  WriteScrambled(path, "{\"finishedT");
  EXPECT_FALSE(PJigsawUtil::LoadRecordData("fox"));
  // With no usable copy to fall back on, the load returns nothing and reports one error that names
  // the picture.
  EXPECT_THAT(errors.Take(), ElementsAre(StartsWith("PJigsawUtil: LoadRecordData() error! picNameID = fox")));
  EXPECT_FALSE(FileExists(path)) << "set aside, so that no save overwrites it";

  PJigsawUtil::SaveRecordData({.picNameID = "fox", .finishedTiles = {1}});
  PJigsawUtil::DeleteRecordData("fox");
  // The copy must go as well, or the next load would bring the deleted record back from it.
  EXPECT_FALSE(FileExists(KeptCopyPath(path)));
}

// Covers both ways back from a damaged save: the kept copy first, and a list rebuilt from the
// record files when the copy is damaged too.
TEST_F(JigsawPlayerData, ADamagedSaveGivesWayToItsCopyAndWithoutOneMyPicturesComeFromTheRecords) {
  PJigsawPlayerDataProxy& proxy = Load();
  Play("fox", 100, true);
  Play("whale", 200);
  proxy.UnlockPic("whale");
  proxy.WriteToFile();
  const std::string path = PJigsawPathDefine::GetPlayerSaveDataPath();
  ASSERT_EQ(ReadFile(KeptCopyPath(path)), ReadFile(path));
  // Text cut off in the middle of an entry, as a half-written file would leave it. Only the main
  // file is hit.
  WriteScrambled(path, R"({"myPictures":[{"picNameID":"fo)");
  // Whale was played at second 200 and fox at 100, so whale comes first.
  EXPECT_THAT(StoredPictures(), ElementsAre("whale", "fox"));
  // The unlock is restored from the copy together with the pictures.
  EXPECT_TRUE(PJigsawPlayerDataProxy::LoadData().value().myPictureStates.at(0).unlock);

  // The records, and the puzzles at hand, tell a picture's progress; the newest record comes first.
  const std::string whale = "jig_moon_whale";
  const std::vector<int> whalePieces = PieceIdsOf(whale);
  ASSERT_EQ(whalePieces.size(), 32u);
  PJigsawUtil::SaveRecordData({.picNameID = "fox", .finishedTiles = {1}});
  // The second piece is listed twice: three entries but two different pieces, so the progress must
  // be 2/32 and not 3/32.
  PJigsawUtil::SaveRecordData(
      {.picNameID = whale, .finishedTiles = {whalePieces[0], whalePieces[1], whalePieces[1]}});
  PJigsawUtil::SaveRecordData({.picNameID = kGuidePicture, .finishedTiles = PieceIdsOf(kGuidePicture)});
  // A rebuilt picture is dated by its record file. Setting fox back an hour puts it last for
  // certain, while the other two were written too close together for their order to be checked.
  std::filesystem::last_write_time(PJigsawPathDefine::GetJigsawRecordDataPath("fox"),
                                   std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  for (const std::string& file : {path, KeptCopyPath(path)}) WriteScrambled(file, "[");
  proxy.Load();
  const MyPJigsawPictures rebuilt = proxy.GetAllMyJigsawPic(false);
  // The picture played above as plain "whale" has no record, so it is not among the three.
  ASSERT_EQ(rebuilt.size(), 3u);
  EXPECT_EQ(rebuilt[2]->picNameID, "fox");
  for (const auto& picture : rebuilt) {
    const auto [progress, isFinished] = std::pair(picture->jigsawProgress, picture->isFinished);
    if (picture->picNameID == "fox") {
      EXPECT_TRUE(progress > 0 && !isFinished) << "a started puzzle that is not at hand";
    } else if (picture->picNameID == whale) {
      // 2/32 is 0.0625, which a float holds exactly, so comparing for equality is sound.
      EXPECT_EQ(progress, 2.f / 32);
      EXPECT_FALSE(isFinished);
    } else {
      EXPECT_EQ(progress, 1);
      EXPECT_TRUE(isFinished);
    }
  }
  EXPECT_THAT(errors.Take(), ElementsAre(StartsWith("PJigsawPlayerDataProxy: LoadData() error!")));
  EXPECT_TRUE(FileExists(DamagedFilePath(path)));
}

// The board starts afresh a picture whose record names a piece its puzzle lacks, and refuses a puzzle that
// lists no pieces, so a rebuilt save must call neither finished, however many pieces the record lists.
TEST_F(JigsawPlayerData, ARebuiltPictureWhoseRecordDoesNotFitItsPuzzleIsNotFinished) {
  PJigsawPlayerDataProxy& proxy = Load();
  std::vector<int> pieces = PieceIdsOf(kGuidePicture);
  ASSERT_FALSE(pieces.empty());
  // One above the highest id is a piece that the puzzle cannot have. The record now lists every
  // real piece and one more, so a plain count would reach or pass the total.
  pieces.push_back(1 + std::ranges::max(pieces));
  PJigsawUtil::SaveRecordData({.picNameID = kGuidePicture, .finishedTiles = pieces});
  const std::string empty = "fox";
  JigsawMetaData noPieces;
  // Makes the list of pieces present but empty, which differs from leaving it out. Progress would
  // then be 0 of 0, which must not come out as finished.
  noPieces.chunkDatas.emplace();
  ASSERT_TRUE(WriteFileSafely(PJigsawPathDefine::GetJigsaw_J_Path(empty),
                              JigsawDataParser::ToJigsawDataBytes({noPieces, {}})));
  PJigsawUtil::SaveRecordData({.picNameID = empty});

  const std::string path = PJigsawPathDefine::GetPlayerSaveDataPath();
  for (const std::string& file : {path, KeptCopyPath(path)}) WriteScrambled(file, "[");
  proxy.Load();
  const MyPJigsawPictures rebuilt = proxy.GetAllMyJigsawPic(false);
  ASSERT_EQ(rebuilt.size(), 2u);
  for (const auto& picture : rebuilt) {
    EXPECT_FALSE(picture->isFinished) << picture->picNameID;
    EXPECT_LT(picture->jigsawProgress, 1) << picture->picNameID;
  }
  EXPECT_GT(proxy.GetMyPic(kGuidePicture)->jigsawProgress, 0) << "started, as its record says";
  // The damaged save is reported as an error here too; it is expected and not what this test
  // checks.
  errors.Take();
}

// The board writes its record as it plays, and the player save waits for a save-all: a game killed in between
// leaves a record of a picture that the save does not list, which must not vanish from My Puzzles.
TEST_F(JigsawPlayerData, ARecordThatTheSaveDoesNotListJoinsMyPictures) {
  PJigsawPlayerDataProxy& proxy = Load();
  Play("fox", 100);
  proxy.WriteToFile();
  const std::string whale = "jig_moon_whale";
  const std::vector<int> pieces = PieceIdsOf(whale);
  ASSERT_TRUE(PJigsawUtil::SaveRecordData({.picNameID = whale, .finishedTiles = {pieces[0], pieces[1]}}));
  // Fox has a newer record as well, but no puzzle at hand to measure it against, so its listed
  // progress has to stay.
  ASSERT_TRUE(PJigsawUtil::SaveRecordData({.picNameID = "fox", .finishedTiles = {1}}));
  // Taken before the reload, to compare with what the entry shows after it.
  const float foxProgress = proxy.GetMyPic("fox")->jigsawProgress;

  proxy.Load();
  // Whale is dated by its record file, written just now, and fox by its play at second 100, so
  // whale leads.
  EXPECT_THAT(Names(proxy.GetAllMyJigsawPic(false)), ElementsAre(whale, "fox"));
  EXPECT_EQ(proxy.GetMyPic(whale)->jigsawProgress, 2.f / 32);
  EXPECT_EQ(proxy.GetMyPic("fox")->jigsawProgress, foxProgress) << "a listed picture keeps its entry";
  proxy.WriteToFile();
  EXPECT_THAT(StoredPictures(), ElementsAre(whale, "fox"));
  EXPECT_THAT(errors.Take(), IsEmpty());
}

// After a kill, a listed picture shows what its board will: a record written after the save gives its
// progress, and one that is gone or refused none. A record written before the save is not read, nor is a
// finish undone.
TEST_F(JigsawPlayerData, AfterAKillAListedPictureShowsWhatItsBoardWill) {
  PJigsawPlayerDataProxy& proxy = Load();
  const std::string whale = "jig_moon_whale";
  const std::vector<int> pieces = PieceIdsOf(whale);
  // Makes a listed picture last played at second 1000, long before any record file written here.
  const auto entry = [](const std::string& id, float progress, bool isFinished = false) {
    return std::make_shared<MyPJigsawPicture>(MyPJigsawPicture{id, progress, isFinished, "1000"});
  };
  // Each entry is one case. The progress given here is what the save will hold, so a different
  // value after the load must come from the record.
  proxy.AddMyPicByASSync({entry(whale, 1.f / 32), entry(kGuidePicture, 0.5f), entry("refused", 0.25f),
                          entry("gone", 0.25f), entry("old", 0.25f), entry("away", 0.25f),
                          entry("done", 1, true)});
  const auto recordPath = [](const std::string& id) {
    return PJigsawPathDefine::GetJigsawRecordDataPath(id);
  };
  // Breaks the record and its copy together, so that reading it cannot be rescued.
  const auto damage = [&](const std::string& id) {
    for (const std::string& file : {recordPath(id), KeptCopyPath(recordPath(id))}) WriteScrambled(file, "{");
  };
  ASSERT_TRUE(PJigsawUtil::SaveRecordData({.picNameID = whale, .finishedTiles = {pieces[0]}}));
  damage("old");
  for (const std::string& id : {whale, std::string("old")}) {
    // Dates these records an hour before the save written next, so that they count as older than
    // it.
    std::filesystem::last_write_time(recordPath(id),
                                     std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
  }
  // The dividing line of the test: records written above are older than the save, those written
  // below are newer.
  proxy.WriteToFile();
  ASSERT_TRUE(PJigsawUtil::SaveRecordData({.picNameID = whale, .finishedTiles = {pieces[0], pieces[1]}}));
  ASSERT_TRUE(
      PJigsawUtil::SaveRecordData({.picNameID = kGuidePicture, .finishedTiles = PieceIdsOf(kGuidePicture)}));
  ASSERT_TRUE(PJigsawUtil::SaveRecordData({.picNameID = "refused", .finishedTiles = {1}}));
  damage("refused");
  ASSERT_TRUE(PJigsawUtil::SaveRecordData({.picNameID = "away", .finishedTiles = {1, 2}}));

  proxy.Load();
  // A missing picture shows as -1, so it cannot be mistaken for one listed with no progress.
  const auto shown = [&](const std::string& id) {
    const auto picture = proxy.GetMyPic(id);
    return picture ? std::pair(picture->jigsawProgress, picture->isFinished) : std::pair(-1.f, false);
  };
  // The save said 1/32; the record written after it lists two pieces and wins.
  EXPECT_EQ(shown(whale), std::pair(2.f / 32, false));
  EXPECT_GT(ParseNumber<int64_t>(proxy.GetMyPic(whale)->timestamp), 1000)
      << "played when its record was written";
  EXPECT_EQ(shown(kGuidePicture), std::pair(1.f, false)) << "a finish cut short, made again when opened";
  EXPECT_EQ(shown("refused"), std::pair(0.f, false));
  EXPECT_EQ(shown("gone"), std::pair(0.f, false));
  // Its record is damaged, so reading it would have given 0 and a second error. The kept 0.25, the
  // single error below and the file still in its place all show that it was left alone.
  EXPECT_EQ(shown("old"), std::pair(0.25f, false)) << "not read";
  EXPECT_EQ(shown("away"), std::pair(0.25f, false)) << "its puzzle is not at hand to tell";
  EXPECT_EQ(shown("done"), std::pair(1.f, true));
  EXPECT_THAT(errors.Take(),
              ElementsAre(StartsWith("PJigsawUtil: LoadRecordData() error! picNameID = refused")));
  EXPECT_TRUE(FileExists(recordPath("old")));
  proxy.WriteToFile();
  const PJigsawPlayerSaveData stored = PJigsawPlayerDataProxy::LoadData().value();
  // The corrected progress must also reach the disk, or the next launch would start from 1/32
  // again.
  EXPECT_EQ(std::ranges::find(stored.myPictures, whale, &MyPJigsawPicture::picNameID)->get()->jigsawProgress,
            2.f / 32);
}

// A save written while the device's clock ran ahead bears a later time than the records that its board
// writes once the clock is set back: a kill then must not leave the save's older progress listed.
TEST_F(JigsawPlayerData, ASaveFromBeforeTheClockWasSetBackDoesNotHideLaterRecords) {
  PJigsawPlayerDataProxy& proxy = Load();
  const std::string whale = "jig_moon_whale";
  const std::vector<int> pieces = PieceIdsOf(whale);
  proxy.AddMyPicByASSync(
      {std::make_shared<MyPJigsawPicture>(MyPJigsawPicture{whale, 1.f / 32, false, "1000"})});
  ASSERT_TRUE(PJigsawUtil::SaveRecordData({.picNameID = whale, .finishedTiles = {pieces[0]}}));
  proxy.WriteToFile();
  const std::string path = PJigsawPathDefine::GetPlayerSaveDataPath();
  for (const std::string& file : {path, KeptCopyPath(path)}) {
    // Dates the save and its copy a day ahead, as a clock running fast would have.
    std::filesystem::last_write_time(file,
                                     std::filesystem::file_time_type::clock::now() + std::chrono::hours(24));
  }
  // By file times alone this record looks a day older than the save, yet its 2/32 has to replace
  // the saved 1/32.
  ASSERT_TRUE(PJigsawUtil::SaveRecordData({.picNameID = whale, .finishedTiles = {pieces[0], pieces[1]}}));

  proxy.Load();
  EXPECT_EQ(proxy.GetMyPic(whale)->jigsawProgress, 2.f / 32);
  proxy.WriteToFile();
  // Once the save bears the present time again, comparing its date with those of the records is
  // meaningful.
  EXPECT_LE(std::filesystem::last_write_time(path), std::filesystem::file_time_type::clock::now())
      << "written again, at the time that the clock now shows";
}

// A folder, or anything else that is no file, in place of a record is a damaged record: its copy gives the
// progress, takes its place, and later saves land.
TEST_F(JigsawPlayerData, AFolderInPlaceOfARecordDoesNotHideItsCopy) {
  PJigsawPlayerDataProxy& proxy = Load();
  const std::string whale = "jig_moon_whale";
  const std::vector<int> pieces = PieceIdsOf(whale);
  proxy.WriteToFile();
  ASSERT_TRUE(PJigsawUtil::SaveRecordData({.picNameID = whale, .finishedTiles = {pieces[0], pieces[1]}}));
  const std::string path = PJigsawPathDefine::GetJigsawRecordDataPath(whale);
  // Only the main file is removed; the copy stays as the one source of the progress.
  ASSERT_TRUE(RemoveFile(path));
  // The inner folder keeps the outer one from being empty, so a plain remove cannot clear it and
  // it has to be moved aside whole.
  ASSERT_TRUE(CreateFolder(path + "/inside"));

  EXPECT_TRUE(PJigsawUtil::CheckRecordDataExist(whale));
  proxy.Load();
  ASSERT_TRUE(proxy.GetMyPic(whale));
  EXPECT_EQ(proxy.GetMyPic(whale)->jigsawProgress, 2.f / 32);
  EXPECT_EQ(PJigsawUtil::LoadRecordData(whale).value().finishedTiles.size(), 2u);
  EXPECT_TRUE(FolderExists(DamagedFilePath(path)));
  EXPECT_TRUE(
      PJigsawUtil::SaveRecordData({.picNameID = whale, .finishedTiles = {pieces[0], pieces[1], pieces[2]}}));
  EXPECT_EQ(PJigsawUtil::LoadRecordData(whale).value().finishedTiles.size(), 3u);
  EXPECT_THAT(errors.Take(), IsEmpty());
}

TEST_F(JigsawPlayerData, APictureIdCannotLeaveTheRecordFolder) {
  Load();
  // Joined to the record folder, this id would climb out of it into a neighbour named Player. The
  // save must refuse it and write nothing there.
  EXPECT_FALSE(PJigsawUtil::SaveRecordData({.picNameID = "../Player/fox"}));
  EXPECT_THAT(ListFiles(PJigsawPathDefine::PlayerDataFolderPath()), IsEmpty());
}

TEST_F(JigsawPlayerData, MyPicturesAreNewestFirstAndOnlyAPlacementRenewsOne) {
  PJigsawPlayerDataProxy& player = Load();
  Play("a", 999);
  Play("b", 1000, true);
  // Not a placement, so "a" keeps second 999 and stays behind "b" at 1000, although the clock says
  // 2000.
  Play("a", 2000, false, false);
  EXPECT_THAT(Names(player.GetAllMyJigsawPic(false)), ElementsAre("b", "a"));
  EXPECT_THAT(Names(player.GetAllMyJigsawPic(true)), ElementsAre("b"));
  Play("a", 3000);
  EXPECT_THAT(Names(player.GetAllMyJigsawPic(false)), ElementsAre("a", "b"));

  const auto held = player.GetMyPic("a");
  // The entries passed in replace what is listed, even with an older time: "a" drops from 3000 to
  // 5 and becomes finished, which gives the order c 4000, b 1000, a 5.
  player.AddMyPicByASSync({std::make_shared<MyPJigsawPicture>(MyPJigsawPicture{"a", 1, true, "5"}),
                           std::make_shared<MyPJigsawPicture>(MyPJigsawPicture{"c", 0.5f, false, "4000"})});
  EXPECT_THAT(Names(player.GetAllMyJigsawPic(false)), ElementsAre("c", "b", "a"));
  EXPECT_THAT(Names(player.GetAllFinishJigsawPic()), ElementsAre("b", "a"));
  // The pointer taken before the merge sees the change, so the listed object is updated in place
  // and views that hold it stay current.
  EXPECT_TRUE(held->isFinished);
}

TEST_F(JigsawPlayerData, DeletingForgetsAPictureUntilItIsPlayedAgain) {
  PJigsawPlayerDataProxy& player = Load();
  std::vector<std::string> deleted;
  GameResponse::Data::onDeletePicture.Add(
      &player, [&](const DeletePictureArgs& args) { deleted.push_back(args.picNameID); });
  const std::string painted =
      PathDefine::GetPicTexturePath("a", PicTextureType::Paint_High, PicAspectType::Normal, false);
  // Finishing writes the save at once, so "a" is on disk by now and the empty stored list below
  // proves that the deletion rewrote it.
  Play("a", 1, true);
  ASSERT_TRUE(PJigsawUtil::SaveRecordData({.picNameID = "a"}) && WriteFileSafely(painted, AsBytes("png")));

  PJigsawUtil::DeleteRecordData("a");
  PJigsawUtil::DeleteRecordData("never played");
  // Only the picture that was there is announced; deleting an unknown one raises nothing.
  EXPECT_THAT(deleted, ElementsAre("a"));
  EXPECT_FALSE(PJigsawUtil::CheckRecordDataExist("a") || FileExists(painted) || player.GetMyPic("a"));
  EXPECT_TRUE(player.IsPicDeleted("a"));
  EXPECT_THAT(StoredPictures(), IsEmpty()) << "at once: a kill now must not bring it back without its record";
  Play("a", 2);
  EXPECT_FALSE(player.IsPicDeleted("a"));
}

TEST_F(JigsawPlayerData, AnUnlockIsAnnouncedOnceAndIgnoredBeforeTheManagerExists) {
  int announced = 0;
  GameResponse::Data::onPicUnlockByWatchVideo.Add([&](const PicUnlockByWatchVideoArgs&) { ++announced; });
  PJigsawDataHelper::UnlockJigsawPic("a");
  // Looks for the manager without creating it: the unlock above must not have brought it to life.
  EXPECT_FALSE(PJigsawDataManager::InstanceNotAutoCreate());
  Load();
  for (const char* picture : {"a", "a", ""}) PJigsawDataHelper::UnlockJigsawPic(picture);
  // The early call neither announced nor marked anything, so the first "a" after loading counts
  // and its repeat does not.
  EXPECT_EQ(announced, 1);
  EXPECT_TRUE(PJigsawDataHelper::IsJigsawPicUnlock("a"));
  // Unlocking a picture and removing its watermark are kept apart.
  EXPECT_FALSE(PJigsawDataHelper::IsPictureHasRemoveWatermark("a"));
}

TEST_F(JigsawPlayerData, FinishingWritesTheSaveAtOnce) {
  Load();
  Play("started", 1);
  // An unfinished picture lives only in memory until some save is made.
  EXPECT_THAT(StoredPictures(), IsEmpty());
  Play("finished", 2, true);
  // The finish writes the whole list, so the picture started earlier is stored along with it.
  EXPECT_THAT(StoredPictures(), ElementsAre("finished", "started"));
}

TEST_F(JigsawPlayerData, AFailedWriteIsTriedAgainByTheNextSave) {
  Load();
  Play("a", 1);
  // Makes file writes fail as if the disk were full.
  SetWriteFaultHook([](const std::string&) { return ENOSPC; });
  PJigsawDataSaver::Instance()->SaveData();
  EXPECT_THAT(errors.Take(), testing::Contains(StartsWith("PJigsawPlayerDataProxy: WriteToFile() error!")));
  SetWriteFaultHook({});
  // Nothing was played since the failed save, so this one writes only if the failure left the data
  // marked as unsaved.
  PJigsawDataSaver::Instance()->SaveData();
  EXPECT_THAT(StoredPictures(), ElementsAre("a"));
}

TEST_F(JigsawPlayerData, NothingOverwritesTheSaveBeforeItIsLoaded) {
  WriteScrambled(PJigsawPathDefine::GetPlayerSaveDataPath(), R"({"myPictures":[null,{"picNameID":"old"}]})");
  // The manager exists but has not been told to load, so it knows nothing yet of the save on disk.
  PJigsawDataManager::Instance();
  // A finish normally writes at once. Here that, and the save-all after it, must hold back, or
  // "old" would be lost.
  Play("early", 1, true);
  PJigsawDataSaver::Instance()->SaveData();
  // The null entry is dropped in loading, and the early play does not join the list.
  EXPECT_THAT(Names(Load().GetAllMyJigsawPic(false)), ElementsAre("old"));
}

// Of 7.5 seconds run, only the 3.5 between the data being ready and leaving the app count: 100 +
// 3.5 is stored as 103. Counting the first two seconds as well would give 105.
TEST_F(JigsawPlayerData, CountsForegroundSecondsOnceTheDataIsReady) {
  WriteScrambled(PJigsawPathDefine::GetPlayerSaveDataPath(), R"({"userPropertyInfo":{}})");
  GamePrefs::SetInt("userPropertyInfo_launchSecond_total", 100);
  PJigsawPlayerDataProxy& player = Load();
  RunSeconds(2);
  GameResponse::Common::onDataInitFinish.Raise({});
  RunSeconds(3.5);
  GlobalData::isInApp = false;
  RunSeconds(2);
  // The total is read from the prefs only after this write, which brings it up to date.
  player.WriteToFile();
  EXPECT_EQ(GamePrefs::GetInt("userPropertyInfo_launchSecond_total"), 103);
}

}  // namespace
}  // namespace hueloom::test

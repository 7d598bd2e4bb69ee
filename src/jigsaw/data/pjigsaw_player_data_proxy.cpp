#include "jigsaw/data/pjigsaw_player_data_proxy.h"

#include <algorithm>
#include <iterator>
#include <map>
#include <utility>

#include "app/events/game_response.h"
#include "app/startup/data_manager.h"
#include "app/state/game_prefs.h"
#include "app/state/global_data.h"
#include "app/storage/file_util.h"
#include "bridge/sdk_manager.h"
#include "engine/application/application.h"
#include "engine/codec/number_text.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "engine/storage/kept_file.h"
#include "engine/storage/settings.h"
#include "framework/util/game_util.h"
#include "jigsaw/board/pjigsaw_runtime_data.h"
#include "jigsaw/data/my_pictures_from_records.h"
#include "jigsaw/data/pjigsaw_path_define.h"
#include "jigsaw/data/scrambled_json.h"
#include "jigsaw/pjigsaw_response.h"
#include "telemetry/liquidity/liquidity_statistics_proxy.h"

namespace hueloom {
namespace {

template <class Predicate>
MyPJigsawPictures Filter(const MyPJigsawPictures& pictures, Predicate keep) {
  MyPJigsawPictures kept;
  std::ranges::copy_if(pictures, std::back_inserter(kept),
                       [&](const auto& picture) { return keep(*picture); });
  return kept;
}

// When the save that is about to be read was written. Its copy, written just after it, may be what is read;
// the older of the two, for a build that knows no copy renews only the file. A save written later than now
// was written before the device's clock was set back, and records written since may bear earlier times:
// then the times tell nothing, and every record counts as written after the save.
RecordTime SavedAt() {
  const std::string path = PJigsawPathDefine::GetPlayerSaveDataPath();
  RecordTime oldest = RecordTime::max();
  for (const std::string& file : {path, KeptCopyPath(path)}) {
    std::error_code error;
    const RecordTime written = std::filesystem::last_write_time(file, error);
    if (!error) oldest = std::min(oldest, written);
  }
  return oldest > RecordTime::clock::now() ? RecordTime::min() : oldest;
}

}  // namespace

void PJigsawPlayerDataProxy::Init() {
  PJigsawResponse::Jigsaw::onPJigsawInitFinish.Add(this, &PJigsawPlayerDataProxy::OnPJigsawInitFinish);
  PJigsawResponse::Jigsaw::onSavePJigsawPlayData.Add(this, &PJigsawPlayerDataProxy::OnSavePJigsawPlayData);
  PJigsawResponse::Jigsaw::onPJigsawCompleted.Add(this, &PJigsawPlayerDataProxy::OnPJigsawCompleted);
  GameResponse::Common::onDataInitFinish.Add(this, &PJigsawPlayerDataProxy::OnDataInitFinish);
}

void PJigsawPlayerDataProxy::Load() {
  // Before the read, which may put the copy in the place of a damaged file.
  const RecordTime savedAt = SavedAt();
  if (std::optional<PJigsawPlayerSaveData> save = LoadData()) {
    m_PlayerSaveData = std::move(*save);
    CatchUpWithRecords(savedAt);
  } else {
    RebuildFromRecords();
  }
  if (m_PlayerSaveData.userPropertyInfo) {
    launchSecond_total = GamePrefs::GetInt(launchSecond_total_PrefKey);
  } else {
    const DataManager* const manager = DataManager::InstanceNotAutoCreate();
    const auto defaults = manager ? manager->liquidityStatisticsProxy()->GetDefaultUserPropertyInfo()
                                  : UserPropertyDefaultInfo();
    m_PlayerSaveData.userPropertyInfo = {defaults.convertCount_total, defaults.useWandCount_total};
    launchSecond_total = static_cast<int>(defaults.launchSecond_total);
    MarkDirty();
  }
  m_IsDone = true;
}

void PJigsawPlayerDataProxy::RebuildFromRecords() {
  m_PlayerSaveData = PJigsawPlayerSaveData();
  m_PlayerSaveData.myPictures =
      MyPicturesFromRecords(RecordTimes().value_or(std::map<std::string, RecordTime>()));
  if (m_PlayerSaveData.myPictures.empty()) return;
  Log::Warning("PJigsawPlayerDataProxy: my pictures are rebuilt from {} progress records",
               m_PlayerSaveData.myPictures.size());
  SortMyPics();
  MarkDirty();
}

// The board writes its record as it plays, and this save only at a save-all: a game killed in between left
// records that the save does not list, or lists with an older progress. Only those are read.
void PJigsawPlayerDataProxy::CatchUpWithRecords(RecordTime savedAt) {
  std::optional<std::map<std::string, RecordTime>> records = RecordTimes();
  if (!records) return;
  bool changed = false;
  for (const auto& picture : m_PlayerSaveData.myPictures) {
    const auto record = records->extract(picture->picNameID);
    // A finish is listed at once.
    if (picture->isFinished) continue;
    if (record.empty()) {
      // Its record is gone, or was set aside when it was refused: its board starts afresh.
      changed |= std::exchange(picture->jigsawProgress, 0.f) != 0;
    } else if (record.mapped() >= savedAt) {
      CatchUpWithRecord(*picture, record.mapped());
      // Also when it agreed, so that the save is written after the record, and the record not read again.
      changed = true;
    }
  }
  MyPJigsawPictures unlisted = MyPicturesFromRecords(*records);
  // A finish is listed at once, so these were cut short before it: a full record finishes again when opened.
  for (const auto& picture : unlisted) picture->isFinished = false;
  std::ranges::move(unlisted, std::back_inserter(m_PlayerSaveData.myPictures));
  if (!changed && unlisted.empty()) return;
  SortMyPics();
  MarkDirty();
}

void PJigsawPlayerDataProxy::Tick(float deltaTime) {
  if (!m_IsDone || !m_IsAppLaunch || !GlobalData::isInApp) return;
  temp_time += deltaTime;
  const int wholeSeconds = static_cast<int>(temp_time);
  launchSecond_total += wholeSeconds;
  temp_time -= wholeSeconds;
}

std::shared_ptr<MyPJigsawPicture> PJigsawPlayerDataProxy::GetMyPic(const std::string& picNameID) const {
  const auto found = std::ranges::find(m_PlayerSaveData.myPictures, picNameID, &MyPJigsawPicture::picNameID);
  return found == m_PlayerSaveData.myPictures.end() ? nullptr : *found;
}

MyPJigsawPictures PJigsawPlayerDataProxy::GetAllMyJigsawPic(bool ignoreProgress0) const {
  return Filter(m_PlayerSaveData.myPictures, [&](const MyPJigsawPicture& picture) {
    return !ignoreProgress0 || picture.jigsawProgress > 0;
  });
}

MyPJigsawPictures PJigsawPlayerDataProxy::GetAllFinishJigsawPic() const {
  return Filter(m_PlayerSaveData.myPictures,
                [](const MyPJigsawPicture& picture) { return picture.isFinished; });
}

void PJigsawPlayerDataProxy::DeleteMyPic(const std::string& picNameID) {
  // Held to the end, for `picNameID` may be the entry's own field.
  const std::shared_ptr<MyPJigsawPicture> picture = GetMyPic(picNameID);
  if (!picture) return;
  std::erase(m_PlayerSaveData.myPictures, picture);
  MarkDirty();
  MarkPicIsDeleted(picNameID);
  // At once, for its record is already gone: a crash now would bring back a progress that no board has.
  WriteToFile();
  GameResponse::Data::onDeletePicture.Raise({picNameID});
}

void PJigsawPlayerDataProxy::AddMyPicByASSync(const MyPJigsawPictures& myPics) {
  if (myPics.empty()) return;
  for (const auto& incoming : myPics) {
    if (const auto known = GetMyPic(incoming->picNameID)) {
      *known = *incoming;
    } else {
      m_PlayerSaveData.myPictures.push_back(incoming);
    }
  }
  SortMyPics();
  MarkDirty();
}

MyPJigsawPictureState* PJigsawPlayerDataProxy::GetMyPicState(const std::string& picNameID,
                                                             bool createIfNotExist) {
  if (picNameID.empty()) return nullptr;
  auto& states = m_PlayerSaveData.myPictureStates;
  const auto found = std::ranges::find(states, picNameID, &MyPJigsawPictureState::picNameID);
  if (found != states.end()) return &*found;
  if (!createIfNotExist) return nullptr;
  MarkDirty();
  return &states.emplace_back(MyPJigsawPictureState{picNameID});
}

bool PJigsawPlayerDataProxy::IsPicUnlock(const std::string& picNameID) const {
  return HasFlag(picNameID, &MyPJigsawPictureState::unlock);
}

bool PJigsawPlayerDataProxy::IsPictureHasRemoveWatermark(const std::string& picNameID) const {
  return HasFlag(picNameID, &MyPJigsawPictureState::removeWatermark);
}

bool PJigsawPlayerDataProxy::IsPicDeleted(const std::string& picNameID) const {
  return HasFlag(picNameID, &MyPJigsawPictureState::isDeleted);
}

void PJigsawPlayerDataProxy::UnlockPic(const std::string& picNameID) {
  if (SetFlag(picNameID, &MyPJigsawPictureState::unlock, true)) {
    GameResponse::Data::onPicUnlockByWatchVideo.Raise({picNameID});
  }
}

void PJigsawPlayerDataProxy::RemovePicWatermark(const std::string& picNameID) {
  if (SetFlag(picNameID, &MyPJigsawPictureState::removeWatermark, true)) {
    GameResponse::Data::onPicWatermarkRemoved.Raise({picNameID});
  }
}

void PJigsawPlayerDataProxy::MarkPicIsDeleted(const std::string& picNameID) {
  SetFlag(picNameID, &MyPJigsawPictureState::isDeleted, true);
}

void PJigsawPlayerDataProxy::RemovePicDeleteMarkIfNeed(const std::string& picNameID) {
  SetFlag(picNameID, &MyPJigsawPictureState::isDeleted, false);
}

void PJigsawPlayerDataProxy::AddOne_UserPropertyInfo_ConvertCount() {
  CountOne(&UserPropertyInfo::convertCount_total);
}

void PJigsawPlayerDataProxy::AddOne_UserPropertyInfo_UseWandCount() {
  CountOne(&UserPropertyInfo::useWandCount_total);
}

std::optional<PJigsawPlayerSaveData> PJigsawPlayerDataProxy::LoadData() {
  std::optional<PJigsawPlayerSaveData> save;
  std::string error;
  FileUtil::ReadKept(PJigsawPathDefine::GetPlayerSaveDataPath(), [&](ByteView bytes) {
    save = FromScrambledJson<PJigsawPlayerSaveData>(Bytes(bytes.begin(), bytes.end()), &error);
    return save.has_value();
  });
  if (save) {
    std::erase(save->myPictures, nullptr);
  } else if (!error.empty()) {
    Log::Error("PJigsawPlayerDataProxy: LoadData() error! msg = {0}", error);
  }
  return save;
}

void PJigsawPlayerDataProxy::WriteToFile() {
  if (!m_IsDone) return;
  GamePrefs::SetInt(launchSecond_total_PrefKey, launchSecond_total);
  GamePrefs::Save();
  if (!m_DirtyFlag) return;
  const std::string path = PJigsawPathDefine::GetPlayerSaveDataPath();
  if (FileUtil::WriteKeptBytes(path, ToScrambledJson(m_PlayerSaveData))) {
    m_DirtyFlag = false;
  } else {
    Log::Error("PJigsawPlayerDataProxy: WriteToFile() error! msg = cannot write {0}", path);
  }
}

bool PJigsawPlayerDataProxy::HasFlag(const std::string& picNameID, Flag flag) const {
  const auto& states = m_PlayerSaveData.myPictureStates;
  const auto found = std::ranges::find(states, picNameID, &MyPJigsawPictureState::picNameID);
  return found != states.end() && (*found).*flag;
}

bool PJigsawPlayerDataProxy::SetFlag(const std::string& picNameID, Flag flag, bool value) {
  MyPJigsawPictureState* state = GetMyPicState(picNameID, value);
  if (!state || state->*flag == value) return false;
  state->*flag = value;
  MarkDirty();
  return true;
}

void PJigsawPlayerDataProxy::CountOne(int UserPropertyInfo::*total) {
  if (!m_PlayerSaveData.userPropertyInfo) return;
  ++(*m_PlayerSaveData.userPropertyInfo.*total);
  MarkDirty();
}

void PJigsawPlayerDataProxy::SortMyPics() {
  std::ranges::stable_sort(m_PlayerSaveData.myPictures, std::greater(), [](const auto& picture) {
    return ParseNumber<int64_t>(picture->timestamp).value_or(0);
  });
}

void PJigsawPlayerDataProxy::OnPJigsawInitFinish(const PJigsawInitFinishArgs& args) {
  m_PlayerSaveData.lastPlayPic = {args.picNameID};
  MarkDirty();
}

void PJigsawPlayerDataProxy::OnSavePJigsawPlayData(const SavePJigsawPlayDataArgs& args) {
  std::shared_ptr<MyPJigsawPicture> picture = GetMyPic(args.picNameID);
  const bool isNew = !picture;
  if (isNew) {
    picture = m_PlayerSaveData.myPictures.emplace_back(std::make_shared<MyPJigsawPicture>());
    picture->picNameID = args.picNameID;
  }
  if (isNew || args.dirtyFlag) picture->timestamp = std::to_string(GameUtil::GetCurrentTimestamp());
  picture->jigsawProgress = args.isFinished ? 1 : args.runtimeData->CalcJigsawProgress();
  picture->isFinished = args.isFinished;
  SortMyPics();
  MarkDirty();
  RemovePicDeleteMarkIfNeed(args.picNameID);
  // At once, with the finished picture already stored: a crash now must not bring the finish back.
  if (args.isFinished) WriteToFile();
}

void PJigsawPlayerDataProxy::OnPJigsawCompleted() {
  if (Application::platform() != RuntimePlatform::Ios) return;
  SDKManager::Instance()->SendAdjustEvent(Settings::GetString("tokens.puzzleCompleted"), {});
}

}  // namespace hueloom

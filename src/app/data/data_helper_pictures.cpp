// The part of DataHelper that faces the catalogue, the built-in pictures and the player's own.

#include "app/data/data_helper.h"
#include "app/startup/data_manager.h"
#include "jigsaw/data/pjigsaw_data_helper.h"
#include "net/catalogue/buildin_pic_data_proxy.h"
#include "net/catalogue/net_data_helper.h"
#include "net/catalogue/net_data_manager.h"
#include "net/catalogue/pic_data.h"

namespace hueloom {

// The catalogue is asked first, so its record wins when a picture is also built in. An empty name
// ends here and reaches neither lookup.
std::shared_ptr<IPicData> DataHelper::GetGenericPicData(const std::string& picNameID) {
  if (picNameID.empty()) return nullptr;
  if (auto picture = NetDataHelper::GetGenericPicData(picNameID, true)) return picture;
  return GetBuiltinPicData(picNameID);
}

// `baseType` takes the same path as GetGenericPicData. `gallery` asks the gallery's lookup instead
// and, on a miss, goes directly to the built-in pictures without trying the general catalogue
// lookup.
std::shared_ptr<IPicData> DataHelper::GetPicDataWithType(const std::string& picName, PicTypeInUI typeInUI) {
  if (picName.empty()) return nullptr;
  if (typeInUI == PicTypeInUI::baseType) return GetGenericPicData(picName);
  if (auto picture = NetDataHelper::GetGalleryPictureData(picName)) return picture;
  return GetBuiltinPicData(picName);
}

std::shared_ptr<IPicData> DataHelper::GetBuiltinPicData(const std::string& picName) {
  const DataManager* const data = DataManager::InstanceNotAutoCreate();
  return data ? data->buildinPicDataProxy()->GetBuiltinPicture(picName) : nullptr;
}

std::vector<std::string> DataHelper::GetBuiltinPicList() {
  const DataManager* const data = DataManager::InstanceNotAutoCreate();
  return data ? data->buildinPicDataProxy()->GetBuiltinPicList() : std::vector<std::string>();
}

// Also false while the data manager does not exist, so an early false does not prove that the
// picture is not built in.
bool DataHelper::IsBuiltinPicData(const std::string& picName) {
  return GetBuiltinPicData(picName) != nullptr;
}

// False covers both a missing data manager and a restore that the proxy reports as failed.
bool DataHelper::RestoreBuiltinThumbnail(const std::string& picName, PicTextureType type) {
  const DataManager* const data = DataManager::InstanceNotAutoCreate();
  return data && data->buildinPicDataProxy()->RestoreThumbnail(picName, type);
}

// This and GetUiImageUrl depend on NetDataManager, not DataManager, so they can come back empty
// while the built-in pictures are already available.
std::shared_ptr<PicAssetConfig> DataHelper::GetPicAssetConfig(const std::string& picName) {
  NetDataManager* const net = NetDataManager::InstanceNotAutoCreate();
  return net ? net->netAssetDataProxy()->GetPicAssetConfig(picName) : nullptr;
}

std::string DataHelper::GetUiImageUrl(const std::string& nameId) {
  NetDataManager* const net = NetDataManager::InstanceNotAutoCreate();
  return net ? net->netAssetDataProxy()->GetUiImageUrl(nameId) : std::string();
}

std::shared_ptr<MyPJigsawPicture> DataHelper::GetMyPic(const std::string& picNameID) {
  return PJigsawDataHelper::GetMyJigsawPic(picNameID);
}

DataHelper::MyPictures DataHelper::GetAllMyPic(bool ignoreProgress0) {
  return PJigsawDataHelper::GetAllMyJigsawPic(ignoreProgress0);
}

// Counts by building the whole list, as GetAllFinishPicCount does; a caller that needs both should
// take the list and use its size.
int DataHelper::GetAllMyPicCount(bool ignoreProgress0) {
  return static_cast<int>(GetAllMyPic(ignoreProgress0).size());
}

DataHelper::MyPictures DataHelper::GetAllFinishPic() {
  return PJigsawDataHelper::GetAllFinishJigsawPic();
}

int DataHelper::GetAllFinishPicCount() {
  return static_cast<int>(GetAllFinishPic().size());
}

// A record with progress 0 counts as painted only when `ignoreProgress0` is false; then its mere
// existence is enough.
bool DataHelper::IsPictureHasPainted(const std::string& picNameID, bool ignoreProgress0) {
  const auto picture = GetMyPic(picNameID);
  return picture && (!ignoreProgress0 || picture->jigsawProgress > 0);
}

bool DataHelper::IsPictureHasFinished(const std::string& picNameID) {
  const auto picture = GetMyPic(picNameID);
  return picture && picture->isFinished;
}

bool DataHelper::IsPictureHasRemoveWatermark(const std::string& picNameID) {
  return PJigsawDataHelper::IsPictureHasRemoveWatermark(picNameID);
}

// Both conditions must hold: an unfinished picture answers false even if its watermark has been
// removed.
bool DataHelper::IsPicRemoveWatermark(const std::string& picName) {
  return IsPictureHasFinished(picName) && IsPictureHasRemoveWatermark(picName);
}

bool DataHelper::IsPicHasWatchedUnlockVideo(const std::string& picNameID) {
  return PJigsawDataHelper::IsJigsawPicUnlock(picNameID);
}

void DataHelper::AddWatchUnlockVideoPic(const std::string& picNameID) {
  PJigsawDataHelper::UnlockJigsawPic(picNameID);
}

// The default result is `notLock` at price 0, and each early return gives it: for a null picture,
// for `ownStateOnly` false and for any unlock type other than Video.
PictureUnlockData DataHelper::GetPicUnlokData(const std::shared_ptr<IPicData>& picData, bool ownStateOnly) {
  if (!picData || !ownStateOnly || picData->GetPicUnlockType() != PicUnlockType::Video) return {};
  const std::string& id = picData->GetPicNameID();
  // Any record of the player's unlocks the picture, even one at progress 0, because GetMyPic is
  // tested without looking at progress. An empty id cannot be looked up and counts as unlocked
  // too.
  if (id.empty() || GetMyPic(id) || IsPicHasWatchedUnlockVideo(id)) return {};
  return {.unlockType = PictureUnlockData::UnlockType::onlyVideo};
}

}  // namespace hueloom

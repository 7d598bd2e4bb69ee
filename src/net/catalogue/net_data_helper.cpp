/*
 * Answers questions about the catalogue for callers that need not know whether its manager exists.
 * The manager is looked up afresh in every call, and the question goes on to the gallery store or,
 * for pictures fetched by name, to the backup store.
 */
#include "net/catalogue/net_data_helper.h"

#include "net/catalogue/net_data_manager.h"

namespace hueloom {
namespace {

// InstanceNotAutoCreate, so that a mere question does not bring the manager into being.
NetPictureDataProxy* Store() {
  NetDataManager* manager = NetDataManager::InstanceNotAutoCreate();
  return manager ? manager->netPicureDataProxy() : nullptr;
}

}  // namespace

std::shared_ptr<IPicData> NetDataHelper::GetGalleryPictureData(const std::string& picName) {
  return Store() ? Store()->GetNetPictureData(picName) : nullptr;
}

std::shared_ptr<IPicData> NetDataHelper::GetBackupPicData(const std::string& picName) {
  NetDataManager* manager = NetDataManager::InstanceNotAutoCreate();
  return manager ? manager->netBackupPictureDataProxy()->GetPictureData(picName) : nullptr;
}

// The gallery's record wins when both stores hold the name; the backup is asked only after a miss
// there.
std::shared_ptr<IPicData> NetDataHelper::GetGenericPicData(const std::string& picName, bool isIncludeBackup) {
  if (std::shared_ptr<IPicData> picture = GetGalleryPictureData(picName)) return picture;
  return isIncludeBackup ? GetBackupPicData(picName) : nullptr;
}

const std::vector<std::string>* NetDataHelper::GetNetPictureList(int picClassId) {
  return Store() ? Store()->GetNetPictureList(picClassId) : nullptr;
}

bool NetDataHelper::IsNetPictureListLoading(int picClassId) {
  return Store() && Store()->IsClassDataLoading(picClassId);
}

bool NetDataHelper::IsNetPictureListEnd(int picClassId) {
  return Store() && Store()->IsClassDataEnd(picClassId);
}

// False can also mean that there is no manager yet, so it does not prove that the category is
// fresh.
bool NetDataHelper::IsNeedRequestData(int picClassId) {
  return Store() && Store()->IsNeedRequestData(picClassId);
}

const std::vector<PictureClass>* NetDataHelper::GetAllPicClass() {
  return Store() ? &Store()->GetAllPicClass() : nullptr;
}

const PictureClass* NetDataHelper::GetPicClassById(int id) {
  return Store() ? Store()->GetPicClassById(id) : nullptr;
}

const PictureClass* NetDataHelper::GetPicClassByName(const std::string& name) {
  return Store() ? Store()->GetPicClassByName(name) : nullptr;
}

void NetDataHelper::ClearCustomList() {
  if (Store()) Store()->ClearCustomList();
}

}  // namespace hueloom

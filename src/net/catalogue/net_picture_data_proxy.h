#pragma once

#include "app/events/game_response_args.h"
#include "net/api/response_types.h"
#include "net/catalogue/catalogue_proxy.h"
#include "net/catalogue/gallery_tabs.h"

namespace hueloom {

// The server's catalogue as far as it has been paged in: the tabs, each category's picture names, and a
// record for every picture. What the last launch saw stands in until the first reply. The pointers and
// references that it hands out last until the next reply; the records last for the run.
class NetPictureDataProxy : public CatalogueProxy {
 public:
  NetPictureDataProxy() : CatalogueProxy("NetPictureDataProxy") {}

  void Init() override;
  // Done at once: the request for the remote configuration goes on in the background until it succeeds.
  void Load() override;
  void WriteToFile() override;

  const std::vector<PictureClass>& GetAllPicClass() const { return m_tabs.GetAllPicClass(); }
  const PictureClass* GetPicClassById(int id) const { return m_tabs.GetPicClassById(id); }
  const PictureClass* GetPicClassByName(const std::string& name) const {
    return m_tabs.GetPicClassByName(name);
  }
  void SaveCustomClassList(const std::vector<PictureClass>& list);
  void ClearCustomList() { m_tabs.ClearCustomList(); }

  bool IsClassDataEnd(int classId) const { return InfoOf(classId).isEnd; }
  bool IsClassDataLoading(int classId) const { return InfoOf(classId).isLoading; }
  // The category has not been refreshed in this run, or not since the day changed.
  bool IsNeedRequestData(int picClassId) const { return InfoOf(picClassId).isNeedRequestData; }
  // Null rather than empty.
  const std::vector<std::string>* GetNetPictureList(int key) const;
  std::shared_ptr<IPicData> GetNetPictureData(const std::string& picName) const {
    return m_allPicDic.Find(picName);
  }

  // The first page, which replaces the list, and the page after the last.
  void LoadPictureListByPullDown(int classId, bool isHideFinishPic, GalleryPageCallback onFinish);
  void LoadPictureListByScrollUp(int classId, bool isHideFinishPic, GalleryPageCallback onFinish);

 private:
  struct PicClassInfo {
    bool isEnd = false;
    bool isLoading = false;
    bool isStopLoadAll = false;  // The first page held everything: no refresh until tomorrow.
    bool isNeedRequestData = true;
    std::vector<std::string> picList;
  };

  const PicClassInfo& InfoOf(int classId) const;
  void RequestPage(DateTime startDate, int classId, LoadType loadType, bool isHideFinishPic,
                   GalleryPageCallback onFinish);
  void OnFinishLoadNetPictureDataList(const FinishLoadNetPictureDataListArgs& args);
  void OnRefreshNetGlobalConfig();
  void OnEnterTomorrow();
  void LoadClassLists();
  void SaveClassLists() const;

  GalleryTabs m_tabs;
  std::map<int, PicClassInfo> m_netClassInfoDic;
  std::map<int, std::vector<std::string>> m_localClassDic;
  PictureConfigSaveData m_picSaveData;
  PictureIndex m_allPicDic;
  RoutineHandle m_configRequest;
};

}  // namespace hueloom

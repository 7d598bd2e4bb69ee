#pragma once

#include "net/catalogue/catalogue_save_data.h"

namespace hueloom {

// Which categories the gallery shows, and in which order: the player's own order, else the server's, else the
// server's of the last launch, else the defaults. What it hands out lasts until the tabs next change.
class GalleryTabs {
 public:
  using Classes = std::vector<PictureClass>;

  GalleryTabs();

  // From and to the settings store.
  void Load();
  void Save() const;

  // Takes the remote values "Pets,106|Birds,59" and "0,59,106". An empty one changes nothing.
  void ApplyRemoteConfig(const std::string& classMap, const std::string& classList);

  const Classes& GetAllPicClass() const;
  // Empty until the remote configuration has arrived in this run.
  const Classes& serverList() const { return m_netPicClassList; }
  const PictureClass* GetPicClassById(int id) const;
  const PictureClass* GetPicClassByName(const std::string& name) const;

  // False, and nothing changes, unless the list is a new order of as many tabs as the server has.
  bool SaveCustomClassList(const Classes& list);
  void ClearCustomList();

 private:
  void ParseClassMap(const std::string& text);
  void ParseClassList(const std::string& text);
  void VerifyCustomOrder();

  Classes m_defaultClassMap;
  Classes m_defaultPicClassList;
  Classes m_netClassMap;
  Classes m_netPicClassList;
  Classes m_customPicClassList;
  CustomConfigSaveData m_customConfigSaveData;
};

}  // namespace hueloom

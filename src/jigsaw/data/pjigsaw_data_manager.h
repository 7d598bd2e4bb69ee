#pragma once

#include <memory>

#include "framework/core/scene_singleton.h"
#include "jigsaw/data/pjigsaw_player_data_proxy.h"

namespace hueloom {

class PlayerLoginProxy;

// Owns the player save and the sign-in record for the whole run.
class PJigsawDataManager : public SceneSingleton<PJigsawDataManager> {
 public:
  PJigsawDataManager();
  ~PJigsawDataManager() override;

  // Call it once; `isDone` turns true a few frames later.
  void LoadData();
  bool isDone() const { return m_IsDone; }

  PJigsawPlayerDataProxy* playerDataProxy() const { return m_PlayerDataProxy.get(); }
  PlayerLoginProxy* playerLoginProxy() const { return m_PlayerLoginProxy.get(); }

 protected:
  void OnInit() override;
  // It only sums the time between frames.
  void Update() override;

 private:
  Routine LoadProxies();

  bool m_IsDone = false;
  std::unique_ptr<PJigsawPlayerDataProxy> m_PlayerDataProxy;
  std::unique_ptr<PlayerLoginProxy> m_PlayerLoginProxy;
};

}  // namespace hueloom

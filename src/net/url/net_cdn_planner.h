#pragma once

#include "engine/codec/json_fwd.h"
#include "framework/core/scene_singleton.h"
#include "net/queue/net_load_callback_define.h"

namespace hueloom {

// Picks the first content host of a download, and keeps a record of how each host performs.
class NetCDNPlanner : public SceneSingleton<NetCDNPlanner> {
 public:
  static constexpr char kSaveKey[] = "___NetCDNPlanner_SaveData";

  struct CDNInfo {
    int index = 0;
    int weight = 0;  // 1..99
    float bytePerSecond_last = 0;
  };

  static bool HasInited() { return m_HasInited; }

  // By the device's language alone; the record does not enter into it.
  int GetBetterCDNIndex() const;
  // Moves weight to that host from every other.
  void AddCDNWeight(int cdnIndex, int addWeight);

  void LoadData();
  void SaveData();

 protected:
  void OnInit() override;

 private:
  void OnNetLoadSuccess(const NetLoadSuccessArgs& args);
  void OnNetLoadFailed(const NetLoadFailedArgs& args);

  static inline bool m_HasInited = false;
  std::vector<CDNInfo> m_CDNInfoList;
};
BOOST_DESCRIBE_STRUCT(NetCDNPlanner::CDNInfo, (), (index, weight, bytePerSecond_last))

}  // namespace hueloom

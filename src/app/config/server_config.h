#pragma once

#include <map>
#include <string>

#include "framework/core/singleton.h"

namespace hueloom {

struct FinishLoadGroupConfigArgs;

// The remote key/value configuration: every delivery of this run, merged. Read it through
// ServerConfigHelper. Main thread only.
class ServerConfig : public Singleton<ServerConfig> {
 public:
  // Both answer an empty text for an absent key.
  std::string GetConfig(const std::string& key) const;
  std::string GetPreviousConfig(const std::string& key) const;

  bool ContainKey(const std::string& key) const { return m_configDic.contains(key); }
  bool isReceivedConfig() const { return m_isReceivedConfig; }

 private:
  using Values = std::map<std::string, std::string>;

  void OnInit() override;
  void OnFinishLoadGroupConfig(const FinishLoadGroupConfigArgs& args);
  void SaveSpecialConfig() const;

  Values m_configDic;
  bool m_isReceivedConfig = false;
  Values m_SpecialConfig_previous;
};

}  // namespace hueloom

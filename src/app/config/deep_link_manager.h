#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/singleton.h"

namespace hueloom {

// Turns the deep link that the native side holds ("key=value,key=value") into properties. A link is applied
// once per install, and a run applies at most one. Main thread only.
class DeepLinkManager : public Singleton<DeepLinkManager> {
 public:
  std::optional<std::string> GetDeepLinkProperty(const std::string& key);

 private:
  void OnInit() override;
  void CheckIsLoadedData();
  void ParseDeepLinkString(const std::string& text);
  void ParseDeepLinkProperty(std::string_view piece);
  void SaveData() const;

  std::vector<std::string> m_deepLinkStringList;
  std::map<std::string, std::string> m_dic;
  bool m_isLoadedData = false;
};

}  // namespace hueloom

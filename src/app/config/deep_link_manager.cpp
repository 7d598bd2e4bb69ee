/*
 * Fetches the deep link text from SDKManager, splits it into properties and remembers the text so
 * that later runs skip it. Loading is attempted on each lookup and on the deferred link callback
 * until one link has been applied. The list of handled links is read at init, before either route
 * can consult it.
 */
#include "app/config/deep_link_manager.h"

#include <algorithm>

#include "app/state/game_prefs.h"
#include "bridge/sdk_manager.h"
#include "engine/codec/json.h"
#include "engine/core/log.h"
#include "framework/util/parse_helper.h"

namespace hueloom {
namespace {

constexpr const char* keyDeepLinkSaveData = "__DeepLinkSaveData";

// The pieces are views into the given text, which must outlive them. "a=1,,b=2" gives two pieces.
std::vector<std::string_view> SplitDroppingEmpty(std::string_view text, char separator) {
  std::vector<std::string_view> pieces = ParseHelper::Split(text, separator);
  std::erase(pieces, std::string_view());
  return pieces;
}

std::vector<std::string> LoadHandledLinks() {
  const std::string saved = GamePrefs::GetString(keyDeepLinkSaveData);
  // Nothing saved yet is normal and is not logged. Unreadable data is logged and treated as no
  // links, so a link handled before can then be applied again.
  if (saved.empty()) return {};
  std::string error;
  if (auto links = ParseJsonAs<std::vector<std::string>>(saved, &error)) return *links;
  Log::Error("__LoadData DeepLinkSaveData failed: {}", error);
  return {};
}

}  // namespace

void DeepLinkManager::OnInit() {
  m_deepLinkStringList = LoadHandledLinks();
  SDKManager::Instance()->OnDeferredDeepLinkCallBack.Add(this, &DeepLinkManager::CheckIsLoadedData);
}

std::optional<std::string> DeepLinkManager::GetDeepLinkProperty(const std::string& key) {
  CheckIsLoadedData();
  const auto found = m_dic.find(key);
  if (found == m_dic.end()) return std::nullopt;
  return found->second;
}

void DeepLinkManager::CheckIsLoadedData() {
  if (m_isLoadedData) return;
  const std::string text = SDKManager::Instance()->GetDeepLinkInfo();
  // Skipping a known link leaves m_isLoadedData false, so a different link that arrives later in
  // the run can still be applied.
  if (std::ranges::find(m_deepLinkStringList, text) == m_deepLinkStringList.end()) ParseDeepLinkString(text);
}

void DeepLinkManager::ParseDeepLinkString(const std::string& text) {
  const std::vector<std::string_view> pieces = SplitDroppingEmpty(text, ',');
  // An empty text or one like ",," is neither remembered nor counted as loaded, so the next lookup
  // tries again.
  if (pieces.empty()) return;
  m_dic.clear();
  for (const std::string_view piece : pieces) ParseDeepLinkProperty(piece);
  m_deepLinkStringList.push_back(text);
  m_isLoadedData = true;
  SaveData();
}

void DeepLinkManager::ParseDeepLinkProperty(std::string_view piece) {
  const std::vector<std::string_view> parts = SplitDroppingEmpty(piece, '=');
  // "a=" gives one part and "a=1=2" gives three, so both are dropped. The rest of the link still
  // counts.
  if (parts.size() != 2) return;
  const std::string_view key = ParseHelper::Trim(parts[0]);
  if (key.empty()) return;
  // emplace does not overwrite: "a=1,a=2" keeps 1 and logs the second.
  if (!m_dic.emplace(key, ParseHelper::Trim(parts[1])).second)
    Log::Error("DeepLink字符串中含有重复字段:{}", key);
}

void DeepLinkManager::SaveData() const {
  GamePrefs::SetString(keyDeepLinkSaveData, ToJsonText(m_deepLinkStringList));
  GamePrefs::Save();
}

}  // namespace hueloom

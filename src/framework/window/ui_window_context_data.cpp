/*
 * Stores and looks up the named values and callbacks that travel with a window call; both lookups
 * leave the maps unchanged when a key is missing.
 */
#include "framework/window/ui_window_context_data.h"

namespace hueloom {

UIWindowContextData::UIWindowContextData(std::string dataName, std::any data, const Values& dataDic)
    : m_name(std::move(dataName)), m_data(std::move(data)) {
  // Through Add, so that the same key and string rules hold here.
  for (const auto& [key, value] : dataDic) Add(key, value);
}

UIWindowContextData& UIWindowContextData::Add(const std::string& key, std::any value) {
  // A null C string becomes an empty std::string.
  if (const auto* text = std::any_cast<const char*>(&value)) value = std::string(*text ? *text : "");
  if (!key.empty()) m_dicDatas[key] = std::move(value);
  return *this;
}

const std::any& UIWindowContextData::operator[](const std::string& key) const {
  // Static, so that the returned reference outlives the call.
  static const std::any kNone;
  const auto found = m_dicDatas.find(key);
  return found != m_dicDatas.end() ? found->second : kNone;
}

UIWindowContextData& UIWindowContextData::AddAction(const std::string& key, Action action) {
  // An empty callback leaves an earlier one under the key in place.
  if (!key.empty() && action) m_dicActions[key] = std::move(action);
  return *this;
}

Action UIWindowContextData::GetAction(const std::string& key) const {
  const auto found = m_dicActions.find(key);
  return found != m_dicActions.end() ? found->second : nullptr;
}

}  // namespace hueloom

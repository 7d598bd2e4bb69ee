#pragma once

#include <any>
#include <string>
#include <type_traits>

#include "engine/codec/ordered_map.h"
#include "engine/core/bind.h"

namespace hueloom {

// What a caller hands to a window on show, hide or reset. A value: an empty one stands for "no data", so a
// hook never checks for null. Values are read back by their exact type, and C strings are stored as
// std::string. Empty keys and empty callbacks are ignored.
class UIWindowContextData {
 public:
  using Values = OrderedMap<std::string, std::any>;

  UIWindowContextData() = default;
  explicit UIWindowContextData(std::string dataName, std::any data = {}, const Values& dataDic = {});

  const std::string& name() const { return m_name; }

  // The one free data object; DataAs is null when it is no T.
  const std::any& data() const { return m_data; }
  void SetData(std::any data) { m_data = std::move(data); }
  template <class T>
  const T* DataAs() const {
    return std::any_cast<T>(&m_data);
  }

  // Stores or replaces. Chains: UIWindowContextData().Add("levelName", name).Add("count", 3).
  UIWindowContextData& Add(const std::string& key, std::any value);
  void Remove(const std::string& key) { m_dicDatas.erase(key); }
  bool ContainsKey(const std::string& key) const { return m_dicDatas.contains(key); }
  // Empty for a missing key.
  const std::any& operator[](const std::string& key) const;
  // `fallback` when the key is missing or holds no T.
  template <class T>
  T Get(const std::string& key, std::type_identity_t<T> fallback = {}) const {
    const T* const value = std::any_cast<T>(&(*this)[key]);
    return value ? *value : fallback;
  }

  UIWindowContextData& AddAction(const std::string& key, Action action);
  void RemoveAction(const std::string& key) { m_dicActions.erase(key); }
  bool ContainsActionKey(const std::string& key) const { return m_dicActions.contains(key); }
  Action GetAction(const std::string& key) const;

  // The values, without the callbacks.
  auto begin() const { return m_dicDatas.begin(); }
  auto end() const { return m_dicDatas.end(); }

 private:
  std::string m_name;
  std::any m_data;
  Values m_dicDatas;
  OrderedMap<std::string, Action> m_dicActions;
};

// The same record, for anything that is no window.
using BaseContextData = UIWindowContextData;

}  // namespace hueloom

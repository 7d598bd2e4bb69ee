#pragma once

#include <algorithm>
#include <initializer_list>
#include <utility>
#include <vector>

namespace hueloom {

// A map that iterates, and is written as JSON, in the order in which its keys were added. Look-ups are
// linear, so it suits up to a few hundred entries. Adding or erasing invalidates iterators.
template <class Key, class Value>
class OrderedMap {
 public:
  using key_type = Key;
  using mapped_type = Value;
  using value_type = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<value_type> entries) {
    for (const auto& [key, value] : entries) {
      (*this)[key] = value;
    }
  }

  auto begin() { return m_entries.begin(); }
  auto end() { return m_entries.end(); }
  auto begin() const { return m_entries.begin(); }
  auto end() const { return m_entries.end(); }
  size_t size() const { return m_entries.size(); }
  bool empty() const { return m_entries.empty(); }
  void clear() { m_entries.clear(); }

  auto find(const auto& key) {
    return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
  }
  auto find(const auto& key) const {
    return std::find_if(begin(), end(), [&](const value_type& entry) { return entry.first == key; });
  }
  bool contains(const auto& key) const { return find(key) != end(); }

  Value& operator[](const Key& key) {
    const auto found = find(key);
    return found != end() ? found->second : m_entries.emplace_back(key, Value()).second;
  }

  // Whether the key was there.
  bool erase(const Key& key) {
    return std::erase_if(m_entries, [&](const value_type& entry) { return entry.first == key; }) > 0;
  }

  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<value_type> m_entries;
};

}  // namespace hueloom

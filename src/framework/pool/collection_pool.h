#pragma once

#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/immortal.h"

namespace hueloom {

// A stack of idle objects. Push takes ownership, so an object cannot be in the pool twice.
template <class T>
class CSObjectPool {
 public:
  using Hook = std::function<void(T&)>;

  explicit CSObjectPool(Hook onPop = {}, Hook onPush = {})
      : m_onPop(std::move(onPop)), m_onPush(std::move(onPush)) {}

  std::unique_ptr<T> Pop() {
    if (m_objStack.empty()) m_objStack.push_back(std::make_unique<T>());
    std::unique_ptr<T> object = std::move(m_objStack.back());
    m_objStack.pop_back();
    if (m_onPop) m_onPop(*object);
    return object;
  }

  void Push(std::unique_ptr<T> object) {
    if (!object) return;
    if (m_onPush) m_onPush(*object);
    m_objStack.push_back(std::move(object));
  }

 private:
  std::vector<std::unique_ptr<T>> m_objStack;
  Hook m_onPop;
  Hook m_onPush;
};

// Lends empty collections that keep the capacity they once grew to. Main thread only.
template <class Collection>
class CollectionPool {
 public:
  static std::unique_ptr<Collection> Pop() { return Immortal<Pool>().Pop(); }
  static void Push(std::unique_ptr<Collection> collection) { Immortal<Pool>().Push(std::move(collection)); }

 private:
  struct Pool : CSObjectPool<Collection> {
    Pool() : CSObjectPool<Collection>(nullptr, [](Collection& collection) { collection.clear(); }) {}
  };
};

template <class T>
using ListPool = CollectionPool<std::vector<T>>;
template <class K, class V>
using DictionaryPool = CollectionPool<std::unordered_map<K, V>>;
template <class T>
using HashSetPool = CollectionPool<std::unordered_set<T>>;

}  // namespace hueloom

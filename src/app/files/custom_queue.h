#pragma once

#include <algorithm>
#include <deque>

namespace hueloom {

// A queue that can also be jumped and searched. T is a pointer of some kind: "none" is a null one.
template <class T>
class CustomQueue {
 public:
  int Count() const { return static_cast<int>(m_items.size()); }
  T& operator[](int index) { return m_items[index]; }
  const T& operator[](int index) const { return m_items[index]; }
  auto begin() const { return m_items.begin(); }
  auto end() const { return m_items.end(); }

  void Enqueue(T item) { m_items.push_back(std::move(item)); }
  void InsertToFirst(T item) { m_items.push_front(std::move(item)); }
  void Insert(int index, T item) { m_items.insert(m_items.begin() + index, std::move(item)); }
  // Before the first match, or at the tail.
  template <class Match>
  void InsertBefore(Match match, T item) {
    m_items.insert(std::ranges::find_if(m_items, match), std::move(item));
  }

  T Peek() const { return m_items.empty() ? T() : m_items.front(); }
  T Dequeue() { return Take(m_items.begin()); }
  void Clear() { m_items.clear(); }

  template <class Match>
  bool Exist(Match match) const {
    return std::ranges::any_of(m_items, match);
  }
  template <class Match>
  T Find(Match match) const {
    const auto found = std::ranges::find_if(m_items, match);
    return found == m_items.end() ? T() : *found;
  }
  template <class Match>
  T FindAndRemove(Match match) {
    return Take(std::ranges::find_if(m_items, match));
  }

 private:
  T Take(typename std::deque<T>::iterator position) {
    if (position == m_items.end()) return T();
    T item = std::move(*position);
    m_items.erase(position);
    return item;
  }

  std::deque<T> m_items;
};

}  // namespace hueloom

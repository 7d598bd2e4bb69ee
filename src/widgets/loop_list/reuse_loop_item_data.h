#pragma once

#include <memory>
#include <string>
#include <vector>

#include "widgets/pool/special_obj_pool.h"

namespace hueloom {

// One entry of a ReuseLoopList. In the tests of visibility `content` is the content's anchored position and
// `offset` the viewport's length; an entry that touches the viewport is in it.
class ReuseLoopItemData {
 public:
  using Ptr = std::shared_ptr<ReuseLoopItemData>;

  ReuseLoopItemData(bool isHorizontal, float length)
      : m_isHorizontal(isHorizontal), m_length(std::abs(length)) {}
  virtual ~ReuseLoopItemData() = default;

  // The path of its cell's template.
  virtual std::string GetResourcePathFromEnum() const = 0;

  bool GetIsHorizontal() const { return m_isHorizontal; }
  void SetIsHorizontal(bool isHorizontal) { m_isHorizontal = isHorizontal; }
  float GetLength() const { return m_length; }
  void SetLength(float length) { m_length = std::abs(length); }
  // Where it starts in the content: rightwards from 0, or downwards and so negative.
  float GetAnchoredPos() const { return m_anchorPosition; }
  void SetAnchorPosition(float distance) {
    m_anchorPosition = std::copysign(distance, m_isHorizontal ? 1.0f : -1.0f);
  }
  // Its cell, while it has one.
  SpecialObjectItem* Item() const { return m_item; }
  void SetItem(SpecialObjectItem* item) { m_item = item; }

  // Each of these is true for an entry of the other axis.
  bool IsHideLeftSide(Vec2 content) const { return !m_isHorizontal || IsBefore(content); }
  bool IsHideRightSide(Vec2 content, float offset) const {
    return !m_isHorizontal || IsAfter(content, offset);
  }
  bool IsHideUpside(Vec2 content) const { return m_isHorizontal || IsBefore(content); }
  bool IsHideDownside(Vec2 content, float offset) const { return m_isHorizontal || IsAfter(content, offset); }

  bool IsBefore(Vec2 content) const { return StartInViewport(content) + m_length < 0; }
  bool IsAfter(Vec2 content, float offset) const { return StartInViewport(content) > offset; }
  bool IsShow(Vec2 content, float offset) const { return !IsBefore(content) && !IsAfter(content, offset); }

 private:
  float StartInViewport(Vec2 content) const {
    return m_isHorizontal ? m_anchorPosition + content.x : -(m_anchorPosition + content.y);
  }

  bool m_isHorizontal;
  float m_anchorPosition = 0;
  float m_length;
  Ref<SpecialObjectItem> m_item;
};

// A list's entries, which its owner may keep and hand back later.
struct ReuseLoopData {
  std::vector<ReuseLoopItemData::Ptr> m_list;
  float m_contentHeight = 0;  // Or width.
};

}  // namespace hueloom

#pragma once

#include "engine/ui/text.h"

// Components that measure the height of a stack of parts. They move nothing.
namespace hueloom {

struct IThornelLayoutVertical {
  virtual ~IThornelLayoutVertical() = default;
  virtual float GetTotalVertical() const = 0;
};

class ThornelLayoutVertical : public Component, public IThornelLayoutVertical {
 public:
  float GetTotalVertical() const override { return 0; }
};

// The preferred height of the text beside it.
class ThornelLayoutVertical_Text final : public ThornelLayoutVertical {
 public:
  float GetTotalVertical() const override {
    const Text* text = GetComponent<Text>();
    return text ? text->preferredHeight() : 0;
  }
};

struct ThornelPadding {
  float up = 0;
  float down = 0;
  float left = 0;
  float right = 0;
};

// Rectangles, texts and other stacks, with gaps between them and padding around.
class ThornelLayout final : public ThornelLayoutVertical {
 public:
  bool m_isVertical = true;  // Off: measures 0.
  std::vector<Ref<RectTransform>> m_rectList;
  std::vector<Ref<ThornelLayoutVertical>> m_iRectList;
  float m_verticalSpace = 0;
  ThornelPadding m_padding;

  float GetTotalVertical() const override {
    if (!m_isVertical) return 0;
    float total = m_padding.up + m_padding.down - m_verticalSpace;
    for (const auto& rect : m_rectList) total += rect->size().y + m_verticalSpace;
    for (const auto& part : m_iRectList) total += part->GetTotalVertical() + m_verticalSpace;
    return total;
  }
};

}  // namespace hueloom

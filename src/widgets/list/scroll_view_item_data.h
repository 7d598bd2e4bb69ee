#pragma once

#include <any>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace hueloom {

// One entry of a list: the kind of cell that shows it, and the payload that cell is given.
class ScrollViewItemData {
 public:
  using Ptr = std::shared_ptr<ScrollViewItemData>;

  // Without a size the entry is as large as its template.
  ScrollViewItemData(std::string templateName, std::any data, std::optional<Vec2> size = std::nullopt,
                     bool isSpace = false)
      : m_templateName(std::move(templateName)), m_data(std::move(data)), m_size(size), m_isSpace(isSpace) {}
  virtual ~ScrollViewItemData() = default;

  // The list sets the index, and the top left corner of the entry's cell in content space.
  int index() const { return m_index; }
  void SetIndex(int index) { m_index = index; }
  Vec2 presetPos() const { return m_presetPos.value_or(Vec2(0)); }
  void SetPresetPos(Vec2 position) { m_presetPos = position; }
  bool IsPresetPosValid() const { return m_presetPos.has_value(); }

  Vec2 size() const { return m_size.value_or(Vec2(0)); }
  void SetSize(Vec2 size) { m_size = size; }
  bool IsSizeValid() const { return m_size.has_value(); }

  virtual const std::string& GetTemplateName() const { return m_templateName; }
  virtual const std::any& GetData() const { return m_data; }
  virtual bool IsSpaceItem() const { return m_isSpace; }

 private:
  int m_index = 0;
  std::string m_templateName;
  std::any m_data;
  std::optional<Vec2> m_size;
  std::optional<Vec2> m_presetPos;
  bool m_isSpace;
};

}  // namespace hueloom

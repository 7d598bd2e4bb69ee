#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "app/events/menu_types.h"
#include "engine/core/math.h"
#include "net/catalogue/pic_data.h"

namespace hueloom {

// Where a picture cell is shown, for the analytics.
struct ForShowEventData {
  PicViewType picViewType = PicViewType::Gallery;
  // The gallery's class; empty in the player's works.
  std::string typeClass{};
};

// The data of a list entry that a GalleryMainListItem shows.
struct GalleryListItemData {
  using ClickHandle = std::function<void(const std::shared_ptr<IPicData>& picData, int dataIndex)>;

  std::string GetPicName() const { return picData ? picData->GetPicNameID() : std::string(); }
  bool IsLevel(const std::string& id) const { return picData && picData->GetPicNameID() == id; }
  bool IsBuiltIn() const { return picData && picData->GetIsLocal(); }

  // Null for a placeholder.
  std::shared_ptr<IPicData> picData{};
  Vec2 itemSize{0};
  std::optional<ForShowEventData> forShowEventData{};
  ClickHandle itemClickHandle{};
};

}  // namespace hueloom

#pragma once

#include <string>

#include "engine/codec/json_fwd.h"

namespace hueloom {

// A category of pictures: one tab of the gallery.
struct PictureClass {
  int id = 0;
  std::string name;  // A localisation key.

  bool IsAllClass() const { return id == 0; }
  // Kinds of tab that the gallery knows and the catalogue never has.
  bool IsFacebookClass() const { return false; }
  bool IsJigsawClass() const { return false; }
  bool IsFeatureClass() const { return false; }
  bool IsWallPaperClass() const { return false; }

  bool operator==(const PictureClass&) const = default;
};
BOOST_DESCRIBE_STRUCT(PictureClass, (), (id, name))

}  // namespace hueloom

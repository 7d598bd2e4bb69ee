#pragma once

#include "engine/ui/graphic.h"

namespace hueloom {

// Shows a part of any texture, which it does not own. Without one it is a box of its colour. While enabled it
// holds its texture; ending the hold asks for nothing (see Graphic::keepsStorageWhenLetGo).
class RawImage : public Graphic {
 public:
  Texture* texture() const { return m_texture; }
  void SetTexture(Texture* texture) {
    if (Change(m_texture, texture)) HoldTexture();
  }
  const Rect& uvRect() const { return m_uvRect; }
  void SetUvRect(const Rect& uv) { ChangeMesh(m_uvRect, uv); }
  // In canvas units; kFullyRound makes a circle.
  void SetCornerRadius(float radius) { ChangeMesh(m_cornerRadius, radius); }
  // Makes the rectangle as large as the part shown, a unit to a texel.
  void SetNativeSize();

  Texture* mainTexture() const override { return m_texture; }
  UiShading shading() const override;

 protected:
  bool holdsTexture() const override { return true; }
  bool keepsStorageWhenLetGo() const override { return true; }
  void OnPopulateMesh(VertexHelper& mesh) override;

 private:
  Ref<Texture> m_texture;
  Rect m_uvRect{0, 0, 1, 1};
  float m_cornerRadius = 0;
};

}  // namespace hueloom

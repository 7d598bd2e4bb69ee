#pragma once

#include <gmock/gmock.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "engine/codec/image.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_loop.h"
#include "engine/scene/transform.h"
#include "support/engine_test.h"

namespace hueloom::test {

inline constexpr Color32 kRed{255, 0, 0, 255};
inline constexpr Color32 kGreen{0, 255, 0, 255};
inline constexpr Color32 kBlue{0, 0, 255, 255};

inline constexpr std::string_view kTinted = R"(
@default _Tint 1 0 0 1
@fragment
uniform vec4 _Tint;
void main() {
  o_color = _Tint * texture(_MainTex, v_uv);
#ifdef SWAP
  o_color = o_color.bgra;
#endif
}
)";

inline bool SameColours(const Bitmap& a, const Bitmap& b) {
  if (a.width != b.width || a.height != b.height) return false;
  for (size_t i = 0; i < a.pixels.size(); i += Bitmap::kChannels) {
    if (!std::equal(&a.pixels[i], &a.pixels[i + 3], &b.pixels[i])) return false;
  }
  return true;
}

// Every byte different from its neighbours, so that a flip, a shift or a lost level shows.
inline Bitmap Patterned(int width, int height, int step) {
  Bitmap image(width, height);
  for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<uint8_t>(i * step % 251);
  return image;
}

// A red texel over a green one, as a file stores them: top row first.
inline Bitmap RedOverGreen() {
  Bitmap image(1, 2);
  image.pixels = {255, 0, 0, 255, 0, 255, 0, 255};
  return image;
}

// Rows `top` onwards of `image`, `count` of them, as a decode hands them over.
inline Bitmap RowsOf(const Bitmap& image, int top, int count) {
  Bitmap rows(image.width, count);
  std::copy_n(image.At(0, top), rows.pixels.size(), rows.pixels.data());
  return rows;
}

inline Ref<Texture2D> ReadBack(RenderTexture* source) {
  const ActiveTargetScope scope(source);
  Ref<Texture2D> copy = Texture2D::Create(source->width(), source->height());
  copy->ReadPixels(Rect::FromMinMax({0, 0}, source->size()));
  return copy;
}

// What `texture` shows blitted onto `target`.
inline std::vector<Color32> Drawn(Texture* texture, RenderTexture* target) {
  Graphics::Blit(texture, target);
  return ReadBack(target)->GetPixels32();
}

// Whether `texture` shows what `whole` does at every level of a picture `width` x `height`, trilinear onto a
// target of each level's size.
inline void ExpectEveryLevelAsIn(Texture2D* whole, Texture2D* texture, int width, int height) {
  for (Texture2D* each : {whole, texture}) each->SetFilterMode(FilterMode::Trilinear);
  for (int level = 0; (width >> level) > 0 || (height >> level) > 0; ++level) {
    const TemporaryTexture seen(std::max(width >> level, 1), std::max(height >> level, 1));
    const std::vector<Color32> expected = Drawn(whole, seen.get());
    EXPECT_EQ(Drawn(texture, seen.get()), expected) << "level " << level;
  }
}

class RenderTest : public GraphicsTest {
 protected:
  static Camera* AddCamera() {
    auto* camera = SceneObject::Create("camera")->AddComponent<Camera>();
    camera->transform()->SetLocalPosition({0, 0, -10});
    camera->backgroundColor = kBlue.ToColor();
    return camera;
  }

  static MeshRenderer* AddQuad(Color32 color, Vec3 position = Vec3(0)) {
    auto* quad = SceneObject::Create("quad")->AddComponent<MeshRenderer>();
    quad->mesh = Mesh::Quad();
    quad->sharedMaterial = Material::Create(Shader::Define("Tinted", kTinted));
    quad->sharedMaterial->SetColor("_Tint", color.ToColor());
    quad->transform()->SetLocalPosition(position);
    return quad;
  }

  Color32 ShownAt(Vec2 world) const {
    const Bitmap shot = RenderLoop::Screenshot();
    const Vec2i pixel = m_camera->WorldToScreenPoint(Vec3(world, 0));
    const uint8_t* rgba = shot.At(pixel.x, shot.height - 1 - pixel.y);
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
  }

  Camera* m_camera = AddCamera();
};

}  // namespace hueloom::test

#pragma once

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/render_texture.h"

namespace hueloom {

// Immediate drawing, outside any camera. Main thread only.
struct Graphics {
  // Fills the active render texture.
  static void Clear(Color color);

  // Draws one pass of `material` over `area` (a part of the unit square) of the active render texture,
  // with texture coordinates from 0 to 1. `mainTexture`, when given, stands in for "_MainTex".
  static void DrawQuad(Material* material, int pass, const Rect& area = {0, 0, 1, 1},
                       Texture* mainTexture = nullptr);

  // Draws every pass of `material` into the active render texture, whose corners are -1 and 1 in clip space.
  static void DrawMesh(Mesh* mesh, Material* material, const Mat4& objectToClip);

  // Stretches `source` over `destination` (null is the screen): as a plain copy, or through one pass of
  // a material. The active render texture is left as it was.
  static void Blit(Texture* source, RenderTexture* destination, Material* material = nullptr, int pass = 0);

  // Has ready what drawing one pass of `material` into a target like `target` (null is the screen) needs, as
  // if each texture that it samples were a render texture of `sampledSize`: its program, and what the driver
  // builds as it first draws (DriverNeeds::BuildDrawCode). Draws nothing. A null `material` is the plain copy
  // of Blit. Either can take a visible frame: call this while a loading screen shows.
  static void Prepare(Material* material, int pass, RenderTexture* target, Vec2i sampledSize);
};

}  // namespace hueloom

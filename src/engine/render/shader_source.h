#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/render/shader.h"

namespace hueloom {

enum class BlendMode { Off, Alpha, Premultiplied, Add, Multiply };
enum class DepthMode { Off, Test, Write };
enum class CullMode { Off, Back, Front };
enum class StencilTest { Off, Always, Equal, NotEqual };

struct PassState {
  BlendMode blend = BlendMode::Off;
  DepthMode depth = DepthMode::Off;
  CullMode cull = CullMode::Off;
  StencilTest stencil = StencilTest::Off;
  int stencilReference = 0;
  bool stencilReplaces = false;
  bool writesColor = true;

  bool operator==(const PassState&) const = default;
};

struct PassSource {
  PassState state;
  std::string common;
  std::string vertex;
  std::string fragment;
};

// A parsed shader file.
struct ShaderSource {
  using Includer = std::function<std::string(std::string_view path)>;

  int renderQueue = RenderQueue::kTransparent;
  PropertySheet defaults;
  std::vector<PassSource> passes;
  // Whether a pass's vertex stage places vertices without the object's matrix, so that they may land
  // anywhere on the target.
  bool placesVerticesFreely = false;
  // Whether a pass's vertex stage pushes rim vertices out by `_RimPixels` pixels along their normals.
  bool widensRims = false;

  // Throws std::runtime_error, naming the line at fault.
  static ShaderSource Parse(std::string_view text, const Includer& include);

  bool UsesDepthOrStencil() const;
};

}  // namespace hueloom

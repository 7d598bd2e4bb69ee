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

// Where a pass's vertex stage can put a draw's triangles on its target.
enum class PassReach {
  // Inside the box of the draw's part of its mesh, through the view's matrices.
  MeshBox,
  // That box, widened by the skirt of a rim: `_RimPixels` pixels along a normal up to two long.
  MeshBoxAndRims,
  // Anywhere.
  WholeTarget,
};

struct PassSource {
  PassState state;
  PassReach reach = PassReach::MeshBox;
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
  // The widest reach of any pass.
  PassReach reach = PassReach::MeshBox;

  // Throws std::runtime_error, naming the line at fault.
  static ShaderSource Parse(std::string_view text, const Includer& include);

  bool UsesDepthOrStencil() const;
};

}  // namespace hueloom

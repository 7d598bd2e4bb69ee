#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "engine/render/shader_property.h"

namespace hueloom {

struct ShaderSource;
class ShaderProgram;

// Draws of one sorting order go out by ascending queue.
struct RenderQueue {
  static constexpr int kBackground = 1000;
  static constexpr int kOpaque = 2000;
  static constexpr int kTransparent = 3000;
  static constexpr int kOverlay = 4000;
};

using KeywordSet = std::set<std::string, std::less<>>;

// One or more passes of GLSL with their blend, depth, stencil and cull state. The shader "A/B" is the
// asset `shaders/A/B.shader`; docs/rendering.md describes the format. Shaders last for the whole run.
class Shader {
 public:
  // Null, with an error logged, when there is no such shader or it does not parse.
  static Shader* Find(std::string_view name);
  // Registers a shader from text, unless `name` is taken. Throws std::runtime_error when it does not parse.
  static Shader* Define(std::string_view name, std::string_view text);

  static PropertyId PropertyToID(std::string_view name) { return name; }

  // A global value serves every material that has none of its own under that name.
  static void SetGlobalFloat(PropertyId id, float value);
  static void SetGlobalVector(PropertyId id, Vec4 value);
  static void SetGlobalColor(PropertyId id, Color value);
  static void SetGlobalTexture(PropertyId id, Texture* value);
  static const PropertySheet& Globals();

  Shader(std::string name, ShaderSource source);
  ~Shader();

  const std::string& name() const;
  int passCount() const;
  int renderQueue() const;
  const ShaderSource& source() const;

  // For the render layer: compiled on first use; null, with an error logged once, when that fails.
  ShaderProgram* Program(int pass, const KeywordSet& keywords);

 private:
  struct State;
  std::unique_ptr<State> m_state;
};

}  // namespace hueloom

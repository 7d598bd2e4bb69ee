#pragma once

#include <memory>
#include <vector>

#include "engine/render/draw_list.h"
#include "engine/render/shader_source.h"

namespace hueloom {

// One pass of a shader, compiled for one set of keywords. Internal to the render layer.
class ShaderProgram {
 public:
  enum class Kind { Floats, Matrix, Sampler, TexelSize };

  // A uniform that takes its value from the material.
  struct Uniform {
    PropertyId id;
    Kind kind;
    int location;
    int components;

    Vec4 VectorFor(const DrawCall& draw) const;
    Mat4 MatrixFor(const DrawCall& draw) const;
    // Never null.
    Texture* TextureFor(const DrawCall& draw) const;
  };

  // Throws std::runtime_error with the driver's message.
  ShaderProgram(const PassSource& source, const KeywordSet& keywords);
  ShaderProgram(const ShaderProgram&) = delete;
  ShaderProgram& operator=(const ShaderProgram&) = delete;

  const std::vector<Uniform>& uniforms() const { return m_uniforms; }

  // Makes this the current program, with every uniform and texture set for `draw`.
  void Use(const DrawCall& draw, const Mat4& worldToClip, Vec2 targetSize) const;

 private:
  void FindUniforms();

  unsigned m_handle;  // Goes with the context: programs last for the whole run.
  int m_objectToWorld = -1;
  int m_worldToClip = -1;
  int m_objectToClip = -1;
  int m_screenParams = -1;
  std::vector<Uniform> m_uniforms;
};

}  // namespace hueloom

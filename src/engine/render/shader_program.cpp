#include "engine/render/shader_program.h"

#include <GLES3/gl3.h>

#include <stdexcept>
#include <utility>

#include "engine/application/frame_phases.h"
#include "engine/render/driver_needs.h"

namespace hueloom {
namespace {

// Whether a program was compiled since the compiler was last let go.
bool g_compilerHeld = false;

// What the driver keeps of the compiler goes after each frame that compiled, where it keeps anything
// (DriverNeeds::keepsCompilerLibrary): most frames compile nothing.
void LetTheCompilerGo() {
  if (std::exchange(g_compilerHeld, false)) DriverNeeds::ReleaseCompiler();
}

// Before the late updates and before the frame's draws as well, when what ran before them compiled: a board
// builds and prepares its effects in its updates, its late updates draw the shadow of every placed piece, and
// its first frame is the heaviest to draw. Let go only before the draws, what the compiler kept and the holes
// that the building left stood beside that shadow: 8 MiB at the big board's opening.
const FrameHook kLetTheCompilerGoBeforeTheLateUpdates(FramePhase::Animation, &LetTheCompilerGo, 100);
const FrameHook kLetTheCompilerGoBeforeTheDraws(FramePhase::Render, &LetTheCompilerGo, -2);
const FrameHook kLetTheCompilerGo(FramePhase::Render, &LetTheCompilerGo, 1);

constexpr std::string_view kPrelude = R"(
precision highp float;
uniform sampler2D _MainTex;
uniform mat4 _ObjectToWorld;
uniform mat4 _WorldToClip;
uniform mat4 _ObjectToClip;
uniform vec4 _ScreenParams;
)";

constexpr std::string_view kVertexPrelude = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec4 a_color;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec3 a_normal;
layout(location = 4) in vec4 a_extra;
out vec2 v_uv;
out vec4 v_color;
out vec4 v_extra;
)";

constexpr std::string_view kFragmentPrelude = R"(
in vec2 v_uv;
in vec4 v_color;
in vec4 v_extra;
out vec4 o_color;
)";

constexpr std::string_view kDefaultVertex = R"(
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_extra = a_extra;
  gl_Position = _ObjectToClip * vec4(a_position, 1.0);
}
)";

void AttachStage(GLuint program, GLenum stage, std::initializer_list<std::string_view> pieces) {
  std::string text = "#version 300 es\n";
  for (std::string_view piece : pieces) text += piece;
  const GLuint shader = glCreateShader(stage);
  const char* chars = text.c_str();
  glShaderSource(shader, 1, &chars, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  char message[1024] = "";
  glGetShaderInfoLog(shader, sizeof message, nullptr, message);
  glAttachShader(program, shader);
  glDeleteShader(shader);
  if (!compiled) throw std::runtime_error(message);
}

int ComponentsOf(GLenum type) {
  switch (type) {
    case GL_FLOAT:
      return 1;
    case GL_FLOAT_VEC2:
      return 2;
    case GL_FLOAT_VEC3:
      return 3;
    case GL_FLOAT_VEC4:
      return 4;
    default:
      throw std::runtime_error("a uniform is a float, a vector, a mat4 or a sampler2D");
  }
}

void SendFloats(GLint location, int components, const Vec4& value) {
  using Sender = void (*)(GLint, GLsizei, const GLfloat*);
  static const Sender kSenders[] = {glUniform1fv, glUniform2fv, glUniform3fv, glUniform4fv};
  kSenders[components - 1](location, 1, &value.x);
}

void SendMatrix(GLint location, const Mat4& value) {
  glUniformMatrix4fv(location, 1, GL_FALSE, &value[0].x);
}

}  // namespace

Vec4 ShaderProgram::Uniform::VectorFor(const DrawCall& draw) const {
  if (kind != Kind::TexelSize) return draw.material->GetVector(id);
  const Vec2 size = TextureFor(draw)->size();
  return Vec4(1.0f / size, size);
}

Mat4 ShaderProgram::Uniform::MatrixFor(const DrawCall& draw) const {
  const auto* matrix = std::get_if<Mat4>(draw.material->Resolve(id));
  return matrix ? *matrix : Mat4(1);
}

Texture* ShaderProgram::Uniform::TextureFor(const DrawCall& draw) const {
  static const PropertyId kMainTex("_MainTex");
  if (draw.mainTexture && id == kMainTex) return draw.mainTexture;
  Texture* texture = draw.material->GetTexture(id);
  return texture ? texture : Texture2D::White();
}

ShaderProgram::ShaderProgram(const PassSource& source, const KeywordSet& keywords)
    : m_handle(glCreateProgram()) {
  // Set before the stages compile, since a stage that fails to has built the library all the same.
  g_compilerHeld = true;
  std::string defines;
  for (const std::string& keyword : keywords) defines += "#define " + keyword + "\n";
  const std::string_view vertex = source.vertex.empty() ? kDefaultVertex : source.vertex;
  AttachStage(m_handle, GL_VERTEX_SHADER, {defines, kPrelude, kVertexPrelude, source.common, vertex});
  AttachStage(m_handle, GL_FRAGMENT_SHADER,
              {defines, kPrelude, kFragmentPrelude, source.common, source.fragment});
  glLinkProgram(m_handle);
  GLint linked = GL_FALSE;
  glGetProgramiv(m_handle, GL_LINK_STATUS, &linked);
  if (!linked) {
    char message[1024] = "";
    glGetProgramInfoLog(m_handle, sizeof message, nullptr, message);
    throw std::runtime_error(message);
  }
  FindUniforms();
}

void ShaderProgram::FindUniforms() {
  constexpr std::string_view kTexelSize = "_TexelSize";
  GLint count = 0;
  glGetProgramiv(m_handle, GL_ACTIVE_UNIFORMS, &count);
  for (GLint index = 0; index < count; ++index) {
    char buffer[128];
    GLint length = 0;
    GLenum type = 0;
    glGetActiveUniform(m_handle, index, sizeof buffer, nullptr, &length, &type, buffer);
    const std::string_view name = buffer;
    const GLint location = glGetUniformLocation(m_handle, buffer);
    if (name == "_ObjectToWorld") {
      m_objectToWorld = location;
    } else if (name == "_WorldToClip") {
      m_worldToClip = location;
    } else if (name == "_ObjectToClip") {
      m_objectToClip = location;
    } else if (name == "_ScreenParams") {
      m_screenParams = location;
    } else if (name.ends_with(kTexelSize)) {
      m_uniforms.push_back({name.substr(0, name.size() - kTexelSize.size()), Kind::TexelSize, location, 4});
    } else if (type == GL_SAMPLER_2D) {
      m_uniforms.push_back({name, Kind::Sampler, location, 0});
    } else if (type == GL_FLOAT_MAT4) {
      m_uniforms.push_back({name, Kind::Matrix, location, 0});
    } else {
      m_uniforms.push_back({name, Kind::Floats, location, ComponentsOf(type)});
    }
  }
}

void ShaderProgram::Use(const DrawCall& draw, const Mat4& worldToClip, Vec2 targetSize) const {
  glUseProgram(m_handle);
  if (m_objectToWorld >= 0) SendMatrix(m_objectToWorld, draw.localToWorld);
  if (m_worldToClip >= 0) SendMatrix(m_worldToClip, worldToClip);
  if (m_objectToClip >= 0) SendMatrix(m_objectToClip, worldToClip * draw.localToWorld);
  if (m_screenParams >= 0) SendFloats(m_screenParams, 4, Vec4(targetSize, 1.0f / targetSize));
  GLint unit = 0;
  for (const Uniform& uniform : m_uniforms) {
    if (uniform.kind == Kind::Sampler) {
      glActiveTexture(GL_TEXTURE0 + unit);
      uniform.TextureFor(draw)->Bind();
      glUniform1i(uniform.location, unit++);
    } else if (uniform.kind == Kind::Matrix) {
      SendMatrix(uniform.location, uniform.MatrixFor(draw));
    } else {
      SendFloats(uniform.location, uniform.components, uniform.VectorFor(draw));
    }
  }
}

}  // namespace hueloom

#include <string>
#include <string_view>

#include "engine/codec/image.h"
#include "engine/core/bytes.h"
#include "engine/core/install.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_loop.h"
#include "engine/render/shader_source.h"
#include "engine/scene/transform.h"
#include "engine/storage/files.h"
#include "support/engine_test.h"

namespace hueloom::test {
namespace {

constexpr std::string_view kPlainFragment = R"(@fragment
uniform vec4 _Tint;
void main() { o_color = _Tint; }
)";

// Where the screen shows what a whole frame drawn afresh would, to the pixel.
bool ShowsWhatAWholeFrameWould() {
  const Bitmap shown = RenderLoop::ReadScreen();
  const Bitmap whole = RenderLoop::Screenshot();
  return shown.width == whole.width && shown.height == whole.height && shown.pixels == whole.pixels;
}

// A blue screen with a quad on it, which an orthographic camera shows small, away from the middle.
class FrameDamageTest : public GraphicsTest {
 protected:
  FrameDamageTest() {
    auto* camera = SceneObject::Create("camera")->AddComponent<Camera>();
    camera->transform()->SetLocalPosition({0, 0, -10});
    camera->backgroundColor = Color{0, 0, 1, 1};
    m_quad = SceneObject::Create("quad")->AddComponent<MeshRenderer>();
    m_quad->mesh = Mesh::Quad();
    m_quad->transform()->SetLocalPosition({-1, -2, 0});
  }

  Material* Use(const std::string& name, const std::string& text) {
    Material* material = m_quad->sharedMaterial = Material::Create(Shader::Define(name, text));
    material->SetColor("_Tint", Color{1, 0, 0, 0.5f});
    return material;
  }

  MeshRenderer* m_quad = nullptr;
};

// Shaders of the same text but for a pass's state share one program: each change from one to another that
// differs in one state only draws the frame, and draws it as a whole frame would be.
TEST_F(FrameDamageTest, AChangeOfOnlyAPassStateIsDrawn) {
  // Each differs from the one before in what it names, and their texts only in that line.
  const std::pair<const char*, const char*> steps[] = {
      {"blend", "@blend alpha"},
      {"blend", "@blend off"},
      {"colour mask", "@colormask off"},
      {"colour mask", "@colormask on"},
      {"cull", "@cull front"},
      {"cull", "@cull off"},
      {"depth", "@depth write"},
      {"depth", "@depth off"},
      {"stencil", "@stencil equal 1 keep"},
      {"stencil reference", "@stencil equal 0 keep"},
      {"stencil test", "@stencil notequal 0 keep"},
      {"stencil operation", "@stencil notequal 0 replace"},
      {"stencil", "@depth off"},
  };
  Use("Plain", "@depth off\n" + std::string(kPlainFragment));
  ASSERT_TRUE(RenderLoop::DrawFrame());
  int step = 0;
  for (const auto& [what, directive] : steps) {
    Use("Plain " + std::to_string(++step), directive + ("\n" + std::string(kPlainFragment)));
    EXPECT_TRUE(RenderLoop::DrawFrame()) << "step " << step << ", " << what;
    EXPECT_TRUE(ShowsWhatAWholeFrameWould()) << "step " << step << ", " << what;
  }
}

// A draw's reach is the mesh's box only for a vertex stage that places vertices by the object's matrix in
// a known way; one that moves them otherwise is damaged over the whole screen when it changes.
TEST_F(FrameDamageTest, AVertexStageThatMovesVerticesFreelyReachesTheWholeScreen) {
  Material* shifted = Use("Shifted", R"(@vertex
uniform vec4 _Shift;
void main() {
  gl_Position = _ObjectToClip * vec4(a_position, 1.0) + _Shift;
}
)" + std::string(kPlainFragment));
  ASSERT_TRUE(RenderLoop::DrawFrame());
  for (const Vec4 shift : {Vec4(0.9f, 0, 0, 0), Vec4(0.9f, 1.2f, 0, 0), Vec4(0)}) {
    shifted->SetVector("_Shift", shift);
    ASSERT_TRUE(RenderLoop::DrawFrame());
    EXPECT_TRUE(ShowsWhatAWholeFrameWould()) << shift.x << ", " << shift.y;
  }
}

// With the game's own includes.
ShaderSource Parsed(std::string_view vertex) {
  return ShaderSource::Parse(std::string(vertex) + "\n" + std::string(kPlainFragment),
                             [](std::string_view path) {
                               const auto bytes = ReadFile(Install::assetsDir() / "shaders" / path);
                               return bytes ? ToText(*bytes) : std::string();
                             });
}

TEST(PassReachTest, OnlyAKnownWayOfPlacingVerticesKeepsToTheMeshBox) {
  const auto stage = [](std::string_view body, std::string_view before = {}) {
    return "@vertex\n" + std::string(before) + "void main() {\n" + std::string(body) + "\n}\n";
  };
  const std::string rimmed = "gl_Position = ClipPosition(a_position);";
  struct Case {
    const char* what;
    std::string vertex;
    PassReach reach;
  };
  const Case cases[] = {
      {"the engine's own stage", "", PassReach::MeshBox},
      {"plain", stage("gl_Position = _ObjectToClip * vec4(a_position, 1.0);"), PassReach::MeshBox},
      {"plain, laid out otherwise and with comments",
       stage("v_uv = a_uv;  // as given\n  gl_Position =\n  /* the object's */ _ObjectToClip*vec4( "
             "a_position, 1.0 );"),
       PassReach::MeshBox},
      {"a rim", stage(rimmed, "@include Jigsaw_poly/rim.glsl\n"), PassReach::MeshBoxAndRims},
      {"a rim pushed out by another function", stage(rimmed, R"(
vec4 ClipPosition(vec3 position) { return _ObjectToClip * vec4(position * 4.0, 1.0); }
)"),
       PassReach::WholeTarget},
      {"moved after the object's matrix",
       stage("gl_Position = _ObjectToClip * vec4(a_position, 1.0) + vec4(0.5);"), PassReach::WholeTarget},
      {"set again", stage("gl_Position = _ObjectToClip * vec4(a_position, 1.0);\n  gl_Position.x += 0.5;"),
       PassReach::WholeTarget},
      {"a position of its own",
       stage("vec3 a_position = vec3(3.0);\n  gl_Position = _ObjectToClip * vec4(a_position, 1.0);"),
       PassReach::WholeTarget},
      {"a matrix of its own",
       stage("mat4 _ObjectToClip = mat4(2.0);\n  gl_Position = _ObjectToClip * vec4(a_position, 1.0);"),
       PassReach::WholeTarget},
      {"only mentions the matrix",
       stage("gl_Position = vec4(2.0 * a_uv - 1.0, 0.0, 1.0); // not _ObjectToClip"), PassReach::WholeTarget},
  };
  for (const Case& each : cases) {
    const ShaderSource source = Parsed(each.vertex);
    EXPECT_EQ(source.passes.at(0).reach, each.reach) << each.what;
    EXPECT_EQ(source.reach, each.reach) << each.what;
  }
  // A shader reaches as far as its widest pass.
  const ShaderSource twoPasses = Parsed("@pass\n" + std::string(kPlainFragment) + "\n@pass\n" +
                                        stage("gl_Position = vec4(a_position, 1.0);"));
  EXPECT_EQ(twoPasses.passes.at(0).reach, PassReach::MeshBox);
  EXPECT_EQ(twoPasses.reach, PassReach::WholeTarget);
}

}  // namespace
}  // namespace hueloom::test

#include <string>
#include <string_view>

#include "engine/codec/image.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_loop.h"
#include "engine/render/shader_source.h"
#include "engine/scene/transform.h"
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

}  // namespace
}  // namespace hueloom::test

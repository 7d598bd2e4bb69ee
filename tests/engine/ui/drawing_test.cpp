#include "engine/render/render_loop.h"
#include "engine/ui/rect_mask.h"
#include "support/ui_test.h"

namespace hueloom::test {
namespace {

using namespace kit;
using DrawingTest = UiTest;

constexpr Color kRed{1, 0, 0};
constexpr Color kBlue{0, 0, 1};

Node Square(Color color, float x, float y) {
  return Box(color).Size(200).At(Anchor::UpperLeft, x, y);
}

// A square that counts what its canvas asks of it as it gathers and batches its tree.
class Probe final : public Graphic {
 public:
  void ModifyScope(UiScope& /*scope*/) override { ++asked; }
  Texture* mainTexture() const override {
    ++asked;
    return nullptr;
  }

  mutable int asked = 0;

 protected:
  void OnPopulateMesh(VertexHelper& mesh) override {
    mesh.AddQuad(rectTransform()->rect(), Color32::From(kBlue));
  }
};

// What a camera is given by every source: each draw, with the bytes of its whole mesh.
struct Given {
  const Material* material;
  const Texture* texture;
  uint32_t firstIndex;
  uint32_t indexCount;
  int sortingOrder;
  std::optional<Rect> scissor;
  std::string vertices;
  std::string indices;

  bool operator==(const Given&) const = default;
};

std::vector<Given> GivenTo(const Camera& camera) {
  DrawList draws;
  for (DrawSource* source : DrawSource::Visible()) source->Submit(camera, draws);
  const auto bytes = [](const auto& values) {
    const auto all = std::as_bytes(std::span(values));
    return std::string(reinterpret_cast<const char*>(all.data()), all.size());
  };
  std::vector<Given> given;
  for (const DrawCall& draw : draws) {
    given.push_back({draw.material, draw.mainTexture, draw.firstIndex, draw.indexCount, draw.sortingOrder,
                     draw.scissor, bytes(draw.mesh->vertices()), bytes(draw.mesh->indices())});
  }
  return given;
}

TEST_F(DrawingTest, OrderAlphaClippingAndFills) {
  const auto pie = [](float amount) {
    return [amount](Image& image) {
      image.SetFillMethod(Image::FillMethod::Radial360);
      image.SetFillAmount(amount);
    };
  };
  Show([&] {
    return Nodes{
        Square(kRed, 0, 0).Layer(1),
        Square(kBlue, 100, 0),
        // The last box could share a draw with the first, but must stay above the disc between them.
        Square(kBlue, 400, 0),
        Square(kRed, 400, 0).Radius(kFullyRound),
        Square(kBlue, 500, 0),
        Square(kBlue, 0, 300).Add({Stack({Box(kRed).Alpha(0.5f)}).Alpha(0.5f)}),
        Stack({Box(kRed).Inset(-50)}).Size(200).At(Anchor::UpperLeft, 400, 300).Clip(80),
        Square(kRed, 0, 600).With<Image>(pie(0.375f)),
        Square(kRed, 400, 600).With<Image>(pie(0.875f)),
    };
  });
  const std::pair<Vec2, Color> expected[] = {
      {{150, 100}, kRed},
      {{450, 100}, kRed},
      {{550, 100}, kBlue},
      {{410, 10}, kBlue},
      {{100, 400}, {0.25f, 0, 0.75f}},
      {{410, 400}, kRed},
      {{390, 400}, theme::kPaper},
      {{410, 310}, theme::kPaper},
      {{190, 750}, kRed},
      {{120, 790}, theme::kPaper},
      {{50, 650}, theme::kPaper},
      {{410, 680}, kRed},
      {{480, 610}, theme::kPaper},
      {{450, 790}, kRed},
  };
  const Bitmap shot = TakeShot("drawing");
  for (const auto& [point, color] : expected)
    EXPECT_TRUE(Shows(shot, point, color)) << point.x << ", " << point.y;
}

TEST_F(DrawingTest, CoveredGraphicsAreLeftOutAndAStillScreenIsNotRedrawn) {
  Ref<CanvasGroup> cover;
  Show([&] {
    return Nodes{Column({PillButton("Hidden", Style::Plain, "icon_save")}), Box(kBlue).As(cover)};
  });
  EXPECT_TRUE(RenderLoop::DrawFrame());
  EXPECT_EQ(RenderLoop::drawCalls(), 1);

  const auto revision = canvas->sceneObject()->revision();
  RunFrames(3);
  EXPECT_EQ(canvas->sceneObject()->revision(), revision);
  EXPECT_FALSE(RenderLoop::DrawFrame());

  cover->SetAlpha(0.9f);
  EXPECT_TRUE(RenderLoop::DrawFrame());
  EXPECT_EQ(RenderLoop::drawCalls(), 4);
}

// A text whose characters change puts its vertices in the place of its old ones, in the middle of a draw that
// it shares: the rest of the canvas is neither gathered nor batched again, and the camera is given what a
// whole rebuild would give. A text that cannot keep its place has the canvas batched again.
TEST_F(DrawingTest, AChangedTextRemakesOnlyItsOwnPartOfTheCanvas) {
  Ref<Text> clock;
  Ref<Probe> probe;
  const auto line = [](std::string_view text, float y) {
    return Value(text).Size(600, 80).At(Anchor::UpperLeft, 0, y);
  };
  Show([&] {
    return Nodes{
        line("Above", 0),
        line("12:34:56", 100).As(clock),
        line("Below", 200),
        Stack().Size(200).At(Anchor::UpperLeft, 700, 0).With<Probe>([&](Probe& found) { probe = &found; }),
    };
  });
  const Camera& camera = *canvas->worldCamera();
  const struct {
    const char* text;
    bool alone;
  } changes[] = {{"12:34:57", true}, {"21:43:65", true}, {"1", false}, {"", false}, {"12:34:56", false}};
  for (const auto& [text, alone] : changes) {
    SCOPED_TRACE(text);
    const int asked = probe->asked;
    clock->SetText(text);
    RunFrames();
    const std::vector<Given> patched = GivenTo(camera);
    EXPECT_EQ(probe->asked == asked, alone);

    canvas->sceneObject()->Touch();
    const std::vector<Given> rebuilt = GivenTo(camera);
    EXPECT_GT(probe->asked, asked);
    EXPECT_EQ(patched.size(), rebuilt.size());
    EXPECT_TRUE(patched == rebuilt);
  }
  EXPECT_TRUE(Shows(TakeShot("changed_text"), {800, 100}, kBlue));
}

// A disabled canvas hides all below it, however deep; a disabled graphic is not drawn, and a disabled mask
// clips nothing.
TEST_F(DrawingTest, DisabledCanvasesGraphicsAndMasks) {
  Ref<Canvas> nested;
  Ref<RectMask2D> mask;
  Show([&] {
    return Nodes{
        Stack({Stack({Square(kRed, 0, 0)})}).With<Canvas>([&](Canvas& canvas) { nested = &canvas; }),
        Box(kRed).Size(200).At(Anchor::UpperLeft, 400, 0).With<Image>([](Image& image) {
          image.SetEnabled(false);
        }),
        Stack({Box(kRed).Inset(-50)})
            .Size(200)
            .At(Anchor::UpperLeft, 400, 300)
            .Clip()
            .With<RectMask2D>([&](RectMask2D& found) { mask = &found; }),
    };
  });
  nested->SetEnabled(false);
  mask->SetEnabled(false);
  const Bitmap shot = RenderLoop::Screenshot();
  EXPECT_TRUE(Shows(shot, {100, 100}, theme::kPaper));
  EXPECT_TRUE(Shows(shot, {500, 100}, theme::kPaper));
  EXPECT_TRUE(Shows(shot, {390, 400}, kRed));

  nested->SetEnabled(true);
  EXPECT_TRUE(Shows(RenderLoop::Screenshot(), {100, 100}, kRed));
}

TEST_F(DrawingTest, APictureOutlivesItsTextureAndMaterial) {
  const Ref<Texture2D> black = Texture2D::Create(2, 2, TextureFormat::RGB24);
  const Ref<Material> material = Material::Create("Engine/Default");
  Ref<RawImage> picture;
  Show([&] { return Nodes{Picture().Tint(kRed).As(picture)}; });
  picture->SetTexture(black);
  picture->SetMaterial(material);
  EXPECT_TRUE(Shows(RenderLoop::Screenshot(), {500, 500}, Color::Black()));

  DestroyImmediate(black);
  DestroyImmediate(material);
  EXPECT_TRUE(Shows(RenderLoop::Screenshot(), {500, 500}, kRed));
}

TEST_F(DrawingTest, AnOverlayCanvasIsAboveEveryCamera) {
  Show([] { return Nodes{Box(kBlue).Layer(5000)}; });
  SceneObject* const overlay = SceneObject::Create("overlay");
  overlay->AddComponent<CanvasScaler>();
  overlay->AddComponent<Canvas>();
  ShowNodes(overlay, [] { return Nodes{Square(kRed, 0, 0).Name("top")}; });

  EXPECT_TRUE(Shows(RenderLoop::Screenshot(), {190, 190}, kRed));
  EXPECT_TRUE(Shows(RenderLoop::Screenshot(), {210, 190}, kBlue));
  EXPECT_NO_THROW(TapNode("top"));
}

}  // namespace
}  // namespace hueloom::test

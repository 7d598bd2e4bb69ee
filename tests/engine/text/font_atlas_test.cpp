#include <optional>

#include "engine/codec/utf8.h"
#include "engine/render/render_loop.h"
#include "engine/render/texture.h"
#include "engine/text/font.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/ui_test.h"

namespace hueloom::test {
namespace {

using FontAtlasTest = UiTest;

Text* AddLabel(SceneObject* canvas, const std::string& words, float y) {
  RectTransform* rect = RectTransform::Create("label", canvas);
  rect->SetSize({1000, 700});
  rect->SetAnchoredPosition({0, y});
  auto* text = rect->sceneObject()->AddComponent<Text>();
  text->SetFontSize(60);
  text->SetColor(Color::Black());
  text->SetText(words);
  return text;
}

// Ideographs from `first` on, none of which the atlas has yet.
std::string Ideographs(char32_t first, int count) {
  std::string text;
  for (char32_t character = first; character < first + count; ++character) AppendCodePoint(text, character);
  return text;
}

// The same pixels, in the rows from the top down to `rows`, or in all of them.
testing::AssertionResult SamePixels(const Bitmap& a, const Bitmap& b,
                                    std::optional<int> rows = std::nullopt) {
  if (a.width != b.width || a.height != b.height) return testing::AssertionFailure() << "sizes differ";
  const size_t end = size_t{Bitmap::kChannels} * a.width * rows.value_or(a.height);
  int differ = 0;
  for (size_t i = 0; i < end; ++i) differ += a.pixels[i] != b.pixels[i];
  if (differ > 0) return testing::AssertionFailure() << differ << " bytes differ";
  return testing::AssertionSuccess();
}

TEST_F(FontAtlasTest, TextsDrawTheSameWhenTheAtlasGrowsAlsoInTheFrameOfTheGrowth) {
  Font& font = Font::Default();
  Text* first = AddLabel(canvas->sceneObject(), "Puzzle 42: 7 pieces, jigsaw", 400);
  const Bitmap alone = RenderLoop::Screenshot();
  const int height = font.atlas()->height();
  const int generation = font.generation();

  // The first canvas makes its draws again, and only then does a second one, drawn after it, grow the atlas.
  first->SetColor(Color::Hex(0xFF0000));
  RunFrames();
  first->SetColor(Color::Black());
  SceneObject* later = SceneObject::Create("later");
  later->AddComponent<CanvasScaler>();
  auto* laterCanvas = later->AddComponent<Canvas>();
  laterCanvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
  laterCanvas->SetWorldCamera(canvas->worldCamera());
  laterCanvas->SetSortingOrder(1);
  AddLabel(later, Ideographs(U'一', 120), -400);
  const Bitmap growing = RenderLoop::Screenshot();
  ASSERT_EQ(font.atlas()->height(), 2 * height);
  EXPECT_NE(font.generation(), generation);
  EXPECT_TRUE(SamePixels(growing, alone, growing.height / 2)) << "in the frame of the growth";

  // Every text made again from the larger atlas, then from one larger still.
  const Bitmap grown = RenderLoop::Screenshot();
  EXPECT_TRUE(SamePixels(grown, growing));
  for (char32_t character = U'一' + 120; font.atlas()->height() == 2 * height; ++character)
    font.GlyphFor(character);
  RunFrames();
  EXPECT_TRUE(SamePixels(RenderLoop::Screenshot(), growing)) << "after a second growth";
}

}  // namespace
}  // namespace hueloom::test

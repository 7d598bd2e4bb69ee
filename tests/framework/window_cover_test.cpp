#include <gmock/gmock.h>

#include <string>

#include "engine/assets/asset_request.h"
#include "engine/codec/image.h"
#include "engine/core/jobs.h"
#include "engine/render/residency.h"
#include "engine/render/texture.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_transform.h"
#include "framework/window/ui_manager.h"
#include "support/engine_test.h"
#include "support/test_windows.h"

namespace hueloom::test {
namespace {

using Layer = UIWindowType;

// A picture that can let its storage go and be decoded again from its bytes, as a thumbnail is.
Ref<Texture2D> Thumbnail() {
  Bitmap pixels(1, 2);
  pixels.pixels = {255, 0, 0, 255, 0, 255, 0, 255};
  const AssetRequest decode = AssetRequest::DecodeTexture(EncodePng(pixels), true);
  while (!decode.isDone()) Jobs::WaitUntilIdle(std::chrono::seconds(1));
  return Ref<Texture2D>(decode.asset<Texture2D>());
}

// A window that shows one picture, and writes down what it is told of its covers.
template <Layer layer, bool opaque>
struct Shows : BaseWindow {
  void BuildLayout(RectTransform* root) override {
    panel = RectTransform::Create("panel", root->sceneObject());
    image = panel->sceneObject()->AddComponent<RawImage>();
  }
  void OnInitProperty(UIWindowProperty& property) override {
    property.windowType = layer;
    property.opaque = opaque;
  }
  // As the gallery does: what is not seen need not hold its picture.
  void OnCoverChanged(bool covered) override {
    diary += covered ? "covered " : "uncovered ";
    panel->sceneObject()->SetActive(!covered);
  }
  void OnBeforeShow(const UIWindowContextData&) override { panel->sceneObject()->SetActive(true); }

  Ref<RectTransform> panel;
  Ref<RawImage> image;
  std::string diary;
};

struct Gallery : Shows<Layer::Normal, false> {};
// Beside what it shows, a tab that is not shown, whose picture is kept for when the player comes back to it.
struct Tabs : Shows<Layer::Normal, false> {
  void BuildLayout(RectTransform* root) override {
    Shows::BuildLayout(root);
    RectTransform* const tab = RectTransform::Create("other tab", root->sceneObject());
    otherTab = tab->sceneObject()->AddComponent<RawImage>();
    tab->sceneObject()->SetActive(false);
  }
  Ref<RawImage> otherTab;
};
struct Board : Shows<Layer::Normal, true> {};
struct Loading : Shows<Layer::Top2, true> {};
struct Sheet : Shows<Layer::Popup, false> {};

class WindowCoverTest : public GraphicsTest {
 protected:
  // Each window shows a picture of its own.
  void SetUp() override {
    gallery = ui.PreLoadWindow<Gallery>();
    for (BaseWindow* window : std::initializer_list<BaseWindow*>{
             gallery, ui.PreLoadWindow<Board>(), ui.PreLoadWindow<Loading>(), ui.PreLoadWindow<Sheet>()}) {
      pictures.push_back(Thumbnail());
      window->GetComponentInChildren<RawImage>(true)->SetTexture(pictures.back());
    }
  }
  Texture2D* picture() const { return pictures.front(); }

  UIManager& ui = *UIManager::Instance();
  Ref<Gallery> gallery;
  std::vector<Ref<Texture2D>> pictures;

 private:
  TestWindows<Gallery, Tabs, Board, Loading, Sheet> m_windows;
};

// The way into a board and back, as the game goes: the loading screen covers the gallery, the board comes
// beneath it and the gallery is hidden, the loading screen goes, then the board.
TEST_F(WindowCoverTest, AWindowHiddenUnderACoverHasItsPicturesBackBeforeItShowsAgain) {
  for (int visit = 0; visit < 2; ++visit) {
    ui.ShowWindow<Gallery>(false);
    RunFrames();
    ASSERT_TRUE(picture()->isResident()) << visit;

    ui.ShowWindow<Loading>(false);
    EXPECT_EQ(std::exchange(gallery->diary, ""), "covered ") << visit;
    RunFrames();
    EXPECT_FALSE(picture()->isResident()) << visit;

    ui.ShowWindow<Board>(false);
    ui.HideWindow<Gallery>(false);
    ui.HideWindow<Loading>(false);
    RunFrames(3);
    EXPECT_FALSE(picture()->isResident()) << visit;

    // Held ahead as the board starts to leave, before anything shows the gallery.
    ui.HideWindow<Board>(false);
    EXPECT_TRUE(picture()->isResident()) << visit;
    RunFrames(3);
    EXPECT_TRUE(picture()->isResident()) << visit;
    ui.ShowWindow<Gallery>(false);
    RunFrames();
    EXPECT_TRUE(picture()->isResident()) << visit;
    EXPECT_EQ(gallery->diary, "") << visit;
    // The second visit finds nothing held ahead left from the first.
  }
}

TEST_F(WindowCoverTest, OnlyWhatAnOpaqueWindowWhollyCoversIsPutAway) {
  int roomWanted = 0;
  Residency::onRoomWanted.Add(gallery.get(), [&roomWanted] { ++roomWanted; });
  ui.ShowWindow<Gallery>(false);
  ui.ShowWindow<Sheet>(false);
  RunFrames();
  ASSERT_TRUE(picture()->isResident());
  EXPECT_EQ(gallery->diary, "");

  // The loading screen covers the gallery and the sheet, but what it shows too stays until it has gone.
  ui.PreLoadWindow<Loading>()->GetComponentInChildren<RawImage>(true)->SetTexture(picture());
  ui.ShowWindow<Loading>(false);
  EXPECT_EQ(std::exchange(gallery->diary, ""), "covered ");
  EXPECT_EQ(roomWanted, 0);
  RunFrames();
  // What caches keep for no window is asked to go once, however many windows were covered.
  EXPECT_EQ(roomWanted, 1);
  EXPECT_TRUE(picture()->isResident());
  EXPECT_FALSE(pictures[3]->isResident());

  // The board beneath the loading screen covers the gallery, already covered, but not the loading screen.
  ui.ShowWindow<Board>(false);
  RunFrames();
  EXPECT_TRUE(pictures[2]->isResident());
  EXPECT_EQ(gallery->diary, "");
  EXPECT_EQ(roomWanted, 1);

  // The loading screen goes and the board stays: the gallery is still covered, and the picture goes too;
  // the sheet above the board is not.
  ui.HideWindow<Loading>(false);
  RunFrames();
  EXPECT_FALSE(picture()->isResident());
  EXPECT_EQ(gallery->diary, "");
  EXPECT_TRUE(pictures[3]->isResident());

  // A shown window whose last cover goes is told, and shows its picture at once.
  ui.HideWindow<Board>(false);
  EXPECT_EQ(gallery->diary, "uncovered ");
  RunFrames();
  EXPECT_TRUE(picture()->isResident());
}

// What a covered window puts away, and holds ahead as it comes back, is what it showed as the cover came: a
// picture that it keeps unseen is left as it was, neither put away nor decoded again for nothing.
TEST_F(WindowCoverTest, APictureThatACoveredWindowDidNotShowIsLeftAsItWas) {
  Tabs* const tabs = ui.PreLoadWindow<Tabs>();
  const Ref<Texture2D> shown = Thumbnail();
  const Ref<Texture2D> kept = Thumbnail();
  tabs->image->SetTexture(shown);
  tabs->otherTab->SetTexture(kept);
  ui.ShowWindow<Tabs>(false);
  RunFrames();
  ASSERT_TRUE(shown->isResident());
  ASSERT_TRUE(kept->isResident());

  ui.ShowWindow<Loading>(false);
  RunFrames();
  EXPECT_FALSE(shown->isResident());
  EXPECT_TRUE(kept->isResident());

  ui.ShowWindow<Board>(false);
  ui.HideWindow<Tabs>(false);
  ui.HideWindow<Loading>(false);
  RunFrames(3);
  EXPECT_FALSE(shown->isResident());
  EXPECT_TRUE(kept->isResident());

  ui.HideWindow<Board>(false);
  EXPECT_TRUE(shown->isResident());
  ui.ShowWindow<Tabs>(false);
  RunFrames(3);
  EXPECT_TRUE(shown->isResident());
  EXPECT_TRUE(kept->isResident());
}

}  // namespace
}  // namespace hueloom::test

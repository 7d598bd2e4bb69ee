/*
 * Builds the kit's containers and surfaces out of smaller ones. Line makes the rows, columns and
 * grids, and Scroll wraps a row or column in a clipped area. Card is a column with a background,
 * and Dialog and Sheet start from Card and then apply their own name, padding and gap. The one
 * part with behaviour at run time is SafeAreaFitter, which follows Screen::onResized while it is
 * enabled.
 */
#include "engine/input/screen.h"
#include "engine/kit/kit.h"
#include "engine/scene/layers.h"
#include "engine/ui/canvas.h"

namespace hueloom::kit {
namespace {

// A sheet reaches this far below the screen, so that a slide which overshoots shows no gap.
constexpr int kSheetOverhang = 120;

class SafeAreaFitter final : public UiComponent {
  void OnEnable() override {
    // Resizes are not heard while disabled, hence the Fit right after subscribing.
    Screen::onResized.Add(this, &SafeAreaFitter::Fit);
    Fit();
  }
  void OnDisable() override { Screen::onResized.Remove(this); }

  void Fit() {
    // At least 1 in each direction, so that a window of size zero causes no division by zero.
    const Vec2 screen = glm::max(Vec2(Screen::size()), Vec2(1));
    // Anchors are fractions of the screen: with 72 of 1152 pixels covered at the top, the upper
    // anchor is 1080 / 1152 = 0.9375.
    rectTransform()->SetAnchors(Screen::safeArea().min() / screen, Screen::safeArea().max() / screen);
  }
};

template <class Group>
Node Line(std::string name, Anchor alignment, Nodes children) {
  return Node(std::move(name)).With<Group>().Gap(theme::kGap).Align(alignment).Add(std::move(children));
}

// Keeps a long title from running under the close button in the corner.
Nodes ClearOfCloseButton(Nodes children) {
  const auto floats = [](const Node& child) { return child.isFloating(); };
  // The test for a floating child comes first and fails on an empty list, so front() is never
  // called on one. Only a first child that is itself a text gets wrapped; a picture or row in
  // front stays as it is.
  if (std::ranges::any_of(children, floats) && children.front().object()->GetComponent<Text>()) {
    children.front() = Row({children.front().Grow()}).Name("heading").Pad(64, 0);
  }
  return children;
}

Node Scroll(RectAxis axis, Node content) {
  content.Name("content");
  Node area = Node("scroll").Blocking().Clip().Add({content}).SetContent(content);
  return area.With<ScrollRect>([&](ScrollRect& scroll) {
    scroll.content = content.rect();
    scroll.horizontal = axis == kHorizontal;
    scroll.vertical = axis == kVertical;
  });
}

}  // namespace

Node Root(SceneObject* root) {
  // A root that was already given another layer keeps it.
  if (root->layer() == Layers::kDefault) root->SetLayer(Layers::kUi);
  return Node(root);
}

Node Window(SceneObject* root) {
  return Root(root).Layer(0).With<GraphicRaycaster>();
}

Node Stack(Nodes children) {
  return Node("stack").Add(std::move(children));
}

Node Row(Nodes children) {
  return Line<HorizontalLayoutGroup>("row", Anchor::MiddleCenter, std::move(children));
}

Node Column(Nodes children) {
  return Line<VerticalLayoutGroup>("column", Anchor::UpperCenter, std::move(children));
}

Node Grid(int columns, Vec2 cellSize, Nodes children) {
  Node grid = Line<GridLayoutGroup>("grid", Anchor::UpperCenter, std::move(children));
  return grid.With<GridLayoutGroup>([&](GridLayoutGroup& group) {
    group.SetColumnCount(columns);
    group.SetCellSize(cellSize);
  });
}

Node SafeArea(Nodes children) {
  return Stack(std::move(children)).Name("safe_area").With<SafeAreaFitter>();
}

Node ScrollColumn(Nodes children) {
  // Fills the area across the scroll direction and hangs from its upper edge, so a column longer
  // than the area runs on below it.
  return Scroll(kVertical, Column(std::move(children)).FillWidth().At(Anchor::UpperCenter));
}

Node ScrollRow(Nodes children) {
  return Scroll(kHorizontal, Row(std::move(children)).FillHeight().At(Anchor::MiddleLeft));
}

Node Spacer() {
  return Node("spacer").Size(0).Grow();
}

Node Space(float length) {
  // The same length both ways, so it serves in a row as well as in a column.
  return Node("space").Size(length);
}

Node Box(Color color, float radius) {
  return Node("box").Background(color, radius);
}

Node Circle(Color color, float diameter) {
  return Box(color, kFullyRound).Name("circle").Size(diameter);
}

Node Card(Nodes children) {
  return Column(std::move(children))
      .Name("card")
      .Pad(theme::kMargin)
      .Background(theme::kCard, theme::kCardRadius)
      .Shadow();
}

Node Dialog(Nodes children) {
  return Card(ClearOfCloseButton(std::move(children)))
      .Name("dialog")
      .Width(theme::kDialogWidth)
      .Radius(theme::kSheetRadius)
      .Pad(56, 64, 56, 56)
      .Gap(36);
}

Node Sheet(Nodes children) {
  // Hangs from the sheet's lower edge at 2 - 120 = -118, so 118 of its height lie below the sheet
  // and 2 overlap it, which leaves no seam.
  Node overhang = Box(theme::kCard)
                      .Name("overhang")
                      .Height(kSheetOverhang)
                      .At(Anchor::LowerCenter, 0, 2 - kSheetOverhang);
  // The overhang goes in first and by itself. In one list with the children it would be the front
  // child, and ClearOfCloseButton would no longer find the title there.
  Node sheet = Card({overhang})
                   .Add(ClearOfCloseButton(std::move(children)))
                   .Name("sheet")
                   .FillWidth()
                   .At(Anchor::LowerCenter);
  return sheet.Pad(56, 56, 56, 72).Gap(32).With<Image>([](Image& image) {
    image.SetCornerRadii({0, theme::kSheetRadius, theme::kSheetRadius, 0});
  });
}

Node Divider() {
  return Box(theme::kBoard, 1).Name("divider").Height(3);
}

Node TopBar(Nodes leading, Node title, Nodes trailing) {
  // The title's margins are equal, so that it is centred on the screen whatever the ends hold.
  constexpr int kEndWidth = 280;
  // On a bar 1080 wide the title gets 1080 - 2 * 280 = 520. The ends are not measured, so controls
  // that reach further in than 280 overlap the title's area.
  return Stack({
                   title.Fill().Inset(kEndWidth, 0, kEndWidth, 0),
                   Row(std::move(leading)).Name("leading").At(Anchor::MiddleLeft, theme::kMargin),
                   Row(std::move(trailing)).Name("trailing").At(Anchor::MiddleRight, theme::kMargin),
               })
      .Name("top_bar")
      .Height(theme::kTopBarHeight);
}

}  // namespace hueloom::kit

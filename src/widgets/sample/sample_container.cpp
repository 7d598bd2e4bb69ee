/*
 * Lays out all cells in lines across the scrolling axis, then shows those that overlap the
 * viewport. setDatas prepares the cells, places them and displays them; scrolling and a resized
 * viewport only repeat the display step, without a new layout. Subclasses supply the rules through
 * layout(), which is asked again at each step. Cells share one pool, so an instance hidden by one
 * can serve another.
 */
#include "widgets/sample/sample_container.h"

namespace hueloom {

void SampleContainer::SetUp() {
  // The pool doubles as the mark that setup is done, since setDatas may run before the first
  // frame.
  if (mPool) return;
  mPool = std::make_shared<SamplePool>();
  if (!MaskContent) MaskContent = rectTransform();
  if (!Scroll) Scroll = GetComponent<ScrollRect>();
  if (!RtContent) RtContent = RectTransform::Of(sceneObject()->child(0));
  if (!Scroll->content) Scroll->content = RtContent;
  Scroll->onValueChanged.Add(this, &SampleContainer::OnScrolled);
}

void SampleContainer::setDatas(std::shared_ptr<Cells> cells) {
  if (cells == mCells) return;
  SetUp();
  // Done while mCells is still the old list, so its instances reach the pool before the new cells
  // ask for any.
  for (int i = 0; i < Count(); ++i) (*mCells)[i].clear();
  mCells = std::move(cells);
  // Needed before PlaceCells, as cells without a size of their own may be measured against the
  // viewport.
  mPool->SetViewportSize(MaskContent->size());
  for (int i = 0; i < Count(); ++i) {
    (*mCells)[i].setPool(mPool);
    (*mCells)[i].setIndex(i);
  }
  setAnchor();
  PlaceCells();
  display();
}

void SampleContainer::setAnchor() {
  const Layout rules = layout();
  Scroll->horizontal = rules.axis == kHorizontal;
  Scroll->vertical = rules.axis == kVertical;
  RtContent->SetAnchors(rules.anchor, rules.anchor);
  RtContent->SetPivot(rules.anchor);
  for (int i = 0; i < Count(); ++i) (*mCells)[i].setAnchor(rules.anchor, rules.anchor, rules.anchor);
}

// With a vertical axis, two cells of 100 by 50 per line, space 10, BeginOffset 5 and no line
// margins, three cells land at (0, 5), (110, 5) and (0, 65).
void SampleContainer::PlaceCells() {
  if (Count() == 0) return RtContent->SetSize(Vec2(0));
  const Layout rules = layout();
  const RectAxis along = rules.axis;
  const RectAxis across = along == kHorizontal ? kVertical : kHorizontal;
  const int perLine = std::max(rules.perLine, 1);

  Vec2 position{0};
  position[along] = BeginOffset;
  for (SampleCell& cell : *mCells) {
    const int inLine = cell.getIndex() % perLine;
    if (inLine == 0) position[across] = rules.lineBegin;
    cell.setRect(position.x, position.y);
    // Steps across within a line; the last cell of a line steps along, so its size sets where the
    // next line starts.
    const RectAxis next = inLine == perLine - 1 ? along : across;
    position[next] += (cell.getSize() + rules.space)[next];
  }

  const SampleCell& last = mCells->back();
  Vec2 size = last.getPos() + last.getSize();
  size[along] += EndOffset;
  if (along == kVertical) {
    // The last line may be part full, so the width is that of a whole line: 2 * (100 + 10) - 10 =
    // 210 in the example above.
    size.x = rules.lineBegin + perLine * (last.getSize().x + rules.space.x) - rules.space.x + rules.lineEnd;
  }
  RtContent->SetSize(size);
}

void SampleContainer::display() {
  m_displayedSize = MaskContent->size();
  // Scrolling moves the content left or up, so an anchored x of -300 and an anchored y of 300 both
  // mean that the view starts 300 in.
  const Vec2 corner = layout().axis == kHorizontal ? Vec2(-offset(), 0) : Vec2(0, offset());
  const Rect visible = Rect::FromMinMax(corner, corner + m_displayedSize);
  // The list is held here, as a cell that is being drawn may hand the container another.
  const std::shared_ptr<Cells> cells = mCells;
  for (int i = 0; i < Count() && cells == mCells; ++i) (*cells)[i].display(visible, RtContent);
}

void SampleContainer::OnScrolled(Vec2 normalizedPosition) {
  if (!mCells) return;
  display();
  OnScrollValueChangedCallBack.Raise(normalizedPosition);
}

void SampleContainer::LateUpdate() {
  if (mCells && MaskContent->size() != m_displayedSize) display();
}

// The pointer leads into the shared vector and ends with its storage.
SampleCell* SampleContainer::getCurIndxCell(int index) const {
  return index >= 0 && index < Count() ? &(*mCells)[index] : nullptr;
}

void SampleContainer::refreshIfVisible() {
  for (int i = 0; i < Count(); ++i) (*mCells)[i].refreshIfVisible();
}

void SampleContainer::goToIndex(int index) {
  if (!getCurIndxCell(index)) return;
  moveToIndex(index);
  // Shown before the callback, so that the cell has its instance by then.
  display();
  moveToPosCallback(index);
}

void SampleContainer::goToIndexInMiddle(int index) {
  if (!getCurIndxCell(index)) return;
  moveToIndexInMiddle(index);
  display();
  moveToPosCallback(index);
}

void SampleContainer::moveToIndex(int index) {
  // Positions include BeginOffset; without it the first cell gives distance 0 and the margin stays
  // in view.
  ScrollTo((*mCells)[index].getPos()[layout().axis] - BeginOffset);
}

float SampleContainer::travel() const {
  return std::max(0.0f, (RtContent->size() - MaskContent->size())[layout().axis]);
}

void SampleContainer::ScrollTo(float distance) {
  // Content of 1000 in a viewport of 400 travels 600, so a wish for 750 ends at 600. Content
  // shorter than the viewport stays at 0.
  distance = Clamp(distance, 0, travel());
  RtContent->SetAnchoredPosition(layout().axis == kHorizontal ? Vec2(-distance, 0) : Vec2(0, distance));
}

float SampleContainer::offset() const {
  return RtContent ? RtContent->anchoredPosition()[layout().axis] : 0;
}

void SampleContainer::SetOffset(float offset) {
  // RtContent may still be unset if this is called before the first frame.
  SetUp();
  RtContent->SetAnchoredPosition(layout().axis, std::min(offset, travel()));
}

void SampleContainer::stopMovement() {
  if (Scroll) Scroll->StopMovement();
}

}  // namespace hueloom

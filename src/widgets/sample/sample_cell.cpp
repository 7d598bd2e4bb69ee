/*
 * Gives a list entry an instance while its rectangle overlaps the mask, and takes it back
 * afterwards. The container sets pool, index and rectangle first; display then shows or hides,
 * drawing instances from the pool and returning them by template. An optional SampleCellMono on
 * the instance draws the payload.
 */
#include "widgets/sample/sample_cell.h"

namespace hueloom {

void SampleCellMono::SetData(int index, const SampleData& data) {
  mIndex = index;
  // Compares pointers, not contents. An instance reused for the payload it drew last is not
  // redrawn, and neither is a payload changed in place.
  if (ignoreSameData() && data == mOldData) return;
  mOldData = data;
  RefreshData(data);
}

SceneObject* SamplePool::pop(const Template& type, SceneObject* parent) {
  std::vector<Ref<SceneObject>>& idle = mMap[&type];
  std::erase(idle, nullptr);
  if (!idle.empty()) {
    SceneObject* const instance = idle.back();
    idle.pop_back();
    return instance;
  }
  SceneObject* const instance = type.Instantiate(parent);
  // Runs once per instance; reused ones skip it.
  if (auto* mono = instance->GetComponent<SampleCellMono>()) mono->SampleInit(instance);
  return instance;
}

Vec2 SamplePool::SizeOf(const Template& type) {
  if (!m_shapes.contains(&type)) m_shapes[&type] = TemplateShape::Of(type);
  // Only the shape is cached. The size is worked out on each call, so it follows the viewport.
  return m_shapes[&type].SizeIn(m_viewportSize);
}

void SampleCell::init(const Template* objTemplate, SampleData data) {
  // Must come first, as Hide returns the instance under the old template.
  Hide();
  mObjTemplate = objTemplate;
  mObjData = std::move(data);
}

Vec2 SampleCell::getSize() const {
  if (mSize || !mObjTemplate) return mSize.value_or(Vec2(0));
  return mPool ? mPool->SizeOf(*mObjTemplate) : TemplateShape::Of(*mObjTemplate).SizeIn(Vec2(0));
}

void SampleCell::setPool(std::shared_ptr<SamplePool> pool) {
  mPool = std::move(pool);
  // Dropped without going to the pool, because in a copied cell it still belongs to the original.
  mObjInstance = nullptr;
}

void SampleCell::setRect(float x, float t) {
  const Vec2 size = getSize();
  mRect = {x, t, size.x, size.y};
}

SampleCellMono* SampleCell::mono() const {
  return mObjInstance ? mObjInstance->GetComponent<SampleCellMono>() : nullptr;
}

void SampleCell::display(const Rect& maskRect, RectTransform* parent) {
  if (!mObjTemplate || !mRect.Overlaps(maskRect)) {
    Hide();
  } else if (!mObjInstance) {
    // A cell that already has its instance is left alone, so scrolling doesn't redraw it.
    Show(parent);
  }
}

void SampleCell::Show(RectTransform* parent) {
  mObjInstance = mPool->pop(*mObjTemplate, parent->sceneObject());
  RectTransform* const rect = RectTransform::Of(mObjInstance);
  rect->SetAnchors(m_anchoring.min, m_anchoring.max);
  rect->SetPivot(m_anchoring.pivot);
  rect->SetSize(mRect.size());
  // Places grow downwards but anchored y grows upwards: a cell at 120 gets -120.
  rect->SetAnchoredPosition({mRect.x, -mRect.y});
  mIsShow = true;
  SetInstanceActive(true);
  refreshIfVisible();
}

void SampleCell::Hide() {
  mIsShow = false;
  if (!mObjInstance) return;
  SetInstanceActive(false);
  if (mObjTemplate) mPool->push(*mObjTemplate, mObjInstance);
  mObjInstance = nullptr;
}

void SampleCell::SetInstanceActive(bool active) {
  // The callback therefore reports real changes only.
  if (mObjInstance->activeSelf() == active) return;
  mObjInstance->SetActive(active);
  if (SampleCellMono* cell = mono()) cell->OnObjVisibleChanged(active);
}

void SampleCell::refreshIfVisible() {
  if (SampleCellMono* cell = mono()) cell->SetData(mIndex, mObjData);
}

void SampleCell::moveToPosCallback() {
  if (SampleCellMono* cell = mono()) cell->MoveToPosCB();
}

void SampleCell::clear() {
  init(nullptr, nullptr);
  mSize.reset();
}

}  // namespace hueloom

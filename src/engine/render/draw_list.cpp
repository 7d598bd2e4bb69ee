#include "engine/render/draw_list.h"

#include "engine/core/immortal.h"

namespace hueloom {
namespace {

std::vector<DrawSource*>& VisibleSources() {
  return Immortal<std::vector<DrawSource*>>();
}

}  // namespace

const std::vector<DrawSource*>& DrawSource::Visible() {
  return VisibleSources();
}

void DrawSource::SetVisible(bool visible) {
  if (visible == m_visible) return;
  m_visible = visible;
  if (visible) {
    VisibleSources().push_back(this);
  } else {
    std::erase(VisibleSources(), this);
  }
}

}  // namespace hueloom

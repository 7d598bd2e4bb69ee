/*
 * Keeps one process-wide list of the sources that are visible and not standing aside, sorted by
 * the stamp each took on turning visible. Both setters keep that rule through Join and Leave, and
 * the walk hooks run first to settle who stands aside.
 */
#include "engine/render/draw_list.h"

#include <algorithm>

#include "engine/core/immortal.h"

namespace hueloom {
namespace {

std::vector<DrawSource*>& VisibleSources() {
  return Immortal<std::vector<DrawSource*>>();
}

std::vector<void (*)()>& WalkHooks() {
  return Immortal<std::vector<void (*)()>>();
}

uint64_t g_lastSince = 0;

}  // namespace

const std::vector<DrawSource*>& DrawSource::Visible() {
  return VisibleSources();
}

void DrawSource::PrepareWalk() {
  for (void (*hook)() : WalkHooks()) hook();
}

void DrawSource::AddWalkHook(void (*hook)()) {
  WalkHooks().push_back(hook);
}

void DrawSource::SetVisible(bool visible) {
  if (visible == m_visible) return;
  m_visible = visible;
  // Stamped even while standing aside, so that a later Join files it by when it turned visible.
  if (visible) m_since = ++g_lastSince;
  if (m_aside) return;
  visible ? Join() : Leave();
}

void DrawSource::SetStandingAside(bool aside) {
  if (aside == m_aside) return;
  m_aside = aside;
  if (!m_visible) return;
  aside ? Leave() : Join();
}

// The list stays in the order of m_since, so one that comes back takes the place that it left.
void DrawSource::Join() {
  std::vector<DrawSource*>& sources = VisibleSources();
  const auto place = std::ranges::upper_bound(sources, m_since, {}, &DrawSource::m_since);
  sources.insert(place, this);
}

void DrawSource::Leave() {
  std::vector<DrawSource*>& sources = VisibleSources();
  // No two listed sources share a stamp, so the search can only land on this one.
  const auto place = std::ranges::lower_bound(sources, m_since, {}, &DrawSource::m_since);
  if (place != sources.end() && *place == this) sources.erase(place);
}

}  // namespace hueloom

/*
 * Passes requests about texture storage on to the textures. WantRoom only sets a flag, which
 * MakeRoom turns into one onRoomWanted in the render phase, while PutAway tells each texture at
 * once. HeldAhead matches the HoldAhead of each texture it adds with a LetGo on release.
 */
#include "engine/render/residency.h"

#include <algorithm>
#include <utility>

#include "engine/application/frame_phases.h"
#include "engine/render/texture.h"

namespace hueloom {
namespace {

bool s_roomWanted = false;

// Before the frame's work on textures (texture_2d.cpp), so that what goes leaves no storage to be drawn.
void MakeRoom() {
  // Reset before the event is raised, so that a listener's own WantRoom counts for the next frame.
  if (std::exchange(s_roomWanted, false)) Residency::onRoomWanted.Raise();
}
const FrameHook kMakeRoom(FramePhase::Render, &MakeRoom, -2);

}  // namespace

Residency::HeldAhead::HeldAhead(HeldAhead&& other) noexcept : m_held(std::exchange(other.m_held, {})) {}

Residency::HeldAhead& Residency::HeldAhead::operator=(HeldAhead&& other) noexcept {
  if (this != &other) {
    Release();
    m_held = std::exchange(other.m_held, {});
  }
  return *this;
}

void Residency::HeldAhead::Add(Texture* texture) {
  if (!texture || std::ranges::find(m_held, texture, &Ref<Texture>::get) != m_held.end()) return;
  texture->HoldAhead();
  m_held.emplace_back(texture);
}

void Residency::HeldAhead::Release() {
  // The set is emptied before the first LetGo.
  for (const Ref<Texture>& texture : std::exchange(m_held, {})) {
    if (texture) texture->LetGo();
  }
}

void Residency::WantRoom() {
  s_roomWanted = true;
}

void Residency::PutAway(std::span<Texture* const> textures) {
  for (Texture* const texture : textures) {
    if (texture) texture->LetStorageGo();
  }
}

}  // namespace hueloom

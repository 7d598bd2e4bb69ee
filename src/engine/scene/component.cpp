/*
 * Brings a component into step with its own switch and its object's activity. SyncWithObject
 * compares the state flags with the wanted state and calls the hooks that close the gap;
 * SetEnabled and the scene object's activity changes both end there. Destruction goes through
 * RunLastHooks instead, which sets m_dying first, so that SyncWithObject does nothing from then
 * on.
 */
#include "engine/scene/component.h"

#include "engine/scene/component_call.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"

namespace hueloom {

void Component::SetEnabled(bool enabled) {
  if (m_enabled == enabled) return;
  m_enabled = enabled;
  SyncWithObject();
}

RoutineHandle Component::StartRoutine(Routine routine) {
  if (!m_sceneObject->activeInHierarchy()) {
    Log::Warning("A routine cannot start on the inactive object '{}'", name());
    return {};
  }
  m_hostsRoutines = true;
  return StartRoutineOn(this, std::move(routine));
}

void Component::StopAllRoutines() {
  if (std::exchange(m_hostsRoutines, false)) StopRoutinesOn(this);
}

// Every hook may change the state that led to it, so each step looks afresh.
void Component::SyncWithObject() {
  if (!m_awake && !m_dying && m_sceneObject->activeInHierarchy()) {
    m_awake = true;
    Call(&Component::OnWake);
  }
  if (m_dying) return;

  if (!isActiveAndEnabled()) {
    Disable();
  } else if (!m_running) {
    m_running = true;
    m_sceneObject->Touch();
    World::Schedule(this);
    Call(&Component::OnEnable);
  }
  // Only the object's activity counts here: a component that is merely disabled keeps its
  // routines.
  if (!m_sceneObject->activeInHierarchy()) StopAllRoutines();
}

void Component::Disable() {
  // Cleared before the hook runs, so an OnDisable that leads back here does not run twice.
  if (!std::exchange(m_running, false)) return;
  m_sceneObject->Touch();
  Call(&Component::OnDisable);
}

void Component::RunLastHooks() {
  if (std::exchange(m_dying, true)) return;
  Disable();
  if (m_awake) Call(&Component::OnDestroy);
}

void Component::DestroyNow() {
  if (m_dying) return;
  if (this == transform()) {
    Log::Error("The transform of '{}' cannot be destroyed without its object", name());
    return;
  }
  RunLastHooks();
  MarkDestroyed();
  FreeAtEndOfFrame(m_sceneObject->Detach(this));
}

}  // namespace hueloom

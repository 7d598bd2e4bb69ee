/*
 * Holds messages from any thread until the main thread calls Deliver, which passes them to the
 * bridge in the order they were posted.
 */
#include "desktop/services/mailbox.h"

#include "bridge/sdk_manager.h"
#include "engine/core/frames.h"
#include "engine/scene/world.h"

namespace hueloom::desktop {

void Mailbox::Post(std::string method, std::string text) {
  const std::lock_guard lock(m_mutex);
  m_messages.emplace_back(std::move(method), std::move(text));
  Frames::Wake();
}

void Mailbox::Deliver() {
  std::unique_lock lock(m_mutex);
  // Emptying the queue and unlocking first lets a handler call Post without a deadlock.
  const auto due = std::exchange(m_messages, {});
  lock.unlock();
  for (const auto& [method, text] : due) SendNow(method, text);
}

void Mailbox::SendNow(const std::string& method, const std::string& text) {
  if (auto* bridge = World::FindComponent<SDKManager>()) bridge->ReceiveMessage(method, text);
}

}  // namespace hueloom::desktop

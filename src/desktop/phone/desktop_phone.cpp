/*
 * Stands in for the phone: the constructor builds the services, registers both native layers and
 * turns application events into messages to the game. Replies posted by the layers wait in the
 * mailbox until the frame hook delivers them.
 */
#include "desktop/phone/desktop_phone.h"

#include "bridge/android/android_names.h"
#include "desktop/phone/call_table.h"
#include "desktop/services/services.h"
#include "engine/application/application.h"
#include "engine/application/frame_phases.h"

namespace hueloom::desktop {
namespace {

DesktopPhone* g_current = nullptr;

void DeliverReplies() {
  // The hook is registered for the whole process, so it also runs while no phone exists.
  if (!g_current) return;
  g_current->services().opener.Poll();
  g_current->services().mailbox->Deliver();
}

const FrameHook kReplies(FramePhase::Services, &DeliverReplies);

// The game answers this with its save-all.
void AnnounceFocusLoss() {
  // Sent directly, not posted: on quitting, no later frame may come to deliver it.
  Mailbox::SendNow("OnApplicationFocusBefore");
}

void OnFocus(bool focused) {
  if (!focused) AnnounceFocusLoss();
}

// Sends the Will message before the Did message, as iOS orders them; on other platforms nothing is
// sent.
void OnPause(bool paused) {
  if (Application::platform() != RuntimePlatform::Ios) return;
  Mailbox::SendNow(paused ? "OnEngineViewWillDisappear" : "OnEngineViewWillAppear");
  Mailbox::SendNow(paused ? "OnEngineViewDidDisappear" : "OnEngineViewDidAppear");
}

}  // namespace

DesktopPhone::DesktopPhone(const std::filesystem::path& dataDir, bool interactive)
    : m_services(std::make_shared<Services>(dataDir, interactive)) {
  NativeRuntime::DefineJavaClass(android::kBridgeClass,
                                 [java = MakeAndroidLayer(m_services)] { return java; });
  NativeRuntime::LinkIOSLayer(MakeIOSLayer(m_services));

  Application::onFocus.Add(this, OnFocus);
  Application::onPause.Add(this, OnPause);
  Application::onQuit.Add(this, AnnounceFocusLoss);
  Application::onLowMemory.Add(this, [] { Mailbox::SendNow("OnApplicationReceiveMemoryWarning"); });
  Application::onOpenUrl.Add(this, [this](const std::string& url) { m_services->OpenUrl(url); });
  g_current = this;
}

DesktopPhone::~DesktopPhone() {
  // Cleared first, so the frame hook cannot reach services that are going away.
  g_current = nullptr;
  NativeRuntime::Reset();
}

DesktopPhone* DesktopPhone::current() {
  return g_current;
}

}  // namespace hueloom::desktop

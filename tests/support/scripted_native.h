#pragma once

#include <map>
#include <optional>

#include "bridge/native_layer.h"
#include "desktop/phone/desktop_phone.h"
#include "engine/application/application.h"
#include "support/engine_test.h"

namespace hueloom::test {

struct NativeCall {
  std::string name;
  NativeArgs args;

  // name("text", 3, 4L, true, null, <2 bytes>)
  std::string ToString() const;
};

// Watches, and can overrule, what the desktop's native layers answer, on either platform. Make it before or
// after the game starts; whatever is not scripted gets the desktop's own answer.
class ScriptedNative {
 public:
  using Handler = std::function<NativeValue(const NativeArgs&)>;
  enum class AdOutcome { Completed, Failed, NoReply };

  ScriptedNative();
  ScriptedNative(const ScriptedNative&) = delete;
  ~ScriptedNative();

  // By Java method name or iOS symbol. A handler that throws is a failing native call.
  void On(const std::string& name, Handler handler) { m_script[name] = std::move(handler); }
  void Answer(const std::string& name, NativeValue answer);
  void Reply(const std::string& name, std::string message, std::string text);
  void Fail(const std::string& name);
  // Back to the desktop's own answer.
  void Forget(const std::string& name) { m_script.erase(name); }
  // A message to the bridge, which arrives on the next frame.
  static void Post(std::string message, std::string text = {});

  void SetRewardedVideoReady(bool ready, AdOutcome outcome = AdOutcome::Completed);
  void SetInterstitialReady(bool ready);
  void SetBannerReady(int height);
  void CancelSignIn();
  void RefuseAlbumPermission();
  void SetNotificationsAllowed(bool allowed);

  const std::vector<NativeCall>& calls() const { return m_calls; }
  std::vector<NativeCall> CallsOf(std::string_view name) const;
  // Analytics in order, as `name {json}`, and user properties as `name=value`. With `prefix`, only those that
  // begin with it.
  std::vector<std::string> Analytics(std::string_view prefix = {}) const;
  void ClearCalls() { m_calls.clear(); }

 private:
  std::map<std::string, Handler, std::less<>> m_script;
  std::vector<NativeCall> m_calls;
};

// An engine without a game, on a desktop that plays the given phone.
class TestPhone {
 public:
  explicit TestPhone(RuntimePlatform platform = RuntimePlatform::Android,
                     std::optional<WindowOptions> window = std::nullopt);

  ScriptedNative native;

 private:
  desktop::DesktopPhone m_phone;
  TestEngine m_engine;
};

}  // namespace hueloom::test

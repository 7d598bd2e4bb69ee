/*
 * Records native calls and answers those that a test has scripted. The constructor installs an
 * interceptor, which logs a call and then looks its name up in m_script. Answer(), Reply() and
 * Fail() store handlers through On(), and the ad, sign-in, album and notification helpers are
 * built from these. Scripting a name again replaces its earlier handler. Replies that come as
 * messages go through Post() to the phone's mailbox.
 */
#include "support/scripted_native.h"

#include <fmt/format.h>

#include "desktop/phone/call_table.h"
#include "desktop/services/services.h"
#include "engine/codec/json.h"
#include "engine/storage/settings.h"

namespace hueloom::test {
namespace {

// Visitor behind NativeCall::ToString(). The suffix tells the integer widths apart: 4 is an
// int32_t and 4L an int64_t. Quotes inside a string are not escaped.
struct ValueText {
  std::string operator()(std::monostate) const { return "null"; }
  std::string operator()(bool flag) const { return flag ? "true" : "false"; }
  std::string operator()(int32_t number) const { return std::to_string(number); }
  std::string operator()(int64_t number) const { return std::to_string(number) + 'L'; }
  std::string operator()(const std::string& text) const { return '"' + text + '"'; }
  std::string operator()(const Bytes& bytes) const { return fmt::format("<{} bytes>", bytes.size()); }
};

// Gives an empty string for a call that is not analytics, which Analytics() then skips. The
// arguments read here must be strings, since std::get throws on another type and at() on a missing
// index.
std::string AnalyticsLine(const NativeCall& call) {
  const auto text = [&](size_t index) { return std::get<std::string>(call.args.at(index)); };
  if (call.name == "SendAnalyticsEvent" || call.name == "extern_sendFlurryEvent" ||
      call.name == "extern_sendErrorExceptionEvent") {
    return text(0) + ' ' + text(1);
  }
  if (call.name == "SendProperty") return text(0) + '=' + text(1);
  if (call.name != "extern_setUserProperty") return {};
  // The pair is copied, because the parsed map is a temporary that is gone after this statement.
  // {"level":"5"} becomes level=5.
  const auto [key, value] = *ParseJsonAs<std::map<std::string, std::string>>(text(0)).value().begin();
  return key + '=' + value;
}

}  // namespace

std::string NativeCall::ToString() const {
  std::vector<std::string> texts;
  for (const NativeValue& arg : args) texts.push_back(std::visit(ValueText(), arg));
  return fmt::format("{}({})", name, fmt::join(texts, ", "));
}

ScriptedNative::ScriptedNative() {
  // The lambda holds `this`, so the object must stay in place until the destructor removes the
  // interceptor.
  desktop::CallTable::SetInterceptor([this](std::string_view name, const NativeArgs& args) {
    // Logged before the handler runs, so a call whose handler throws is recorded too.
    m_calls.push_back({std::string(name), args});
    const auto scripted = m_script.find(name);
    // nullopt means that nothing is scripted, while a default NativeValue is itself an answer.
    return scripted == m_script.end() ? std::nullopt : std::optional(scripted->second(args));
  });
}

ScriptedNative::~ScriptedNative() {
  desktop::CallTable::SetInterceptor(nullptr);
}

void ScriptedNative::Answer(const std::string& name, NativeValue answer) {
  // The handler returns a copy, so the same answer serves repeated calls.
  On(name, [answer = std::move(answer)](const NativeArgs&) { return answer; });
}

void ScriptedNative::Reply(const std::string& name, std::string message, std::string text) {
  // The call returns a default NativeValue at once, and the result follows separately as a
  // message.
  On(name, [message = std::move(message), text = std::move(text)](const NativeArgs&) {
    Post(message, text);
    return NativeValue();
  });
}

void ScriptedNative::Fail(const std::string& name) {
  On(name, [](const NativeArgs&) -> NativeValue { throw std::runtime_error("scripted failure"); });
}

void ScriptedNative::Post(std::string message, std::string text) {
  // Needs a current DesktopPhone at the time of the call, not when the reply is scripted.
  desktop::DesktopPhone::current()->services().mailbox->Post(std::move(message), std::move(text));
}

// Readiness and outcome are scripted independently. With `ready` false and Completed, the queries
// report "0" and "[0]", yet a show call still posts onVideoComplete.
void ScriptedNative::SetRewardedVideoReady(bool ready, AdOutcome outcome) {
  for (const char* name : {"IsRewardVideoSuc", "extern_isRewardVideoReady"}) Answer(name, ready);
  Answer("GetRewardVideoReadyInfo", ready ? "1" : "0");
  Answer("extern_getRewardReadyAds", ready ? "[1]" : "[0]");
  for (const char* name : {"ShowRewardVideo", "extern_showRewardVideo"}) {
    if (outcome == AdOutcome::NoReply) {
      // Without this script the desktop would give its own answer; this one returns and posts no
      // message.
      Answer(name, {});
    } else {
      Reply(name, outcome == AdOutcome::Completed ? "onVideoComplete" : "onVideoFailed", "");
    }
  }
}

void ScriptedNative::SetInterstitialReady(bool ready) {
  for (const char* name : {"IsInterstitialADSuc", "extern_isInterstitialReady"}) Answer(name, ready);
  for (const char* name : {"ShowInterstitialAD", "extern_showInterstitialAD"}) Answer(name, {});
  Answer("extern_getInterstitialReadyAds", ready ? "[1]" : "[0]");
}

void ScriptedNative::SetBannerReady(int height) {
  for (const char* name : {"IsBannerSuc", "extern_isBannerReady"}) Answer(name, true);
  for (const char* name : {"GetAdaptiveBannerHeight", "extern_getADBannerHeight"}) Answer(name, height);
}

void ScriptedNative::CancelSignIn() {
  Reply("loginGoogle", "OnLoginResultMessage", R"({"LoginResult":"Cancel","LoginPlatform":"Google"})");
  Reply("loginFacebook", "OnLoginResultMessage", R"({"LoginResult":"Cancel","LoginPlatform":"Facebook"})");
  // Unlike the two fixed replies above, this one echoes the platform number from the call's first
  // argument, which must be an int.
  On("extern_Login", [](const NativeArgs& args) {
    const JsonObject reply{{"resultType", 2},    {"platformType", std::get<int>(args.at(0))},
                           {"userID", ""},       {"userName", ""},
                           {"userPhotoURL", ""}, {"loginErrorMsg", ""}};
    Post("OnLoginResultMessage", WriteJson(reply));
    return NativeValue();
  });
}

void ScriptedNative::RefuseAlbumPermission() {
  Answer("CheckStoragePermission", false);
  Reply("SavePicture", "OnSaveToPhotoAlbumResultMessage", "2");
  Reply("extern_SaveToPhotoAlbum", "OnSaveToPhotoAlbumResultMessage", "1");
  for (const char* name : {"SaveVideo", "extern_SaveVideoToAlbum"})
    Reply(name, "OnSaveVideoToAlbumResultMessage", "1");
}

void ScriptedNative::SetNotificationsAllowed(bool allowed) {
  Answer("GetPushState", allowed);
  Reply("extern_CheckIsAllowNotification", "OnCheckIsAllowNotificationMessage", allowed ? "1" : "0");
}

std::vector<NativeCall> ScriptedNative::CallsOf(std::string_view name) const {
  std::vector<NativeCall> found;
  std::ranges::copy_if(m_calls, std::back_inserter(found),
                       [name](const NativeCall& call) { return call.name == name; });
  return found;
}

std::vector<std::string> ScriptedNative::Analytics(std::string_view prefix) const {
  std::vector<std::string> lines;
  for (const NativeCall& call : m_calls) {
    std::string line = AnalyticsLine(call);
    if (!line.empty() && line.starts_with(prefix)) lines.push_back(std::move(line));
  }
  return lines;
}

// `native` is declared before the phone and the engine, so it intercepts calls made while they are
// constructed, and is destroyed after them.
TestPhone::TestPhone(RuntimePlatform platform, std::optional<WindowOptions> window)
    : m_phone(TempDir() / "data", false), m_engine(std::move(window)) {
  Application::SetPlatform(platform);
  Settings::Load(SourceDir() / "content/assets/settings.json");
}

}  // namespace hueloom::test

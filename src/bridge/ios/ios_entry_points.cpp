// Stands in for the native iOS library, which an iOS build links instead of this file. Each entry point
// forwards to the layer that the host has linked, and answers a stand-by value when there is none.

#include "bridge/ios/ios_entry_points.h"

#include "bridge/native_layer.h"
#include "engine/application/application.h"
#include "engine/core/install.h"
#include "engine/core/log.h"

namespace hueloom {
namespace {

// Entry points not named here do nothing, and answer false or null.
NativeValue StandBy(std::string_view name, const NativeArgs& args) {
  const std::pair<std::string_view, NativeValue> answers[] = {
      {"extern_Logout", true},
      {"extern_getFreeStorageSpace", int64_t{-1}},
      {"extern_getTotalStorageSpace", int64_t{-1}},
      {"extern_getADBannerHeight", -1},
      {"extern_GetIDFA", ""},
      {"extern_GetAppOpenURLParam", ""},
      {"extern_GetAppPushLaunchParam", ""},
      {"extern_getSDKVersion", "no ios sdk"},
      {"extern_getSDKUserID", "no ios sdk"},
      {"extern_getSDKfpid", "no ios sdk"},
      {"extern_getAppVersion", std::string(Install::version())},
  };
  for (const auto& [entryPoint, answer] : answers) {
    if (entryPoint == name) return answer;
  }
  if (name == "extern_Log") Log::Write(LogLevel::Info, std::get<std::string>(args[0]));
  if (name == "extern_OpenURL" || name == "extern_OpenWebView")
    Application::OpenURL(std::get<std::string>(args[0]));
  return {};
}

NativeValue Pack(auto number) {
  return number;
}

NativeValue Pack(CText text) {
  return text ? NativeValue(text) : NativeValue();
}

template <class Result>
struct Forward {
  std::string_view name;

  Result operator()(auto... values) const {
    const NativeArgs args{Pack(values)...};
    static NativeValue answer;  // A returned text has to outlive the call.
    answer = {};
    NativeLayer* layer = NativeRuntime::iosLayer();
    Guarded(name, [&] { answer = layer ? layer->Call(name, args) : StandBy(name, args); });

    if constexpr (std::is_same_v<Result, CText>) {
      const auto* text = std::get_if<std::string>(&answer);
      return text ? text->c_str() : nullptr;
    } else if constexpr (!std::is_void_v<Result>) {
      const auto* value = std::get_if<Result>(&answer);
      return value ? *value : Result();
    }
  }
};

}  // namespace

// The arguments are a parenthesised list already.
// NOLINTBEGIN(bugprone-macro-parentheses)
#define HUELOOM_IOS_ENTRY(Result, service, parameters, arguments) \
  Result extern_##service parameters {                            \
    return Forward<Result>{"extern_" #service} arguments;         \
  }
// NOLINTEND(bugprone-macro-parentheses)
#include "bridge/ios/ios_entry_points.inc"
#undef HUELOOM_IOS_ENTRY

}  // namespace hueloom

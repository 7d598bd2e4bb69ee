/*
 * Looks up the Java bridge object on first use, keeps it and turns exceptions from it into a log
 * line and an empty value.
 */
#include "bridge/android/android_transport.h"

#include "bridge/android/android_names.h"
#include "engine/core/log.h"

namespace hueloom {

void AndroidTransport::Init() {
  // Call fetches the Java object on the way, which isInitialised() needs besides the flag.
  Call("InitGameSDK");
  mInitFlag = true;
}

std::shared_ptr<NativeLayer> AndroidTransport::GetAndroidJavaObject() {
  try {
    auto instance = NativeRuntime::GetJavaInstance(android::kBridgeClass);
    if (!instance) Log::Error("get android sdkManager instance failed");
    return instance;
  } catch (const std::exception& error) {
    Log::Error("{}", error.what());
    return nullptr;
  }
}

NativeValue AndroidTransport::Invoke(std::string_view method, const NativeArgs& args) {
  // While the object is missing, each call tries the lookup again.
  if (!jo) jo = GetAndroidJavaObject();
  if (!jo) {
    Log::Error("Init AndroidJavaObject Failed");
    return {};
  }
  try {
    return jo->Call(method, args);
  } catch (const std::exception& error) {
    ReportFailure(method, error.what());
    return {};
  }
}

void AndroidTransport::ReportFailure(std::string_view method, std::string_view cause) {
  Log::Error("Call android failed, method = {}, caused: {}", method, cause);
}

}  // namespace hueloom

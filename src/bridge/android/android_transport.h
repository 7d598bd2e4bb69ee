#pragma once

#include <optional>

#include "bridge/native_layer.h"

namespace hueloom {

// Calls the Java bridge object by method name. A call never fails its caller: when the Java side is
// missing or throws, it logs one error and answers false, 0 or null. Main thread only.
class AndroidTransport {
 public:
  // T is void, bool, int, int64_t, std::string (empty for null) or an optional std::string.
  template <class T = void, class... Args>
  T Call(std::string_view method, const Args&... args) {
    const NativeValue result = Invoke(method, {NativeValue(args)...});
    if constexpr (!std::is_void_v<T>) {
      using Held = std::conditional_t<std::is_arithmetic_v<T>, T, std::string>;
      if (const Held* held = std::get_if<Held>(&result)) return *held;
      if (!std::holds_alternative<std::monostate>(result)) ReportFailure(method, "unexpected result type");
      return T();
    }
  }

  // Starts the native layer; it counts as started even when that call fails.
  void Init();
  bool isInitialised() const { return jo && mInitFlag; }

  static std::shared_ptr<NativeLayer> GetAndroidJavaObject();

 private:
  NativeValue Invoke(std::string_view method, const NativeArgs& args);
  static void ReportFailure(std::string_view method, std::string_view cause);

  std::shared_ptr<NativeLayer> jo;
  bool mInitFlag = false;
};

}  // namespace hueloom

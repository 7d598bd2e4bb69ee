#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace hueloom {

// What crosses to and from the native side. `std::monostate` is a null text, or no result.
using NativeValue = std::variant<std::monostate, bool, int32_t, int64_t, std::string, std::vector<uint8_t>>;
using NativeArgs = std::vector<NativeValue>;

// The platform's side of the bridge, called by name on the main thread: on Android the methods of the
// Java bridge object, on iOS the C entry points. It answers later through SDKManager::ReceiveMessage.
class NativeLayer {
 public:
  virtual ~NativeLayer() = default;

  // Throws when there is no such call for these arguments, or when it fails.
  virtual NativeValue Call(std::string_view name, const NativeArgs& args) = 0;
};

// Where the host leaves its native layers for the bridge to find. Main thread only.
struct NativeRuntime {
  using GetInstance = std::function<std::shared_ptr<NativeLayer>()>;

  // `getInstance` stands for the static method "getInstance" of that class.
  static void DefineJavaClass(std::string_view className, GetInstance getInstance);
  // Throws when no such class is defined.
  static std::shared_ptr<NativeLayer> GetJavaInstance(std::string_view className);

  // The layer behind the iOS entry points; without one they answer their stand-by values.
  static void LinkIOSLayer(std::shared_ptr<NativeLayer> layer);
  static NativeLayer* iosLayer();

  // Lets go of every layer.
  static void Reset();
};

}  // namespace hueloom

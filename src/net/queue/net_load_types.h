#pragma once

#include "app/files/load_types.h"
#include "engine/codec/json_fwd.h"

namespace hueloom {

// What a download produces.
enum class NetLoadType {
  Bytes,
  Assetbundle,
  Assetbundle_encoded,  // A bundle that the registered decoder unwraps first.
  Texture,
  TextureBundle,  // The texture, named like the URL's file, out of a bundle that is then unloaded.
};

// How one attempt ended. Only Error and Timeout are retried.
enum class NetLoadResultType { NoError, Error, Error_NoNet, Timeout, Abort };

// How a config-API call ended.
enum class NetLoadResponseType { Success, PreCheckFail, Unknown, NoNetwork, Error404, Timeout, Error, Abort };
BOOST_DESCRIBE_ENUM(NetLoadResponseType, Success, PreCheckFail, Unknown, NoNetwork, Error404, Timeout, Error,
                    Abort)

enum class NetFileType { Assetbundle };

// Limits in whole seconds of game time; one below 1 is no limit. A request with `None` takes its pool's.
struct NetLoadTimeoutInfo {
  int timeout_FromStartTime = -1;
  int timeout_FromLastReceiveTime = -1;

  static const NetLoadTimeoutInfo None;
  static NetLoadTimeoutInfo FromStartTime(int seconds) { return {seconds, -1}; }
  static NetLoadTimeoutInfo FromLastReceiveTime(int seconds) { return {-1, seconds}; }
  static NetLoadTimeoutInfo FromStartTimeAndLastReceiveTime(int start, int idle) { return {start, idle}; }

  bool IsNone() const { return IsEqual(None); }
  bool IsEqual(const NetLoadTimeoutInfo& other) const { return *this == other; }
  bool operator==(const NetLoadTimeoutInfo&) const = default;
};
inline constexpr NetLoadTimeoutInfo NetLoadTimeoutInfo::None;

}  // namespace hueloom

#pragma once

#include <string>

#include "engine/core/event.h"

namespace hueloom {

struct NetLoadSuccessArgs {
  float loadTime = 0;  // Real seconds of the final attempt.
  int loadByteCount = 0;
  std::string url;
  int cdnIndex = 0;
  bool isUseCDN = false;
};

struct NetLoadFailedArgs {
  enum class FailedType { LoadFailed, Timeout, Abort };

  std::string url;
  int cdnIndex = 0;
  bool isUseCDN = false;
  FailedType type = FailedType::LoadFailed;
};

// For observers of transfer quality: one of the two is raised for every finished request, after its
// callbacks.
struct NetLoadCallbackDefine {
  static inline Event<NetLoadSuccessArgs> onNetLoadSuccess;
  static inline Event<NetLoadFailedArgs> onNetLoadFailed;
};

}  // namespace hueloom

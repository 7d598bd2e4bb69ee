#pragma once

#include "app/files/load_types.h"
#include "engine/core/callback.h"
#include "net/queue/net_load_request.h"

namespace hueloom {

// How a failed request is told to the callers of the picture and bundle loads.
inline LoadResultType FailureOf(const NetLoadRequest& request) {
  if (request.isTimeout()) return LoadResultType::Failed_NetLoadingTimeout;
  return request.isAbort() ? LoadResultType::Failed_NetLoadingAbort : LoadResultType::Failed;
}

template <class FileRequest>
LoadResultType FailureOf(const FileRequest& request) {
  return request.isAbort() ? LoadResultType::Failed_LocalLoadingAbort : LoadResultType::Failed;
}

inline bool IsAbort(LoadResultType result) {
  return result == LoadResultType::Failed_NetLoadingAbort ||
         result == LoadResultType::Failed_LocalLoadingAbort;
}

// Reports the start of a load, and answers the callback that reports the rest. `report` may be empty.
Callback<float> StartProgress(const std::function<void(LoadProgressInfo)>& report, bool isNet);

// These do not create a loader just to tell it.
void AbortFileLoad(const std::string& path);
void AbortDownload(const std::optional<NetUrl>& url);

}  // namespace hueloom

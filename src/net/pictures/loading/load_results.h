#pragma once

#include "app/files/load_types.h"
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

}  // namespace hueloom

#pragma once

namespace hueloom {

// Orders the file loader's queues, and picks the worker pool of a download.
enum class LoadPriority {
  Normal = 0,
  High = 1,
  Top = 2,
  Independent = 10,
  Independent2 = 11,
  Independent3 = 12,
  Background = 100,
  Background2 = 101,
  Config = 102,
  Immediate2 = 8888,
  Immediate = 9999,
};

enum class LoadResultType {
  Success = 0,
  Failed = 1,
  Failed_NetLoadingTimeout = 2,
  Failed_NetLoadingAbort = 3,
  Failed_LocalLoadingAbort = 4,
};

struct LoadProgressInfo {
  bool isNet = false;
  bool isOnStart = false;
  float progress = 0;
};

struct LoadResultInfo {
  bool isNet = false;
  LoadResultType resultType = LoadResultType::Success;
};

// What the path given to the file loader is relative to.
enum class FilePathType {
  www_BuiltInAssets_sub = 0,
  www_Persistent_sub = 1,
  www_Persistent_full = 2,
  www_Persistent_full_force = 3,
  Persistent_full = 4,
};

}  // namespace hueloom

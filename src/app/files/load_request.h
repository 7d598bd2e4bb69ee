#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "app/files/load_types.h"
#include "engine/core/bytes.h"
#include "engine/core/callback.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace hueloom {

class AssetBundle;
class Texture2D;

// The location that the file loader opens for a path: a "file://" URL or a plain file path.
std::string BuildLoadLocation(const std::string& path, FilePathType pathType);

// One load of the file loader, shared by everyone who asked for the same location. T is the concrete request.
// It lives until its finish callbacks have returned.
template <class T>
class BaseLoadRequest {
 public:
  using FinishCallback = Callback<const T&, int>;
  using ProgressCallback = Callback<float>;

  BaseLoadRequest(std::string srcPath, FilePathType pathType, LoadPriority priority)
      : m_SrcPath(std::move(srcPath)),
        m_FilePath(BuildLoadLocation(m_SrcPath, pathType)),
        m_Priority(priority) {}

  const std::string& srcPath() const { return m_SrcPath; }
  const std::string& filePath() const { return m_FilePath; }
  LoadPriority priority() const { return m_Priority; }
  bool isDone() const { return m_IsDone; }
  // Empty on success.
  const std::string& error() const { return m_Error; }
  bool isAbort() const { return m_ReferenceCount <= 0; }

  // The same callbacks with the same id are called once, however often they are added.
  void AddCallbackListener(FinishCallback onFinish, ProgressCallback onProgress, int callbackID) {
    CallbackInfo info{std::move(onFinish), std::move(onProgress), callbackID};
    if (std::ranges::find(m_CallbackList, info) == m_CallbackList.end())
      m_CallbackList.push_back(std::move(info));
  }

  // One more caller wants the result, which revives an aborted request.
  void IncreaseReferenceCount() { m_ReferenceCount = std::max(m_ReferenceCount, 0) + 1; }
  // One caller fewer wants it. Its callbacks stay, but none is called once nobody is left.
  void Abort() { --m_ReferenceCount; }

  // Reports progress that has grown.
  void OnTick(float progress) {
    if (isAbort() || progress <= m_LastProgress) return;
    m_LastProgress = progress;
    ForEachCallback([progress](const CallbackInfo& info) { info.progressCallback(progress); });
  }

  void SetError(std::string error) { m_Error = std::move(error); }

  void OnFinish() {
    m_IsDone = true;
    if (isAbort()) return;
    if (m_Error.empty()) OnTick(1);
    ForEachCallback([this](const CallbackInfo& info) {
      info.finishCallback(static_cast<const T&>(*this), info.callbackID);
    });
  }

 private:
  struct CallbackInfo {
    FinishCallback finishCallback;
    ProgressCallback progressCallback;
    int callbackID;

    bool operator==(const CallbackInfo&) const = default;
  };

  // A caller that fails must stop neither the other callers nor the worker.
  template <class Call>
  void ForEachCallback(Call call) const {
    for (const CallbackInfo& info : std::vector(m_CallbackList)) Guarded("file load", [&] { call(info); });
  }

  std::string m_SrcPath;
  std::string m_FilePath;
  LoadPriority m_Priority;
  bool m_IsDone = false;
  std::string m_Error;
  float m_LastProgress = 0;
  int m_ReferenceCount = 1;
  std::vector<CallbackInfo> m_CallbackList;
};

struct FileLoadRequest : BaseLoadRequest<FileLoadRequest> {
  using BaseLoadRequest::BaseLoadRequest;

  Bytes bytes;
};

struct TextureLoadRequest : BaseLoadRequest<TextureLoadRequest> {
  // The error of a file that was read but holds no image.
  static constexpr char kNotAnImage[] = "LoadImage() failed!";

  using BaseLoadRequest::BaseLoadRequest;

  bool markNonReadable = false;
  // The file is a bundle that holds a texture named like the file.
  bool isBundle = false;
  // The callers' to destroy. It may be null without an error, when a bundle's asset is no texture.
  Ref<Texture2D> texture;
};

struct BundleLoadRequest : BaseLoadRequest<BundleLoadRequest> {
  using BaseLoadRequest::BaseLoadRequest;

  bool isBytesEncoded = false;
  // The callers' to unload.
  Ref<AssetBundle> assetbundle;
};

}  // namespace hueloom

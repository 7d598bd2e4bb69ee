#pragma once

#include <optional>
#include <string>

#include "app/files/load_queue.h"
#include "framework/core/scene_singleton.h"

namespace hueloom {

enum class FileType { Assetbundle = 0 };

class IFileLoadDecoder {
 public:
  virtual ~IFileLoadDecoder() = default;
  virtual std::optional<Bytes> DecodeBytes(ByteView bytes, FileType fileType) = 0;
};

// Loads local files, textures and bundles without holding up a frame: reading and decoding happen on workers.
// Loads of one location are merged. Every failure ends in the request's error, and the callbacks never run
// inside the call that asked. Main thread only.
class FileLoader : public SceneSingleton<FileLoader> {
 public:
  void LoadFile(const std::string& path, FilePathType pathType, LoadPriority priority,
                FileLoadRequest::FinishCallback onFinish, Callback<float> onProgress = {},
                int callbackID = 0);
  void LoadTexture(const std::string& path, FilePathType pathType, LoadPriority priority,
                   bool markNonReadable, bool isBundle, TextureLoadRequest::FinishCallback onFinish,
                   Callback<float> onProgress = {}, int callbackID = 0);
  void LoadAssetbundle(const std::string& path, FilePathType pathType, LoadPriority priority, bool isEncoded,
                       BundleLoadRequest::FinishCallback onFinish, Callback<float> onProgress = {},
                       int callbackID = 0);

  // Withdraws one caller of the request with this path. With the last one it is aborted, and calls nobody.
  void AbortLoadRequest(const std::string& srcPath);

  // The decoder of encoded bundles.
  void RegisterFileLoadDecoder(IFileLoadDecoder* decoder) { m_FileLoadDecoder = decoder; }

 private:
  void OnInit() override;
  Routine LoadBundle(BundleLoadRequest& request);

  LoadQueue<FileLoadRequest> m_FileLoadQueue;
  LoadQueue<TextureLoadRequest> m_TextureLoadQueue;
  LoadQueue<BundleLoadRequest> m_AssetbundleLoadQueue;
  Ref<IFileLoadDecoder> m_FileLoadDecoder;
};

}  // namespace hueloom

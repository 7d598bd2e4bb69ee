#pragma once

#include <optional>

#include "engine/audio/audio_clip.h"
#include "engine/core/bytes.h"
#include "engine/core/pending.h"
#include "engine/core/ref.h"
#include "engine/core/resource.h"
#include "engine/core/routine.h"

namespace hueloom {

// The main-thread half of a load: turns decoded data into its resource. Called at most once.
using AssetMaker = std::function<Resource*()>;

// The slow half, for any thread. The extension decides the kind: ".png" and ".jpg" make a Texture2D, ".wav"
// an AudioClip, anything else a TextAsset; the asset is named after the file. Empty when the bytes do not
// decode. With `reread`, a clip keeps no bytes but reads them again when it is first played; with `path` as
// well, the file it lies in, a long clip is read from there as it plays.
AssetMaker DecodeAsset(const std::string& fileName, Bytes bytes, AudioClip::Reader reread = nullptr,
                       std::string path = {});

// A clip of the WAV file at `path`, measured from its header without reading its samples, which `reread`
// gives when it is first played. Empty when the header does not tell its length. Any thread.
AssetMaker DecodeClipFile(const std::string& fileName, AudioClip::Reader reread, std::string path);

// An asset that is being decoded on the thread pool. The resource comes into being when the main thread first
// sees the request done, so dropping a request before that leaves nothing behind. Copies share one load.
class AssetRequest {
 public:
  // Done from the start.
  explicit AssetRequest(Resource* asset = nullptr);
  explicit AssetRequest(std::function<AssetMaker()> job);

  // PNG or JPEG bytes from anywhere, as a new Texture2D that the caller destroys.
  static AssetRequest DecodeTexture(Bytes encoded, bool markNonReadable);

  bool isDone() const;
  float progress() const { return isDone() ? 1.0f : 0.0f; }
  Routine UntilDone() const;

  // Null until done, and when the asset is missing, damaged or no T.
  template <class T = Resource>
  T* asset() const {
    return isDone() ? dynamic_cast<T*>(m_state->asset.get()) : nullptr;
  }

 private:
  struct State {
    std::optional<Pending<AssetMaker>> decoding;
    Ref<Resource> asset;
  };
  std::shared_ptr<State> m_state = std::make_shared<State>();
};

}  // namespace hueloom

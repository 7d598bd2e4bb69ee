/*
 * Splits a load into decoding, which may run on any thread, and creating the resource, which is
 * left to the returned AssetMaker. An empty maker carries a failure through each step. An
 * AssetRequest hands its job to Pending, and the first isDone call that finds the job finished
 * runs the maker and stores the asset in the state that its copies share. Progress, waiting and
 * access to the asset all go through isDone.
 */
#include "engine/assets/asset_request.h"

#include <filesystem>

#include "engine/assets/text_asset.h"
#include "engine/audio/audio_clip.h"
#include "engine/codec/image.h"
#include "engine/render/texture.h"

namespace hueloom {
namespace {

AssetMaker TextureMaker(Bytes encoded, bool markNonReadable) {
  std::optional<Bitmap> bitmap = DecodeImage(encoded);
  if (!bitmap) return {};
  // The decoded pixels become the texture's own: a thumbnail is not copied on its way. One that need not be
  // read keeps its bytes instead of its pixels, so that its storage can go while nothing shows it.
  if (markNonReadable) {
    return [bitmap = std::move(*bitmap), encoded = std::move(encoded)]() mutable -> Resource* {
      return Texture2D::Decoded(std::move(bitmap), std::move(encoded));
    };
  }
  // Moving the bitmap out makes this a maker for one call only.
  return [bitmap = std::move(*bitmap)]() mutable -> Resource* {
    return Texture2D::FromBitmap(std::move(bitmap));
  };
}

// The length is measured either way, so bytes without one are refused at once. With a reader, the
// bytes are then dropped, and only the length, the reader and the path go into the clip.
AssetMaker ClipMaker(Bytes wav, AudioClip::Reader reread, std::string path) {
  const std::optional<float> length = AudioClip::MeasureWav(wav);
  if (!length) return {};
  if (reread)
    return [reread = std::move(reread), length, path = std::move(path)] {
      return Resource::Create<AudioClip>(reread, *length, path);
    };
  return [wav = std::move(wav), length]() mutable {
    return Resource::Create<AudioClip>(std::move(wav), *length);
  };
}

// The extension is compared as written: "ring.png" becomes a texture, but "ring.PNG" a TextAsset.
// The reader and the path matter only to sounds.
AssetMaker MakerFor(const std::string& extension, Bytes bytes, AudioClip::Reader reread, std::string path) {
  if (extension == ".png" || extension == ".jpg") return TextureMaker(std::move(bytes), false);
  if (extension == ".wav") return ClipMaker(std::move(bytes), std::move(reread), std::move(path));
  return [bytes = std::move(bytes)]() mutable { return Resource::Create<TextAsset>(std::move(bytes)); };
}

// By value, so that the wait does not depend on the caller's copy.
Routine WaitFor(AssetRequest request) {
  while (!request.isDone()) co_await NextFrame{};
}

AssetMaker Named(AssetMaker make, const std::filesystem::path& file) {
  // Without this check, the wrapper would look like a valid maker and throw when it called the
  // empty one.
  if (!make) return {};
  // The stem drops folder and extension, so "sounds/tap.wav" is named "tap".
  return [make = std::move(make), name = file.stem().string()] {
    Resource* asset = make();
    asset->SetName(name);
    return asset;
  };
}

}  // namespace

AssetMaker DecodeAsset(const std::string& fileName, Bytes bytes, AudioClip::Reader reread, std::string path) {
  const std::filesystem::path name(fileName);
  return Named(MakerFor(name.extension(), std::move(bytes), std::move(reread), std::move(path)), name);
}

// An empty answer may only mean that the header was not enough; AssetSource::Decode then reads the
// whole file.
AssetMaker DecodeClipFile(const std::string& fileName, AudioClip::Reader reread, std::string path) {
  const std::optional<float> length = AudioClip::MeasureWavFile(path);
  if (!length) return {};
  return Named([reread = std::move(reread), length = *length,
                path = std::move(path)] { return Resource::Create<AudioClip>(reread, length, path); },
               fileName);
}

// The decoding member stays empty, which isDone takes as finished, for a null asset too.
AssetRequest::AssetRequest(Resource* asset) {
  m_state->asset = asset;
}

AssetRequest::AssetRequest(std::function<AssetMaker()> job) {
  m_state->decoding.emplace(std::move(job));
}

AssetRequest AssetRequest::DecodeTexture(Bytes encoded, bool markNonReadable) {
  return AssetRequest([encoded = std::move(encoded), markNonReadable]() mutable {
    return TextureMaker(std::move(encoded), markNonReadable);
  });
}

// Though const, this changes the shared state: it is the step that creates the asset, so it
// belongs on the main thread.
bool AssetRequest::isDone() const {
  std::optional<Pending<AssetMaker>>& decoding = m_state->decoding;
  if (decoding && decoding->isDone()) {
    const AssetMaker make = std::move(decoding->result());
    // The maker is moved out before its holder is destroyed, and the holder is cleared before the
    // maker runs. So the maker cannot run a second time, whichever copy asks next and even if it
    // throws.
    decoding.reset();
    if (make) m_state->asset = make();
  }
  return !decoding;
}

Routine AssetRequest::UntilDone() const {
  return WaitFor(*this);
}

}  // namespace hueloom

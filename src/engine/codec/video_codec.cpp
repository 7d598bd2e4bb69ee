/*
 * Opens decoders and encoders through a shared library that is loaded once, at the first Open.
 */
#include "engine/codec/video_codec.h"

#include <dlfcn.h>

#include "engine/core/install.h"
#include "engine/core/log.h"

namespace hueloom {
namespace {

const VideoModule* LoadModule() {
  void* library = dlopen((Install::moduleDir() / "hueloom-video.so").c_str(), RTLD_LAZY);
  void* entry = library ? dlsym(library, "hueloom_video_module") : nullptr;
  if (entry) return reinterpret_cast<const VideoModule* (*)()>(entry)();
  // dlerror describes the latest failure, so one message serves a missing library and a missing
  // symbol.
  Log::Error("Video is not available: {}", dlerror());
  return nullptr;
}

// Never unloaded: decoders and encoders run its code.
const VideoModule* Module() {
  // Initialised once even when threads race. A failed load is remembered as null: it is logged
  // once, and later Opens return null without trying again.
  static const VideoModule* const module = LoadModule();
  return module;
}

}  // namespace

std::unique_ptr<VideoDecoder> VideoDecoder::Open(const std::string& path) {
  return Module() ? Module()->openDecoder(path) : nullptr;
}

std::unique_ptr<VideoEncoder> VideoEncoder::Open(const std::string& path, int width, int height, int fps) {
  return Module() ? Module()->openEncoder(path, width, height, fps) : nullptr;
}

}  // namespace hueloom

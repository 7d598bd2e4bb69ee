#include "engine/video/module/module.h"

extern "C" __attribute__((visibility("default"))) const hueloom::VideoModule* hueloom_video_module() {
  // Failures are reported through results; the libraries would also print them.
  av_log_set_level(AV_LOG_QUIET);
  static constexpr hueloom::VideoModule kModule{hueloom::video::OpenDecoder, hueloom::video::OpenEncoder};
  return &kModule;
}

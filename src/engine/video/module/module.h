/*
 * Wraps the FFmpeg objects that decoder and encoder share in owning pointers.
 */
#pragma once

#include <memory>
#include <string>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswscale/swscale.h>
}

#include "engine/codec/video_codec.h"

namespace hueloom::video {

// The libav functions null the pointer they are given, which here is just the parameter's copy.
struct Release {
  void operator()(AVCodecContext* codec) const { avcodec_free_context(&codec); }
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
  void operator()(SwsContext* scaler) const { sws_freeContext(scaler); }
};

template <class T>
using Owned = std::unique_ptr<T, Release>;

// In pixels; both opening functions refuse larger pictures.
constexpr int kMaxSide = 4096;

// Null on failure, as for OpenEncoder.
std::unique_ptr<VideoDecoder> OpenDecoder(const std::string& path);
std::unique_ptr<VideoEncoder> OpenEncoder(const std::string& path, int width, int height, int fps);

}  // namespace hueloom::video

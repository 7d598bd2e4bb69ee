/*
 * Decodes the picture stream of an mp4 file into RGBA. Open must succeed before the other methods
 * are used. Next then pulls one frame out of the codec, feeding it packets as needed, and CopyTo
 * scales that frame into the caller's memory. After Rewind, CopyTo still gives the old frame until
 * Next is called.
 */
#include "engine/video/module/module.h"

namespace hueloom::video {
namespace {

class Decoder final : public VideoDecoder {
 public:
  // Accepts null too, so a decoder whose Open failed can be destroyed.
  ~Decoder() override { avformat_close_input(&m_file); }

  bool Open(const std::string& path) {
    // Clips are downloaded: one container format and no protocol but files, whatever the bytes claim.
    AVDictionary* options = nullptr;
    av_dict_set(&options, "protocol_whitelist", "file", 0);
    // The "file:" prefix keeps a path with a colon in it from being read as another protocol.
    const int opened =
        avformat_open_input(&m_file, ("file:" + path).c_str(), av_find_input_format("mp4"), &options);
    av_dict_free(&options);
    if (opened < 0) return false;

    const AVCodec* codec = nullptr;
    const int index = av_find_best_stream(m_file, AVMEDIA_TYPE_VIDEO, -1, -1, &codec, 0);
    if (index < 0) return false;
    m_stream = m_file->streams[index];

    const AVCodecParameters& format = *m_stream->codecpar;
    if (format.width < 1 || format.height < 1 || format.width > kMaxSide || format.height > kMaxSide) {
      return false;
    }
    const AVRational aspect = av_guess_sample_aspect_ratio(m_file, m_stream, nullptr);
    m_info = {format.width, format.height, Seconds(m_stream->duration), aspect.num, aspect.den};

    m_codec.reset(avcodec_alloc_context3(codec));
    // The frames and the packet are allocated by member initialisers, which cannot report failure,
    // so they are checked here.
    if (!m_codec || !m_frame || !m_spare || !m_packet) return false;
    if (avcodec_parameters_to_context(m_codec.get(), &format) < 0) return false;
    // Frames can differ in size from the header checked above. This limits their area, to 4096 *
    // 4096 = 16777216 pixels, not each side.
    m_codec->max_pixels = int64_t{kMaxSide} * kMaxSide;
    return avcodec_open2(m_codec.get(), codec, nullptr) == 0;
  }

  const VideoInfo& info() const override { return m_info; }

  std::optional<double> Next() override {
    // A failed receive empties its frame, and the last good one must stay on show.
    int result = 0;
    while ((result = avcodec_receive_frame(m_codec.get(), m_spare.get())) == AVERROR(EAGAIN)) {
      if (!Feed()) return std::nullopt;
    }
    if (result < 0) return std::nullopt;
    // The previous frame becomes the spare that the next receive overwrites.
    m_frame.swap(m_spare);
    return Seconds(m_frame->best_effort_timestamp);
  }

  bool CopyTo(const VideoFrame& target) override {
    if (!m_frame->data[0]) return false;
    // The call either reuses the old context or frees it, so ownership is given up before and
    // taken back after.
    m_scaler.reset(sws_getCachedContext(
        m_scaler.release(), m_frame->width, m_frame->height, static_cast<AVPixelFormat>(m_frame->format),
        target.width, target.height, AV_PIX_FMT_RGBA, kExactRows, nullptr, nullptr, nullptr));
    uint8_t* const planes[4] = {target.topRow};
    const int strides[4] = {target.stride};
    return m_scaler && sws_scale(m_scaler.get(), m_frame->data, m_frame->linesize, 0, m_frame->height, planes,
                                 strides) > 0;
  }

  bool Rewind() override {
    // Flushing also ends the draining state that follows the end of the file; without it the codec
    // would refuse new packets.
    avcodec_flush_buffers(m_codec.get());
    return av_seek_frame(m_file, m_stream->index, 0, AVSEEK_FLAG_BACKWARD) >= 0;
  }

 private:
  // The faster converters write whole vectors, past the end of a row that has no padding.
  static constexpr int kExactRows = SWS_BILINEAR | SWS_ACCURATE_RND | SWS_FULL_CHR_H_INT;

  // With a time base of 1/90000, 45000 ticks are 0.5 seconds. A missing timestamp counts as 0.
  double Seconds(int64_t ticks) const {
    return ticks == AV_NOPTS_VALUE ? 0 : static_cast<double>(ticks) * av_q2d(m_stream->time_base);
  }

  // Hands the codec the next packet of the picture stream, or the end of the file.
  bool Feed() {
    do {
      av_packet_unref(m_packet.get());
      // Any failed read counts as the end, so the frames the codec still holds come out first.
      if (av_read_frame(m_file, m_packet.get()) < 0) return avcodec_send_packet(m_codec.get(), nullptr) == 0;
    } while (m_packet->stream_index != m_stream->index);
    return avcodec_send_packet(m_codec.get(), m_packet.get()) == 0;
  }

  AVFormatContext* m_file = nullptr;
  AVStream* m_stream = nullptr;
  Owned<AVCodecContext> m_codec;
  Owned<AVFrame> m_frame{av_frame_alloc()};
  Owned<AVFrame> m_spare{av_frame_alloc()};
  Owned<AVPacket> m_packet{av_packet_alloc()};
  Owned<SwsContext> m_scaler;
  VideoInfo m_info;
};

}  // namespace

std::unique_ptr<VideoDecoder> OpenDecoder(const std::string& path) {
  auto decoder = std::make_unique<Decoder>();
  if (!decoder->Open(path)) return nullptr;
  return decoder;
}

}  // namespace hueloom::video

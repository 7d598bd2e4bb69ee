// Textures given as rows: bands written into their storage as a decode makes them, and a picture that leaves
// out its largest level until a zoom needs it.
#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <utility>

#include "engine/codec/image.h"
#include "engine/core/frames.h"
#include "engine/core/time.h"
#include "engine/render/device.h"
#include "engine/render/mip_chain.h"
#include "engine/render/texture.h"
#include "engine/render/texture_2d_shared.h"

namespace hueloom {

using texture_2d::FitsAt;
using texture_2d::FitsBelow;
using texture_2d::Shelf;

namespace {

// Textures streamed whose bands are still to come, and textures whose whole storage is on its way. While
// either has one, each frame takes what came: a band waiting for the next frame would stand beside the
// storage it goes into.
std::vector<Ref<Texture2D>> g_streamed;
std::vector<Ref<Texture2D>> g_becomingWhole;

void Await(std::vector<Ref<Texture2D>>& waiting, Texture2D* texture) {
  waiting.emplace_back(texture);
  Frames::Next();
}

void AwaitMore(const std::vector<Ref<Texture2D>>& waiting) {
  if (!waiting.empty()) Frames::Next();
}

}  // namespace

Ref<Texture2D> Texture2D::ForRows(int width, int height, TextureFormat format, Decode whole) {
  Ref<Texture2D> texture =
      Create(1, 1, format == TextureFormat::Alpha8 ? TextureFormat::RGBA32 : format, true);
  texture->m_levelsLeftOut = whole && (width > 1 || height > 1) ? 1 : 0;
  texture->m_wholeDecode = std::move(whole);
  texture->m_width = std::max(width, 1);
  texture->m_height = std::max(height, 1);
  texture->m_readable = false;
  texture->m_uploadDue = false;
  texture->m_texels = std::vector<uint8_t>();
  return texture;
}

void Texture2D::WriteRows(int top, Bitmap rows) {
  const Vec2i storage = StorageSize();
  if (m_readable || !m_mipmaps || m_uploadDue || !FitsAt(rows, top, storage.x, storage.y)) return;
  if (!m_handle) glGenTextures(1, &m_handle);
  glBindTexture(GL_TEXTURE_2D, m_handle);
  if (!std::exchange(m_allocated, true)) {
    AllocateLevels();
    if (m_format == TextureFormat::RGB24) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
  }
  SendRows(top, rows);
}

void Texture2D::SendRows(int top, Bitmap& rows) {
  const Vec2i storage = StorageSize();
  if (!FitsAt(rows, top, storage.x, storage.y)) return;
  rows.FlipRows();
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexSubImage2D(GL_TEXTURE_2D, 0, 0, storage.y - top - rows.height, storage.x, rows.height, GL_RGBA,
                  GL_UNSIGNED_BYTE, rows.pixels.data());
  rows = Bitmap();
  Touch();
}

void Texture2D::WriteSmallerLevels(std::vector<Bitmap> levels) {
  if (!m_allocated || m_readable || m_uploadDue) return;
  glBindTexture(GL_TEXTURE_2D, m_handle);
  SendSmallerLevels(levels);
}

void Texture2D::SendSmallerLevels(std::vector<Bitmap>& levels) {
  const Vec2i storage = StorageSize();
  if (!FitsBelow(levels, storage.x, storage.y)) return;
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (int level = 1; Bitmap & smaller : levels) {
    smaller.FlipRows();
    glTexSubImage2D(GL_TEXTURE_2D, level++, 0, 0, smaller.width, smaller.height, GL_RGBA, GL_UNSIGNED_BYTE,
                    smaller.pixels.data());
    smaller = Bitmap();
  }
  Touch();
}

void RowStream::Give(int top, Bitmap rows) {
  // Two bands are what a decode gives in a frame or so. Frames come at least this often while it runs.
  constexpr size_t kAhead = 2;
  constexpr auto kPatience = std::chrono::milliseconds(50);
  std::unique_lock lock(m_mutex);
  if (!Time::isStepped()) {
    m_taken.wait_for(lock, kPatience, [this] { return m_bands.size() < kAhead || m_abandoned; });
  }
  if (m_abandoned) return;
  m_bands.push_back({top, std::move(rows)});
  m_given.notify_all();
}

void RowStream::Then(std::function<void()> next) {
  const std::scoped_lock lock(m_mutex);
  if (m_abandoned) return;
  m_next = std::move(next);
  m_given.notify_all();
}

void RowStream::Abandon() {
  const std::scoped_lock lock(m_mutex);
  m_abandoned = true;
  m_next = {};
  m_taken.notify_all();
}

void RowStream::End(std::optional<std::vector<Bitmap>> smallerLevels) {
  const std::scoped_lock lock(m_mutex);
  m_smallerLevels = std::move(smallerLevels);
  m_ended = true;
  m_given.notify_all();
}

bool RowStream::Decode(ByteView bytes, Vec2i size, int bandRows) {
  Bitmap half;
  bool fits = true;
  const RowSink sink{
      .begin =
          [&](int width, int height) {
            fits = width == size.x && height == size.y;
            half =
                width > 1 || height > 1 ? Bitmap(std::max(width / 2, 1), std::max(height / 2, 1)) : Bitmap();
          },
      .rows =
          [&](int top, Bitmap rows) {
            if (!fits) return;
            if (!half.pixels.empty()) HalveBandInto(rows, top, half);
            Give(top, std::move(rows));
          },
  };
  if (!DecodeImageRows(bytes, bandRows, sink) || !fits) {
    End(std::nullopt);
    return false;
  }
  std::vector<Bitmap> levels = SmallerLevels(half);
  if (!half.pixels.empty()) levels.insert(levels.begin(), std::move(half));
  End(std::move(levels));
  return true;
}

Ref<Texture2D> Texture2D::Streamed(int width, int height, Decode decode) {
  // With nothing to load on demand: of its size, not readable, and no pixels in memory.
  Ref<Texture2D> texture = OnDemand(width, height, {}, true);
  texture->m_decode = std::move(decode);
  Await(g_streamed, texture);
  return texture;
}

void Texture2D::StartInBands() {
  m_decode = m_inBands;
  Await(g_streamed, this);
}

void Texture2D::WriteStreamed() {
  // The first frame shows as soon as it can; the storage can wait for the next.
  if (Time::frameCount() >= 2) {
    std::erase_if(g_streamed, [](const Ref<Texture2D>& texture) {
      return !texture || !texture->m_uploadDue || (!texture->m_decode && !texture->m_stream);
    });
    for (const Ref<Texture2D>& texture : g_streamed) {
      // One storage a frame: the driver clears it, which is most of the cost.
      const bool starting = !texture->m_stream;
      texture->TakeStreamed(false);
      if (starting) break;
    }
  }
  AwaitMore(g_streamed);
}

bool Texture2D::SendBands(RowStream& stream, bool toEnd) {
  std::unique_lock lock(stream.m_mutex);
  for (;;) {
    std::vector<RowStream::Band> bands = std::exchange(stream.m_bands, {});
    const std::function<void()> next = std::exchange(stream.m_next, {});
    const bool ended = stream.m_ended;
    stream.m_taken.notify_all();
    lock.unlock();
    for (RowStream::Band& band : bands) SendRows(band.top, band.rows);
    if (next) next();
    if (ended || !toEnd) return ended;
    lock.lock();
    stream.m_given.wait(lock,
                        [&stream] { return !stream.m_bands.empty() || stream.m_next || stream.m_ended; });
  }
}

void Texture2D::TakeStreamed(bool toEnd) {
  if (!m_stream) {
    AllocateEarly();
    m_stream = std::make_shared<RowStream>();
    std::exchange(m_decode, {})(m_stream);
  } else {
    glBindTexture(GL_TEXTURE_2D, m_handle);
  }
  if (!SendBands(*m_stream, toEnd)) return;
  std::optional<std::vector<Bitmap>> levels = std::move(m_stream->m_smallerLevels);
  m_stream.reset();
  m_uploadDue = false;
  if (levels) return SendSmallerLevels(*levels);
  // Transparent, whatever of the pixels had come.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  for (int level = 0, width = m_width, height = m_height;; ++level) {
    const std::vector<uint8_t> clear(static_cast<size_t>(width) * height * 4);
    glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, width, height, GL_RGBA, GL_UNSIGNED_BYTE, clear.data());
    if (width == 1 && height == 1) break;
    width = std::max(width / 2, 1);
    height = std::max(height / 2, 1);
  }
  Touch();
}

void Texture2D::MakeWhole(bool now) {
  if (m_levelsLeftOut == 0 || !m_wholeDecode || !m_allocated || !Device::hasContext) return;
  if (!m_wholeStream) {
    // Nor beside storage that another texture left.
    Shelf().Empty();
    glGenTextures(1, &m_wholeHandle);
    glBindTexture(GL_TEXTURE_2D, m_wholeHandle);
    const GLenum layout = m_format == TextureFormat::Alpha8 ? GL_R8 : GL_RGBA8;
    glTexStorage2D(GL_TEXTURE_2D, MipLevelCount(m_width, m_height), layout, m_width, m_height);
    if (m_format == TextureFormat::RGB24) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
    m_wholeStream = std::make_shared<RowStream>();
    Await(g_becomingWhole, this);
    m_wholeDecode(m_wholeStream);
  }
  if (now || Time::isStepped()) TakeWhole(true);
}

void Texture2D::WriteWhole() {
  std::erase_if(g_becomingWhole,
                [](const Ref<Texture2D>& texture) { return !texture || !texture->m_wholeStream; });
  for (const Ref<Texture2D>& texture : std::vector(g_becomingWhole)) texture->TakeWhole(false);
  AwaitMore(g_becomingWhole);
}

void Texture2D::TakeWhole(bool toEnd) {
  if (!m_wholeStream) return;
  glBindTexture(GL_TEXTURE_2D, m_wholeHandle);
  // Its bands are of the whole size, which SendRows takes for a storage that leaves nothing out.
  const int leftOut = std::exchange(m_levelsLeftOut, 0);
  if (!SendBands(*m_wholeStream, toEnd)) {
    m_levelsLeftOut = leftOut;
    return;
  }
  std::optional<std::vector<Bitmap>> levels = std::move(m_wholeStream->m_smallerLevels);
  m_wholeStream.reset();
  if (!levels || !FitsBelow(*levels, m_width, m_height)) {
    // The storage without the largest level stays, for good: the picture no longer decodes.
    m_levelsLeftOut = leftOut;
    m_wholeDecode = {};
    return Shelf().Discard(std::exchange(m_wholeHandle, 0));
  }
  SendSmallerLevels(*levels);
  Shelf().Discard(std::exchange(m_handle, std::exchange(m_wholeHandle, 0)));
  ForgetSampler();
  Touch();
}

void Texture2D::LeaveOutLargest() {
  if (m_levelsLeftOut != 0 || !m_wholeDecode || !m_allocated || !Device::hasContext) return;
  m_levelsLeftOut = 1;
  const Vec2i storage = StorageSize();
  const int levels = MipLevelCount(storage.x, storage.y);
  GLuint smaller = 0;
  glGenTextures(1, &smaller);
  glBindTexture(GL_TEXTURE_2D, smaller);
  const GLenum layout = m_format == TextureFormat::Alpha8 ? GL_R8 : GL_RGBA8;
  glTexStorage2D(GL_TEXTURE_2D, levels, layout, storage.x, storage.y);
  if (m_format == TextureFormat::RGB24) glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
  // Each level below the largest, as it is, from a framebuffer that reads it.
  GLint previous = 0;
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
  GLuint framebuffer = 0;
  glGenFramebuffers(1, &framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
  for (int level = 0, width = storage.x, height = storage.y; level < levels; ++level) {
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_handle, level + 1);
    glCopyTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, 0, 0, width, height);
    width = std::max(width / 2, 1);
    height = std::max(height / 2, 1);
  }
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
  glDeleteFramebuffers(1, &framebuffer);
  Shelf().Discard(std::exchange(m_handle, smaller));
  ForgetSampler();
  Touch();
}

}  // namespace hueloom

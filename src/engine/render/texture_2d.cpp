/*
 * Keeps a picture's texels in memory, bottom row first, and brings the GL texture up to date when
 * Upload runs. Writers change m_texels and widen one range of stale rows, Apply sets m_uploadDue,
 * and Upload then allocates storage or sends just the stale rows, queued regions and smaller
 * levels. A texture that is no longer readable gives up its texels once they are sent. Storage
 * whose levels were made all at once is marked by m_fixedStorage, since it must be replaced to
 * change size, and large storage can pass through a shelf shared by all textures.
 */
#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <utility>

#include "engine/application/frame_phases.h"
#include "engine/codec/image.h"
#include "engine/core/frames.h"
#include "engine/core/time.h"
#include "engine/render/device.h"
#include "engine/render/graphics.h"
#include "engine/render/mip_chain.h"
#include "engine/render/storage_shelf.h"
#include "engine/render/texture.h"
#include "engine/render/texture_2d_shared.h"

namespace hueloom {

namespace texture_2d {

StorageShelf& Shelf() {
  static StorageShelf shelf;
  return shelf;
}

// A handle of 0 is skipped. The last line calls GL with or without a context, so callers test
// Device::hasContext first.
void DeleteStorage(unsigned handle, bool large) {
  if (!handle) return;
  if (large && Device::hasContext) return Shelf().Discard(handle);
  glDeleteTextures(1, &handle);
}

// Bands must span the full width. The height is compared with what is left below top, so no sum
// can overflow: with height 100 and top 90, a band of 10 rows fits and one of 11 does not.
bool FitsAt(const Bitmap& rows, int top, int width, int height) {
  return rows.width == width && !rows.pixels.empty() && top >= 0 && rows.height <= height - top;
}

// True just for a complete chain down to 1 by 1, each side halved, rounded down and kept at 1 or
// more. An 8 by 2 picture needs 4x1, 2x1 and 1x1. An empty list fails, even for a picture of one
// texel.
bool FitsBelow(const std::vector<Bitmap>& levels, int width, int height) {
  Vec2i size(width, height);
  for (const Bitmap& level : levels) {
    if (size == Vec2i(1)) return false;  // Nothing lies below a single texel.
    size = glm::max(size / 2, Vec2i(1));
    if (level.width != size.x || level.height != size.y) return false;
  }
  return !levels.empty() && size == Vec2i(1);
}

}  // namespace texture_2d

using texture_2d::FitsAt;
using texture_2d::FitsBelow;
using texture_2d::kEmptiesShelf;
using texture_2d::Shelf;

namespace {

// Made at the first call and owned by the caller's static Ref, so the pointer returned is
// borrowed.
Texture2D* SharedTexel(Ref<Texture2D>& texture, Color32 color) {
  if (!texture) {
    texture = Texture2D::Create(1, 1);
    texture->SetPixel(0, 0, color);
    texture->Apply();
  }
  return texture;
}

// A frame's work on textures before its draws, in this order: pages on demand (texture_2d_on_demand.cpp),
// then textures given as rows (texture_2d_rows.cpp).
const FrameHook kLetGo(FramePhase::Render, &Texture2D::LetUnheldGo, -1);
// After LetUnheldGo, because an eviction clears m_allocated: a page that waited for that storage
// to go can start in the same frame.
const FrameHook kDecodePutOff(FramePhase::Render, &Texture2D::DecodePutOff, -1);
const FrameHook kUploadDecoded(FramePhase::Render, &Texture2D::UploadDecoded, -1);
// After DecodePutOff, which may have just queued a page to be decoded in bands.
const FrameHook kWriteStreamed(FramePhase::Render, &Texture2D::WriteStreamed, -1);
const FrameHook kWriteWhole(FramePhase::Render, &Texture2D::WriteWhole, -1);

}  // namespace

void Texture2D::TrimStorageShelf() {
  if (!Shelf().empty() && Device::hasContext) Shelf().Trim();
}

void Texture2D::LetDeletedStorageGo() {
  if (Device::hasContext) Shelf().LetDeletedGo();
}

Ref<Texture2D> Texture2D::Create(int width, int height, TextureFormat format, bool mipmaps) {
  return Resource::Create<Texture2D>(width, height, format, mipmaps);
}

// Starts as one texel and takes its size from the image. An image without pixels leaves that
// single zeroed texel.
Ref<Texture2D> Texture2D::FromBitmap(Bitmap image, TextureFormat format, bool mipmaps) {
  Ref<Texture2D> texture = Create(1, 1, format, mipmaps);
  texture->SetBitmap(std::move(image));
  return texture;
}

// Created at 1 by 1 so that the constructor does not allocate texels for the full size, which is
// set afterwards. An empty loader is allowed: Streamed passes one, and Hold then does nothing.
Ref<Texture2D> Texture2D::OnDemand(int width, int height, Loader load, bool mipmaps, Decode inBands) {
  Ref<Texture2D> texture = Create(1, 1, TextureFormat::RGBA32, mipmaps);
  texture->m_width = std::max(width, 1);
  texture->m_height = std::max(height, 1);
  texture->m_readable = false;
  texture->m_texels = std::vector<uint8_t>();
  texture->m_load = std::move(load);
  // Bands go into storage that has all its levels from the start, which only a texture with
  // mipmaps gets.
  if (mipmaps) texture->m_inBands = std::move(inBands);
  return texture;
}

Texture2D* Texture2D::White() {
  static Ref<Texture2D> texture;
  return SharedTexel(texture, {255, 255, 255, 255});
}

Texture2D* Texture2D::Clear() {
  static Ref<Texture2D> texture;
  return SharedTexel(texture, {0, 0, 0, 0});
}

// Texels start zeroed, with every row stale. RGB24 takes four bytes a texel like RGBA32, and
// Alpha8 takes one: 256 by 256 is 262144 bytes or 65536.
Texture2D::Texture2D(int width, int height, TextureFormat format, bool mipmaps)
    : Texture(width, height),
      m_format(format),
      m_texels(static_cast<size_t>(m_width) * m_height * TexelSize()) {
  m_mipmaps = mipmaps;
  MarkRows(0, m_height);
}

Texture2D::~Texture2D() {
  Texture2D::ReleaseContents();
}

void Texture2D::ReleaseContents() {
  for (std::shared_ptr<RowStream>* stream : {&m_stream, &m_wholeStream}) {
    // Abandon wakes a decode that waits in Give and drops the bands it gives later, so it does not
    // go on filling a stream that nobody reads.
    if (*stream) std::exchange(*stream, {})->Abandon();
  }
  if (Device::hasContext) texture_2d::DeleteStorage(std::exchange(m_wholeHandle, 0), isLarge());
  // Only storage that has this texture's size: a new picture may not have reached it yet.
  const bool shelve = m_fixedStorage && m_allocated && isLarge();
  if (m_handle && shelve && Device::hasContext) {
    // Shelved under the size the storage really has: a 4096 by 4096 picture with one level left
    // out goes in as 2048 by 2048. The handle is zeroed in the same step, so this texture can no
    // longer delete what the shelf now holds.
    const Vec2i storage = StorageSize();
    Shelf().Put(std::exchange(m_handle, 0), {storage.x, storage.y, m_format});
  }
  m_allocated = false;
  m_readable = false;
  m_uploadDue = false;
  m_staleBegin = m_staleEnd = 0;
  // Swapped with an empty vector because clear() would keep the memory.
  std::vector<uint8_t>().swap(m_texels);
  std::vector<Bitmap>().swap(m_smallerLevels);
  m_writes.clear();
  m_pending = {};
  m_load = {};
  m_decode = {};
  m_inBands = {};
  m_wholeDecode = {};
  Texture::ReleaseContents();
}

bool Texture2D::LoadImage(std::span<const uint8_t> encoded, bool markNonReadable) {
  std::optional<Bitmap> image = DecodeImage(encoded);
  if (image) SetBitmap(std::move(*image), markNonReadable);
  return image.has_value();
}

void Texture2D::SetBitmap(Bitmap image, bool markNonReadable) {
  SetBitmap(std::move(image), {}, markNonReadable);
}

// Takes images top row first and flips them. The smaller levels are checked against the image
// before its pixels move, and are dropped if the chain is incomplete. Alpha8 does without them, as
// they hold four bytes a texel, and gets its levels computed in Upload.
void Texture2D::SetBitmap(Bitmap image, std::vector<Bitmap> smallerLevels, bool markNonReadable) {
  if (image.pixels.empty()) return;
  m_smallerLevels.clear();
  if (m_mipmaps && m_format != TextureFormat::Alpha8 && FitsBelow(smallerLevels, image.width, image.height)) {
    m_smallerLevels = std::move(smallerLevels);
    for (Bitmap& level : m_smallerLevels) level.FlipRows();
  }
  m_width = image.width;
  m_height = image.height;
  // Must be set before Apply, which returns at once on a texture that is not readable.
  m_readable = true;
  // The size may have changed, so Upload has to make storage again. This also keeps Apply from
  // dropping the texels as already sent.
  m_allocated = false;
  image.FlipRows();
  if (m_format == TextureFormat::Alpha8) {
    m_texels.resize(static_cast<size_t>(m_width) * m_height);
    // The whole picture goes as one long row, since rows lie end to end in both buffers. Only row
    // 0 is marked stale, which is enough because new storage is sent in full.
    StoreRow(0, 0, image.pixels.data(), m_width * m_height);
  } else {
    m_texels = std::move(image.pixels);
  }
  Apply(markNonReadable);
}

uint8_t* Texture2D::TexelAt(int x, int y) {
  // Widened to size_t before multiplying, so a large picture does not overflow int. At width 10
  // with four bytes a texel, (3, 2) is texel 23, byte 92. The caller checks the range.
  return &m_texels[(static_cast<size_t>(y) * m_width + x) * TexelSize()];
}

void Texture2D::StoreRow(int x, int y, const uint8_t* rgba, int count) {
  uint8_t* row = TexelAt(x, y);
  if (m_format == TextureFormat::Alpha8) {
    for (int i = 0; i < count; ++i) row[i] = rgba[4 * i + 3];
  } else {
    std::memcpy(row, rgba, size_t{4} * count);
  }
  MarkRows(y, 1);
}

// Subtracts instead of adding x and width, which could overflow. In a texture 8 wide, x = 6 takes
// a width of 2 but not 3.
bool Texture2D::CanWrite(int x, int y, int width, int height) const {
  return m_readable && x >= 0 && y >= 0 && width > 0 && height > 0 && width <= m_width - x &&
         height <= m_height - y;
}

// Coordinates outside are clamped to the edge, while SetPixel ignores them. An RGB24 texel reports
// alpha 255, as its fourth byte carries no meaning.
Color32 Texture2D::GetPixel(int x, int y) const {
  if (!m_readable) return {0, 0, 0, 0};
  const size_t index =
      static_cast<size_t>(std::clamp(y, 0, m_height - 1)) * m_width + std::clamp(x, 0, m_width - 1);
  const uint8_t* texel = &m_texels[index * TexelSize()];
  if (m_format == TextureFormat::Alpha8) return {255, 255, 255, texel[0]};
  return {texel[0], texel[1], texel[2], m_format == TextureFormat::RGB24 ? uint8_t{255} : texel[3]};
}

void Texture2D::SetPixel(int x, int y, Color32 color) {
  if (CanWrite(x, y, 1, 1)) StoreRow(x, y, reinterpret_cast<const uint8_t*>(&color), 1);
}

std::vector<Color32> Texture2D::GetPixels32() const {
  std::vector<Color32> pixels;
  if (!m_readable) return pixels;
  pixels.reserve(static_cast<size_t>(m_width) * m_height);
  for (int y = 0; y < m_height; ++y) {
    for (int x = 0; x < m_width; ++x) pixels.push_back(GetPixel(x, y));
  }
  return pixels;
}

// All or nothing: too few pixels change nothing, and any beyond the texture's size are ignored.
void Texture2D::SetPixels32(std::span<const Color32> pixels) {
  if (!m_readable || pixels.size() < static_cast<size_t>(m_width) * m_height) return;
  for (int y = 0; y < m_height; ++y) {
    StoreRow(0, y, reinterpret_cast<const uint8_t*>(&pixels[static_cast<size_t>(y) * m_width]), m_width);
  }
}

void Texture2D::SetRegion(int x, int y, int width, int height, std::span<const uint8_t> texels) {
  const size_t rowSize = static_cast<size_t>(width) * TexelSize();
  // A negative width would have wrapped rowSize to a huge number, but CanWrite refuses it before
  // that number is used.
  if (!CanWrite(x, y, width, height) || texels.size() < rowSize * height) return;
  for (int row = 0; row < height; ++row) std::memcpy(TexelAt(x, y + row), &texels[row * rowSize], rowSize);
  MarkRows(y, height);
}

// The counterpart of SetRegion for a texture whose texels have left memory. The region waits in
// m_writes until Upload. Textures with mipmaps are refused because their smaller levels are
// computed from texels that are no longer there.
void Texture2D::WriteRegion(int x, int y, int width, int height, std::vector<uint8_t> texels) {
  const bool inside =
      x >= 0 && y >= 0 && width > 0 && height > 0 && width <= m_width - x && height <= m_height - y;
  if (m_readable || m_mipmaps || !inside ||
      texels.size() < static_cast<size_t>(width) * height * TexelSize()) {
    return;
  }
  m_writes.push_back({x, y, width, height, std::move(texels)});
  m_uploadDue = true;
  Touch();
}

// Neither side shrinks. A readable or mipmapped source gives a blank texture of the new size;
// otherwise the old contents keep their place from the bottom left corner.
Ref<Texture2D> Texture2D::Enlarged(int width, int height) {
  Ref<Texture2D> larger = Create(std::max(width, m_width), std::max(height, m_height), m_format);
  larger->SetFilterMode(filterMode());
  larger->SetWrapMode(wrapMode());
  larger->Apply(true);
  if (m_readable || m_mipmaps) return larger;
  if (m_allocated && Device::hasContext) {
    // Both on the GPU, with this one's last regions sent, then a copy from a framebuffer that reads this one.
    Bind();
    // Bound last, because the copy below writes into whatever is bound to GL_TEXTURE_2D.
    larger->Bind();
    GLint previous = 0;
    glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &previous);
    GLuint framebuffer = 0;
    glGenFramebuffers(1, &framebuffer);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glFramebufferTexture2D(GL_READ_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, m_handle, 0);
    glCopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, 0, 0, m_width, m_height);
    glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(previous));
    glDeleteFramebuffers(1, &framebuffer);
  }
  // Whatever has not reached the GPU yet goes to the larger one as regions of its own.
  larger->m_writes = m_writes;
  return larger;
}

void Texture2D::ReadPixels(const Rect& source, int destX, int destY) {
  // Clipped to the room right of destX: at width 100 and destX 90, a source 20 wide gives 10. A
  // destination outside leaves a size of zero or less, which CanWrite refuses.
  const int width = std::min(RoundToInt(source.width), m_width - destX);
  const int height = std::min(RoundToInt(source.height), m_height - destY);
  if (!CanWrite(destX, destY, width, height)) return;
  const Vec2i origin(RoundToInt(source.x), RoundToInt(source.y));
  if (m_format != TextureFormat::Alpha8) {
    // Straight into place: a picture read back whole would otherwise exist twice for a moment.
    Device::ReadInto(RenderTexture::Active(), origin, {width, height}, TexelAt(destX, destY), m_width);
    MarkRows(destY, height);
    return;
  }
  const Bitmap read = Device::Read(RenderTexture::Active(), origin, {width, height});
  // The bitmap read back is top row first, so its last row goes to destY.
  for (int row = 0; row < height; ++row) StoreRow(destX, destY + row, read.At(0, height - 1 - row), width);
}

void Texture2D::MarkRows(int first, int count) {
  // Levels handed in with the picture no longer match once a row changes, so Upload computes them
  // anew.
  m_smallerLevels.clear();
  // One range covers all changes: rows 10 to 12 and then row 40 send everything from 10 to 40. An
  // empty range takes first as it is, since a minimum with its 0 would reach down to the bottom
  // row.
  m_staleBegin = m_staleBegin == m_staleEnd ? first : std::min(m_staleBegin, first);
  m_staleEnd = std::max(m_staleEnd, first + count);
}

void Texture2D::Apply(bool makeNoLongerReadable) {
  if (!m_readable) return;
  m_readable = !makeNoLongerReadable;
  // When the GPU already has every change there is nothing to send, and the pixels can go at once.
  if (!m_readable && m_allocated && !m_uploadDue && m_staleBegin == m_staleEnd) {
    m_texels = std::vector<uint8_t>();
    return;
  }
  m_uploadDue = true;
  Touch();
}

Bitmap Texture2D::ToBitmap() {
  if (!m_readable) {
    // Without texels in memory the picture has to be drawn into a render texture and read back
    // from the GPU.
    const TemporaryTexture copy(m_width, m_height);
    Graphics::Blit(this, copy.get());
    return Device::Read(copy.get(), {0, 0}, {m_width, m_height});
  }
  // Row by row into the image, which is top row first, with no copy of the whole in between.
  Bitmap image(m_width, m_height);
  for (int y = 0; y < m_height; ++y) {
    uint8_t* out = image.At(0, m_height - 1 - y);
    const uint8_t* in = TexelAt(0, y);
    if (m_format == TextureFormat::Alpha8) {
      for (int x = 0; x < m_width; ++x) {
        uint8_t* texel = out + size_t{4} * x;
        std::memset(texel, 255, 3);
        texel[3] = in[x];
      }
    } else {
      std::memcpy(out, in, size_t{4} * m_width);
      if (m_format == TextureFormat::RGB24) {
        for (int x = 0; x < m_width; ++x) out[4 * x + 3] = 255;
      }
    }
  }
  return image;
}

std::vector<uint8_t> Texture2D::EncodeToPNG() {
  if (!m_readable || m_format == TextureFormat::Alpha8) return EncodePng(ToBitmap());
  // From the texels in place, bottom row first, so that a large picture does not exist twice for the
  // encoder. An RGB24 texel's alpha is never read, so it can be made opaque where it lies.
  if (m_format == TextureFormat::RGB24) {
    // No rows are marked stale for this, as the GPU copy already reads alpha as one through its
    // swizzle.
    for (size_t alpha = 3; alpha < m_texels.size(); alpha += 4) m_texels[alpha] = 255;
  }
  const int stride = m_width * TexelSize();
  return EncodePngRows(m_texels.data(), m_width, m_height, -stride);
}

std::vector<uint8_t> Texture2D::EncodeToJPG(int quality) {
  return EncodeJpeg(ToBitmap(), quality);
}

void Texture2D::TakePendingBitmap() {
  // Waits if the decode is still running, and leaves m_pending invalid so that a later Upload does
  // not take it twice.
  std::optional<DecodedImage> decoded = m_pending.get();
  // Must come before the levels are set below, because it clears them. The rows also have to be
  // stale when storage was allocated early, or Upload would send nothing.
  MarkRows(0, m_height);
  if (decoded && decoded->image.width == m_width && decoded->image.height == m_height) {
    Bitmap& image = decoded->image;
    if (m_mipmaps && FitsBelow(decoded->smallerLevels, image.width, image.height)) {
      m_smallerLevels = std::move(decoded->smallerLevels);
      for (Bitmap& level : m_smallerLevels) level.FlipRows();
    }
    image.FlipRows();
    m_texels = std::move(image.pixels);
  } else {
    // A failed decode or one of another size shows as fully transparent at the expected size.
    m_texels.assign(static_cast<size_t>(m_width) * m_height * TexelSize(), 0);
  }
  // Storage made for these pixels while they were decoded has their size already.
  if (!m_fixedStorage) m_allocated = false;
}

Vec2i Texture2D::StorageSize() const {
  // One level left out turns 4096 by 3 into 2048 by 1, and no side falls below 1.
  return glm::max(Vec2i(m_width, m_height) >> m_levelsLeftOut, Vec2i(1));
}

// Expects m_handle to be bound and without fixed storage, and leaves the texture bound. The caller
// sets m_allocated.
void Texture2D::AllocateLevels() {
  const Vec2i storage = StorageSize();
  const StorageShelf::Shape shape{storage.x, storage.y, m_format};
  if (const unsigned shelved = isLarge() ? Shelf().Take(shape) : 0) {
    glDeleteTextures(1, &m_handle);
    m_handle = shelved;
    // Deleting the old handle unbound it, and the shelved texture brings the sampler parameters of
    // its last use, so both are renewed.
    glBindTexture(GL_TEXTURE_2D, m_handle);
    ForgetSampler();
  } else {
    if (m_width * m_height >= kEmptiesShelf) Shelf().Empty();
    // Every level at once: given one by one, the driver reallocates the texture for each.
    const GLenum layout = m_format == TextureFormat::Alpha8 ? GL_R8 : GL_RGBA8;
    glTexStorage2D(GL_TEXTURE_2D, MipLevelCount(storage.x, storage.y), layout, storage.x, storage.y);
  }
  m_fixedStorage = true;
}

void Texture2D::Upload() {
  // Before m_uploadDue is cleared, since TakeStreamed clears it itself once the last band is in.
  // The true makes this draw wait for the whole decode.
  if (m_uploadDue && (m_decode || m_stream)) return TakeStreamed(true);
  if (!std::exchange(m_uploadDue, false)) return;
  // Drawn with nothing holding it, or before a decode put off has started: loaded now, at the cost of a wait,
  // and kept until a hold ends.
  if (m_load && !isResident()) StartDecode();
  if (m_pending.valid()) TakePendingBitmap();
  const bool alphaOnly = m_format == TextureFormat::Alpha8;
  const GLenum layout = alphaOnly ? GL_RED : GL_RGBA;
  const GLint storage = alphaOnly ? GL_R8 : GL_RGBA8;
  // Alpha8 rows are packed: a row 5 texels wide is 5 bytes, where GL's default alignment of 4
  // would step 8.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  if (m_fixedStorage && !m_allocated) {
    // Storage that was given its levels at once cannot be given another size.
    glDeleteTextures(1, &m_handle);
    glGenTextures(1, &m_handle);
    glBindTexture(GL_TEXTURE_2D, m_handle);
    m_fixedStorage = false;
    ForgetSampler();
  }
  const bool allocating = !std::exchange(m_allocated, true);
  if (allocating) {
    if (m_mipmaps) {
      AllocateLevels();
      glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, m_width, m_height, layout, GL_UNSIGNED_BYTE, m_texels.data());
    } else {
      glTexImage2D(GL_TEXTURE_2D, 0, storage, m_width, m_height, 0, layout, GL_UNSIGNED_BYTE,
                   m_texels.data());
    }
    if (alphaOnly) {
      // The single stored channel is read as alpha and the colour as white, which matches
      // GetPixel.
      for (GLenum channel : {GL_TEXTURE_SWIZZLE_R, GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B}) {
        glTexParameteri(GL_TEXTURE_2D, channel, GL_ONE);
      }
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    } else if (m_format == TextureFormat::RGB24) {
      glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_ONE);
    }
  } else if (m_staleBegin < m_staleEnd) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, m_staleBegin, m_width, m_staleEnd - m_staleBegin, layout,
                    GL_UNSIGNED_BYTE, TexelAt(0, m_staleBegin));
  }
  m_staleBegin = m_staleEnd = 0;
  // After the rows and in the order queued, so where regions overlap the later one wins.
  for (const Region& region : std::exchange(m_writes, {})) {
    glTexSubImage2D(GL_TEXTURE_2D, 0, region.x, region.y, region.width, region.height, layout,
                    GL_UNSIGNED_BYTE, region.texels.data());
  }
  if (m_mipmaps) {
    const auto send = [&](int level, int width, int height, std::span<const uint8_t> texels) {
      glTexSubImage2D(GL_TEXTURE_2D, level, 0, 0, width, height, layout, GL_UNSIGNED_BYTE, texels.data());
    };
    // Reads m_texels, so it has to run before they are released below.
    if (m_smallerLevels.empty()) ForEachMipLevel(m_texels, m_width, m_height, TexelSize(), send);
    for (int level = 1; const Bitmap& smaller : m_smallerLevels) {
      send(level++, smaller.width, smaller.height, smaller.pixels);
    }
  }
  m_smallerLevels = std::vector<Bitmap>();
  if (!m_readable) m_texels = std::vector<uint8_t>();
}

}  // namespace hueloom

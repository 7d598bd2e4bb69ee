// Pages loaded on demand: decoded while something holds them, sent to the GPU a step a frame, and let go in
// the frame after the last hold ends.
#include <GLES3/gl3.h>

#include <algorithm>
#include <chrono>
#include <future>
#include <memory>
#include <utility>

#include "engine/codec/image.h"
#include "engine/core/jobs.h"
#include "engine/core/time.h"
#include "engine/render/device.h"
#include "engine/render/texture.h"
#include "engine/render/texture_2d_shared.h"

namespace hueloom {

using texture_2d::kEmptiesShelf;
using texture_2d::Shelf;

namespace {

// Textures loaded on demand whose last hold went, until the next frame is drawn: a window that is hidden
// while another that shows the same page opens keeps it.
std::vector<Ref<Texture2D>> g_unheld;

// Textures loaded on demand whose pixels are on their way.
std::vector<Ref<Texture2D>> g_decoding;

// Pages of a board picture's size or more held beside another texture of that size, with the time of their
// hold: their decode waits for that storage to go, so that the two never stand side by side, but for no
// longer than this, as what holds a page draws it soon after as a rule.
struct PutOff {
  Ref<Texture2D> texture;
  double heldAt;
};
std::vector<PutOff> g_putOff;
constexpr double kLongestPutOff = 1.0;

}  // namespace

Ref<Texture2D> Texture2D::Decoded(Bitmap image, Bytes encoded) {
  const Vec2i size(image.width, image.height);
  const auto bytes = std::make_shared<const Bytes>(std::move(encoded));
  const auto load = [bytes] {
    auto decoded = std::make_shared<std::promise<std::optional<DecodedImage>>>();
    std::future<std::optional<DecodedImage>> pixels = decoded->get_future();
    Jobs::Run([bytes, decoded] {
      std::optional<Bitmap> image = DecodeImage(*bytes);
      decoded->set_value(image ? std::optional(DecodedImage{std::move(*image), {}}) : std::nullopt);
    });
    return pixels;
  };
  Ref<Texture2D> texture = OnDemand(size.x, size.y, load);
  // The first pixels are these: they go to the GPU with the first draw, as they would have without the bytes.
  std::promise<std::optional<DecodedImage>> first;
  first.set_value(DecodedImage{std::move(image), {}});
  texture->m_pending = first.get_future();
  return texture;
}

void Texture2D::Hold() {
  if (!m_load || m_holds++ > 0 || isResident()) return;
  m_uploadDue = true;
  Touch();
  if (isLarge() && isLargeStorageBeside()) {
    g_putOff.push_back({this, Time::unscaledTime()});
    return;
  }
  StartDecode();
}

void Texture2D::StartDecode() {
  // Nor beside its decoded pixels, which are on their way.
  if (m_width * m_height >= kEmptiesShelf && Device::hasContext) Shelf().Empty();
  // The decode runs on the pool, and the first draw sends the pixels.
  m_pending = m_load();
}

bool Texture2D::isLargeStorageBeside() const {
  bool found = false;
  Resource::ForEach([this, &found](Resource& resource) {
    const auto* texture = dynamic_cast<const Texture2D*>(&resource);
    found = found || (texture && texture != this && texture->isLarge() && texture->m_allocated);
  });
  return found;
}

void Texture2D::DecodePutOff() {
  std::erase_if(g_putOff, [](const PutOff& putOff) {
    Texture2D* const texture = putOff.texture;
    if (!texture || texture->m_holds == 0 || texture->isResident()) return true;
    if (Time::unscaledTime() - putOff.heldAt < kLongestPutOff && texture->isLargeStorageBeside())
      return false;
    if (!texture->m_inBands) {
      texture->StartDecode();
      return true;
    }
    // Nothing has drawn it yet, and as a rule nothing will for a while: there is time to decode it band by
    // band into a storage of its own, made once the driver has let go of what the board left on the shelf.
    if (!Shelf().empty() && Device::hasContext) {
      Shelf().Empty();
      return false;
    }
    texture->StartInBands();
    return true;
  });
}

void Texture2D::HoldAhead() {
  Hold();
  // Ahead of a draw that may come at once.
  if (m_load && m_holds > 0 && !isResident()) StartDecode();
  if (m_pending.valid() && std::ranges::find(g_decoding, this, &Ref<Texture2D>::get) == g_decoding.end()) {
    g_decoding.push_back(this);
  }
}

void Texture2D::LetGo() {
  if (!m_load || m_holds == 0 || --m_holds > 0) return;
  g_unheld.push_back(this);
}

void Texture2D::LetGoKeepingStorage() {
  if (m_load && m_holds > 0) --m_holds;
}

void Texture2D::LetStorageGo() {
  if (m_load && m_holds == 0) g_unheld.push_back(this);
}

void Texture2D::LetUnheldGo() {
  for (Texture2D* texture : std::exchange(g_unheld, {})) {
    if (texture && texture->m_holds == 0 && texture->isResident()) texture->Evict();
  }
}

void Texture2D::UploadDecoded() {
  // One step a frame: the storage of one page (the driver clears it, the most of an upload), or the pixels of
  // one, so that two pages held together do not make one long frame.
  std::erase_if(g_decoding, [](const Ref<Texture2D>& texture) {
    return !texture || !texture->m_pending.valid() || !texture->m_uploadDue;
  });
  for (auto texture = g_decoding.begin(); texture != g_decoding.end(); ++texture) {
    if ((*texture)->m_pending.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      (*texture)->Bind();
      g_decoding.erase(texture);
      return;
    }
  }
  for (const Ref<Texture2D>& texture : g_decoding) {
    if (!texture->m_allocated && texture->m_mipmaps && texture->m_format == TextureFormat::RGBA32) {
      return texture->AllocateEarly();
    }
  }
}

void Texture2D::AllocateEarly() {
  if (!m_handle) glGenTextures(1, &m_handle);
  glBindTexture(GL_TEXTURE_2D, m_handle);
  AllocateLevels();
  m_allocated = true;
  ForgetSampler();
}

void Texture2D::Evict() {
  m_pending = {};
  m_decode = {};
  if (m_stream) std::exchange(m_stream, {})->Abandon();
  if (Device::hasContext) texture_2d::DeleteStorage(m_handle, isLarge());
  m_handle = 0;
  m_allocated = false;
  m_fixedStorage = false;
  m_texels = std::vector<uint8_t>();
  m_smallerLevels = std::vector<Bitmap>();
  m_uploadDue = true;
  ForgetSampler();
  Touch();
}

}  // namespace hueloom

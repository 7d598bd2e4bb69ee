#include "engine/assets/sprite_atlas.h"

#include "engine/assets/assets.h"
#include "engine/codec/atlas_index.h"
#include "engine/codec/image.h"
#include "engine/codec/json.h"
#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/render/sprite.h"

namespace hueloom {
namespace {

constexpr float kPixelsPerUnit = 100;

// Decodes on the pool.
std::future<std::optional<Bitmap>> Decode(std::shared_ptr<const Bytes> bytes, std::string path) {
  auto decoded = std::make_shared<std::promise<std::optional<Bitmap>>>();
  std::future<std::optional<Bitmap>> pixels = decoded->get_future();
  Jobs::Run([bytes = std::move(bytes), decoded, path = std::move(path)] {
    std::optional<Bitmap> bitmap = DecodeImage(*bytes);
    if (!bitmap) Log::Error("The atlas page {} is damaged", path);
    decoded->set_value(std::move(bitmap));
  });
  return pixels;
}

// With mipmaps, because most windows are smaller than the canvas that the sprites were drawn for. The common
// pages decode side by side while the game starts, and a page waits only when first drawn. A page on demand
// keeps only its file in memory, and is decoded as a window that shows it opens.
Texture2D* LoadPage(const std::string& path, bool onDemand) {
  auto bytes = std::make_shared<const Bytes>(Assets::ReadBytes(path).value_or(Bytes()));
  const std::optional<ImageSize> size = ReadPngSize(*bytes);
  if (!size) {
    Log::Error("The atlas page {} is missing or damaged", path);
    return nullptr;
  }
  Texture2D* page = onDemand
                        ? Texture2D::OnDemand(
                              size->width, size->height, [bytes, path] { return Decode(bytes, path); }, true)
                        : Texture2D::FromPendingBitmap(size->width, size->height, Decode(bytes, path), true);
  page->SetName(path);
  page->SetFilterMode(FilterMode::Trilinear);
  return page;
}

}  // namespace

SpriteAtlas::SpriteAtlas(const std::string& folder) {
  const std::string indexText = Assets::ReadText(folder + "/atlas.json").value_or("");
  AtlasIndex index = ParseJsonAs<AtlasIndex>(indexText).value_or(AtlasIndex());

  std::map<int, Texture2D*> pages;
  const std::string prefix = folder + "/";
  for (const std::string& file : index.pages) {
    const bool onDemand = std::ranges::find(index.onDemand, file) != index.onDemand.end();
    pages.emplace(pages.size(), LoadPage(prefix + file, onDemand));
  }

  for (AtlasSprite& entry : index.sprites) {
    Texture2D* page = pages[entry.page];
    if (!page) continue;
    entry.border.resize(4);
    const Vec2 corner(entry.x, entry.y);
    const Rect rect = Rect::FromMinMax(corner, corner + Vec2(entry.width, entry.height));
    const Vec4 border(entry.border[0], entry.border[1], entry.border[2], entry.border[3]);
    Sprite* sprite = Sprite::Create(page, rect, Vec2(0.5f), kPixelsPerUnit, border);
    sprite->SetName(entry.name);
    m_sprites[entry.name] = sprite;
  }
}

Sprite* SpriteAtlas::GetSprite(const std::string& name) const {
  const auto found = m_sprites.find(name);
  return found != m_sprites.end() ? found->second.get() : nullptr;
}

}  // namespace hueloom

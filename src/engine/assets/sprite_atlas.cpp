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

// With mipmaps, because most windows are smaller than the canvas that the sprites were drawn for. The pages
// decode on the pool, side by side and while the game starts; a page waits only when first drawn.
Texture2D* LoadPage(const std::string& path) {
  auto bytes = std::make_shared<const Bytes>(Assets::ReadBytes(path).value_or(Bytes()));
  const std::optional<ImageSize> size = ReadPngSize(*bytes);
  if (!size) {
    Log::Error("The atlas page {} is missing or damaged", path);
    return nullptr;
  }
  auto decoded = std::make_shared<std::promise<std::optional<Bitmap>>>();
  Texture2D* page = Texture2D::FromPendingBitmap(size->width, size->height, decoded->get_future(), true);
  Jobs::Run([bytes, decoded, path] {
    std::optional<Bitmap> bitmap = DecodeImage(*bytes);
    if (!bitmap) Log::Error("The atlas page {} is damaged", path);
    decoded->set_value(std::move(bitmap));
  });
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
  for (const std::string& file : index.pages) pages.emplace(pages.size(), LoadPage(prefix + file));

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

#include "engine/assets/sprite_atlas.h"

#include <algorithm>
#include <atomic>
#include <iterator>
#include <mutex>

#include "engine/assets/assets.h"
#include "engine/codec/atlas_index.h"
#include "engine/codec/image.h"
#include "engine/codec/json.h"
#include "engine/core/jobs.h"
#include "engine/core/log.h"
#include "engine/render/mip_chain.h"
#include "engine/render/sprite.h"

namespace hueloom {
namespace {

constexpr float kPixelsPerUnit = 100;

Texture2D* NewPage(Texture2D* page, const std::string& path) {
  page->SetName(path);
  page->SetFilterMode(FilterMode::Trilinear);
  return page;
}

// Rows handed to the GPU at a time (1 MiB of a page 2048 wide).
constexpr int kBandRows = 128;

// With mipmaps, because most windows are smaller than the canvas that the sprites were drawn for. A common
// page decodes on the pool once its storage is made, while the game starts, band by band into the storage,
// making the level below from each band and the rest from it at the end; a page waits only when first drawn.
Texture2D* LoadPage(const std::string& path) {
  auto bytes = std::make_shared<const Bytes>(Assets::ReadBytes(path).value_or(Bytes()));
  const std::optional<ImageSize> size = ReadPngSize(*bytes);
  if (!size) {
    Log::Error("The atlas page {} is missing or damaged", path);
    return nullptr;
  }
  const auto decode = [bytes, path, size = *size](const std::shared_ptr<RowStream>& stream) {
    Jobs::Run([bytes, path, size, stream] {
      if (!stream->Decode(*bytes, {size.width, size.height}, kBandRows)) {
        Log::Error("The atlas page {} is damaged", path);
      }
    });
  };
  return NewPage(Texture2D::Streamed(size->width, size->height, decode), path);
}

// One page being decoded, a job for each band; the last to finish makes the smaller levels.
struct BandedDecode {
  BandedDecode(int width, int height, size_t bands) : width(width), height(height), left(bands) {}

  // By the first job to start, so that the main thread does not clear the pixels.
  Bitmap& image() {
    std::call_once(allocated, [this] {
      pixels.image = Bitmap(width, height);
      pixels.smallerLevels.emplace_back(std::max(width / 2, 1), std::max(height / 2, 1));
    });
    return pixels.image;
  }

  const int width;
  const int height;
  std::once_flag allocated;
  std::atomic<size_t> left;
  std::atomic<bool> failed = false;
  DecodedImage pixels;
  std::promise<std::optional<DecodedImage>> done;
};

// One page decoded band by band into its storage: each band's file once the frames have taken the band
// before, its rows handed on as they are decoded, and the level below made from them; the rest of the chain
// from that level at the end.
struct BandChain {
  std::shared_ptr<const std::vector<std::string>> files;
  std::vector<int> firstRows;
  int width;
  int height;
  std::string path;
  std::shared_ptr<RowStream> stream;
  Bitmap half;
};

void DecodeBand(const std::shared_ptr<BandChain>& chain, size_t band) {
  Jobs::Run([chain, band] {
    RowStream& stream = *chain->stream;
    const int firstRow = chain->firstRows[band];
    const bool last = band + 1 == chain->firstRows.size();
    const int rows = (last ? chain->height : chain->firstRows[band + 1]) - firstRow;
    if (band == 0) chain->half = Bitmap(std::max(chain->width / 2, 1), std::max(chain->height / 2, 1));
    bool fits = false;
    const RowSink sink{
        .begin = [&](int width, int height) { fits = width == chain->width && height == rows; },
        .rows =
            [&](int top, Bitmap part) {
              if (!fits) return;
              HalveBandInto(part, firstRow + top, chain->half);
              stream.Give(firstRow + top, std::move(part));
            },
    };
    // The file may have changed since the page was listed.
    const std::optional<Bytes> bytes = Assets::ReadBytes((*chain->files)[band]);
    if (!bytes || !DecodeImageRows(*bytes, kBandRows, sink) || !fits) {
      Log::Error("The atlas page {} is damaged", chain->path);
      return stream.End(std::nullopt);
    }
    if (!last) return stream.Then([chain, band] { DecodeBand(chain, band + 1); });
    std::vector<Bitmap> levels = SmallerLevels(chain->half);
    levels.insert(levels.begin(), std::move(chain->half));
    stream.End(std::move(levels));
  });
}

// A page on demand keeps only the names of its files, read again as a window that shows it opens: its bands
// decode on the pool side by side, then its mip chain, so the main thread has only to hand them to the GPU.
Texture2D* LoadPageOnDemand(const std::string& folder, const AtlasPageOnDemand& entry) {
  auto files = std::make_shared<std::vector<std::string>>();
  int width = 0;
  std::vector<int> firstRows;
  int height = 0;
  for (const std::string& file : entry.bands) {
    const std::optional<ImageSize> size = ReadPngSize(Assets::ReadBytes(folder + file).value_or(Bytes()));
    if (!size || (width && size->width != width)) {
      Log::Error("The atlas page {} is missing or damaged", folder + file);
      return nullptr;
    }
    files->push_back(folder + file);
    width = size->width;
    firstRows.push_back(height);
    height += size->height;
  }
  if (files->empty()) return nullptr;
  const std::string path = folder + entry.page;
  const auto load = [files = std::shared_ptr<const std::vector<std::string>>(files), firstRows, width, height,
                     path] {
    auto decode = std::make_shared<BandedDecode>(width, height, files->size());
    // Each band halves its own rows when it starts at an even one.
    const bool halvedByBand = std::ranges::all_of(firstRows, [](int row) { return row % 2 == 0; });
    std::future<std::optional<DecodedImage>> pixels = decode->done.get_future();
    for (size_t band = 0; band < files->size(); ++band) {
      const int rows = (band + 1 < firstRows.size() ? firstRows[band + 1] : height) - firstRows[band];
      Jobs::Run([files, decode, band, firstRow = firstRows[band], rows, width, halvedByBand, path] {
        Bitmap& image = decode->image();
        const std::optional<Bytes> bytes = Assets::ReadBytes((*files)[band]);
        // The file may have changed since the page was listed: a band of another size would leave rows
        // blank or write over its neighbour's.
        const std::optional<ImageSize> size = bytes ? ReadPngSize(*bytes) : std::nullopt;
        if (!size || size->width != width || size->height != rows || !DecodePngInto(*bytes, image, firstRow))
          decode->failed = true;
        std::vector<Bitmap>& levels = decode->pixels.smallerLevels;
        if (halvedByBand) HalveRows(image, firstRow, rows, levels.front());
        if (--decode->left > 0) return;
        if (decode->failed) {
          Log::Error("The atlas page {} is damaged", path);
          return decode->done.set_value(std::nullopt);
        }
        // The level below was made band by band; the rest, a quarter of the work, from it.
        if (!halvedByBand) levels.front() = HalveOnce(image);
        std::vector<Bitmap> rest = SmallerLevels(levels.front());
        levels.insert(levels.end(), std::make_move_iterator(rest.begin()),
                      std::make_move_iterator(rest.end()));
        decode->done.set_value(std::move(decode->pixels));
      });
    }
    return pixels;
  };
  // Band by band only where each band makes its own rows of the level below, as they do side by side.
  Texture2D::Decode inBands;
  if (std::ranges::all_of(firstRows, [](int row) { return row % 2 == 0; }) && width > 1 && height > 1) {
    inBands = [files = std::shared_ptr<const std::vector<std::string>>(files), firstRows, width, height,
               path](std::shared_ptr<RowStream> stream) {
      DecodeBand(std::make_shared<BandChain>(
                     BandChain{files, firstRows, width, height, path, std::move(stream), {}}),
                 0);
    };
  }
  return NewPage(Texture2D::OnDemand(width, height, load, true, std::move(inBands)), path);
}

}  // namespace

SpriteAtlas::SpriteAtlas(const std::string& folder) {
  const std::string indexText = Assets::ReadText(folder + "/atlas.json").value_or("");
  AtlasIndex index = ParseJsonAs<AtlasIndex>(indexText).value_or(AtlasIndex());

  std::map<int, Texture2D*> pages;
  const std::string prefix = folder + "/";
  for (const std::string& file : index.pages) {
    const auto onDemand = std::ranges::find(index.onDemand, file, &AtlasPageOnDemand::page);
    pages.emplace(pages.size(), onDemand != index.onDemand.end() ? LoadPageOnDemand(prefix, *onDemand)
                                                                 : LoadPage(prefix + file));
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

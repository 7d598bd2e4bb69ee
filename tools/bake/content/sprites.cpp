#include "bake/content/sprites.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <map>
#include <set>

#include "bake/content/json_source.h"
#include "bake/svg/canvas.h"
#include "bake/svg/svg_document.h"
#include "engine/codec/atlas_index.h"

namespace hueloom::bake {
namespace {

constexpr int kPageSize = 2048;
// The rows of each band of a page on demand, which the game decodes side by side.
constexpr int kBandRows = 512;
// Also the alignment of the cells, so that two mipmap levels keep neighbours apart.
constexpr int kPadding = 4;

struct PageSize {
  int width;
  int height;
};

struct Sprite {
  AtlasSprite entry;
  Bitmap bitmap;
  // Its data-page; empty for the common pages.
  std::string group;
};

int CellSize(int size) {
  return (size + kPadding - 1) / kPadding * kPadding + 2 * kPadding;
}

std::vector<int> BorderOf(const SvgDocument& svg, int width, int height) {
  const std::vector<double> numbers = NumbersIn(svg.RootAttribute("data-border"));
  std::vector<int> border(numbers.begin(), numbers.end());
  if (border.size() <= 1) border.assign(4, border.empty() ? 0 : int{border[0]});
  if (border.size() != 4 || std::ranges::min(border) < 0 || border[0] + border[2] > width ||
      border[1] + border[3] > height) {
    throw BakeError("data-border takes one number or four, and they must fit the sprite");
  }
  return border;
}

// Filtering mixes in the colour of transparent pixels, so they take that of the nearest visible one.
void BleedColors(Bitmap& bitmap) {
  std::vector<int> open;
  std::vector<bool> known(static_cast<std::size_t>(bitmap.width) * bitmap.height);
  for (size_t i = 0; i < known.size(); ++i) {
    known[i] = bitmap.pixels[i * Bitmap::kChannels + 3] != 0;
    if (known[i]) open.push_back(static_cast<int>(i));
  }
  for (size_t next = 0; next < open.size(); ++next) {
    const int x = open[next] % bitmap.width;
    const int y = open[next] / bitmap.width;
    for (const auto& [toX, toY] :
         {std::pair(x - 1, y), std::pair(x + 1, y), std::pair(x, y - 1), std::pair(x, y + 1)}) {
      const int index = toY * bitmap.width + toX;
      if (toX < 0 || toY < 0 || toX >= bitmap.width || toY >= bitmap.height || known[index]) continue;
      std::memcpy(bitmap.At(toX, toY), bitmap.At(x, y), 3);
      known[index] = true;
      open.push_back(index);
    }
  }
}

Sprite RenderSprite(const Path& file) try {
  const SvgDocument svg(ToText(ReadSource(file)));
  if (std::max(svg.width(), svg.height()) > kPageSize - 2 * kPadding)
    throw BakeError("too large for the atlas");
  const int width = std::ceil(svg.width());
  const int height = std::ceil(svg.height());
  Canvas canvas(width, height);
  svg.Render(canvas.context(), width, height);
  Sprite sprite{
      {.name = file.stem(), .width = width, .height = height, .border = BorderOf(svg, width, height)},
      canvas.ToBitmap(),
      svg.RootAttribute("data-page")};
  BleedColors(sprite.bitmap);
  return sprite;
} catch (const BakeError& error) {
  throw BakeError(file.string() + ": " + error.what());
}

// Shelves, tallest sprites first, on pages of the full size. Answers the height of each page.
std::vector<int> Place(std::vector<Sprite>& sprites) {
  std::ranges::stable_sort(sprites, std::greater(), [](const Sprite& sprite) { return sprite.entry.height; });
  std::vector<int> pageHeights;
  int x = kPageSize;
  int y = 0;
  for (auto& [entry, bitmap, group] : sprites) {
    if (x + CellSize(entry.width) > kPageSize) {
      if (pageHeights.empty() || pageHeights.back() + CellSize(entry.height) > kPageSize)
        pageHeights.push_back(0);
      x = 0;
      y = pageHeights.back();
      pageHeights.back() += CellSize(entry.height);
    }
    entry.page = static_cast<int>(pageHeights.size()) - 1;
    entry.x = x + kPadding;
    entry.y = y + kPadding;
    x += CellSize(entry.width);
  }
  return pageHeights;
}

// The padding repeats the sprite's rim, so that a stretched sprite stays solid up to its edge.
void Paste(const Sprite& sprite, Bitmap& page) {
  const auto& [entry, bitmap, group] = sprite;
  const int top = page.height - entry.y - entry.height;
  for (int y = -kPadding; y < entry.height + kPadding; ++y) {
    for (int x = -kPadding; x < entry.width + kPadding; ++x) {
      const uint8_t* pixel = bitmap.At(std::clamp(x, 0, entry.width - 1), std::clamp(y, 0, entry.height - 1));
      std::memcpy(page.At(entry.x + x, top + y), pixel, Bitmap::kChannels);
    }
  }
}

// A page of the shared layout, split by group: each group's sprites go to a page of their own, at the same
// places, and that page is only as large, from the bottom left, as they need. So a sprite keeps its texel
// coordinates (in the same ratio to its page's size), and with them its rounding when drawn.
struct Split {
  int sharedPage;
  std::string group;
  PageSize size{1, 1};
};

std::vector<Split> SplitByGroup(std::vector<Sprite>& sprites) {
  std::map<std::pair<int, std::string>, int> pageOf;
  std::vector<Split> splits;
  for (auto& [entry, bitmap, group] : sprites) {
    const auto [found, isNew] = pageOf.try_emplace({entry.page, group}, static_cast<int>(splits.size()));
    if (isNew) splits.push_back({entry.page, group});
    entry.page = found->second;
    PageSize& size = splits[entry.page].size;
    size.width =
        std::max(size.width, static_cast<int>(std::bit_ceil(unsigned(entry.x + entry.width + kPadding))));
    size.height =
        std::max(size.height, static_cast<int>(std::bit_ceil(unsigned(entry.y + entry.height + kPadding))));
  }
  return splits;
}

}  // namespace

FileSet BakeSprites(const Path& folder) {
  std::vector<Sprite> sprites;
  std::set<Path> names;
  for (const Path& file : FilesBelow(folder, ".svg")) {
    if (!names.insert(file.stem()).second) throw BakeError(file.string() + ": another sprite has this name");
    sprites.push_back(RenderSprite(file));
  }
  Place(sprites);
  // The common pages first.
  std::ranges::stable_sort(sprites, std::less(), [](const Sprite& sprite) { return sprite.group; });
  std::vector<int> sharedPages;
  sharedPages.reserve(sprites.size());
  for (const Sprite& sprite : sprites) sharedPages.push_back(sprite.entry.page);
  const std::vector<Split> splits = SplitByGroup(sprites);

  // Each page also carries whatever else of its shared page lies inside it, though no sprite there points
  // to it: the texels are there anyway, and so the smaller levels that a sprite drawn small samples beyond
  // its padding are those of the shared page.
  FileSet files;
  AtlasIndex index;
  for (size_t page = 0; page < splits.size(); ++page) {
    const auto& [sharedPage, group, size] = splits[page];
    Bitmap bitmap(size.width, size.height);
    for (size_t i = 0; i < sprites.size(); ++i) {
      const AtlasSprite& entry = sprites[i].entry;
      const bool inside =
          entry.x + entry.width + kPadding <= size.width && entry.y + entry.height + kPadding <= size.height;
      if (sharedPages[i] == sharedPage && inside) Paste(sprites[i], bitmap);
    }
    const std::string name = "atlas_" + std::to_string(page);
    index.pages.push_back(name + ".png");
    if (group.empty()) {
      files[index.pages.back()] = EncodePng(bitmap);
      continue;
    }
    AtlasPageOnDemand& bands = index.onDemand.emplace_back(AtlasPageOnDemand{.page = index.pages.back()});
    for (int top = 0; top < bitmap.height; top += kBandRows) {
      Bitmap band(bitmap.width, std::min(kBandRows, bitmap.height - top));
      std::copy_n(bitmap.At(0, top), band.pixels.size(), band.pixels.begin());
      bands.bands.push_back(name + "_" + std::to_string(bands.bands.size()) + ".png");
      files[bands.bands.back()] = EncodePng(band);
    }
  }
  for (const Sprite& sprite : sprites) index.sprites.push_back(sprite.entry);
  files["atlas.json"] = ToBytes(ToJsonText(index));
  return files;
}

}  // namespace hueloom::bake

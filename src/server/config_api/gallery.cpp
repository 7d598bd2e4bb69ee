/*
 * Gives each picture a date from its place in the catalogue, sorts them newest first, and answers
 * pages and look-ups by name from that list. Since only the place counts, a picture inserted in
 * the middle shifts the dates of those after it; one added at the end leaves the others alone.
 */
#include "server/config_api/gallery.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>
#include <sstream>

#include "engine/codec/base64.h"
#include "engine/codec/hex.h"
#include "engine/codec/json.h"

namespace hueloom::server {
namespace {

constexpr int kPolyJigsawType = 7;
constexpr char kAlwaysUnlocked[] = "0";
// A client pages by date, so the first pictures are spread over the days before the first.
constexpr int kBackdatedPerDay = 4;

// None falls on the first day itself, which has not begun for players to the west of the server.
Day DayOf(int position, Day firstDay) {
  const int later = position - Gallery::kPicturesAtFirst;
  // Positions 0 to 3 fall one day before the first day and 36 to 39 ten days before it; position
  // 40 comes one day after it, and 41 two.
  return firstDay + std::chrono::days(later >= 0 ? 1 + later : -1 - position / kBackdatedPerDay);
}

bool IsIn(int categoryId, const CataloguePicture& picture) {
  return categoryId == 0 || std::ranges::count(picture.categories, categoryId) > 0;
}

Json DescribeAssets(const CatalogueAssets& assets) {
  Json described = ToJsonValue(assets);
  for (auto& file : described.as_object()) {
    Json& md5 = file.value().at("md5");
    // The catalogue has the digest in hex and clients get it in Base64; text that is not hex
    // becomes empty.
    md5 = Base64Encode(HexDecode(JsonText(md5)).value_or(Bytes()));
  }
  return described;
}

}  // namespace

Gallery::Gallery(const std::vector<CataloguePicture>& pictures, Day firstDay) {
  for (int i = 0; i < std::ssize(pictures); ++i) m_newestFirst.push_back({pictures[i], DayOf(i, firstDay)});
  // A stable sort keeps pictures of the same day in catalogue order.
  std::ranges::stable_sort(m_newestFirst, std::greater(), &Entry::day);
}

Json Gallery::Page(int categoryId, Day startDate) const {
  JsonArray list;
  Day lastDay = startDate;
  bool isEnd = true;
  for (const Entry& entry : m_newestFirst) {
    if (entry.day > startDate || !IsIn(categoryId, entry.picture)) continue;
    // A page ends only where the day changes, so a client can go on from the day before its last
    // picture and miss none. With four pictures a day, the 18th falls within the fifth day and the
    // page runs to 20. Only a further match clears isEnd.
    if (list.size() >= kPageSize && entry.day != lastDay) {
      isEnd = false;
      break;
    }
    list.push_back(Describe(entry));
    lastDay = entry.day;
  }
  return JsonObject{{"isEnd", isEnd}, {"picLength", list.size()}, {"picList", list}};
}

Json Gallery::Items(const std::string& names) const {
  std::set<std::string> wanted;
  std::istringstream stream(names);
  // The set drops repeated names, and the answer follows the gallery's order, not the request's.
  for (std::string name; std::getline(stream, name, ',');) wanted.insert(name);

  JsonArray list;
  for (const Entry& entry : m_newestFirst) {
    if (wanted.contains(entry.picture.id)) list.push_back(Describe(entry));
  }
  return JsonObject{{"picLength", list.size()}, {"picList", list}};
}

Json Gallery::Describe(const Entry& entry) {
  return JsonObject{
      {"picName", entry.picture.id},
      {"picClassIds", fmt::to_string(fmt::join(entry.picture.categories, ","))},
      {"picType", kPolyJigsawType},
      {"picLevel", entry.picture.level},
      {"picUnlockDate", DayText(entry.day)},
      {"picUnlockType", kAlwaysUnlocked},
      {"picAssets", DescribeAssets(entry.picture.assets)},
  };
}

}  // namespace hueloom::server

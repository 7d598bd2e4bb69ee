/*
 * Looks up and edits the picture names kept for each category; a lookup leaves classDic as it is,
 * while the two setters create a missing key.
 */
#include "net/catalogue/catalogue_save_data.h"

#include <algorithm>

#include "engine/core/log.h"

namespace hueloom {

const std::vector<std::string>* NetPictureSaveData::GetPicList(const std::string& key) const {
  // The answer points into classDic, so later edits of the same key show through it.
  const auto found = classDic.find(key);
  return found != classDic.end() ? &found->second : nullptr;
}

void NetPictureSaveData::SetPicList(const std::string& key, std::vector<std::string> picList) {
  if (!key.empty()) classDic[key] = std::move(picList);
}

void NetPictureSaveData::AddPicture(const std::string& key, const std::string& picName) {
  if (key.empty()) return;
  std::vector<std::string>& names = classDic[key];
  if (std::ranges::count(names, picName) > 0)
    return Log::Info("The category {} already lists {}", key, picName);
  names.push_back(picName);
}

}  // namespace hueloom

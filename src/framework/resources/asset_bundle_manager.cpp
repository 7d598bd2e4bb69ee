/*
 * Parses the bundle table into records and searches them in file order for an asset's bundle name.
 * A missing table reads as empty text, so lookups simply find nothing. Loaded bundles are in a
 * separate map, keyed by that name.
 */
#include "framework/resources/asset_bundle_manager.h"

#include <filesystem>

#include "engine/assets/assets.h"
#include "framework/util/parse_helper.h"

namespace hueloom {

std::vector<AssetConfig> AssetConfigTools::LoadAssetBundleConfig() {
  return ParseConfig(Assets::ReadText(ResourceDefine::Path_ConfigFile_InResources).value_or(""));
}

std::vector<AssetConfig> AssetConfigTools::ParseConfig(std::string_view config) {
  std::vector<AssetConfig> records;
  for (const std::string_view line : ParseHelper::Split(config, '\n')) {
    auto fields = ParseHelper::Split(ParseHelper::Trim(line), '|');
    // Empty fields go before the count: "a||b" still gives a and b, while "a|" has one field left
    // and is skipped.
    std::erase(fields, "");
    if (fields.size() < 2) continue;
    records.push_back({std::string(ParseHelper::Trim(fields[0])), std::string(ParseHelper::Trim(fields[1]))});
  }
  return records;
}

bool AssetBundleManager::TryGetAssetBundleName(const std::string& pathInResources,
                                               std::string& bundleName) const {
  bundleName.clear();
  const bool exact = std::filesystem::path(pathInResources).has_extension();
  for (const AssetConfig& record : m_assetConfigList) {
    std::filesystem::path listed = record.pathInResources;
    // Only the record loses its extension: "UI/Icon" finds "UI/Icon.png", but "UI/Icon.jpg" does
    // not.
    if (!exact) listed.replace_extension();
    if (listed.string() != pathInResources) continue;
    bundleName = record.bundleName;
    return true;
  }
  return false;
}

AssetBundle* AssetBundleManager::GetAssetBundle(const std::string& bundleName) const {
  const auto found = m_assetBundlesDic.find(bundleName);
  return found != m_assetBundlesDic.end() ? found->second.get() : nullptr;
}

}  // namespace hueloom

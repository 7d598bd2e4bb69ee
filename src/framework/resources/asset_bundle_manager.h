#pragma once

#include <map>
#include <string>
#include <vector>

#include "framework/core/scene_singleton.h"

namespace hueloom {

class AssetBundle;

struct ResourceDefine {
  static constexpr const char* Path_ConfigFileFolder_InResources = "Config";
  static constexpr const char* Path_ConfigFile_InResources = "Config/build_info_temp";
  static constexpr const char* kAtlasFolder = "UI/Atlas/";
  // The baked atlas, which holds every sprite.
  static constexpr const char* kCommonAtlasPath = "UI/Atlas/Common";
};

struct AssetConfig {
  std::string pathInResources;
  std::string bundleName;
};

// Reads the bundle table: one "asset path|bundle name" a line. Lines with fewer fields are skipped.
struct AssetConfigTools {
  // Empty when the table is not shipped.
  static std::vector<AssetConfig> LoadAssetBundleConfig();
  static std::vector<AssetConfig> ParseConfig(std::string_view config);
};

// Knows in which bundle an asset lives, and whether that bundle is loaded. Main thread only.
class AssetBundleManager : public SceneSingleton<AssetBundleManager> {
 public:
  // A path with an extension must match exactly; one without matches any. The first record wins.
  bool TryGetAssetBundleName(const std::string& pathInResources, std::string& bundleName) const;
  // Null unless loaded. The game ships no bundles at present, so nothing loads one.
  AssetBundle* GetAssetBundle(const std::string& bundleName) const;

 private:
  void OnInit() override { m_assetConfigList = AssetConfigTools::LoadAssetBundleConfig(); }

  std::vector<AssetConfig> m_assetConfigList;
  std::map<std::string, Ref<AssetBundle>> m_assetBundlesDic;
};

}  // namespace hueloom

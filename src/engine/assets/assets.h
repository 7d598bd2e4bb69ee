#pragma once

#include <vector>

#include "engine/assets/asset_request.h"

namespace hueloom {

class Sprite;
class SpriteAtlas;

// The read-only files that ship with the game, by their path below the assets folder. The extension may be
// left out for ".png", ".jpg", ".wav", ".json" and ".txt". A path that is missing, or would leave the folder,
// gives nothing and is no error.
struct Assets {
  // Any thread.
  static bool Exists(const std::string& path);
  static std::optional<Bytes> ReadBytes(const std::string& path);
  static std::optional<std::string> ReadText(const std::string& path);

  // The rest is for the main thread. T is Texture2D, AudioClip or TextAsset. All callers share one resource a
  // file; once it is destroyed, the next load reads the file again.
  template <class T>
  static T* Load(const std::string& path) {
    return dynamic_cast<T*>(LoadResource(path));
  }
  static Resource* LoadResource(const std::string& path);
  static AssetRequest LoadAsync(const std::string& path);

  // Every T directly inside the folder, by file name.
  template <class T>
  static std::vector<T*> LoadAll(const std::string& folder) {
    std::vector<T*> assets;
    for (const std::string& path : List(folder)) {
      if (T* asset = Load<T>(path)) assets.push_back(asset);
    }
    return assets;
  }
  // The paths of the files directly inside the folder, sorted.
  static std::vector<std::string> List(const std::string& folder);

  // The baked atlas, which holds every sprite of the game. Never null.
  static SpriteAtlas* Atlas();
  // A sprite of that atlas. A name that it lacks is a fault of the caller: logged as an error, and null.
  static Sprite* GetSprite(const std::string& name);

  // The folder itself. A test may point it elsewhere before anything is loaded.
  static const std::string& root();
  static void SetRoot(std::string folder);
};

}  // namespace hueloom

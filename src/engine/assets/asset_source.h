#pragma once

#include <map>

#include "engine/assets/asset_request.h"

namespace hueloom {

// Loads files as assets, each once: asking again answers the same resource until someone destroys it.
// The built-in assets and every bundle are one of these. Main thread only.
class AssetSource {
 public:
  // Reads a file by its name. Runs on any thread, and may outlive the source.
  using Reader = std::function<std::optional<Bytes>(const std::string& file)>;

  // Where a file lies on disk. Any thread.
  using Locator = std::function<std::string(const std::string& file)>;

  // With `locate`, for files on disk, a sound is read again when first played instead of being kept, and a
  // long one is read as it plays.
  explicit AssetSource(Reader read, Locator locate = nullptr)
      : m_read(std::move(read)), m_locate(std::move(locate)) {}

  Resource* Load(const std::string& file);
  AssetRequest LoadAsync(const std::string& file);
  void DestroyLoaded();

 private:
  using Slot = std::shared_ptr<Ref<Resource>>;

  Slot SlotOf(const std::string& file);
  static AssetMaker Decode(const Reader& read, const Locator& locate, const std::string& file,
                           const Slot& slot);

  Reader m_read;
  Locator m_locate;
  std::map<std::string, Slot> m_loaded;
};

}  // namespace hueloom

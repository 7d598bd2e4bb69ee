#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/bytes.h"

namespace hueloom {

struct StoryAsset {
  bool operator==(const StoryAsset&) const = default;

  std::string name;
  std::string extension;  // Without its dot.
  Bytes bytes;
};

struct StoryAssetArchive {
  std::vector<StoryAsset> assets;
};

struct StoryAssetMD5 {
  // Without a digest, any bytes match.
  bool CompareMD5(ByteView bytes) const;

  std::string nameID;
  std::string md5;  // Base64.
};

// The images of a story in one file (".s2"): a flags byte, a key byte, a 16-bit version, then a block with
// the gzipped index and a block with all the images. Any thread.
struct StoryAssetParser {
  // Takes untrusted bytes; logs a failure and answers nothing.
  static std::optional<StoryAssetArchive> ToArchive(ByteView bytes);
  // A key of 0 leaves the file plain.
  static Bytes ToBytes(const StoryAssetArchive& archive, std::uint8_t key = 0);
};

struct StoryAssetHelper {
  // Packs the PNG and JPEG files of a folder, and then of each folder in it. False when one cannot be read,
  // or the archive cannot be written.
  static bool SaveStoryAssetArchive(const std::string& srcFolderPath, const std::string& savePath);
};

}  // namespace hueloom

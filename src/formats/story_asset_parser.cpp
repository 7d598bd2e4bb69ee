/*
 * Packs a folder tree of images into one archive and unpacks such archives. The file is a flags
 * byte, a key byte, a two-byte version, a gzipped JSON index and one block with the images joined
 * end to end. ToBytes and Read are counterparts and must change together. Saving gathers the whole
 * tree in memory before it writes anything.
 */
#include "formats/story_asset_parser.h"

#include <filesystem>
#include <set>

#include "engine/codec/base64.h"
#include "engine/codec/compression.h"
#include "engine/codec/digest.h"
#include "engine/codec/json.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "formats/scrambled_blocks.h"

namespace hueloom {
namespace {

namespace fs = std::filesystem;

constexpr std::uint8_t kFlag_Encode = 1;
constexpr std::uint8_t kVersion = 1;

struct IndexEntry {
  std::string name;
  std::string extension;
  std::size_t startIndex = 0;
  std::size_t length = 0;
};
BOOST_DESCRIBE_STRUCT(IndexEntry, (), (name, extension, startIndex, length))

struct Index {
  std::vector<IndexEntry> perAssetInfos;
};
BOOST_DESCRIBE_STRUCT(Index, (), (perAssetInfos))

StoryAssetArchive Read(BlockReader reader) {
  const std::uint8_t flags = reader.ReadByte();
  const std::uint8_t key = reader.ReadByte();
  // The key has to be set before the version is read, because the version bytes are already
  // scrambled.
  if (flags & kFlag_Encode) reader.SetKey(key);
  // Read in a statement of its own: the operands of `|` have no fixed order, so two reads in one
  // expression could swap the bytes.
  const int versionLow = reader.ReadByte();
  if ((versionLow | reader.ReadByte() << 8) > kVersion) throw std::runtime_error("the format is too new");

  std::string error;
  const std::optional<Bytes> json = Gunzip(reader.ReadBlock(), &error);
  const std::optional<Index> index = json ? ParseJsonAs<Index>(AsText(*json), &error) : std::nullopt;
  if (!index) throw std::runtime_error(error);

  const Bytes images = reader.ReadBlock();
  StoryAssetArchive archive;
  // Entries that overlap could make a small file unpack to any size.
  std::size_t unclaimed = images.size();
  for (const IndexEntry& entry : index->perAssetInfos) {
    // The length is tested first so that the subtraction cannot wrap, as `unclaimed` is never more
    // than the size of the images. With 100 bytes, an entry of length 20 at 90 fails, since 90 >
    // 80.
    if (entry.length > unclaimed || entry.startIndex > images.size() - entry.length) {
      throw std::runtime_error(entry.name + " does not fit the file");
    }
    // Two entries of 60 bytes in 100 cannot both pass: the second finds only 40 left.
    unclaimed -= entry.length;
    const ByteView bytes = ByteView(images).subspan(entry.startIndex, entry.length);
    archive.assets.push_back({entry.name, entry.extension, {bytes.begin(), bytes.end()}});
  }
  return archive;
}

// Adds a folder's own images before those of its subfolders. Only the stem is kept, so files in
// different folders can yield equal names. On false the archive may be partly filled and should be
// dropped.
bool Collect(const fs::path& folder, StoryAssetArchive& archive) {
  for (const fs::path file : ListFiles(folder)) {
    // The comparison is exact, so ".PNG" and ".jpeg" are passed over.
    if (file.extension() != ".png" && file.extension() != ".jpg") continue;
    std::optional<Bytes> bytes = ReadFile(folder / file);
    if (!bytes) return false;
    archive.assets.push_back({file.stem(), file.extension().string().substr(1), std::move(*bytes)});
  }
  std::error_code error;
  // A directory iterator promises no order; the set sorts the subfolders, so they are visited
  // alike on each run.
  std::set<fs::path> subfolders;
  for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
    if (FolderExists(entry.path())) subfolders.insert(entry.path());
  }
  // A folder that cannot be opened yields no entries and would otherwise look like one without
  // subfolders.
  return !error &&
         std::ranges::all_of(subfolders, [&](const fs::path& sub) { return Collect(sub, archive); });
}

}  // namespace

bool StoryAssetMD5::CompareMD5(ByteView bytes) const {
  // An empty md5 counts as a match. The digest is compared as Base64 text, not as the hexadecimal
  // of the catalogue.
  return md5.empty() || md5 == Base64Encode(Md5(bytes));
}

std::optional<StoryAssetArchive> StoryAssetParser::ToArchive(ByteView bytes) {
  try {
    return Read(BlockReader(bytes));
  } catch (const std::runtime_error& error) {
    Log::Error("StoryAssetParser : ToArchive(): failed! msg = {}", error.what());
    return std::nullopt;
  }
}

Bytes StoryAssetParser::ToBytes(const StoryAssetArchive& archive, std::uint8_t key) {
  Index index;
  Bytes images;
  for (const StoryAsset& asset : archive.assets) {
    // The size of `images` is this asset's start only because its bytes are appended afterwards:
    // assets of 10 and 20 bytes start at 0 and 10.
    index.perAssetInfos.push_back({asset.name, asset.extension, images.size(), asset.bytes.size()});
    images.insert(images.end(), asset.bytes.begin(), asset.bytes.end());
  }
  // The version is scrambled by hand, as AppendBlock covers only the blocks; its high byte is 0,
  // and 0 ^ key is the key. Key 5 gives 01 05 04 05.
  Bytes file{key ? kFlag_Encode : std::uint8_t{0}, key, static_cast<std::uint8_t>(kVersion ^ key), key};
  AppendBlock(file, Gzip(AsBytes(ToJsonText(index))), key);
  AppendBlock(file, images, key);
  return file;
}

bool StoryAssetHelper::SaveStoryAssetArchive(const std::string& srcFolderPath, const std::string& savePath) {
  StoryAssetArchive archive;
  // If an image cannot be read, `&&` skips the write and savePath keeps what it held.
  return Collect(srcFolderPath, archive) && WriteFileSafely(savePath, StoryAssetParser::ToBytes(archive));
}

}  // namespace hueloom

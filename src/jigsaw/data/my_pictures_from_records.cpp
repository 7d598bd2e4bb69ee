#include "jigsaw/data/my_pictures_from_records.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <limits>
#include <set>

#include "app/storage/path_define.h"
#include "engine/assets/assets.h"
#include "engine/storage/files.h"
#include "formats/jigsaw_data_parser.h"
#include "jigsaw/data/pjigsaw_path_define.h"
#include "jigsaw/data/pjigsaw_util.h"

namespace hueloom {
namespace {

constexpr std::string_view kRecordExtension = ".pjg";

// The ids of the puzzle's pieces. Nothing when the puzzle is neither built in nor downloaded, or lists no
// pieces, which the board refuses.
std::optional<std::set<int>> PieceIds(const std::string& picNameID) {
  std::optional<Bytes> bytes = Assets::ReadBytes(PJigsawPathDefine::GetBuiltInJigsaw_J_SubPath(picNameID));
  if (!bytes) bytes = ReadFile(PJigsawPathDefine::GetJigsaw_J_Path(picNameID));
  const std::optional<JigsawData> puzzle = bytes ? JigsawDataParser::ToJigsawData(*bytes) : std::nullopt;
  if (!puzzle || !puzzle->metaData || !puzzle->metaData->chunkDatas) return std::nullopt;
  std::set<int> ids;
  for (const ChunkData& chunk : *puzzle->metaData->chunkDatas) ids.insert(chunk.chunkId);
  if (ids.empty()) return std::nullopt;
  return ids;
}

// How many pieces the puzzle has, when it tells the record's progress: a record that names a piece the puzzle
// lacks is not applied to its board, which starts the picture afresh.
std::optional<size_t> PieceCount(const std::string& picNameID, const std::set<int>& placed) {
  const std::optional<std::set<int>> pieces = PieceIds(picNameID);
  if (!pieces || !std::ranges::includes(*pieces, placed)) return std::nullopt;
  return pieces->size();
}

bool HasPaintedPicture(const std::string& picNameID) {
  return FileExists(
      PathDefine::GetPicTexturePath(picNameID, PicTextureType::Paint_High, PicAspectType::Normal, false));
}

float Progress(size_t placed, std::optional<size_t> pieces, bool isFinished) {
  if (isFinished) return 1;
  if (pieces) return static_cast<float>(placed) / static_cast<float>(*pieces);
  // A started picture whose puzzle cannot tell its progress shows as just begun, until the board counts it.
  return placed > 0 ? std::numeric_limits<float>::min() : 0;
}

std::string LastWritten(const std::string& path) {
  using namespace std::chrono;
  std::error_code error;
  const auto time = std::filesystem::last_write_time(path, error);
  if (error) return "0";
  return std::to_string(duration_cast<seconds>(file_clock::to_sys(time).time_since_epoch()).count());
}

}  // namespace

bool PiecesFitPuzzle(const std::string& picNameID, const std::vector<int>& placed) {
  const std::optional<std::set<int>> pieces = PieceIds(picNameID);
  return !pieces || std::ranges::all_of(placed, [&](int id) { return pieces->contains(id); });
}

MyPJigsawPictures MyPicturesFromRecords(const std::set<std::string>& listed) {
  MyPJigsawPictures pictures;
  const std::string folder = PJigsawPathDefine::RecordDataFolderPath();
  for (const std::string& name : ListFiles(folder)) {
    if (!name.ends_with(kRecordExtension)) continue;
    const std::string id = name.substr(0, name.size() - kRecordExtension.size());
    if (listed.contains(id)) continue;
    const std::optional<PJigsawRecordData> record = PJigsawUtil::LoadRecordData(id);
    if (!record) continue;

    const std::set<int> placedIds(record->finishedTiles.begin(), record->finishedTiles.end());
    const size_t placed = placedIds.size();
    const std::optional<size_t> pieces = PieceCount(id, placedIds);
    auto picture = std::make_shared<MyPJigsawPicture>();
    picture->picNameID = id;
    picture->isFinished = pieces ? placed >= *pieces : HasPaintedPicture(id);
    picture->jigsawProgress = Progress(placed, pieces, picture->isFinished);
    picture->timestamp = LastWritten(folder + name);
    pictures.push_back(std::move(picture));
  }
  return pictures;
}

}  // namespace hueloom

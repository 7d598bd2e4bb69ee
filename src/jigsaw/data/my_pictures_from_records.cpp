#include "jigsaw/data/my_pictures_from_records.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <set>

#include "app/storage/path_define.h"
#include "engine/assets/assets.h"
#include "engine/codec/number_text.h"
#include "engine/storage/files.h"
#include "engine/storage/kept_file.h"
#include "formats/jigsaw_data_parser.h"
#include "jigsaw/data/pjigsaw_path_define.h"
#include "jigsaw/data/pjigsaw_util.h"

namespace hueloom {
namespace {

constexpr std::string_view kRecordExtension = ".pjg";

// The puzzle file of the picture: the game's own, else the downloaded one. Nothing when neither is at hand.
std::optional<Bytes> PuzzleFile(const std::string& picNameID) {
  std::optional<Bytes> bytes = Assets::ReadBytes(PJigsawPathDefine::GetBuiltInJigsaw_J_SubPath(picNameID));
  if (!bytes) bytes = ReadFile(PJigsawPathDefine::GetJigsaw_J_Path(picNameID));
  return bytes;
}

// The ids of the puzzle's pieces. Nothing when there is no puzzle file, or it lists no pieces, which the
// board refuses.
std::optional<std::set<int>> PieceIds(const std::optional<Bytes>& bytes) {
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
  const std::optional<std::set<int>> pieces = PieceIds(PuzzleFile(picNameID));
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

// In seconds, as a picture's last play is kept.
std::string InSeconds(RecordTime time) {
  using namespace std::chrono;
  return std::to_string(duration_cast<seconds>(file_clock::to_sys(time).time_since_epoch()).count());
}

}  // namespace

bool PiecesFitPuzzle(const std::string& picNameID, const std::vector<int>& placed, const std::string& cut) {
  const std::optional<Bytes> puzzle = PuzzleFile(picNameID);
  if (puzzle && !cut.empty() && PJigsawUtil::CutOf(*puzzle) != cut) return false;
  const std::optional<std::set<int>> pieces = PieceIds(puzzle);
  return !pieces || std::ranges::all_of(placed, [&](int id) { return pieces->contains(id); });
}

std::optional<std::map<std::string, RecordTime>> RecordTimes() {
  std::map<std::string, RecordTime> times;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(PJigsawPathDefine::RecordDataFolderPath(), error), end;
       !error && entry != end; entry.increment(error)) {
    const std::string name = entry->path().filename();
    std::error_code unreadable;
    if (!name.ends_with(kRecordExtension)) continue;
    // Anything else than a file there is a damaged record, whose copy tells when it was written.
    const std::string file =
        entry->is_regular_file(unreadable) ? entry->path().string() : KeptCopyPath(entry->path().string());
    const RecordTime written = std::filesystem::last_write_time(file, unreadable);
    if (!unreadable) times.emplace(name.substr(0, name.size() - kRecordExtension.size()), written);
  }
  if (error) return std::nullopt;
  return times;
}

MyPJigsawPictures MyPicturesFromRecords(const std::map<std::string, RecordTime>& records) {
  MyPJigsawPictures pictures;
  for (const auto& [id, written] : records) {
    const std::optional<PJigsawRecordData> record = PJigsawUtil::LoadRecordData(id);
    if (!record) continue;

    const std::set<int> placedIds(record->finishedTiles.begin(), record->finishedTiles.end());
    const size_t placed = placedIds.size();
    const std::optional<size_t> pieces = PieceCount(id, placedIds);
    auto picture = std::make_shared<MyPJigsawPicture>();
    picture->picNameID = id;
    picture->isFinished = pieces ? placed >= *pieces : HasPaintedPicture(id);
    picture->jigsawProgress = Progress(placed, pieces, picture->isFinished);
    picture->timestamp = InSeconds(written);
    pictures.push_back(std::move(picture));
  }
  return pictures;
}

bool CatchUpWithRecord(MyPJigsawPicture& picture, RecordTime written) {
  const float before = picture.jigsawProgress;
  if (const std::optional<PJigsawRecordData> record = PJigsawUtil::LoadRecordData(picture.picNameID)) {
    const std::set<int> placed(record->finishedTiles.begin(), record->finishedTiles.end());
    const std::optional<size_t> pieces = PieceCount(picture.picNameID, placed);
    if (!pieces) return false;
    // A full record is a finish cut short, which its board makes again when it is opened.
    picture.jigsawProgress = Progress(placed.size(), pieces, false);
  } else {
    picture.jigsawProgress = 0;
  }
  if (picture.jigsawProgress == before) return false;
  const std::string playedAt = InSeconds(written);
  if (ParseNumber<int64_t>(playedAt) > ParseNumber<int64_t>(picture.timestamp)) picture.timestamp = playedAt;
  return true;
}

}  // namespace hueloom

#include "jigsaw/data/my_pictures_from_records.h"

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

// Nothing when the puzzle is neither built in nor downloaded.
std::optional<size_t> PieceCount(const std::string& picNameID) {
  std::optional<Bytes> bytes = Assets::ReadBytes(PJigsawPathDefine::GetBuiltInJigsaw_J_SubPath(picNameID));
  if (!bytes) bytes = ReadFile(PJigsawPathDefine::GetJigsaw_J_Path(picNameID));
  const std::optional<JigsawData> puzzle = bytes ? JigsawDataParser::ToJigsawData(*bytes) : std::nullopt;
  if (!puzzle || !puzzle->metaData || !puzzle->metaData->chunkDatas) return std::nullopt;
  return puzzle->metaData->chunkDatas->size();
}

bool HasPaintedPicture(const std::string& picNameID) {
  return FileExists(
      PathDefine::GetPicTexturePath(picNameID, PicTextureType::Paint_High, PicAspectType::Normal, false));
}

float Progress(size_t placed, std::optional<size_t> pieces, bool isFinished) {
  if (isFinished) return 1;
  if (pieces) return static_cast<float>(placed) / static_cast<float>(*pieces);
  // A started picture whose puzzle is not at hand shows as just begun, until the board counts it again.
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

MyPJigsawPictures MyPicturesFromRecords() {
  MyPJigsawPictures pictures;
  const std::string folder = PJigsawPathDefine::RecordDataFolderPath();
  for (const std::string& name : ListFiles(folder)) {
    if (!name.ends_with(kRecordExtension)) continue;
    const std::string id = name.substr(0, name.size() - kRecordExtension.size());
    const std::optional<PJigsawRecordData> record = PJigsawUtil::LoadRecordData(id);
    if (!record) continue;

    const size_t placed = std::set(record->finishedTiles.begin(), record->finishedTiles.end()).size();
    const std::optional<size_t> pieces = PieceCount(id);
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

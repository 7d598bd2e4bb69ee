/*
 * Reads the list of shipped pictures from the game's assets, indexes it by name and copies the
 * thumbnails to the paths that PathDefine gives. Until Load has run, the lookups find no picture
 * and RestoreThumbnail refuses. Both go through the same copy step, which leaves existing files
 * alone.
 */
#include "net/catalogue/buildin_pic_data_proxy.h"

#include <algorithm>

#include "app/storage/file_util.h"
#include "app/storage/path_define.h"
#include "engine/assets/assets.h"
#include "engine/codec/json.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"

namespace hueloom {
namespace {

constexpr char kListAsset[] = "Builtin/picConfig/config";
constexpr char kThumbnailFolder[] = "Builtin/picConfig/ImageIcons/";

// An asset is named by the picture and this suffix: NoPaint_Low of "cat" is read from "cat_L" in
// the thumbnail folder.
struct ThumbnailKind {
  PicTextureType type;
  const char* suffix;
};
constexpr ThumbnailKind kThumbnailKinds[] = {
    {PicTextureType::NoPaint_Low, "_L"},
    {PicTextureType::NoPaint_High, "_H"},
    {PicTextureType::Paint_Low, "_PL"},
};

// A missing or empty list gives no pictures silently; only text that does not parse is logged.
RecordList<BuiltinPicture> ReadList() {
  const std::string text = Assets::ReadText(kListAsset).value_or("");
  if (text.empty()) return {};
  std::string error;
  std::optional<RecordList<BuiltinPicture>> list = ParseJsonAs<RecordList<BuiltinPicture>>(text, &error);
  if (list) return std::move(*list);
  Log::Error("The list of built-in pictures is damaged: {}", error);
  return {};
}

// True when the thumbnail is in place. One that is already there is never replaced.
bool CopyImageIcons(const ThumbnailKind& kind, const std::string& picName) {
  const std::string destination = PathDefine::GetPicTexturePath(picName, kind.type);
  if (FileExists(destination)) return true;
  const std::optional<Bytes> bytes = Assets::ReadBytes(kThumbnailFolder + picName + kind.suffix);
  return bytes && FileUtil::WriteAllBytes(destination, *bytes);
}

}  // namespace

bool BuildinPicDataProxy::RestoreThumbnail(const std::string& picName, PicTextureType type) const {
  const auto kind = std::ranges::find(kThumbnailKinds, type, &ThumbnailKind::type);
  // The order matters: kind may be dereferenced only after the check against the end.
  return kind != std::end(kThumbnailKinds) && IsBuiltinPicture(picName) && CopyImageIcons(*kind, picName);
}

void BuildinPicDataProxy::Load() {
  const RecordList<BuiltinPicture> pictures = ReadList();
  // The index takes the list before any copying, so a picture whose thumbnails fail is still found
  // by name and can be restored later.
  m_picDic.Rebuild(pictures);
  m_buildInPicList.clear();
  for (const auto& picture : pictures) {
    if (!picture) continue;
    const auto place = [&](const ThumbnailKind& kind) { return CopyImageIcons(kind, picture->picName); };
    // This stops at the first kind that fails, so the remaining kinds of that picture are not
    // tried in this pass.
    if (std::ranges::all_of(kThumbnailKinds, place)) {
      m_buildInPicList.push_back(picture->picName);
    } else {
      Log::Error("Copy内置缩略图失败, pic = {}", picture->picName);
    }
  }
  m_IsDone = true;
}

}  // namespace hueloom

/*
 * Saves a painted picture under the path that PathDefine gives for its name, type and aspect, and
 * reports success by returning that path.
 */
#include "app/storage/file_helper.h"

#include "app/storage/file_util.h"
#include "app/storage/path_define.h"
#include "engine/render/texture.h"

namespace hueloom {

std::string FileHelper::SavePaintedTexture(const std::string& picNameID, PicTextureType tType,
                                           PicAspectType aType, Texture2D* paintedTex) {
  const bool isPainted = tType == PicTextureType::Paint_Low || tType == PicTextureType::Paint_High;
  if (!isPainted || picNameID.empty() || !paintedTex) return {};
  const std::string path = PathDefine::GetPicTexturePath(picNameID, tType, aType, false);
  const Bytes png = paintedTex->EncodeToPNG();
  // An encoding without bytes is never written, so it cannot replace an earlier good picture with
  // an empty file.
  return !png.empty() && FileUtil::WriteAllBytes(path, png) ? path : std::string();
}

}  // namespace hueloom

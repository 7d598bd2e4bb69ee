/*
 * Keeps two lists of digest records, one for pictures and one for UI images, each with an index by
 * name that answers the lookups. Preprocess has to follow the reading of the lists, since finding
 * and adding both go through the indexes. A picture's digests can be replaced as a whole or for
 * one kind of file.
 */
#include "net/catalogue/md5_config_save_data.h"

#include "engine/core/log.h"

namespace hueloom {

std::string PictureMD5::*PictureMD5::FieldOf(PicMD5Type md5Type) {
  switch (md5Type) {
    case PicMD5Type::Image_J:
      return &PictureMD5::md5_jBin;
    case PicMD5Type::Image_Jpic:
      return &PictureMD5::md5_jpicBin;
    case PicMD5Type::Icon_Small:
      return &PictureMD5::picThumbnailSmall;
    case PicMD5Type::Icon_Medium:
      return &PictureMD5::picThumbnailMedium;
    case PicMD5Type::ColorIcon_Small:
      return &PictureMD5::picColorSmall;
    default:
      return nullptr;
  }
}

void MD5ConfigSaveData::Preprocess() {
  m_picMD5Dic.Rebuild(picMD5List);
  m_uiImageMD5Dic.Rebuild(uiImageMD5List);
}

void MD5ConfigSaveData::AddOrModifyPicMD5(const PictureMD5& p) {
  if (PictureMD5* entry = EntryFor(p)) *entry = p;
}

void MD5ConfigSaveData::AddOrModifyPicMD5(const PictureMD5& p, PicMD5Type md5Type) {
  PictureMD5* entry = EntryFor(p);
  // For Icon_Small this selects picThumbnailSmall, so the other digests keep their values.
  // ImageData yields null and nothing is copied, though EntryFor has by then added the name.
  const auto field = PictureMD5::FieldOf(md5Type);
  if (entry && field) entry->*field = p.*field;
}

void MD5ConfigSaveData::AddOrModifyUiImage(const UiImageMD5& p) {
  if (p.nameID.empty()) return Log::Info("添加或修改Icon图片资源信息出错，nameID is null");
  m_uiImageMD5Dic.FindOrAdd(p.nameID, uiImageMD5List) = p;
}

PictureMD5* MD5ConfigSaveData::EntryFor(const PictureMD5& p) {
  if (!p.nameID.empty()) return &m_picMD5Dic.FindOrAdd(p.nameID, picMD5List);
  Log::Info("添加或修改图片资源信息出错，picName is null");
  return nullptr;
}

}  // namespace hueloom

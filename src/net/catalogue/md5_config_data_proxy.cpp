#include "net/catalogue/md5_config_data_proxy.h"

#include "app/events/game_response.h"
#include "app/state/game_prefs.h"
#include "app/storage/file_util.h"
#include "engine/codec/json.h"
#include "engine/storage/files.h"
#include "engine/storage/kept_file.h"
#include "framework/util/game_util.h"

namespace hueloom {
namespace {

constexpr char kFileKey[] = "__MD5ConfigData";
// Before version 3 the table was enciphered, and kept in this setting as well.
constexpr char kOldPrefKey[] = "__MD5ConfigDataPrefKey";
constexpr int kFirstPlainVersion = 3;

// Whether the file holds the table as plain JSON, which no enciphered table does. Its version is kept with
// the settings, so a plain table may stand under an old version number when the settings were lost.
bool IsPlainFile(const std::string& path) {
  const std::optional<Bytes> bytes = ReadFile(path);
  if (!bytes) return false;
  const std::string_view text = AsText(*bytes);
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  return first != std::string_view::npos && text[first] == '{';
}

// The copy tells it too when the file is damaged, or reading the file as enciphered would set it aside, and
// with it the copy that the plain reader would have taken.
bool IsPlainTable(const std::string& path) {
  return IsPlainFile(path) || IsPlainFile(KeptCopyPath(path));
}

// Whether the entry names the digest of `dataBytes` for that file. Without a value nothing can be told, and
// the bytes pass.
bool HasDigestOf(const PictureMD5* entry, PicMD5Type md5Type, ByteView dataBytes) {
  const auto field = PictureMD5::FieldOf(md5Type);
  if (!entry || !field || (entry->*field).empty()) return true;
  return GameUtil::ComputeMD5FromBytes(dataBytes, true) == entry->*field;
}

}  // namespace

void MD5ConfigDataProxy::Init() {
  const auto onReply = [this](const auto& args) { TakeDigests(args.picList); };
  GameResponse::NetLoad::onFinishLoadNetPictureDataList.Add(this, onReply);
  GameResponse::NetLoad::onFinishLoadPictureConfig.Add(this, onReply);
}

void MD5ConfigDataProxy::Load() {
  std::shared_ptr<MD5ConfigSaveData> old;
  if (GetDataVersion() < kFirstPlainVersion && !IsPlainTable(PathDefine::GetNetConfigPath(kFileKey))) {
    old =
        LoadObjFromArchiveData<MD5ConfigSaveData>(kOldPrefKey, PathDefine::GetNetConfigPath(kFileKey), true);
  }
  // A plain file under an old version number is one whose upgrade was cut short, or whose settings were lost.
  m_ConfigMD5Info_local = old ? *old : LoadRecord<MD5ConfigSaveData>(kFileKey);
  m_ConfigMD5Info_local.CheckVersion();
  m_ConfigMD5Info_local.Preprocess();
  CheckVersion();
  m_IsDone = true;
}

void MD5ConfigDataProxy::WriteToFile() {
  SaveRecord(kFileKey, m_ConfigMD5Info_local);
}

bool MD5ConfigDataProxy::DoPatch(int /*oldVersion*/, int newVersion, std::string& error) {
  if (!FileUtil::WriteAllText(PathDefine::GetNetConfigPath(kFileKey), ToJsonText(m_ConfigMD5Info_local))) {
    error = "the table could not be written";
    return false;
  }
  // Strings cannot be deleted, only emptied.
  if (newVersion == kFirstPlainVersion) GamePrefs::SetString(kOldPrefKey, {});
  return true;
}

void MD5ConfigDataProxy::TakeDigests(const GalleryPictures& pictures) {
  for (const auto& picture : pictures) {
    m_ConfigMD5Info_net.AddOrModifyPicMD5({picture->picName, picture->picJBin.md5, picture->picJpicBin.md5,
                                           picture->picThumbnailSmall.md5, picture->picThumbnailMedium.md5,
                                           picture->picColorSmall.md5});
  }
}

bool MD5ConfigDataProxy::CheckPicUpdate(const std::string& picNameID, PicMD5Type md5Type) const {
  if (picNameID.empty()) return false;
  const PictureMD5* local = m_ConfigMD5Info_local.GetPicMD5(picNameID);
  if (!local) return true;

  const PictureMD5* net = m_ConfigMD5Info_net.GetPicMD5(picNameID);
  // The coloured thumbnail on disk may be the player's own photograph of the finished puzzle.
  const auto field = md5Type == PicMD5Type::ColorIcon_Small ? nullptr : PictureMD5::FieldOf(md5Type);
  return net && field && local->*field != net->*field;
}

std::string MD5ConfigDataProxy::CatalogueMD5(const std::string& picNameID, PicMD5Type md5Type) const {
  const PictureMD5* entry = m_ConfigMD5Info_net.GetPicMD5(picNameID);
  const auto field = PictureMD5::FieldOf(md5Type);
  return entry && field ? entry->*field : std::string();
}

bool MD5ConfigDataProxy::IsRecordedMD5(const std::string& picNameID, PicMD5Type md5Type,
                                       ByteView dataBytes) const {
  return HasDigestOf(m_ConfigMD5Info_local.GetPicMD5(picNameID), md5Type, dataBytes);
}

void MD5ConfigDataProxy::OnPicUpdateSuccess(const std::string& picNameID, PicMD5Type md5Type,
                                            ByteView dataBytes) {
  if (const PictureMD5* net = m_ConfigMD5Info_net.GetPicMD5(picNameID)) {
    m_ConfigMD5Info_local.AddOrModifyPicMD5(*net, md5Type);
  } else if (!picNameID.empty() && !dataBytes.empty()) {
    PictureMD5 measured{.nameID = picNameID};
    if (const auto field = PictureMD5::FieldOf(md5Type))
      measured.*field = GameUtil::ComputeMD5FromBytes(dataBytes, true);
    m_ConfigMD5Info_local.AddOrModifyPicMD5(measured, md5Type);
  }
}

void MD5ConfigDataProxy::OnPicUpdateFailed(const std::string& picNameID, PicMD5Type md5Type) {
  m_ConfigMD5Info_local.AddOrModifyPicMD5({.nameID = picNameID}, md5Type);
}

bool MD5ConfigDataProxy::HasPicCopy(const std::string& picNameID, PicMD5Type md5Type) const {
  const PictureMD5* local = m_ConfigMD5Info_local.GetPicMD5(picNameID);
  const auto field = PictureMD5::FieldOf(md5Type);
  return local && field && !(local->*field).empty();
}

bool MD5ConfigDataProxy::CheckUiImageUpdate(const std::string& picNameID) const {
  return !picNameID.empty() && !m_ConfigMD5Info_local.GetUiImageMD5(picNameID);
}

void MD5ConfigDataProxy::OnUiImageUpdateSuccess(const std::string& picNameID, ByteView dataBytes) {
  if (picNameID.empty() || dataBytes.empty()) return;
  m_ConfigMD5Info_local.AddOrModifyUiImage({picNameID, GameUtil::ComputeMD5FromBytes(dataBytes, true)});
}

}  // namespace hueloom

/*
 * Fetches one puzzle file by choosing a source, reading it and keeping the bytes. A built-in
 * picture comes from the assets alone; for another, the cached file is tried while the MD5 table
 * reports no update, and a cached read that fails or does not match goes on to the net. A good
 * download is written to the cache and then recorded in the table, which is what a later cache
 * read is checked against. Callbacks move the state to its end, and the derived classes supply
 * only the paths and the address.
 */
#include "jigsaw/data/pjigsaw_file_loaders.h"

#include "app/data/data_helper.h"
#include "app/files/file_loader.h"
#include "app/files/file_writer.h"
#include "engine/core/bind.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "jigsaw/data/pjigsaw_path_define.h"
#include "net/catalogue/net_data_manager.h"
#include "net/catalogue/pic_data.h"
#include "net/queue/net_loader.h"
#include "net/url/net_url_define.h"

namespace hueloom {
namespace {

constexpr int kNoCallbackID = -1;

MD5ConfigDataProxy* MD5Table() {
  return NetDataManager::Instance()->mD5ConfigDataProxy();
}

}  // namespace

void PJigsawDataLoaderBase::Load() {
  // A built-in picture ends with this read even when it fails: there is no fallback to the net,
  // and the result just stays empty.
  if (IsBuiltInPic()) {
    LoadFromLocal(GetBuiltInPath(), FilePathType::www_BuiltInAssets_sub,
                  Bind(this, [this] { m_State = State::Finish; }));
  } else if (!MD5Table()->CheckPicUpdate(m_PicNameID, m_MD5Type) && FileExists(GetLocalPath())) {
    LoadFromLocal(GetLocalPath(), FilePathType::www_Persistent_full,
                  Bind(this, &PJigsawDataLoaderBase::OnCacheRead));
  } else {
    LoadFromNet();
  }
}

void PJigsawDataLoaderBase::Abort() {
  // An abort before Load leaves no mark, so a later Load still runs, and one after the end leaves
  // the result as it is.
  if (m_State == State::None || IsDone()) return;
  // Set before the request is cancelled: IsDone reads it, so polling ends at once, and a callback
  // that still arrives finds it and keeps no bytes.
  m_IsAbort = true;
  if (m_State == State::LoadingFromNet) {
    // The request is found again by the address or path it was started with, so those getters must
    // give the same answer throughout a load.
    if (auto* loader = NetLoader::InstanceNotAutoCreate()) loader->AbortNetLoadRequest(GetNetUrl());
  } else if (auto* loader = FileLoader::InstanceNotAutoCreate()) {
    loader->AbortLoadRequest(IsBuiltInPic() ? GetBuiltInPath() : GetLocalPath());
  }
}

bool PJigsawDataLoaderBase::IsBuiltInPic() const {
  // A picture without data here counts as not built in and goes the way of the cache or the net.
  const auto picture = DataHelper::GetGenericPicData(m_PicNameID);
  return picture && picture->GetIsLocal();
}

void PJigsawDataLoaderBase::LoadFromLocal(const std::string& path, FilePathType pathType,
                                          std::function<void(bool)> onFinish) {
  Log::Info(
      "Load {0} FromLocal, picNameID = {1}, pathType = {2}", m_kind, m_PicNameID,
      pathType == FilePathType::www_BuiltInAssets_sub ? "www_BuiltInAssets_sub" : "www_Persistent_full");
  m_Progress = 0;
  // Set before the request goes out, so that a reply from within the call would not have its final
  // state overwritten.
  m_State = State::LoadingFromLocal;
  const auto onRead = [this, onFinish = std::move(onFinish)](const FileLoadRequest& request, int) {
    // The handler is skipped after an abort, because for a cached file it could still start a
    // download.
    if (m_IsAbort) {
      m_State = State::Finish;
      return;
    }
    if (!request.error().empty()) {
      Log::Warning(
          "PJigsawJPICLoader: LoadFromLocal(): FileLoad error! picNameID = {0}, filePath = {1}, error = {2}",
          m_PicNameID, request.filePath(), request.error());
    } else if (!request.bytes.empty()) {
      m_ResultBytes = request.bytes;
    }
    // An empty file leaves no bytes and so reports false, just like a failed read.
    onFinish(m_ResultBytes.has_value());
  };
  FileLoader::Instance()->LoadFile(path, pathType, LoadPriority::Independent, Bind(this, onRead),
                                   {this, &PJigsawDataLoaderBase::OnProgress}, kNoCallbackID);
}

void PJigsawDataLoaderBase::OnCacheRead(bool success) {
  // Another file in this one's place, such as another picture's puzzle, would build the wrong board.
  if (success && !MD5Table()->IsRecordedMD5(m_PicNameID, m_MD5Type, *m_ResultBytes)) {
    Log::Warning("PJigsawJPICLoader: the cached {0} of {1} is not the one that was kept", m_kind,
                 m_PicNameID);
    // Without this, the wrong file would still show as the result if the download failed as well.
    m_ResultBytes.reset();
    success = false;
  }
  if (success) {
    m_State = State::Finish;
  } else {
    LoadFromNet();
  }
}

void PJigsawDataLoaderBase::LoadFromNet() {
  Log::Info("Load {0} FromNet, picNameID = {1}", m_kind, m_PicNameID);
  // Progress starts over, so it can fall from 1 back to 0 when a cached file is turned down.
  m_Progress = 0;
  const std::optional<NetUrl> url = GetNetUrl();
  // Without an address the load ends here with no result; otherwise a poller would wait for a
  // reply to a request that was not made.
  m_State = url ? State::LoadingFromNet : State::Finish;
  if (!url) return;
  const NetLoadOptions options{.priority = LoadPriority::Independent,
                               .digest = MD5Table()->CatalogueMD5(m_PicNameID, m_MD5Type)};
  NetLoader::Instance()->DoLoadRequest(url, options, {this, &PJigsawDataLoaderBase::OnDownloaded},
                                       {this, &PJigsawDataLoaderBase::OnProgress}, kNoCallbackID);
}

void PJigsawDataLoaderBase::OnDownloaded(const NetLoadRequest& request, int, int) {
  // Set on every path, so a failed download ends the polling too. A missing result is what tells
  // it from a good one.
  m_State = State::Finish;
  if (m_IsAbort) return;
  if (!request.error().empty()) {
    if (request.isAbort()) return;
    Log::Warning("PJigsawJPICLoader: _LoadFromNet(): NetLoad error! picNameID = {0}, url = {1}, error = {2}",
                 m_PicNameID, request.url().GetCurrentUrl(), request.error());
  } else if (!request.bytes().empty()) {
    // Kept before the cache write, so a failed write costs only the cached copy and not this load.
    m_ResultBytes = request.bytes();
    // Only after a good write, or an older file that is still in the cache would pass for the current one.
    const std::string path = GetLocalPath();
    // The path is empty when the id is no plain file name; the bytes then serve this load but are
    // neither cached nor recorded.
    if (!path.empty() && FileWriter::Instance()->WriteFileImmediate(path, *m_ResultBytes)) {
      MD5Table()->OnPicUpdateSuccess(m_PicNameID, m_MD5Type, *m_ResultBytes);
    }
  }
}

PJigsaw_J_Loader::PJigsaw_J_Loader(std::string picNameID)
    : PJigsawDataLoaderBase(std::move(picNameID), PicMD5Type::Image_J, ".J") {}

std::string PJigsaw_J_Loader::GetLocalPath() const {
  return PJigsawPathDefine::GetJigsaw_J_Path(m_PicNameID);
}

// Relative to the assets, as www_BuiltInAssets_sub expects, while GetLocalPath gives a full path.
std::string PJigsaw_J_Loader::GetBuiltInPath() const {
  return PJigsawPathDefine::GetBuiltInJigsaw_J_SubPath(m_PicNameID);
}

std::optional<NetUrl> PJigsaw_J_Loader::GetNetUrl() const {
  return NetUrlDefine::GetJigsaw_J_Url(m_PicNameID);
}

// The MD5 type differs from that of the .J loader, so the two files of one picture are looked up
// separately in the table.
PJigsaw_JPIC_Loader::PJigsaw_JPIC_Loader(std::string picNameID)
    : PJigsawDataLoaderBase(std::move(picNameID), PicMD5Type::Image_Jpic, ".JPIC") {}

std::string PJigsaw_JPIC_Loader::GetLocalPath() const {
  return PJigsawPathDefine::GetJigsaw_JPIC_Path(m_PicNameID);
}

std::string PJigsaw_JPIC_Loader::GetBuiltInPath() const {
  return PJigsawPathDefine::GetBuiltInJigsaw_JPIC_SubPath(m_PicNameID);
}

std::optional<NetUrl> PJigsaw_JPIC_Loader::GetNetUrl() const {
  return NetUrlDefine::GetJigsaw_JPIC_Url(m_PicNameID);
}

}  // namespace hueloom

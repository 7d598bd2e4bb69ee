/*
 * Deletes the downloads of finished pictures in two ways. Clean takes a list of pictures, keeps
 * the newest by way of StaleFiles and leaves the deleting to a DeleteFileThread, which it polls
 * once a frame so that callbacks run between frames and not on the worker. CleanFinshedData spares
 * no finished picture and deletes on the calling side, one file a frame. CleanWhenDataLoading is
 * the way in at start-up and asks the storage checks first.
 */
#include "app/storage/purifier_manager.h"

#include <algorithm>
#include <limits>

#include "app/data/data_helper.h"
#include "app/storage/delete_file_thread.h"
#include "app/storage/path_define.h"
#include "bridge/sdk_manager.h"
#include "engine/codec/number_text.h"
#include "engine/core/log.h"
#include "engine/storage/files.h"
#include "jigsaw/data/pjigsaw_player_save_data.h"

namespace hueloom {
namespace {

// Widened before the shift, since the products below, such as 50 * 2^30, do not fit in 32 bits.
constexpr int64_t kGibibyte = int64_t{1} << 30;

// An unreadable time counts as the oldest.
int64_t LastPlayed(const std::string& timestamp) {
  const std::optional<int64_t> time = ParseNumber<int64_t>(timestamp);
  if (!time && !timestamp.empty()) Log::Warning("string {} parse to long error: not a number", timestamp);
  return time.value_or(std::numeric_limits<int64_t>::min());
}

// Sorts by time, then by id, oldest first, and cuts the newest off the end. With 12 pictures, 12 -
// min(12, 10) leaves the 2 oldest; with 7, 7 - 7 leaves none, where a plain 7 - 10 would wrap
// around.
std::vector<std::string> StaleFiles(const std::vector<PurifierManager::FinishedPicture>& pictures) {
  std::vector<std::pair<int64_t, std::string>> byAge;
  byAge.reserve(pictures.size());
  for (const auto& picture : pictures) byAge.emplace_back(LastPlayed(picture.timestamp), picture.picNameID);
  std::ranges::sort(byAge);
  byAge.resize(byAge.size() - std::min<size_t>(byAge.size(), PurifierManager::m_remainDataCout));

  std::vector<std::string> files;
  for (const auto& [time, id] : byAge) {
    const std::string bundle = PathDefine::GetAssetbundleFileName(AssetbundleType::APScene, id);
    files.push_back(PathDefine::GetDownloadedImageDataPath(id));
    files.push_back(PathDefine::GetDownloadedAssetbundlePath(AssetbundleType::APScene, bundle));
  }
  // Only files that exist stay, so progress is measured against real work and an empty list needs
  // no worker.
  std::erase_if(files, std::not_fn(FileExists));
  return files;
}

// Takes its arguments by value, because they must outlive the caller across the frames it waits.
Routine DeleteOneAFrame(std::vector<std::string> files,
                        std::function<void(const PurifierManager::CleanInfoArg&)> report) {
  int64_t freedBytes = 0;
  for (const std::string& file : files) {
    // The size has to be read before the file is gone. A missing or empty file is not removed but
    // is still reported.
    const uint64_t size = FileSize(file).value_or(0);
    if (size > 0 && RemoveFile(file)) freedBytes += static_cast<int64_t>(size);
    if (report) report({.CleanSizeValue = freedBytes, .TargetPathName = file});
    co_await NextFrame{};
  }
  if (report) report({.IsFinished = true, .CleanSizeValue = freedBytes});
}

}  // namespace

Routine PurifierManager::CleanWhenDataLoading(Callbacks callbacks) {
  std::vector<FinishedPicture> pictures;
  for (const auto& picture : DataHelper::GetAllFinishPic())
    pictures.push_back({picture->picNameID, picture->timestamp});
  // Emptying the list instead of returning early still runs Clean, so the caller gets its progress
  // and `onFinished` with 0 bytes.
  if (!pictures.empty() && !CheckIfNeedCleanWhenPreloading()) pictures.clear();
  return Clean(std::move(pictures), std::move(callbacks));
}

Routine PurifierManager::Clean(std::vector<FinishedPicture> pictures, Callbacks callbacks) {
  if (callbacks.onProgress) callbacks.onProgress(0);

  int64_t freedBytes = 0;
  if (const std::vector<std::string> files = StaleFiles(pictures); !files.empty()) {
    const DeleteFileThread worker(files);
    for (size_t reported = 0; reported < files.size();) {
      co_await NextFrame{};
      // The count may have grown by several files since the last frame, or by none; each file is
      // reported once, in list order. With 3 of 4 handled, progress is 0.75.
      for (const size_t handled = worker.handledCount(); reported < handled; ++reported) {
        if (callbacks.onDeleted) callbacks.onDeleted(files[reported]);
      }
      if (callbacks.onProgress) callbacks.onProgress(static_cast<float>(reported) / files.size());
    }
    freedBytes = worker.freedBytes();
  }

  if (callbacks.onProgress) callbacks.onProgress(1);
  if (callbacks.onFinished) callbacks.onFinished(freedBytes);
}

// Missing files are not filtered out here, so each picture takes three paths, three frames and
// three reports.
void PurifierManager::CleanFinshedData(std::function<void(const CleanInfoArg&)> action) {
  std::vector<std::string> files;
  for (const auto& picture : DataHelper::GetAllFinishPic()) {
    files.push_back(PathDefine::GetDownloadedImageDataPath(picture->picNameID));
    for (const PicTextureType type : {PicTextureType::Paint_High, PicTextureType::NoPaint_Low})
      files.push_back(PathDefine::GetPicTexturePath(picture->picNameID, type));
  }
  StartRoutine(DeleteOneAFrame(std::move(files), std::move(action)));
}

// A device of 32 GiB needs cleaning whatever is free; one of 64 GiB does with 9 GiB free but not
// with 12. A negative answer for the free space does not count as short.
bool PurifierManager::CheckIfNeedCleanWhenPreloading() {
  if (!CheckStorage()) return true;
  const int64_t free = SDKManager::Instance()->GetFreeStorageSpace();
  return free >= 0 && free < 10 * kGibibyte;
}

bool PurifierManager::CheckStorage() {
  return SDKManager::Instance()->GetTotalStorageSpace() > 50 * kGibibyte;
}

}  // namespace hueloom

/*
 * Turns a path and its type into the location string by which the queues also merge requests.
 */
#include "app/files/load_request.h"

#include "app/storage/file_util.h"
#include "engine/application/application.h"

namespace hueloom {

std::string BuildLoadLocation(const std::string& path, FilePathType pathType) {
  switch (pathType) {
    case FilePathType::www_BuiltInAssets_sub:
      return FileUtil::GetBuiltInAssetsUrlPrefix() + path;
    case FilePathType::www_Persistent_sub:
      return "file://" + Application::dataDir().string() + "/" + path;
    case FilePathType::www_Persistent_full:
    case FilePathType::www_Persistent_full_force:
      return "file://" + path;
    case FilePathType::Persistent_full:
      break;
  }
  return path;
}

}  // namespace hueloom

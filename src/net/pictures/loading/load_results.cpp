/*
 * Wraps a caller's progress function for one load, and passes aborts on to the loaders that exist.
 */
#include "net/pictures/loading/load_results.h"

#include "app/files/file_loader.h"
#include "net/queue/net_loader.h"

namespace hueloom {

Callback<float> StartProgress(const std::function<void(LoadProgressInfo)>& report, bool isNet) {
  if (!report) return {};
  // A network load that gets halfway reports {true, true, 0} here and {true, false, 0.5} through
  // the returned callback.
  report({isNet, true, 0});
  return [report, isNet](float progress) { report({isNet, false, progress}); };
}

void AbortFileLoad(const std::string& path) {
  if (FileLoader* loader = FileLoader::InstanceNotAutoCreate()) loader->AbortLoadRequest(path);
}

void AbortDownload(const std::optional<NetUrl>& url) {
  if (NetLoader* loader = NetLoader::InstanceNotAutoCreate()) loader->AbortNetLoadRequest(url);
}

}  // namespace hueloom

#pragma once

#include "engine/core/bind.h"
#include "engine/core/routine.h"
#include "jigsaw/data/pjigsaw_file_loaders.h"

namespace hueloom {

// Fetches both files of a puzzle side by side, once. Destroying it, also from within a callback, silences it.
// Main thread only.
class PJigsawDataLoader : public Object {
 public:
  explicit PJigsawDataLoader(const std::string& picNameID) : m_JLoader(picNameID), m_JPICLoader(picNameID) {}

  // `onFinish` comes also after a failure, which shows as a missing result; it may come before Load returns.
  void Load(Action onFinish, std::function<void(float)> onProgress);
  // `onFinish` is then not called.
  void Abort();
  // For files that turn out to be no puzzle: the next load downloads them again.
  static void DiscardDownloads(const std::string& picNameID);

  const std::optional<Bytes>& ResultBytes_J() const { return m_JLoader.ResultBytes(); }
  const std::optional<Bytes>& ResultBytes_JPIC() const { return m_JPICLoader.ResultBytes(); }

 private:
  Routine DoLoad(Action onFinish, std::function<void(float)> onProgress);

  PJigsaw_J_Loader m_JLoader;
  PJigsaw_JPIC_Loader m_JPICLoader;
  bool m_isAborted = false;
};

}  // namespace hueloom

/*
 * Runs the two file loaders at the same time and polls them once a frame, passing on their mean
 * progress until both are done or the load is aborted.
 */
#include "jigsaw/data/pjigsaw_data_loader.h"

#include "app/storage/file_util.h"
#include "engine/core/ref.h"
#include "jigsaw/data/pjigsaw_path_define.h"

namespace hueloom {

void PJigsawDataLoader::Load(Action onFinish, std::function<void(float)> onProgress) {
  m_isAborted = false;
  StartRoutineOn(this, DoLoad(std::move(onFinish), std::move(onProgress)));
}

void PJigsawDataLoader::Abort() {
  m_isAborted = true;
  m_JLoader.Abort();
  m_JPICLoader.Abort();
}

void PJigsawDataLoader::DiscardDownloads(const std::string& picNameID) {
  FileUtil::Delete(PJigsawPathDefine::GetJigsaw_J_Path(picNameID));
  FileUtil::Delete(PJigsawPathDefine::GetJigsaw_JPIC_Path(picNameID));
}

Routine PJigsawDataLoader::DoLoad(Action onFinish, std::function<void(float)> onProgress) {
  // Tells whether this object still exists. The progress listener may destroy it, and the test
  // after that call then ends the routine before another member is touched.
  const Ref<PJigsawDataLoader> self = this;
  m_JLoader.Load();
  m_JPICLoader.Load();
  for (float lastProgress = 0; !m_isAborted;) {
    // One file at 1 and the other at 0.5 give 0.75.
    const float progress = (m_JLoader.Progress() + m_JPICLoader.Progress()) / 2;
    // The exchange returns the previous value, so the listener hears only changes, and a first
    // progress of 0 is not reported.
    if (std::exchange(lastProgress, progress) != progress && onProgress) onProgress(progress);
    // The listener may have given up on the load.
    if (!self || m_isAborted) break;
    if (m_JLoader.IsDone() && m_JPICLoader.IsDone()) {
      if (onFinish) onFinish();
      break;
    }
    co_await NextFrame{};
  }
}

}  // namespace hueloom

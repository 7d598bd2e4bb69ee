#pragma once

#include "engine/core/routine.h"
#include "jigsaw/data/pjigsaw_file_loaders.h"

namespace hueloom {

// Makes a finished picture's high painted texture again from its colour picture, and saves and caches it. It
// serves one recovery; destroying it silences it. Main thread only.
class PJigsawPaintPicRecover : public Object {
 public:
  explicit PJigsawPaintPicRecover(const std::string& picNameID)
      : m_PicNameID(picNameID), m_JPICLoader(picNameID) {}

  // `onFinish` may come before Load returns.
  void Load(std::function<void(bool)> onFinish);
  // Cancels the download; `onFinish` is then not called.
  void Dispose();

 private:
  Routine DoLoad(std::function<void(bool)> onFinish);
  bool ProcessData(ByteView bytes) const;

  const std::string m_PicNameID;
  PJigsaw_JPIC_Loader m_JPICLoader;
  bool m_IsDisposed = false;
};

}  // namespace hueloom

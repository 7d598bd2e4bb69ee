#pragma once

#include <deque>
#include <functional>
#include <string>

#include "engine/core/bytes.h"
#include "framework/core/scene_singleton.h"

namespace hueloom {

struct FileWriteRequest {
  using FinishCallback = std::function<void(const FileWriteRequest&)>;

  std::string filePath;
  Bytes bytes;
  FinishCallback onFinish;
  bool isWritten = false;  // For `onFinish`.
};

// Spreads the writing of downloaded and generated files over frames, one file a frame, in order. Main thread
// only.
class FileWriter : public SceneSingleton<FileWriter> {
 public:
  // The file does not exist yet when this returns. `onFinish` runs whether or not the write succeeded.
  void WriteFile(std::string filePath, Bytes bytes, FileWriteRequest::FinishCallback onFinish = {});
  bool WriteFileImmediate(const std::string& filePath, ByteView bytes);
  // Writes everything that is queued, now.
  void FlushWriteProcess(bool callFinish);

 private:
  void Update() override;
  void WriteNext(bool callFinish);

  std::deque<FileWriteRequest> m_WriteRequestQueue;
};

}  // namespace hueloom

/*
 * Queues writes and carries out one per Update, oldest first, calling Frames::Next as long as
 * requests remain.
 */
#include "app/files/file_writer.h"

#include "app/storage/file_util.h"
#include "engine/core/frames.h"

namespace hueloom {

void FileWriter::WriteFile(std::string filePath, Bytes bytes, FileWriteRequest::FinishCallback onFinish) {
  m_WriteRequestQueue.push_back({std::move(filePath), std::move(bytes), std::move(onFinish)});
  Frames::Next();
}

// Bypasses the queue, so a write already queued for the same path still lands after this one.
bool FileWriter::WriteFileImmediate(const std::string& filePath, ByteView bytes) {
  return FileUtil::WriteAllBytes(filePath, bytes);
}

void FileWriter::FlushWriteProcess(bool callFinish) {
  while (!m_WriteRequestQueue.empty()) WriteNext(callFinish);
}

void FileWriter::Update() {
  if (!m_WriteRequestQueue.empty()) WriteNext(true);
  if (!m_WriteRequestQueue.empty()) Frames::Next();
}

// The request leaves the queue before its callback runs, so a callback may queue or flush more
// writes without meeting it again.
void FileWriter::WriteNext(bool callFinish) {
  FileWriteRequest request = std::move(m_WriteRequestQueue.front());
  m_WriteRequestQueue.pop_front();
  request.isWritten = FileUtil::WriteAllBytes(request.filePath, request.bytes);
  if (callFinish && request.onFinish) request.onFinish(request);
}

}  // namespace hueloom

/*
 * Turns the native side's text answers into events and turns away file writes without a path.
 */
#include "bridge/sdk_phone.h"

#include "bridge/native_reply.h"
#include "engine/codec/number_text.h"
#include "framework/util/debuger.h"

namespace hueloom {

bool SDK_Phone::WriteFileByNative(Text path, ByteView bytes) {
  return !path.empty() && DoWriteFile(path, bytes);
}

// The base raises `mPlayFailed` first, so its listeners have run before the line is logged.
void SDK_Phone::onVideoFailed(Text args) {
  SDKManager::onVideoFailed(args);
  Debuger::Log("reward video play failed");
}

void SDK_Phone::OnSaveVideoToAlbumResultMessage(Text resultStr) {
  if (const auto result = DecodeAlbumResult(resultStr)) OnSaveVideoToAlbumResult(*result);
}

// Progress that is not a number raises no event.
void SDK_Phone::OnCreateVideoProgress(Text progressMsg) {
  if (const auto progress = ParseNumber<float>(progressMsg)) CreateVideoProgressCallback.Raise(*progress);
}

}  // namespace hueloom

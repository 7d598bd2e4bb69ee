#pragma once

#include "bridge/sdk_manager.h"

namespace hueloom {

// What the Android and the iOS half have in common.
class SDK_Phone : public SDKManager {
 public:
  bool WriteFileByNative(Text path, ByteView bytes) final;

  void onVideoFailed(Text args) final;
  void OnSaveVideoToAlbumResultMessage(Text resultStr) final;
  void OnCreateVideoResult(Text msg) final { CreateVideoResultCallback.Raise(msg == "1"); }
  void OnCreateVideoProgress(Text progressMsg) final;

 protected:
  virtual bool DoWriteFile(Text path, ByteView bytes) = 0;
};

}  // namespace hueloom

#pragma once

#include "app/files/file_loader.h"
#include "framework/core/singleton.h"
#include "net/queue/net_loader.h"

namespace hueloom {

// Unwraps encoded bundles for the file loader and the download queue, which know nothing of their format.
class DataDecodeAgent : public Singleton<DataDecodeAgent>, public IFileLoadDecoder, public INetLoadDecoder {
 public:
  std::optional<Bytes> DecodeBytes(ByteView bytes, FileType fileType) override;
  std::optional<Bytes> DecodeBytes(ByteView bytes, NetFileType netFileType) override;

 private:
  void OnInit() override;
};

}  // namespace hueloom

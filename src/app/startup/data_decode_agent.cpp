#include "app/startup/data_decode_agent.h"

namespace hueloom {

void DataDecodeAgent::OnInit() {
  FileLoader::Instance()->RegisterFileLoadDecoder(this);
  // TODO(wire): implement INetLoadDecoder too, and register with NetLoader::Instance().
}

std::optional<Bytes> DataDecodeAgent::DecodeBytes(ByteView /*bytes*/, FileType fileType) {
  if (fileType != FileType::Assetbundle) return std::nullopt;
  return std::nullopt;  // TODO(wire): AssetbundleDataParser::DecodeBundleBytes(bytes)
}

}  // namespace hueloom

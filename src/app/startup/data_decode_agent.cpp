/*
 * Registers one object as decoder with both loaders. Each overload checks its own loader's file
 * type, answers nullopt for anything but a bundle, and otherwise hands the bytes to the same
 * parser.
 */
#include "app/startup/data_decode_agent.h"

#include "formats/assetbundle_data_parser.h"

namespace hueloom {

void DataDecodeAgent::OnInit() {
  FileLoader::Instance()->RegisterFileLoadDecoder(this);
  NetLoader::Instance()->RegisterNetLoadDecoder(this);
}

std::optional<Bytes> DataDecodeAgent::DecodeBytes(ByteView bytes, FileType fileType) {
  if (fileType != FileType::Assetbundle) return std::nullopt;
  return AssetbundleDataParser::DecodeBundleBytes(bytes);
}

std::optional<Bytes> DataDecodeAgent::DecodeBytes(ByteView bytes, NetFileType netFileType) {
  if (netFileType != NetFileType::Assetbundle) return std::nullopt;
  return AssetbundleDataParser::DecodeBundleBytes(bytes);
}

}  // namespace hueloom

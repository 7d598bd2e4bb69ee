/*
 * Turns downloaded bytes into text, a digest table or a colour. A gzipped check file passes from
 * ParseCompressdBytes to Parse, which sorts its flat list of digests into the fields of
 * ConfigMD5Info by how each file name ends. The two tables below hold that mapping. Nothing is
 * kept between calls.
 */
#include "net/api/net_data_parser.h"

#include "framework/util/parse_helper.h"
#include "framework/util/zip_helper.h"
#include "net/api/net_config_data_json_parser.h"

namespace hueloom {
namespace {

// Both names of the config data fill one field, so when a check file lists both, the later entry
// wins.
constexpr std::pair<std::string_view, std::string ConfigMD5Info::*> kSingleFiles[] = {
    {"ConfigData.json", &ConfigMD5Info::totalConfig},
    {"ConfigData.json.bytes", &ConfigMD5Info::totalConfig},
    {"Event.zip", &ConfigMD5Info::eventConfig},
};

constexpr std::pair<std::string_view, ConfigMD5Info::Digests ConfigMD5Info::*> kKinds[] = {
    {".png", &ConfigMD5Info::picIcons},
    {".npic", &ConfigMD5Info::picDatas},
    {".s2", &ConfigMD5Info::storyArchives},
    {".aba", &ConfigMD5Info::bundles},
};

}  // namespace

std::optional<std::string> NetDataParser::ParseCompressdBytes(ByteView bytes, bool isGZip) {
  std::string error;
  const auto text =
      isGZip ? ZipHelper::GZipDecompress(bytes, &error) : ZipHelper::ZipDecompress(bytes, &error);
  if (!text)
    Log::Error("NetDataParser => ParseCompressdBytes failed, srcBytes = {}, msg = {}", bytes.size(), error);
  // Empty output is answered like a failure, but without a log line.
  if (!text || text->empty()) return std::nullopt;
  return ToText(*text);
}

std::optional<ConfigMD5Info> NetCheckDataParser::ParseCompressdBytes(ByteView bytes) {
  std::string error;
  if (const auto json = ZipHelper::GZipDecompress(bytes, &error)) return Parse(AsText(*json));
  Log::Error("ConfigMD5Info 解压失败, srcBytes = {}, msg = {}", bytes.size(), error);
  return std::nullopt;
}

std::optional<ConfigMD5Info> NetCheckDataParser::Parse(std::string_view json) {
  const auto check = ParseJsonAs<NetCheckData>(json);
  if (!check) {
    Log::Error("NetCheckDataParser: Parse<ConfigMD5Info>(): failed!");
    return std::nullopt;
  }
  ConfigMD5Info info{.version = check->version, .version_2 = check->version_2};
  // With these tables "icons/cat.png" lands in picIcons under "cat". Equal names in two folders
  // share that key and the later digest stays. A file that matches no ending is dropped.
  for (const auto& [file, md5] : check->files) {
    for (const auto& [name, digest] : kSingleFiles) {
      if (file.ends_with(name)) info.*digest = md5;
    }
    for (const auto& [extension, digests] : kKinds) {
      if (file.ends_with(extension))
        (info.*digests)[NetConfigDataJsonParser::ParseFileNameFromUrlString(file)] = md5;
    }
  }
  return info;
}

Color ConfigParserUtil::StringToIntRGBAColor(std::string_view text) {
  constexpr int kFull = 255;
  std::vector<std::string_view> parts = ParseHelper::Split(text, ',');
  // Empty parts go before the count, so "10,,20,30" reads as the three channels 10, 20 and 30.
  std::erase(parts, "");
  // Too few parts discard them all, and the padding below then makes every channel full: "10,20"
  // gives opaque white, while "255,0,51" gives 1, 0, 0.2 and a full alpha.
  if (parts.size() < 3) parts.clear();
  parts.resize(4);
  const auto channel = [&](int index) { return ParseHelper::TryParseFloat(parts[index], kFull) / kFull; };
  return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace hueloom

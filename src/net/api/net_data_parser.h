#pragma once

// Readers of the configuration files that a content host may hold beside the pictures. They take untrusted
// bytes; a failure is logged and answers nothing.

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/codec/json.h"
#include "engine/core/bytes.h"
#include "engine/core/log.h"
#include "engine/core/math.h"

namespace hueloom {

struct NetDataParser {
  // The text of a gzip stream, or of the first entry of a zip archive. An empty one is nothing too.
  static std::optional<std::string> ParseCompressdBytes(ByteView bytes, bool isGZip);

  template <class T>
  static std::optional<T> ParseJsonToClass(std::string_view json) {
    return Parse<T>(json, "ParseJsonStrTo");
  }
  template <class T>
  static std::optional<T> ParseJsonBytesToClass(ByteView bytes) {
    return Parse<T>(AsText(bytes), "ParseJsonBytesToClass");
  }

 private:
  template <class T>
  static std::optional<T> Parse(std::string_view json, const char* operation) {
    std::string error;
    std::optional<T> record = ParseJsonAs<T>(json, &error);
    if (!record) Log::Error("NetDataParser => {} {} failed! msg = {}", operation, typeid(T).name(), error);
    return record;
  }
};

// The check file: the digest of every file on the host.
struct FileCheckInfo {
  std::string file;
  std::string md5;
};
BOOST_DESCRIBE_STRUCT(FileCheckInfo, (), (file, md5))

struct NetCheckData {
  std::vector<FileCheckInfo> files;
  int version = 0;
  std::string version_2;
};
BOOST_DESCRIBE_STRUCT(NetCheckData, (), (files, version, version_2))

// Those digests by kind of file.
struct ConfigMD5Info {
  // By file name, without folder or extension.
  using Digests = std::map<std::string, std::string>;

  int version = 0;
  std::string version_2;
  std::string totalConfig;
  std::string eventConfig;
  Digests picIcons;
  Digests picDatas;
  Digests storyArchives;
  Digests bundles;
};

struct NetCheckDataParser {
  static std::optional<ConfigMD5Info> ParseCompressdBytes(ByteView bytes);
  static std::optional<ConfigMD5Info> Parse(std::string_view json);
};

struct ConfigParserUtil {
  // "r,g,b" or "r,g,b,a", each 0..255. What is missing or no number is full.
  static Color StringToIntRGBAColor(std::string_view text);
};

}  // namespace hueloom

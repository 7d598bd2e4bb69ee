#include "net/api/net_data_parser.h"

#include <gtest/gtest.h>

#include "engine/codec/compression.h"

namespace hueloom {
namespace {

TEST(NetCheckDataParser, SortsTheDigestsByKindOfFile) {
  const Bytes file = Gzip(AsBytes(R"({"version":3,"files":[{"file":"ConfigData.json.bytes","md5":"a"},
      {"file":"Thumbnails/fox.png","md5":"b"},{"file":"ImageDatas/fox.npic","md5":"c"}]})"));
  const ConfigMD5Info info = NetCheckDataParser::ParseCompressdBytes(file).value();
  EXPECT_EQ(info.totalConfig + info.picIcons.at("fox") + info.picDatas.at("fox"), "abc");
  EXPECT_FALSE(NetCheckDataParser::ParseCompressdBytes(ByteView(file).first(20)));
  EXPECT_FALSE(NetDataParser::ParseJsonToClass<NetCheckData>("[]"));
}

TEST(ConfigParserUtil, AMissingOrBadChannelIsFull) {
  EXPECT_EQ(ConfigParserUtil::StringToIntRGBAColor("0,,x,51"), (Color{0, 1, 0.2f, 1}));
  EXPECT_EQ(ConfigParserUtil::StringToIntRGBAColor("0,0"), (Color{1, 1, 1, 1}));
}

}  // namespace
}  // namespace hueloom

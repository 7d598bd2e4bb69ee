/*
 * Covers JSON conversion at its edges: no input, malformed text, and bytes that begin with a byte
 * order mark.
 */
#include "framework/util/json_helper.h"

#include <gmock/gmock.h>

namespace hueloom {
namespace {

using Numbers = std::vector<int>;

TEST(JsonHelper, NothingMapsToNullAndGarbageThrows) {
  EXPECT_EQ(JsonHelper::ToObject<Numbers>(""), nullptr);
  EXPECT_EQ(JsonHelper::ToJson(std::shared_ptr<Numbers>()), "");
  EXPECT_THROW(JsonHelper::ToObject<Numbers>("{}"), JsonError);
}

TEST(JsonHelper, BytesGetASecondTryWithoutTheirByteOrderMark) {
  // The first try fails on the three bytes of the mark, and the second parses what follows them.
  EXPECT_EQ(*JsonHelper::ToObjectWithUTF8Bytes<Numbers>(AsBytes("\xEF\xBB\xBF[1,2]")), (Numbers{1, 2}));

  const auto failsWith = [](const char* pattern) {
    return testing::ThrowsMessage<JsonError>(testing::MatchesRegex(pattern));
  };
  // This text is only three bytes, as long as a mark, so nothing is left for a second try and just
  // one error is reported. The four-byte text below leaves one byte, and both errors appear.
  EXPECT_THAT([] { JsonHelper::ToObjectWithUTF8Bytes<Numbers>(AsBytes("[1,")); }, failsWith("step1: [^\n]+"));
  EXPECT_THAT([] { JsonHelper::ToObjectWithUTF8Bytes<Numbers>(AsBytes("[1,,")); },
              failsWith("step1: .+\nstep2: .+"));
}

}  // namespace
}  // namespace hueloom

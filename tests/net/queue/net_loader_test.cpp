/*
 * Exercises the download queue of the NetLoader singleton against two stub hosts, a server and its
 * mirror: sharing, priorities, retries, time limits, aborts, digests, size limits and unpacking.
 * Loads made with Note() have a Caller turn each answer into a text of index, id and outcome;
 * Answers() steps frames until enough have come and then empties the list. The request counts of
 * the hosts tell whether an answer was fetched, shared or given from memory. Tests with stalled
 * transfers call ExpectStalls first, because game time has to run on while such a transfer is
 * open.
 */
#include "net/queue/net_loader.h"

#include <zlib.h>

#include "app/events/game_response.h"
#include "app/state/game_prefs.h"
#include "engine/assets/asset_bundle.h"
#include "engine/codec/image.h"
#include "engine/core/time.h"
#include "engine/render/texture.h"
#include "framework/util/game_util.h"
#include "net/net_test.h"
#include "net/url/net_cdn_planner.h"

namespace hueloom::test {
namespace {

using testing::ElementsAre;

const StubReply kStall{.body = "0123456789", .fault = StubReply::Fault::Stall};

NetUrl Content(const std::string& path) {
  return {path, true};
}

// Notes each answer as "index:id:outcome".
struct Caller : Object {
  void OnFinish(const NetLoadRequest& request, int index, int id) {
    const std::string outcome = request.error().empty() ? ToText(request.bytes()) : request.error();
    answers.push_back(fmt::format("{}:{}:{}", index, id, request.isTimeout() ? "timeout" : outcome));
    error = request.error();
    texture = request.texture();
  }

  std::vector<std::string> answers;
  std::string error;
  Ref<Texture2D> texture;
};

class NetLoaderTest : public NetTest {
 protected:
  NetLoader::OnFinish Note() { return {&m_caller, &Caller::OnFinish}; }
  void Load(const std::string& path, LoadPriority priority = LoadPriority::Normal, int id = 0) {
    m_loader->Load(Content(path), priority, Note(), {}, id);
  }
  // Running three more frames lets a surplus answer arrive, which then breaks the list a test
  // expects. The list is emptied, so the next call sees new answers only.
  std::vector<std::string> Answers(size_t count) {
    EXPECT_TRUE(RunUntil([&] { return m_caller.answers.size() >= count; }, 120));
    RunFrames(3);
    return std::exchange(m_caller.answers, {});
  }
  // Frames no longer wait long for a transfer, so that game time can run out on one.
  void ExpectStalls() { WebRequest::SetSteppedPatience(std::chrono::milliseconds(150)); }

  Caller m_caller;
  NetLoader* m_loader = NetLoader::Instance();
};

TEST_F(NetLoaderTest, IdenticalRequestsShareOneTransfer) {
  Serve("/a", {.body = "A"});
  float progress = 0;
  Load("/a", LoadPriority::Normal, 7);
  // This repeats both callback and id and is not noted twice: four loads give three answers.
  // Neither a different priority nor a request already running keeps a caller from joining.
  Load("/a", LoadPriority::Normal, 7);
  m_loader->Load(
      Content("/a"), LoadPriority::High, Note(), [&](float value) { progress = value; }, 8);
  RunFrames();
  Load("/a", LoadPriority::Background, 9);
  EXPECT_TRUE(m_loader->IsLoading(Content("/a"), NetLoadType::Bytes));
  EXPECT_THAT(Answers(3), ElementsAre("0:7:A", "1:8:A", "2:9:A"));
  EXPECT_EQ(progress, 1);
  EXPECT_EQ(m_server.Count("/a"), 1);

  // A finished answer is not reused, and Load_NotAbort does not join the load beside it: 1 + 1 + 1
  // = 3 transfers.
  Load("/a");
  m_loader->Load_NotAbort(Content("/a"), LoadPriority::Normal, Note());
  Answers(2);
  EXPECT_EQ(m_server.Count("/a"), 3);
}

TEST_F(NetLoaderTest, PriorityOrdersTheQueue) {
  const LoadPriority priorities[] = {LoadPriority::Normal, LoadPriority::High, LoadPriority::Top,
                                     LoadPriority::High, LoadPriority::Normal};
  // No frame runs within the loop, so all five are queued before one is taken. By priority, then
  // by arrival, ids 2, 1, 3, 0, 4 come out.
  for (int id = 0; id < 5; ++id) {
    Load(fmt::format("/{}", id), priorities[id], id);
    m_loader->AbortNetLoadRequest(
        Content(fmt::format("/{}", id)));  // It then finishes as soon as it is taken.
  }
  EXPECT_THAT(Answers(5), ElementsAre("0:2:abortInQueue", "0:1:abortInQueue", "0:3:abortInQueue",
                                      "0:0:abortInQueue", "0:4:abortInQueue"));
  EXPECT_THAT(m_server.requests(), testing::IsEmpty());
}

TEST_F(NetLoaderTest, FailuresAreTriedFourTimesOnOneHostAndTwiceOnTheOther) {
  Serve("/broken", {.status = 500});
  Serve("/cut", {.body = "0123456789", .fault = StubReply::Fault::CutShort});
  Serve("/garbage", {.body = "not an image"});
  Load("/broken", LoadPriority::Immediate);
  Load("/cut", LoadPriority::Independent);
  m_loader->LoadTexture(Content("/garbage"), LoadPriority::Normal, false, Note());
  EXPECT_THAT(Answers(3), testing::SizeIs(3));
  for (const char* path : {"/broken", "/cut", "/garbage"}) {
    EXPECT_EQ(m_server.Count(path), 4) << path;
    EXPECT_EQ(m_mirror.Count(path), 2) << path;
  }

  // Each failure ended on the mirror, and cost it three points.
  GameResponse::Data::onSaveGameDataCheckPoint.Raise({});
  const auto hosts =
      ParseJsonAs<std::vector<NetCDNPlanner::CDNInfo>>(GamePrefs::GetString(NetCDNPlanner::kSaveKey));
  // Three failures of three points make nine: 41 is nine below an even 50, and 59 as much above
  // it.
  EXPECT_EQ(hosts.value().at(0).weight, 59);
  EXPECT_EQ(hosts.value().at(1).weight, 41);
}

TEST_F(NetLoaderTest, NotFoundIsRememberedAndNoNetworkIsNotRetried) {
  Application::SetSystemLanguage("ChineseSimplified");
  Load("/missing");
  EXPECT_THAT(Answers(1), ElementsAre("0:0:HTTP 404"));
  // Another kind of load is refused as well, so the memory does not depend on the load type. The
  // id is -1 where a call gives none.
  m_loader->LoadTexture(Content("/missing"), LoadPriority::Top, false, Note());
  EXPECT_THAT(Answers(1), ElementsAre("0:-1:404 before"));
  EXPECT_EQ(m_mirror.Count("/missing"), 1);

  Application::SetReachability(Reachability::NotReachable);
  Load("/a");
  RunFrames(2);
  EXPECT_THAT(m_caller.answers, ElementsAre("0:0:No Internet Connection"));
}

// The same address, asked for again and again by callers that each hold it to a digest.
TEST_F(NetLoaderTest, BytesOfAnotherDigestAreRefusedAtOnceAndTheAddressGivenUpOnTheThirdTime) {
  Serve("/a", {.body = "A"});
  const std::string right = GameUtil::ComputeMD5FromBytes(AsBytes("A"), true);
  const std::string wrong = GameUtil::ComputeMD5FromBytes(AsBytes("B"), true);
  const auto load = [&](const std::string& digest, NetLoadType loadType = NetLoadType::Bytes) {
    m_loader->DoLoadRequest(Content("/a"), {.loadType = loadType, .digest = digest}, Note());
    Answers(1);
    return m_caller.error;
  };
  const auto asked = [&] { return m_server.Count("/a") + m_mirror.Count("/a"); };

  EXPECT_EQ(load(right), "");
  EXPECT_EQ(load(""), "");
  EXPECT_EQ(asked(), 2);
  // Two requests were made before, so the count runs 3, 4, 5. The refusals add up across load
  // types: the first asks for a texture, the others for bytes.
  for (int i = 1; i <= 3; ++i) {
    // Refused before it is unpacked, and not tried again within the call.
    EXPECT_THAT(load(wrong, i == 1 ? NetLoadType::Texture : NetLoadType::Bytes),
                testing::HasSubstr("digest"));
    EXPECT_FALSE(m_caller.texture);
    EXPECT_EQ(asked(), 2 + i);
  }
  EXPECT_EQ(load(wrong), "404 before");
  EXPECT_EQ(asked(), 5);
  // The address itself is not to blame, nor a caller that takes what it sends.
  EXPECT_EQ(load(right), "");
  EXPECT_EQ(load(""), "");
  EXPECT_EQ(asked(), 7);
}

// A small gzip stream that unpacks to `size` zero bytes, made without holding them.
std::string GzipBomb(size_t size) {
  z_stream stream{};
  // Adding 16 to the window bits asks zlib for a gzip wrapper instead of its own. The zeroed
  // stream selects zlib's default allocators.
  deflateInit2(&stream, Z_BEST_COMPRESSION, Z_DEFLATED, 16 + MAX_WBITS, 9, Z_DEFAULT_STRATEGY);
  std::vector<Bytef> zeros(1 << 20);
  std::vector<Bytef> buffer(1 << 16);
  std::string packed;
  for (size_t left = size; left > 0;) {
    const size_t chunk = std::min(left, zeros.size());
    left -= chunk;
    stream.next_in = zeros.data();
    stream.avail_in = static_cast<uInt>(chunk);
    // A completely filled buffer may mean that output is still pending, so deflate is called until
    // it leaves space. Only the last chunk, when `left` has reached 0, goes in with Z_FINISH; for
    // 200 MiB that is the 200th of 1 MiB each.
    do {
      stream.next_out = buffer.data();
      stream.avail_out = static_cast<uInt>(buffer.size());
      deflate(&stream, left > 0 ? Z_NO_FLUSH : Z_FINISH);
      packed.append(reinterpret_cast<const char*>(buffer.data()), buffer.size() - stream.avail_out);
    } while (stream.avail_out == 0);
  }
  deflateEnd(&stream);
  return packed;
}

TEST_F(NetLoaderTest, AnAnswerTooLargeIsTakenOnceAndOnlyInPart) {
  constexpr int kChunk = 64 << 10;
  // 5 MiB is just above the limit of 4. The endless body is 3200 chunks of 64 KiB, 200 MiB in all,
  // and the bomb reaches that size only once it is unpacked.
  Serve("/announced", {.body = std::string(5 << 20, 'a')});
  Serve("/endless", {.body = std::string(kChunk, 'e'), .repeat = (200 << 20) / kChunk});
  Serve("/bomb", {.body = GzipBomb(200 << 20), .headers = {{"Content-Encoding", "gzip"}}});
  const std::vector<std::string> paths = {"/announced", "/endless", "/bomb"};

  for (const std::string& path : paths) Load(path);
  const auto isTooLarge = [](const std::string& answer) { return answer.ends_with(WebRequest::kTooLarge); };
  EXPECT_EQ(std::ranges::count_if(Answers(3), isTooLarge), 3);
  // Read only as far as the limit: of 200 MiB, what the connection's buffers took beside the 4 read, not the
  // traffic (nor the memory) of the whole.
  EXPECT_LT(m_server.RepeatedBytesSent("/endless") + m_mirror.RepeatedBytesSent("/endless"), 32 << 20);

  // An oversized answer is remembered like a 404, so the second load makes no request and the
  // total stays at 1.
  for (const std::string& path : paths) {
    Load(path);
    Answers(1);
    EXPECT_EQ(m_caller.error, "404 before") << path;
    EXPECT_EQ(m_server.Count(path) + m_mirror.Count(path), 1) << path;
  }
}

TEST_F(NetLoaderTest, AStallTimesOutByItsPoolsLimitsInGameTime) {
  ExpectStalls();
  Serve("/slow", kStall);
  m_loader->LoadNetConfigData(Content("/slow"), FormFields(), LoadPriority::Config, {}, true, Note());
  Load("/slow");
  // Game time stands still for these twenty seconds, which therefore must not count against the
  // limits.
  Time::SetTimeScale(0);
  RunSeconds(20);
  Time::SetTimeScale(1);

  // Five idle seconds in its own pool, then five retries of ten. The config pool has no limit.
  const double start = Time::time();
  EXPECT_THAT(Answers(1), ElementsAre("0:0:timeout"));
  EXPECT_NEAR(Time::time() - start, 55, 1);
}

TEST_F(NetLoaderTest, AbortWithdrawsOneCallerWhileWaitingAndAllWhileRunning) {
  ExpectStalls();
  Serve("/slow", kStall);
  Load("/slow", LoadPriority::Normal, 1);
  m_loader->AbortNetLoadRequest(Content("/slow"));
  Load("/slow", LoadPriority::Normal, 2);  // Revives it.
  Load("/slow", LoadPriority::Normal, 3);
  // Two callers have joined since the first abort, so withdrawing one leaves the request wanted
  // and it is still sent.
  m_loader->AbortNetLoadRequest(Content("/slow"));
  ASSERT_TRUE(RunUntil([&] { return m_server.Count("/slow") == 1; }));

  m_loader->AbortNetLoadRequest(Content("/slow"));
  // Once the transfer runs, one abort ends it for all three callers, including the first, and no
  // retry follows.
  EXPECT_THAT(Answers(3), ElementsAre("0:1:Request aborted", "1:2:Request aborted", "2:3:Request aborted"));
  EXPECT_EQ(m_server.Count("/slow"), 1);
}

TEST_F(NetLoaderTest, ANewCallerRevivesAnAbortedRetry) {
  ExpectStalls();
  Serve("/slow1", kStall);
  Serve("/slow2", kStall);
  Load("/slow1");
  Load("/slow2");
  RunSeconds(6);  // Both workers of the retry pool are now taken.
  Serve("/a", {.status = 500});
  Load("/a", LoadPriority::Normal, 1);
  // The first try has failed by the time IsLoading turns false, and the retry waits for a worker.
  // The abort and the new load both reach it in that state, so both callers get the reply served
  // since.
  ASSERT_TRUE(RunUntil([&] { return !m_loader->IsLoading(Content("/a"), NetLoadType::Bytes); }));

  m_loader->AbortNetLoadRequest(Content("/a"));
  Serve("/a", {.body = "A"});
  Load("/a", LoadPriority::Normal, 2);
  EXPECT_THAT(Answers(2), ElementsAre("0:1:A", "1:2:A"));
}

TEST_F(NetLoaderTest, ACallbackThatThrowsCostsNeitherTheOthersNorTheWorker) {
  Serve("/a", {.body = "A"});
  // The throwing callback has index 0 and the noted one index 1, which must still be answered. The
  // second round shows that the pool goes on working.
  for (int round = 0; round < 2; ++round) {
    m_loader->Load(Content("/a"), LoadPriority::Background,
                   [](auto&&...) { throw std::runtime_error("expected"); });
    Load("/a", LoadPriority::Background);
    EXPECT_THAT(Answers(1), ElementsAre("1:0:A"));
  }
}

TEST_F(NetLoaderTest, ATextureBundleYieldsTheTextureOfItsOwnName) {
  const StubReply bundle{.body = ToText(WriteBundle({"pack", {{"fox.png", EncodePng(Bitmap(8, 4))}}}))};
  Serve("/fox.ab", bundle);
  // Both addresses send the same bundle, which holds fox.png alone. The texture is looked up by
  // the name in the address, so /owl.ab finds none; that is no error, just an empty texture, and
  // the bundle is unloaded in both cases.
  Serve("/owl.ab", bundle);
  m_loader->LoadTexture(Content("/fox.ab"), LoadPriority::Normal, true, Note());
  Answers(1);
  EXPECT_EQ(m_caller.texture->width(), 8);

  m_loader->LoadTexture(Content("/owl.ab"), LoadPriority::Normal, true, Note());
  Answers(1);
  EXPECT_EQ(m_caller.error, "");
  EXPECT_FALSE(m_caller.texture);
  EXPECT_EQ(Resource::Count<AssetBundle>(), 0);

  m_loader->LoadAssetbundle(Content("/fox.ab"), LoadPriority::Normal, true, Note());
  EXPECT_THAT(Answers(1), ElementsAre("0:-1:AssetBundle bytes is null!"));
}

}  // namespace
}  // namespace hueloom::test

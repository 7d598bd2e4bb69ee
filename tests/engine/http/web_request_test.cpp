/*
 * Sends real requests to a local stub server and checks the reply or the error each one ends with.
 * A request is started with Send and then frames are run until it is done; the helpers wrap that
 * sequence. The cases cover form posts, failures, stalls, body size and certificates.
 */
#include "engine/http/web_request.h"

#include "engine/application/application.h"
#include "engine/storage/settings.h"
#include "support/engine_test.h"
#include "support/stub_server.h"

namespace hueloom::test {
namespace {

using WebRequestTest = EngineTest;

// An assertion that fails in here leaves only this helper, so the caller goes on with an
// unfinished request.
void Complete(WebRequest& request) {
  request.Send();
  ASSERT_TRUE(RunUntil([&] { return request.isDone(); }));
}

std::string ErrorOf(const std::string& url) {
  WebRequest request(url);
  Complete(request);
  return request.error();
}

TEST_F(WebRequestTest, PostsAFormAndReadsTheReply) {
  // Echoes the decoded field and the header, so the text shows that the ampersand, equals sign,
  // plus and non-ASCII letter survived the form encoding.
  const StubServer server([](const StubRequest& in) {
    return StubReply{.body = in.params.at("a b") + in.headers.at("User-Agent"),
                     .headers = {{"Is-Fine", "Yes"}}};
  });
  WebRequest request(server.origin() + "/echo");
  request.SetForm({{"a b", "1&2=猫+"}});
  request.SetRequestHeader("User-Agent", "me");
  Complete(request);

  EXPECT_EQ(request.error(), "");
  EXPECT_EQ(request.text(), "1&2=猫+me");
  // Sent as Is-Fine but looked up in lower case.
  EXPECT_EQ(request.responseHeaders().at("is-fine"), "Yes");
  EXPECT_EQ(request.downloadProgress(), 1);
}

TEST_F(WebRequestTest, EveryFailureHasAnError) {
  const StubServer server([](const StubRequest& in) -> StubReply {
    if (in.path == "/cut") return {.body = "0123456789", .fault = StubReply::Fault::CutShort};
    // A redirect must not lead from the web to a local file.
    if (in.path == "/away") return {.status = 302, .headers = {{"Location", "file:///etc/passwd"}}};
    return {.status = 404};
  });
  EXPECT_EQ(ErrorOf(server.origin() + "/missing"), "HTTP 404");
  for (const std::string& url :
       {server.origin() + "/cut", server.origin() + "/away", std::string("nonsense")}) {
    EXPECT_NE(ErrorOf(url), "") << url;
  }
  // In the last address the part before the @ is user information, so the host is example.invalid
  // and not loopback.
  for (const char* url :
       {"file:///etc/passwd", "http://example.invalid/", "http://127.0.0.1@example.invalid/"}) {
    EXPECT_EQ(ErrorOf(url), "Insecure connection not allowed") << url;
  }
  Application::SetReachability(Reachability::NotReachable);
  EXPECT_EQ(ErrorOf(server.origin() + "/offline"), WebRequest::kNoInternet);
  // The request must fail before anything reaches the server, which is up and would have answered.
  EXPECT_EQ(server.Count("/offline"), 0);
}

TEST_F(WebRequestTest, AStalledRequestShowsProgressAndCanEndInThreeWays) {
  const StubServer server(
      [](const StubRequest&) { return StubReply{.body = "0123456789", .fault = StubReply::Fault::Stall}; });
  WebRequest::SetSteppedPatience(std::chrono::milliseconds(500));
  WebRequest aborted(server.origin());
  WebRequest limited(server.origin());
  auto dropped = std::make_unique<WebRequest>(server.origin());
  limited.SetTimeout(20);
  for (WebRequest* request : {&aborted, &limited, dropped.get()}) request->Send();
  // Half means 5 of the 10 bytes have arrived. The value is exact in a float, so it can be
  // compared directly.
  ASSERT_TRUE(RunUntil([&] { return aborted.downloadProgress() == 0.5f; }));

  // Destroying a request in flight is the first of the three endings. Aborting the second must
  // leave the third running until its own limit of 20 seconds has passed.
  dropped.reset();
  aborted.Abort();
  EXPECT_EQ(aborted.error(), WebRequest::kAborted);
  EXPECT_FALSE(limited.isDone());
  RunSeconds(21);
  EXPECT_EQ(limited.error(), WebRequest::kTimedOut);
}

// The limit guards every caller that names none: a body read whole is then also copied and parsed whole.
TEST_F(WebRequestTest, ABodyOverFourMebibytesIsRefusedUnlessTheCallerAllowsMore) {
  constexpr size_t kChunk = 64 << 10;
  // A chunk is 65536 bytes and is repeated 80 times, giving 5242880 bytes: over the default limit
  // and under the 8 MiB that the second request allows.
  const StubServer server([](const StubRequest&) {
    return StubReply{.body = std::string(kChunk, 'a'), .repeat = (5 << 20) / kChunk};
  });
  WebRequest plain(server.origin());
  WebRequest allowed(server.origin());
  allowed.SetMaxBodySize(8 << 20);
  Complete(plain);
  Complete(allowed);

  EXPECT_EQ(plain.error(), WebRequest::kTooLarge);
  // A refused body leaves nothing behind, not even the part that had arrived.
  EXPECT_TRUE(plain.bytes().empty());
  EXPECT_EQ(allowed.error(), "");
  EXPECT_EQ(allowed.bytes().size(), 5u << 20);
}

TEST_F(WebRequestTest, HttpsNeedsATrustedCertificateOfThatHost) {
  const auto fetch = [](const Certificate& served, const Certificate& trusted) {
    const StubServer server([](const StubRequest&) { return StubReply{}; }, served);
    // Has to be set before the request is made, as it names the certificate to trust for that
    // request.
    Settings::SetString("http.caFile", trusted.certFile);
    return ErrorOf(server.origin()).empty();
  };
  const Certificate right = Certificate::For("127.0.0.1");
  const Certificate ofAnotherHost = Certificate::For("10.1.2.3");
  // Shows that the setup can succeed, so the two refusals below come from the certificates.
  EXPECT_TRUE(fetch(right, right));
  EXPECT_FALSE(fetch(right, {}));
  EXPECT_FALSE(fetch(ofAnotherHost, ofAnotherHost));
}

}  // namespace
}  // namespace hueloom::test

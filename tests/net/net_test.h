#pragma once

#include <gmock/gmock.h>

#include <mutex>

#include "app/storage/path_define.h"
#include "engine/codec/json.h"
#include "engine/http/web_request.h"
#include "engine/storage/settings.h"
#include "support/scripted_native.h"
#include "support/stub_server.h"

namespace hueloom::test {

// An engine whose config API and two content hosts are stub servers. They give the reply set for a path, else
// 404.
class NetTest : public testing::Test {
 protected:
  NetTest() {
    Settings::SetString("hosts.configApi", m_server.origin());
    Settings::Set("hosts.content", ToJsonValue(std::vector{m_server.origin(), m_mirror.origin()}));
  }

  void Serve(const std::string& path, StubReply reply) {
    const std::lock_guard lock(m_mutex);
    m_replies[path] = std::move(reply);
  }

  static std::string ApiPath(const std::string& method) { return "/qvx01/v1/" + method; }
  void ServeData(const std::string& method, const std::string& data) {
    Serve(ApiPath(method), {.body = R"({"data":)" + data + "}"});
  }
  int CallsOf(const std::string& method) const { return m_server.Count(ApiPath(method)); }
  std::string LastParam(const std::string& name) const { return m_server.requests().back().params.at(name); }

 private:
  StubReply ReplyTo(const StubRequest& request) {
    const std::lock_guard lock(m_mutex);
    const auto found = m_replies.find(request.path);
    return found != m_replies.end() ? found->second : StubReply{.status = 404};
  }

  std::mutex m_mutex;
  std::map<std::string, StubReply> m_replies;

 protected:
  StubServer m_server{std::bind_front(&NetTest::ReplyTo, this)};
  StubServer m_mirror{std::bind_front(&NetTest::ReplyTo, this)};
  TestPhone m_phone;
};

}  // namespace hueloom::test

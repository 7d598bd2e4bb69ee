/*
 * Carries one config API call from check to answer: it refuses calls that cannot or may not go
 * out, queues the rest on NetLoader, then deciphers and parses the reply. Each reply also feeds
 * shared state, namely the country code, the game clock and the SDK timestamp, before the caller
 * gets its result. Methods whose checked replies bring an error or nothing enter a cooling period,
 * kept in m_methodDic and counted down by a routine that OnInit starts.
 */
#include "net/api/net_data_loader.h"

#include <algorithm>

#include "app/clock/time_manager.h"
#include "app/state/global_data.h"
#include "bridge/sdk_manager.h"
#include "engine/application/application.h"
#include "engine/codec/enum_name.h"
#include "engine/codec/utf8.h"
#include "engine/core/log.h"
#include "formats/aes_center.h"
#include "framework/util/parse_helper.h"
#include "net/queue/net_loader.h"
#include "net/url/net_url_define.h"

namespace hueloom {
namespace {

constexpr char kLogTimeFormat[] = "HH:mm:ss";

NetLoadResponseType ResponseTypeOf(const NetLoadRequest& request) {
  switch (request.result()) {
    case NetLoadResultType::NoError:
      return NetLoadResponseType::Success;
    case NetLoadResultType::Error:
      return NetLoadResponseType::Error;
    case NetLoadResultType::Error_NoNet:
      return NetLoadResponseType::NoNetwork;
    case NetLoadResultType::Timeout:
      return NetLoadResponseType::Timeout;
    case NetLoadResultType::Abort:
      return NetLoadResponseType::Abort;
  }
  return NetLoadResponseType::Unknown;
}

// Empty for a failed request, and for a body that does not decipher.
std::string ReplyTextOf(const NetLoadRequest& request) {
  const std::string text = RepairUtf8(SkipByteOrderMark(AsText(request.bytes())));
  // A body that does not decipher leaves the transport result as it is. The empty text then fails
  // to parse, so the envelope keeps its defaults.
  return request.IsEncrypt() ? StringExtension::DecryptServer(text).value_or("") : text;
}

// Some servers send the payload as a string that holds JSON.
Json ParseToJson(const Json& data) {
  // A string that holds no JSON is returned unchanged, so a plain text payload survives.
  return data.is_string() ? ParseHelper::TryParseStringToJsonData(data.get_string()).value_or(data) : data;
}

// Refused calls and failed replies both end here, so each failure is logged once with its method.
NetDataLoadResponse Failure(const ConfigApiCall& call, NetLoadResponseType result) {
  Log::Warning("网络请求:{}失败, 失败原因枚举: {}", call.method, EnumName(result));
  return {.resultType = result};
}

}  // namespace

void NetDataLoader::OnInit() {
  // Cooling ends only through this routine, as nothing else advances the timers.
  StartRoutine(CheckMethodTimer());
}

void NetDataLoader::LoadNetConfigData(const ConfigApiCall& call, OnFinish onFinish) {
  // An empty callback becomes one that does nothing, so the reply is still processed for its
  // effects on clock, country and cooling.
  if (!onFinish) onFinish = [](const NetDataLoadResponse&) {};
  // A refusal is answered at once, before this method returns; callers must be ready for their
  // callback to run inside the call.
  if (const std::optional<NetLoadResponseType> refusal = RefusalOf(call))
    return onFinish(Failure(call, *refusal));

  std::string url = GlobalUrlDefine::GetFullUrl(call.method, EncodeForm(call.param), call.methodVersion);
  // A call without query parameters can leave a bare question mark at the end.
  if (url.ends_with('?')) url.pop_back();
  const DateTime startTime = DateTime::Now();
  Log::Info("request time:{}, type:{}, Url:{}", startTime.ToString(kLogTimeFormat),
            call.formParam ? "POST" : "Get", url);

  // Copies the call and the callback, because the reply outlasts the caller's references.
  const auto onReply = [this, call, onFinish, startTime](const NetLoadRequest& request, int, int) {
    onFinish(OnReply(call, request, startTime));
  };
  NetLoader::Instance()->LoadNetConfigData(NetUrlDefine::GetNetConfigUrl(url), call.formParam, call.priority,
                                           call.timeout, call.retry, Bind(this, onReply));
}

std::optional<NetLoadResponseType> NetDataLoader::RefusalOf(const ConfigApiCall& call) {
  if (call.method.empty()) return NetLoadResponseType::PreCheckFail;
  if (Application::reachability() == Reachability::NotReachable) return NetLoadResponseType::NoNetwork;
  // Looks at cooling only for calls that ask for it; an unchecked call to the same method goes
  // through.
  if (call.isNeedCheck && GetOrAddMethodInfo(call.method).IsCooling())
    return NetLoadResponseType::PreCheckFail;
  return std::nullopt;
}

NetDataLoadResponse NetDataLoader::OnReply(const ConfigApiCall& call, const NetLoadRequest& request,
                                           DateTime startTime) {
  const NetLoadResponseType result = ResponseTypeOf(request);
  const std::string text = ReplyTextOf(request);
  NetLoadResponse response;
  NetConfigDataJsonParser::ParseJsonToNetConfigDataResponse(text, response);

  const DateTime now = DateTime::Now();
  // Runs from before the request was queued until after parsing, so it covers waiting and
  // deciphering as well as the transfer.
  response.costTime = (now - startTime).totalMilliseconds();
  Log::Info("response time:{}, Txt:{}", now.ToString(kLogTimeFormat), text);
  Log::Info("{}请求耗时:{}毫秒, serverCostTime = {}", call.method, response.costTime,
            response.serverCostTime);

  // Only a reply that arrived can start cooling. A timeout or lost connection does not, so the
  // method may be called again straight away.
  if (result == NetLoadResponseType::Success && call.isNeedCheck && CheckData(response) != DataTag::Normal) {
    GetOrAddMethodInfo(call.method).StartCooling();
  }
  if (!response.iso.empty()) GlobalData::CountryCode = response.iso;
  // Runs for failed requests too, with 0 when no utcTime was read.
  TimeManager::Instance()->UpdateTime(static_cast<int64_t>(response.utcTime));
  if (response.isUtcMTimeValid) SendUtcMTime(response.utcMTime);

  // Comes after the updates above, so whatever a failed reply did carry is still used.
  if (result != NetLoadResponseType::Success) return Failure(call, result);
  // A server error is logged but stays a Success for the caller, who gets the payload and no error
  // code.
  if (!response.error_code.empty()) {
    Log::Warning("网络请求:{}后端返回错误, 错误原因枚举: {}, errorMsg:{}_{}", call.method, EnumName(result),
                 response.error_code, response.error_msg);
  }
  return {.costTime = response.costTime, .jsonData = ParseToJson(response.data), .resultType = result};
}

// Judges the payload before ParseToJson unpacks it: {} and [] are Nothing, a null is Error, but a
// string holding "{}" is Normal.
NetDataLoader::DataTag NetDataLoader::CheckData(const NetLoadResponse& response) {
  if (!response.error_code.empty() || response.data.is_null()) return DataTag::Error;
  return response.data == JsonObject() || response.data == JsonArray() ? DataTag::Nothing : DataTag::Normal;
}

void NetDataLoader::SendUtcMTime(int64_t utcMTime) {
  // The exchange sets the flag and returns its old value, so only the first stamp is passed on.
  if (!std::exchange(m_isSendUtcMTime, true)) SDKManager::Instance()->SetTGATimestamp(utcMTime);
}

bool NetDataLoader::AnyCooling() {
  // Looks up the instance without creating one, so asking cannot bring the loader into being.
  const NetDataLoader* self = InstanceNotAutoCreate();
  return self &&
         std::ranges::any_of(self->m_methodDic, [](const auto& item) { return item.second.IsCooling(); });
}

Routine NetDataLoader::CheckMethodTimer() {
  const Wait second = WakingWhile(Seconds(1), &AnyCooling);
  while (true) {
    // The loop finishes before the routine suspends, so a method added to the map in the meantime
    // cannot disturb the iteration.
    for (auto& [method, info] : m_methodDic) info.CheckTimer(1);
    co_await second;
  }
}

void NetDataLoader::MethodInfo::StartCooling() {
  // Of two calls in flight, the second bad reply does not restart the timer, so cooling is not
  // prolonged.
  if (IsCooling()) return;
  status = MethodStatus::Cooling;
  timer = 0;
}

void NetDataLoader::MethodInfo::CheckTimer(int delta) {
  if (!IsCooling()) return;
  timer += delta;
  // With a coolingTime of 3 and steps of 1, the third step ends it. The timer keeps its value
  // here, which is why StartCooling sets it to 0.
  if (timer >= coolingTime) status = MethodStatus::Normal;
}

}  // namespace hueloom

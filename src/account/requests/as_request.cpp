/*
 * Carries typed requests to the account server and typed results back. A request builds a JSON
 * body, SendRequest enciphers it and starts the Exchange routine, and the reply passes through
 * HasCode or DataOf on its way to the caller's callback. Fetch and update go through SendSignedIn,
 * which ties the answer to the sign-in record present at sending, while login goes straight to
 * SendRequest. A null Json stands for a failed exchange and carries no code, so it takes the same
 * path as a refusal.
 */
#include "account/requests/as_request.h"

#include "account/requests/as_request_data_creator.h"
#include "account/requests/as_util.h"
#include "bridge/sdk_manager.h"
#include "engine/codec/json.h"
#include "engine/codec/url.h"
#include "engine/http/web_request.h"
#include "engine/storage/settings.h"
#include "formats/account_wire.h"
#include "framework/core/scene_singleton.h"
#include "framework/util/game_util.h"
#include "jigsaw/data/pjigsaw_data_helper.h"

namespace hueloom {
namespace {

// With every attempt timing out, 4 x 15 s plus a 2 s pause after each, the last included, put the
// null reply about 68 s after the call.
constexpr int kAttempts = 4;
constexpr double kRetrySeconds = 2;
constexpr double kTimeoutSeconds = 15;

// The reply; null when none came or it is no JSON.
using OnReply = std::function<void(const Json&)>;

class ASRequestManager : public SceneSingleton<ASRequestManager> {};

// The arguments are taken by value because the coroutine outlives the call that starts it. Without
// a body the loop is skipped, and the frame wait before the null reply keeps the callback from
// running inside the caller's own Send.
Routine Exchange(std::string url, std::optional<std::string> body, OnReply onReply) {
  for (int attempt = 0; body && attempt < kAttempts; ++attempt) {
    WebRequest request(url);
    request.SetBody(*body, "application/json;charset=utf-8");
    request.SetTimeout(kTimeoutSeconds);
    request.Send();
    co_await request.UntilDone();
    // Retries depend on error() alone: a reply that is no JSON also ends the loop, and is passed
    // on as null.
    if (request.error().empty()) {
      onReply(ParseJson(request.text()).value_or(Json()));
      co_return;
    }
    co_await Seconds{kRetrySeconds};
  }
  co_await NextFrame{};
  onReply(Json());
}

void SendRequest(const char* method, const JsonObject& body, OnReply onReply) {
  const std::string url = OriginOfHost(Settings::GetString("hosts.account")) + ASDefine::kBasePath + method;
  if (ASRequestManager* manager = ASRequestManager::Instance()) {
    manager->StartRoutine(Exchange(url, EncipherAccountBody(WriteJson(body)), std::move(onReply)));
  }
}

bool HasCode(const Json& reply, const char* code) {
  const Json* const value = JsonFind(reply, "code");
  return value && JsonText(*value) == code;
}

// An answer to an earlier sign-in says nothing about the present one: it counts as a plain failure.
void SendSignedIn(const char* method, const JsonObject& body, OnReply onReply) {
  // The captured shared pointer keeps the old record alive, so a new one cannot turn up at the
  // same address and pass the comparison.
  SendRequest(method, body,
              [onReply = std::move(onReply), sender = PJigsawDataHelper::GetLoginData()](const Json& reply) {
                if (sender != PJigsawDataHelper::GetLoginData()) return onReply(Json());
                onReply(reply);
                // Comes after onReply, so the callback runs before the sign-in is taken away.
                if (HasCode(reply, "401")) ASUtil::ForceLogout();
              });
}

const Json* DataOf(const Json& reply) {
  return HasCode(reply, "200") ? JsonFind(reply, "data") : nullptr;
}

}  // namespace

int ASRequest_Login::GetLoginTypeValue() const {
  switch (m_info.platformType) {
    case LoginPlatformType::Facebook:
      return 1;
    case LoginPlatformType::Google:
      return 2;
    case LoginPlatformType::Apple:
      return 4;
    default:
      return -1;
  }
}

void ASRequest_Login::Send(std::function<void(const std::optional<ASLoginResultData>&)> onResult) const {
  const JsonObject body{{"login_type", GetLoginTypeValue()},
                        {"third_uuid", m_info.userID},
                        {"fpid", SDKManager::Instance()->GetFPID()},
                        {"app_id", ASDefine::app_id},
                        {"request_time", GameUtil::GetCurrentTimestamp()}};
  // The lambda holds a copy of m_info, so the request object need not outlive the exchange.
  SendRequest(ASDefine::kLoginMethod, body,
              [info = m_info, onResult = std::move(onResult)](const Json& reply) {
                // An object, an array or an empty text is no usable id, and counts as a failed
                // login even under code 200.
                const Json* const uuid = DataOf(reply) ? JsonFind(*DataOf(reply), "uuid") : nullptr;
                if (!uuid || uuid->is_structured() || JsonText(*uuid).empty()) return onResult(std::nullopt);
                onResult(ASLoginResultData{info.platformType, info.userID, JsonText(*uuid), info.userName,
                                           info.userPortraitUrl});
              });
}

void ASRequest_FetchAll::Send(std::function<void(const std::optional<ASData_All>&)> onResult) {
  SendSignedIn(ASDefine::kFetchMethod, ASRequestDataCreator::CreateBaseRequestData(),
               [onResult = std::move(onResult)](const Json& reply) {
                 onResult(DataOf(reply) ? ASData_All::Parse(*DataOf(reply)) : std::nullopt);
               });
}

bool ASRequest_UpdateData::isEmpty() const {
  return userInfoData.is_null() && myPicData.is_null() && achievementData.is_null() &&
         inventoryData.is_null();
}

void ASRequest_UpdateData::Send(std::function<void(bool)> onResult) const {
  const std::pair<const char*, const Json&> parts[] = {{"user_info", userInfoData},
                                                       {"picture", myPicData},
                                                       {"achievement", achievementData},
                                                       {"inventory", inventoryData}};
  JsonObject body = ASRequestDataCreator::CreateBaseRequestData();
  for (const auto& [key, part] : parts) {
    // Copies the part into the body; the array above only refers to the members, which may be gone
    // once the reply comes.
    if (!part.is_null()) body[key] = part;
  }
  SendSignedIn(ASDefine::kSyncMethod, body,
               [onResult = std::move(onResult)](const Json& reply) { onResult(HasCode(reply, "200")); });
}

}  // namespace hueloom

/*
 * Once the data is loaded, asks a web service for a retention prediction and stores the name of
 * the resulting state in GamePrefs. That stored name decides at the next launch whether to ask
 * again. The request runs as a coroutine, so the load event does not wait for it.
 */
#include "telemetry/retention/machine_learn_center.h"

#include "app/events/game_response.h"
#include "app/state/game_prefs.h"
#include "app/state/global_data.h"
#include "bridge/sdk_manager.h"
#include "engine/core/log.h"
#include "engine/http/web_request.h"
#include "engine/storage/settings.h"
#include "framework/util/parse_helper.h"
#include "telemetry/analytics/analytics_event.h"

namespace hueloom {
namespace {

using State = MachineLearnCenter::MLReturnState;

constexpr char RetentionUrlPath[] = "{}/v1/predit/projects/hueloom/users/{}/retention?regist_date={}";

}  // namespace

void MachineLearnCenter::OnInit() {
  GameResponse::Common::onDataInitFinish.Add(this, &MachineLearnCenter::OnDataInitFinish);
}

void MachineLearnCenter::OnDataInitFinish() {
  if (!_isRequest(GamePrefs::GetString(kMLRetentionKey))) return;
  const std::string userId = SDKManager::Instance()->GetSDKUserID();
  const std::optional<DateTime> registered = GlobalData::TryGetRegisterDateTime();
  // Nothing is stored on this path, so the next launch tries again.
  if (userId.empty() || !registered) return;

  const std::string service = OriginOfHost(Settings::GetString("hosts.retention"));
  StartRoutine(Send(
      fmt::format(RetentionUrlPath, service, UrlEncode(userId), registered->ToString("yyyyMMdd")), userId));
}

bool MachineLearnCenter::_isRequest(const std::string& state) {
  // Text that names no state counts as waiting and therefore leads to a request.
  const State last = EnumFromName<State>(state).value_or(State::waiting);
  return last == State::waiting || last == State::error;
}

// The parameters are taken by value because the coroutine outlives its caller: references to the
// caller's locals would dangle after the first suspension.
Routine MachineLearnCenter::Send(std::string url, std::string userId, std::optional<FormFields> form) {
  WebRequest request(url);
  if (form) request.SetForm(*form);
  request.Send();
  co_await request.UntilDone();

  const State answer = request.error().empty() ? _parseResult(request.text()) : State::error;
  // Once stored, yes leads to no further request, so later launches do not report it again.
  if (answer == State::yes) analytics::SendPlain("u_retention_new", {{"e_object", userId}});
  GamePrefs::SetString(kMLRetentionKey, EnumName(answer));
}

// Takes the text between the first and second colon: {"result":"yes"} splits into {"result" and
// "yes"}, and without quotes and brace the second part is yes. Text without a colon, or with an
// unfamiliar word, becomes unKnown, which is final. An "error" from the service is mapped the same
// way, as it would otherwise cause a new request at the next launch.
State MachineLearnCenter::_parseResult(std::string_view data) {
  const auto parts = ParseHelper::Split(data, ':');
  std::string word(parts.size() >= 2 ? parts[1] : "");
  std::erase_if(word, [](char c) { return c == '}' || c == '"'; });

  State answer = EnumFromName<State>(std::string(ParseHelper::Trim(word))).value_or(State::unKnown);
  if (answer == State::error) answer = State::unKnown;  // That state is ours, not the service's.
  Log::Info("常留用户预测结果: {}", EnumName(answer));
  return answer;
}

}  // namespace hueloom

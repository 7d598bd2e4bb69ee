#pragma once

#include <map>

#include "engine/codec/url.h"
#include "framework/core/scene_singleton.h"
#include "net/api/net_config_data_json_parser.h"
#include "net/queue/net_load_types.h"

namespace hueloom {

class NetLoadRequest;

struct NetDataLoadResponse {
  double costTime = 0;  // Milliseconds; 0 for a call that failed.
  Json jsonData;        // The payload, or null.
  // Of the transport: a reply that carries an error code is still a Success.
  NetLoadResponseType resultType = NetLoadResponseType::Success;
};

struct ConfigApiCall {
  std::string method;
  std::string methodVersion = "v1";
  FormFields param;  // The query.
  std::optional<FormFields> formParam;
  LoadPriority priority = LoadPriority::Config;
  NetLoadTimeoutInfo timeout;
  // A reply without a payload then cools the method: such calls of it are refused for five minutes.
  bool isNeedCheck = false;
  bool retry = true;
};

// Sends config-API calls and opens their envelopes, which also bring the server's time. Main thread only.
class NetDataLoader : public SceneSingleton<NetDataLoader> {
 public:
  using OnFinish = std::function<void(const NetDataLoadResponse&)>;

  // Answers exactly once; inside this call when there is no network or the method is cooling.
  void LoadNetConfigData(const ConfigApiCall& call, OnFinish onFinish);

 protected:
  void OnInit() override;

 private:
  enum class MethodStatus { Normal, Cooling };
  enum class DataTag { Normal, Error, Nothing };

  struct MethodInfo {
    bool IsCooling() const { return status == MethodStatus::Cooling; }
    void StartCooling();
    void CheckTimer(int delta);

    MethodStatus status = MethodStatus::Normal;
    int coolingTime = 300;
    int timer = 0;
  };

  MethodInfo& GetOrAddMethodInfo(const std::string& method) { return m_methodDic[method]; }
  std::optional<NetLoadResponseType> RefusalOf(const ConfigApiCall& call);
  NetDataLoadResponse OnReply(const ConfigApiCall& call, const NetLoadRequest& request, DateTime startTime);
  static DataTag CheckData(const NetLoadResponse& response);
  void SendUtcMTime(int64_t utcMTime);
  // The timer counts only cooling methods, so only they have the loop woken for it.
  static bool AnyCooling();
  Routine CheckMethodTimer();

  std::map<std::string, MethodInfo> m_methodDic;
  bool m_isSendUtcMTime = false;
};

}  // namespace hueloom

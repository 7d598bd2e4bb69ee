#pragma once

#include "app/events/game_response_args.h"
#include "engine/codec/ordered_map.h"
#include "engine/codec/url.h"
#include "framework/core/scene_singleton.h"
#include "framework/util/date_time.h"
#include "net/api/response_types.h"
#include "net/language/system_language.h"
#include "net/queue/net_load_types.h"

namespace hueloom {

// The five methods of the config API. Each calls its callback, if it has one, exactly once: inside the call
// when it is refused, else after the reply. Where a reply is announced on GameResponse::NetLoad, the order is
// the event, the callback, the after-event. Trying again is the caller's business. Main thread only.
class NetConfigDataLoader : public SceneSingleton<NetConfigDataLoader> {
 public:
  // The user id that is sent while the native side has none.
  static constexpr char editorUserId[] = "777777";

  // One page of a category: the pictures of `startDate` and before. Not announced.
  void RequestGalleryPictureList(DateTime startDate, int picClassId, LoadType loadType, bool isHideFinishPic,
                                 const GalleryPageCallback& onFinish);
  // The remote configuration.
  void RequestPlayerGroupConfig(
      const std::function<void(NetConfigLoadResponseType, NetLoadResponseType)>& onFinish);
  // A payload that does not parse is still a Success, announced with a null config.
  void RequestLanguageConfig(
      SystemLanguage languageKey, const std::string& version, bool forceDo,
      const std::function<void(LanguageNetConfigLoadResponseType, NetLoadResponseType)>& onFinish);
  // The records of the named pictures; null unless the answer is Success.
  void RequestMultiPictureConfig(
      const std::vector<std::string>& list,
      const std::function<void(NetConfigLoadResponseType, const FinishLoadPictureConfigArgs*)>& onFinish);
  // The player's test group, of any value; -1 on failure. Not announced.
  void RequestGroupId(const std::function<void(NetConfigLoadResponseType, int)>& onFinish);

  int versionNumber() const { return m_versionNumber; }

 protected:
  void OnInit() override;

 private:
  using Params = OrderedMap<std::string, std::string>;

  // The parameters of every call, followed by the method's own.
  FormFields WithDefaultParam(const Params& own);
  void AddDefaultParam(Params& param);

  int m_versionNumber = 750;
  std::string m_appVersion;
  std::string m_userId;
  std::string m_registerVersion;
  Params m_appsflyerParam;
};

}  // namespace hueloom

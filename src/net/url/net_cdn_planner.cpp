/*
 * Chooses a starting host by language and scores the hosts by the downloads they serve. OnInit
 * subscribes to the success and failure events, which shift weights through AddCDNWeight, and to
 * the game's save checkpoint, which writes the list to GamePrefs; LoadData reads it back.
 */
#include "net/url/net_cdn_planner.h"

#include <algorithm>

#include "app/events/game_response.h"
#include "app/state/game_prefs.h"
#include "engine/codec/json.h"
#include "net/language/system_language.h"

namespace hueloom {
namespace {

constexpr int kMinWeight = 1;
constexpr int kEvenWeight = 50;
constexpr int kMaxWeight = 99;
constexpr int kTimeoutPenalty = 2;
constexpr int kFailurePenalty = 3;

}  // namespace

void NetCDNPlanner::OnInit() {
  m_HasInited = true;
  GameResponse::Data::onSaveGameDataCheckPoint.Add(this, &NetCDNPlanner::SaveData);
  NetLoadCallbackDefine::onNetLoadSuccess.Add(this, &NetCDNPlanner::OnNetLoadSuccess);
  NetLoadCallbackDefine::onNetLoadFailed.Add(this, &NetCDNPlanner::OnNetLoadFailed);
  LoadData();
}

int NetCDNPlanner::GetBetterCDNIndex() const {
  return IsChinese(DeviceLanguage()) ? 1 : 0;
}

void NetCDNPlanner::AddCDNWeight(int cdnIndex, int addWeight) {
  for (CDNInfo& info : m_CDNInfoList) {
    // A negative `addWeight` favours the other hosts: from 50/50, a failed load on host 0 passes
    // -3 and gives 47/53. The sum is taken in 64 bits, so that even an extreme saved weight
    // reaches the clamp without overflow.
    const int64_t change = info.index == cdnIndex ? addWeight : -addWeight;
    info.weight = static_cast<int>(std::clamp<int64_t>(info.weight + change, kMinWeight, kMaxWeight));
  }
}

void NetCDNPlanner::LoadData() {
  m_CDNInfoList =
      ParseJsonAs<std::vector<CDNInfo>>(GamePrefs::GetString(kSaveKey)).value_or(std::vector<CDNInfo>());
  // Covers a first run and an unreadable save alike.
  if (m_CDNInfoList.empty()) m_CDNInfoList = {{0, kEvenWeight}, {1, kEvenWeight}};
}

void NetCDNPlanner::SaveData() {
  GamePrefs::SetString(kSaveKey, ToJsonText(m_CDNInfoList));
}

void NetCDNPlanner::OnNetLoadSuccess(const NetLoadSuccessArgs& args) {
  if (!args.isUseCDN || args.loadTime == 0 || m_CDNInfoList.size() < 2) return;
  const auto host = std::ranges::find(m_CDNInfoList, args.cdnIndex, &CDNInfo::index);
  if (host == m_CDNInfoList.end()) return;
  // The next host in the list, wrapping to the first. One that has no measurement yet stands at 0,
  // so any positive speed beats it; equal speeds move no weight.
  const CDNInfo& other = host + 1 == m_CDNInfoList.end() ? m_CDNInfoList.front() : host[1];

  host->bytePerSecond_last = static_cast<float>(args.loadByteCount) / args.loadTime;
  if (host->bytePerSecond_last > other.bytePerSecond_last) AddCDNWeight(host->index, 1);
  if (host->bytePerSecond_last < other.bytePerSecond_last) AddCDNWeight(other.index, 1);
}

void NetCDNPlanner::OnNetLoadFailed(const NetLoadFailedArgs& args) {
  if (!args.isUseCDN) return;
  if (args.type == NetLoadFailedArgs::FailedType::Timeout) AddCDNWeight(args.cdnIndex, -kTimeoutPenalty);
  if (args.type == NetLoadFailedArgs::FailedType::LoadFailed) AddCDNWeight(args.cdnIndex, -kFailurePenalty);
}

}  // namespace hueloom

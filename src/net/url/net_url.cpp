/*
 * Keeps a download's path apart from the host that serves it, so that retries can change hosts
 * while the path still identifies the download. The constructor picks the first host, ChangeCDN
 * moves on, and GetCurrentUrl joins the two anew on each call.
 */
#include "net/url/net_url.h"

#include "engine/codec/url.h"
#include "net/url/net_cdn_planner.h"
#include "net/url/net_url_define.h"

namespace hueloom {

NetUrl::NetUrl(std::string urlContent, bool useCDN, bool forceUseHttp)
    : m_ProtocolPrefixs(forceUseHttp ? NetUrlDefine::kProtocolPrefixs_Http : NetUrlDefine::kProtocolPrefixs),
      m_UrlContent(std::move(urlContent)),
      m_IsUseCDN(useCDN) {
  InitCDN();
}

void NetUrl::InitCDN() {
  if (!m_IsUseCDN) return;
  const NetCDNPlanner* planner = NetCDNPlanner::Instance();
  m_CurrentCDNIndex = planner ? planner->GetBetterCDNIndex() : 0;
}

void NetUrl::ChangeCDN() {
  // Calls 1 to 3 only count; the fourth makes the count 4, resets it and switches host, with two
  // hosts from 1 back to 0.
  if (!m_IsUseCDN || ++mCdnCurRetryCount <= CdnCanChangedCount) return;
  mCdnCurRetryCount = 0;
  const int hostCount = static_cast<int>(NetUrlDefine::kCDNUrlPrefixs().size());
  m_CurrentCDNIndex = hostCount > 0 ? (m_CurrentCDNIndex + 1) % hostCount : 0;
}

std::string NetUrl::GetCurrentCDN() const {
  const std::vector<std::string> hosts = NetUrlDefine::kCDNUrlPrefixs();
  if (hosts.empty()) return {};
  // The host list is read afresh each time and may be shorter than the index expects; the first
  // host then serves.
  return OriginOfHost(hosts[m_CurrentCDNIndex < std::ssize(hosts) ? m_CurrentCDNIndex : 0],
                      m_ProtocolPrefixs);
}

std::string NetUrl::GetCurrentUrl() const {
  return m_IsUseCDN ? GetCurrentCDN() + m_UrlContent : m_UrlContent;
}

std::string NetUrl::GetFileName() const {
  // Without a slash, rfind gives npos, and npos + 1 wraps to 0, which yields the whole string.
  return m_UrlContent.substr(m_UrlContent.rfind('/') + 1);
}

std::string NetUrl::GetFileNameWithoutExtension() const {
  const std::string name = GetFileName();
  return name.substr(0, name.rfind('.'));
}

}  // namespace hueloom

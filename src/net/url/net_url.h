#pragma once

#include <string>

namespace hueloom {

// The address of a download: a path on the interchangeable content hosts, or a whole URL. Main thread only.
class NetUrl {
 public:
  // Retries on one host before the other is tried.
  static constexpr int CdnCanChangedCount = 3;

  NetUrl(std::string urlContent, bool useCDN, bool forceUseHttp = false);

  // The path or the whole URL: what identifies a download, whichever host serves it.
  const std::string& urlContent() const { return m_UrlContent; }
  bool isUseCDN() const { return m_IsUseCDN; }

  void InitCDN();
  // Counts a retry; every fourth moves on to the next host.
  void ChangeCDN();
  int GetCurrentCDNIndex() const { return m_CurrentCDNIndex; }
  // Scheme and host.
  std::string GetCurrentCDN() const;
  std::string GetCurrentUrl() const;

  std::string GetFileName() const;
  std::string GetFileNameWithoutExtension() const;

 private:
  std::string m_ProtocolPrefixs;
  int mCdnCurRetryCount = 0;
  std::string m_UrlContent;
  bool m_IsUseCDN;
  int m_CurrentCDNIndex = 0;
};

}  // namespace hueloom

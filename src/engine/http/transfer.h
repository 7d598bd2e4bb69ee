#pragma once

#include <curl/curl.h>

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/bytes.h"

namespace hueloom {

// What WebRequest asks of libcurl: one transfer on the process's multi handle. Private to this folder.
class Transfer {
 public:
  using Headers = std::map<std::string, std::string>;

  static bool IsAllowed(const std::string& url);

  // Starts at once. A URL that may not be fetched leaves the transfer done, with an error. A body, once
  // decompressed, of more than `maxBodySize` bytes ends it.
  Transfer(const std::string& url, const Headers& headers, const std::optional<std::string>& body,
           size_t maxBodySize);
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  ~Transfer();

  // Does the work that is ready, for all transfers.
  static void PumpAll();

  bool isLoopback() const { return m_isLoopback; }
  bool isDone() const { return m_isDone; }
  const std::string& error() const { return m_error; }
  // Ended for a body over the limit.
  bool isTooLarge() const { return m_isTooLarge; }
  float progress() const;
  int responseCode() const;
  Headers responseHeaders() const;
  Bytes TakeBytes() { return std::move(m_bytes); }

 private:
  static size_t OnData(const char* data, size_t, size_t count, void* transfer);
  void Configure(const Headers& headers, const std::optional<std::string>& body);
  void Complete(CURLcode result);

  // In this order, because the handle points into the two before it.
  std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> m_url{curl_url(), &curl_url_cleanup};
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> m_headers{nullptr, &curl_slist_free_all};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> m_handle{curl_easy_init(), &curl_easy_cleanup};

  size_t m_maxBodySize;
  bool m_isLoopback = false;
  bool m_isDone = false;
  bool m_isTooLarge = false;
  std::string m_error;
  Bytes m_bytes;
};

}  // namespace hueloom

/*
 * Runs HTTP transfers without blocking, on one curl multi handle that they all share. The
 * constructor accepts only https, or http to a loopback host, and adds its easy handle to the
 * multi; from then on data moves only while PumpAll is called. OnData gathers the body, and curl's
 * completion messages lead back through the private pointer to Complete, which settles the error.
 * Nothing here locks the multi handle, so all transfers belong on one thread.
 */
#include "engine/http/transfer.h"

#include <algorithm>
#include <cctype>

#include "engine/codec/url.h"
#include "engine/storage/settings.h"

namespace hueloom {
namespace {

constexpr long kMaxRedirects = 5;
constexpr long kReceiveBufferSize = 256 << 10;
// A connection that carries nothing for this long is dead, whatever limits the caller has set.
constexpr long kDeadConnectionSeconds = 60;
// Without a Content-Length, the size at which progress reads one half.
constexpr float kTypicalBodySize = 256 << 10;

CURLM* Multi() {
  static CURLM* const multi = curl_multi_init();
  return multi;
}

std::string UrlPart(CURLU* url, CURLUPart which) {
  char* part = nullptr;
  curl_url_get(url, which, &part, 0);
  // A part that is absent reads as an empty string. Curl allocated the text, so it is copied and
  // then given back with curl_free.
  std::string text = part ? part : "";
  curl_free(part);
  return text;
}

bool Parse(const std::string& text, CURLU* url) {
  // No scheme is guessed, so "example.com/a" fails to parse.
  return curl_url_set(url, CURLUPART_URL, text.c_str(), CURLU_ALLOW_SPACE) == CURLUE_OK;
}

bool IsLoopback(CURLU* url) {
  const std::string host = UrlPart(url, CURLUPART_HOST);
  // Curl gives an IPv6 host with its brackets.
  return host == "[::1]" || IsLoopbackHost(host);
}

bool IsSecure(CURLU* url) {
  const std::string scheme = UrlPart(url, CURLUPART_SCHEME);
  return scheme == "https" || (scheme == "http" && IsLoopback(url));
}

}  // namespace

bool Transfer::IsAllowed(const std::string& url) {
  const std::unique_ptr<CURLU, decltype(&curl_url_cleanup)> parsed(curl_url(), &curl_url_cleanup);
  return Parse(url, parsed.get()) && IsSecure(parsed.get());
}

Transfer::Transfer(const std::string& url, const Headers& headers, const std::optional<std::string>& body,
                   size_t maxBodySize)
    : m_maxBodySize(maxBodySize) {
  if (!Parse(url, m_url.get())) {
    Complete(CURLE_URL_MALFORMAT);
  } else if (!IsSecure(m_url.get())) {
    // Done without ever joining the multi handle, so PumpAll never reports this transfer.
    m_isDone = true;
    m_error = "Insecure connection not allowed";
  } else {
    m_isLoopback = IsLoopback(m_url.get());
    Configure(headers, body);
    curl_multi_add_handle(Multi(), m_handle.get());
  }
}

Transfer::~Transfer() {
  // The easy handle must leave the multi before the members' destructors clean it up. For one that
  // was never added this does nothing.
  curl_multi_remove_handle(Multi(), m_handle.get());
}

void Transfer::Configure(const Headers& headers, const std::optional<std::string>& body) {
  // curl_easy_setopt is variadic and can't convert its argument: numbers must arrive as long or
  // curl_off_t, hence the casts and the 1L.
  const auto set = [this](CURLoption option, auto value) { curl_easy_setopt(m_handle.get(), option, value); };
  set(CURLOPT_CURLU, m_url.get());
  set(CURLOPT_PRIVATE, this);
  set(CURLOPT_WRITEFUNCTION, &OnData);
  set(CURLOPT_WRITEDATA, this);
  set(CURLOPT_BUFFERSIZE, kReceiveBufferSize);
  // Refuses a body whose announced length is already too much; OnData counts the rest.
  set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_maxBodySize));
  set(CURLOPT_NOSIGNAL, 1L);
  // Aborting must not stall the frame until a name look-up returns.
  set(CURLOPT_QUICK_EXIT, 1L);
  set(CURLOPT_ACCEPT_ENCODING, "gzip");
  set(CURLOPT_FOLLOWLOCATION, 1L);
  set(CURLOPT_MAXREDIRS, kMaxRedirects);
  set(CURLOPT_REDIR_PROTOCOLS_STR, "https");
  set(CURLOPT_CONNECTTIMEOUT, kDeadConnectionSeconds);
  set(CURLOPT_LOW_SPEED_LIMIT, 1L);
  set(CURLOPT_LOW_SPEED_TIME, kDeadConnectionSeconds);
  if (m_isLoopback) set(CURLOPT_PROXY, "");
  if (const std::string authorities = Settings::GetString("http.caFile"); !authorities.empty()) {
    set(CURLOPT_CAINFO, authorities.c_str());
  }

  for (const auto& [name, value] : headers) {
    // Append returns the head of the list, so ownership is released first and taken back after.
    // Curl copies the text, so the temporary string may go.
    m_headers.reset(curl_slist_append(m_headers.release(), (name + ": ").append(value).c_str()));
  }
  set(CURLOPT_HTTPHEADER, m_headers.get());
  // The size has to be set first, because COPYPOSTFIELDS copies that many bytes at once; the body
  // may then hold zero bytes. An empty body still makes a POST, and none leaves a GET.
  if (body) {
    set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body->size()));
    set(CURLOPT_COPYPOSTFIELDS, body->data());
  }
}

size_t Transfer::OnData(const char* data, size_t, size_t count, void* transfer) {
  auto& self = *static_cast<Transfer*>(transfer);
  // Counts decompressed bytes. With a limit of 100 and 90 held, 10 more fit and 11 end the
  // transfer. The flag is needed because curl reports this only as a write error.
  if (self.m_bytes.size() + count > self.m_maxBodySize) {
    self.m_isTooLarge = true;
    return CURL_WRITEFUNC_ERROR;
  }
  self.m_bytes.insert(self.m_bytes.end(), data, data + count);
  return count;
}

void Transfer::PumpAll() {
  int count = 0;
  curl_multi_perform(Multi(), &count);
  while (const CURLMsg* message = curl_multi_info_read(Multi(), &count)) {
    void* transfer = nullptr;
    curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
    // Complete leaves the easy handle in the multi, so the message stays valid and the response
    // can be queried until the transfer is destroyed.
    static_cast<Transfer*>(transfer)->Complete(message->data.result);
  }
}

void Transfer::Complete(CURLcode result) {
  m_isDone = true;
  if (result == CURLE_FILESIZE_EXCEEDED) m_isTooLarge = true;
  if (m_isTooLarge) m_bytes = Bytes();
  if (result != CURLE_OK) {
    m_error = curl_easy_strerror(result);
  } else if (responseCode() >= 300) {
    // The body is kept, so the caller can still read what the server said. A 304 counts as an
    // error too.
    m_error = "HTTP " + std::to_string(responseCode());
  }
}

float Transfer::progress() const {
  curl_off_t received = 0;
  curl_off_t length = 0;
  curl_easy_getinfo(m_handle.get(), CURLINFO_SIZE_DOWNLOAD_T, &received);
  curl_easy_getinfo(m_handle.get(), CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
  const auto size = static_cast<float>(received);
  // Without a length the value approaches 1 but never reaches it: 256 KiB reads 0.5 and 768 KiB
  // reads 0.75.
  return size / (length > 0 ? static_cast<float>(length) : size + kTypicalBodySize);
}

int Transfer::responseCode() const {
  long code = 0;
  // Stays 0 until a response has arrived.
  curl_easy_getinfo(m_handle.get(), CURLINFO_RESPONSE_CODE, &code);
  return static_cast<int>(code);
}

Transfer::Headers Transfer::responseHeaders() const {
  constexpr int kLastResponse = -1;
  Headers headers;
  curl_header* header = nullptr;
  // Asks for the last response only, so headers of redirects on the way don't mix in.
  while ((header = curl_easy_nextheader(m_handle.get(), CURLH_HEADER, kLastResponse, header))) {
    std::string name = header->name;
    std::ranges::transform(name, name.begin(), [](unsigned char c) { return std::tolower(c); });
    // Names are in lower case here, so look-ups must be too. Of a repeated header the last value
    // stays.
    headers[name] = header->value;
  }
  return headers;
}

}  // namespace hueloom

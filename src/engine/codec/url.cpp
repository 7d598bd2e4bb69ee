/*
 * Percent-encodes and decodes text, builds and splits form bodies on top of that, and puts
 * together addresses from a host and a link. The form functions split or join at '&' and '='
 * around the encoding, so those characters survive inside names and values. LinkOnHost relies on
 * OriginOfHost to drop a trailing slash.
 */
#include "engine/codec/url.h"

#include <arpa/inet.h>

#include <algorithm>

#include "engine/codec/hex.h"

namespace hueloom {
namespace {

bool IsUnreserved(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         std::string_view("-._~").find(c) != std::string_view::npos;
}

}  // namespace

std::string UrlEncode(std::string_view text) {
  constexpr char kDigits[] = "0123456789ABCDEF";
  std::string encoded;
  for (char c : text) {
    if (IsUnreserved(c)) {
      encoded += c;
    } else {
      // `char` may be signed, so the masks drop the copied sign bits: byte 0xC3 becomes "%C3".
      encoded += {'%', kDigits[c >> 4 & 0xF], kDigits[c & 0xF]};
    }
  }
  return encoded;
}

std::string UrlDecode(std::string_view text) {
  std::string decoded;
  for (size_t i = 0; i < text.size(); ++i) {
    // For a '%' at the very end the substring is empty, and the '%' is kept as it stands.
    const std::optional<Bytes> escaped = text[i] == '%' ? HexDecode(text.substr(i + 1, 2)) : std::nullopt;
    if (escaped && !escaped->empty()) {
      decoded += static_cast<char>(escaped->front());
      // Skips the two digits. The decoded character is not looked at again, so "%2B" stays a '+'
      // and does not become a space.
      i += 2;
    } else {
      decoded += text[i] == '+' ? ' ' : text[i];
    }
  }
  return decoded;
}

std::string EncodeForm(const FormFields& fields) {
  std::string form;
  for (const auto& [name, value] : fields) {
    form += (form.empty() ? "" : "&") + UrlEncode(name) + "=" + UrlEncode(value);
  }
  return form;
}

FormFields DecodeForm(std::string_view form) {
  FormFields fields;
  while (!form.empty()) {
    const std::string_view field = form.substr(0, form.find('&'));
    // The last field has no '&' after it, hence the min: "a=1&b=2" drops 4 characters, then 3.
    form.remove_prefix(std::min(field.size() + 1, form.size()));
    const size_t equals = field.find('=');
    const std::string_view value = equals == std::string_view::npos ? "" : field.substr(equals + 1);
    // Without '=' the whole field is the name and the value is empty; "a&&b=1" gives a and b,
    // skipping the gap.
    if (!field.empty()) fields.emplace_back(UrlDecode(field.substr(0, equals)), UrlDecode(value));
  }
  return fields;
}

bool IsLoopbackHost(const std::string& host) {
  in_addr address{};
  if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
  return host == "localhost" || host == "::1";
}

std::string OriginOfHost(std::string_view host, std::string_view defaultScheme) {
  if (host.empty()) return {};
  if (host.ends_with('/')) host.remove_suffix(1);
  const bool hasScheme = host.find("://") != std::string_view::npos;
  // `defaultScheme` is joined on as it is, so it has to bring its own "://".
  return std::string(hasScheme ? "" : defaultScheme).append(host);
}

std::string LinkOnHost(std::string_view link, std::string_view host) {
  // A link that does not start with '/' is returned unchanged; one that does gives empty text when
  // there is no host.
  if (!link.starts_with('/')) return std::string(link);
  const std::string origin = OriginOfHost(host);
  return origin.empty() ? origin : origin + std::string(link);
}

}  // namespace hueloom

#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace hueloom {

using FormFields = std::vector<std::pair<std::string, std::string>>;

// Percent-encodes every byte but letters, digits and "-._~".
std::string UrlEncode(std::string_view text);
// Undoes percent-encoding and reads '+' as a space. A broken escape stays as it is.
std::string UrlDecode(std::string_view text);
// "a=1&b=2", with names and values encoded.
std::string EncodeForm(const FormFields& fields);
FormFields DecodeForm(std::string_view form);

// Whether a host name or address, without port or brackets, is this machine.
bool IsLoopbackHost(const std::string& host);

// A host setting as the start of a URL: "https://" in front unless it carries a scheme, no slash at the end.
// Empty without a host, so that the first folder of a path cannot pass for one.
std::string OriginOfHost(std::string_view host, std::string_view defaultScheme = "https://");
// A link from the settings or the catalogue. One that starts with "/" is a page of `host` (empty without a
// host); any other stays as it is.
std::string LinkOnHost(std::string_view link, std::string_view host);

}  // namespace hueloom

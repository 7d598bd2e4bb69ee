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

}  // namespace hueloom

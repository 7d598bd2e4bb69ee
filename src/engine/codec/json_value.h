#pragma once

#include <boost/json/value.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "engine/codec/json_fwd.h"

namespace hueloom {

enum class JsonStyle { Compact, Indented };

// Nothing, and the reason in `error`, when the text is not JSON or is nested absurdly deep.
std::optional<Json> ParseJson(std::string_view text, std::string* error = nullptr);

// Reals take their shortest form ("0.25", "3.0"); one that is not finite is written as null.
std::string WriteJson(const Json& json, JsonStyle style = JsonStyle::Compact);

// The member, or null when `json` is no object, lacks the key, or holds a JSON null there.
const Json* JsonFind(const Json& json, std::string_view key);

// A string's own characters, empty for null, and the compact JSON of anything else.
std::string JsonText(const Json& json);

}  // namespace hueloom

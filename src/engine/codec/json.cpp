/*
 * Reads a Json value as one plain C++ type for the templates in json.h, throwing JsonError when it
 * does not fit. ReadBool and ReadInteger share AsInteger, which takes numbers, bools and numeric
 * text alike. A value of the wrong kind ends in Mismatch, which names the kind found.
 */
#include "engine/codec/json.h"

#include <cmath>

#include "engine/codec/number_text.h"

namespace hueloom::json_detail {
namespace {

[[noreturn]] void Mismatch(const char* expected, const Json& json) {
  throw JsonError(std::string("expected ") + expected + ", found " + std::string(to_string(json.kind())));
}

// Text must be a whole number, so "2.5" gives nothing, while the double 2.5 is cut to 2.
std::optional<int64_t> AsInteger(const Json& json) {
  if (json.is_int64()) {
    return json.get_int64();
  }
  if (json.is_string()) {
    return ParseNumber<int64_t>(json.get_string());
  }
  if (json.is_bool()) {
    return json.get_bool() ? 1 : 0;
  }
  if (json.is_uint64() && json.get_uint64() <= INT64_MAX) {
    return static_cast<int64_t>(json.get_uint64());
  }
  // Casting a double outside int64_t's range is undefined; a NaN fails this comparison too.
  if (json.is_double() && std::abs(json.get_double()) < 0x1p63) {
    return static_cast<int64_t>(json.get_double());
  }
  return std::nullopt;
}

}  // namespace

bool ReadBool(const Json& json) {
  if (json == "true" || json == "True") {
    return true;
  }
  if (json == "false" || json == "False") {
    return false;
  }
  const std::optional<int64_t> number = AsInteger(json);
  if (!number) {
    Mismatch("a bool", json);
  }
  return *number != 0;
}

int64_t ReadInteger(const Json& json, int64_t min, int64_t max) {
  const std::optional<int64_t> number = AsInteger(json);
  if (!number) {
    Mismatch("an integer", json);
  }
  if (*number < min || *number > max) {
    throw JsonError(std::to_string(*number) + " is out of range");
  }
  return *number;
}

double ReadReal(const Json& json) {
  std::optional<double> number;
  if (json.is_number()) {
    number = json.to_number<double>();
  } else if (json.is_string()) {
    number = ParseNumber<double>(json.get_string());
  }
  if (!number || !std::isfinite(*number)) {
    Mismatch("a number", json);
  }
  return *number;
}

std::string ReadString(const Json& json) {
  if (json.is_structured()) {
    Mismatch("a string", json);
  }
  return JsonText(json);
}

const JsonObject& ReadObject(const Json& json) {
  if (!json.is_object()) {
    Mismatch("an object", json);
  }
  return json.get_object();
}

const JsonArray& ReadArray(const Json& json) {
  if (!json.is_array()) {
    Mismatch("an array", json);
  }
  return json.get_array();
}

// A plain cast of 0.1f gives 0.10000000149011612, while parsing its text "0.1" gives 0.1. An
// infinity or NaN does not parse back, so it takes the plain cast.
double Widen(float value) {
  return ParseNumber<double>(NumberText(value)).value_or(value);
}

// Nested records each put their name in front, as in "outer: inner: expected an integer, found
// string".
void RethrowInField(const char* name, const JsonError& error) {
  throw JsonError(std::string(name) + ": " + error.what());
}

}  // namespace hueloom::json_detail

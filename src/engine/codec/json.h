#pragma once

// Maps JSON to and from C++ values: bools, numbers, strings, enums (as their numbers), optionals and
// shared_ptrs (null when empty), vectors, sets, maps with string or integer keys, `Json` itself, and
// records whose public fields are listed with BOOST_DESCRIBE_STRUCT (see json_fwd.h).
//
// Reading is tolerant: unknown keys are skipped, a missing key or a null keeps the field's default, and
// numbers and bools may arrive as text or the other way round. Only a wrong shape or range is an error.
//
// A type with a form of its own declares these two beside itself, and the mapper finds them:
//     Json ToJsonValue(const Date&);
//     void ReadJson(const Json&, Date&);
//
// Include this from .cpp files; headers make do with json_fwd.h. Any thread.

#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/members.hpp>
#include <boost/mp11/algorithm.hpp>
#include <cmath>
#include <limits>
#include <memory>
#include <stdexcept>
#include <type_traits>
#include <variant>

#include "engine/codec/failure.h"
#include "engine/codec/json_value.h"

namespace hueloom {

// A JSON value does not fit the C++ type that it is read into.
struct JsonError : std::runtime_error {
  using runtime_error::runtime_error;
};

namespace json_detail {

bool ReadBool(const Json& json);
int64_t ReadInteger(const Json& json, int64_t min, int64_t max);
double ReadReal(const Json& json);
std::string ReadString(const Json& json);
const JsonObject& ReadObject(const Json& json);
const JsonArray& ReadArray(const Json& json);
// The double with the float's shortest digits, so that 0.1f is written as 0.1.
double Widen(float value);
[[noreturn]] void RethrowInField(const char* name, const JsonError& error);

template <class T>
constexpr bool kIsNullable = false;
template <class T>
constexpr bool kIsNullable<std::optional<T>> = true;
template <class T>
constexpr bool kIsNullable<std::shared_ptr<T>> = true;

template <class T>
concept Tree = std::is_same_v<T, Json> || std::is_same_v<T, JsonObject> || std::is_same_v<T, JsonArray>;
template <class T>
concept Record = boost::describe::has_describe_members<T>::value;
template <class T>
concept Map = requires {
  typename T::mapped_type;
};

template <class T>
using Fields =
    boost::describe::describe_members<T, boost::describe::mod_public | boost::describe::mod_inherited>;

}  // namespace json_detail

template <class T>
Json ToJsonValue(const T& value) {
  using namespace json_detail;
  if constexpr (std::is_same_v<T, float>) {
    return Json(Widen(value));
  } else if constexpr (Tree<T> || std::is_arithmetic_v<T>) {
    return Json(value);
  } else if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<int64_t>(value));
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return Json(boost::json::string_view(std::string_view(value)));
  } else if constexpr (kIsNullable<T>) {
    return value ? ToJsonValue(*value) : Json();
  } else if constexpr (requires { value.valueless_by_exception(); }) {
    return std::visit([](const auto& held) { return ToJsonValue(held); }, value);
  } else if constexpr (Record<T>) {
    JsonObject object;
    boost::mp11::mp_for_each<Fields<T>>(
        [&](auto field) { object[field.name] = ToJsonValue(value.*field.pointer); });
    return object;
  } else if constexpr (Map<T>) {
    JsonObject object;
    for (const auto& [key, item] : value) {
      object[JsonText(ToJsonValue(key))] = ToJsonValue(item);
    }
    return object;
  } else {
    JsonArray array;
    for (const auto& item : value) {
      array.push_back(ToJsonValue(item));
    }
    return array;
  }
}

// Reads over `out`; a container is replaced as a whole. Throws JsonError.
template <class T>
void ReadJson(const Json& json, T& out) {
  using namespace json_detail;
  if (json.is_null()) {
    if constexpr (kIsNullable<T> || std::is_same_v<T, Json>) {
      out = T();
    }
    return;
  }
  if constexpr (std::is_same_v<T, Json>) {
    out = json;
  } else if constexpr (std::is_same_v<T, JsonObject>) {
    out = ReadObject(json);
  } else if constexpr (std::is_same_v<T, JsonArray>) {
    out = ReadArray(json);
  } else if constexpr (std::is_same_v<T, bool>) {
    out = ReadBool(json);
  } else if constexpr (std::is_integral_v<T>) {
    using Limits = std::numeric_limits<T>;
    constexpr int64_t max = sizeof(T) < sizeof(int64_t) ? static_cast<int64_t>(Limits::max()) : INT64_MAX;
    out = static_cast<T>(ReadInteger(json, Limits::min(), max));
  } else if constexpr (std::is_floating_point_v<T>) {
    const double real = ReadReal(json);
    // Converting a double beyond a float's range is undefined, so it is refused like an integer's.
    if (std::abs(real) > static_cast<double>(std::numeric_limits<T>::max())) {
      throw JsonError(std::to_string(real) + " is out of range");
    }
    out = static_cast<T>(real);
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (boost::describe::has_describe_enumerators<T>::value) {
      if (json.is_string() && boost::describe::enum_from_string(json.get_string().c_str(), out)) {
        return;
      }
    }
    std::underlying_type_t<T> number{};
    ReadJson(json, number);
    out = static_cast<T>(number);
  } else if constexpr (std::is_same_v<T, std::string>) {
    out = ReadString(json);
  } else if constexpr (requires { typename T::element_type; }) {
    auto item = std::make_shared<std::remove_const_t<typename T::element_type>>();
    ReadJson(json, *item);
    out = std::move(item);
  } else if constexpr (kIsNullable<T>) {
    out = typename T::value_type();
    ReadJson(json, *out);
  } else if constexpr (Record<T>) {
    const JsonObject& object = ReadObject(json);
    boost::mp11::mp_for_each<Fields<T>>([&](auto field) {
      try {
        if (const Json* member = object.if_contains(field.name)) {
          ReadJson(*member, out.*field.pointer);
        }
      } catch (const JsonError& error) {
        RethrowInField(field.name, error);
      }
    });
  } else if constexpr (Map<T>) {
    out.clear();
    for (const auto& member : ReadObject(json)) {
      typename T::key_type key{};
      ReadJson(Json(member.key()), key);
      ReadJson(member.value(), out[key]);
    }
  } else {
    out.clear();
    for (const Json& element : ReadArray(json)) {
      auto item = typename T::value_type();
      ReadJson(element, item);
      out.insert(out.end(), std::move(item));
    }
  }
}

// A new T read from `json`; nothing, and the reason in `error`, when it does not fit.
template <class T>
std::optional<T> JsonAs(const Json& json, std::string* error = nullptr) {
  try {
    std::optional<T> value = T();
    ReadJson(json, *value);
    return value;
  } catch (const JsonError& failure) {
    return Fail(error, failure.what());
  }
}

// Whether `json` is an object that names a field of the record T's own (its bases' fields aside, unless it
// has none). Every T that was written names them all; an empty object, or a record of another type that
// shares only a base with T, names none, and reading it as a T would give only defaults.
template <class T>
bool NamesAFieldOf(const Json& json) {
  static_assert(json_detail::Record<T>);
  using Own = boost::describe::describe_members<T, boost::describe::mod_public>;
  using Named = std::conditional_t<boost::mp11::mp_empty<Own>::value, json_detail::Fields<T>, Own>;
  const JsonObject* object = json.if_object();
  bool named = false;
  if (object)
    boost::mp11::mp_for_each<Named>([&](auto field) { named = named || object->contains(field.name); });
  return named;
}

// The member `key` as a T, or `fallback` when it is missing, null or does not fit.
template <class T>
T JsonGet(const Json& json, std::string_view key, T fallback = T()) {
  const Json* member = JsonFind(json, key);
  return member ? JsonAs<T>(*member).value_or(std::move(fallback)) : std::move(fallback);
}

template <class T>
std::optional<T> ParseJsonAs(std::string_view text, std::string* error = nullptr) {
  const std::optional<Json> json = ParseJson(text, error);
  return json ? JsonAs<T>(*json, error) : std::nullopt;
}

template <class T>
std::string ToJsonText(const T& value, JsonStyle style = JsonStyle::Compact) {
  return WriteJson(ToJsonValue(value), style);
}

}  // namespace hueloom

#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enum_from_string.hpp>
#include <boost/describe/enum_to_string.hpp>
#include <optional>
#include <string>

namespace hueloom {

// The member's name for an enum listed with BOOST_DESCRIBE_ENUM; the number when no member has it.
template <class Enum>
std::string EnumName(Enum value) {
  const char* name = boost::describe::enum_to_string(value, nullptr);
  return name ? name : std::to_string(static_cast<long long>(value));
}

template <class Enum>
std::optional<Enum> EnumFromName(const std::string& name) {
  Enum value{};
  return boost::describe::enum_from_string(name.c_str(), value) ? std::optional(value) : std::nullopt;
}

}  // namespace hueloom

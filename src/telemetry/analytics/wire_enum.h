#pragma once

#include <boost/describe/enum.hpp>

// Defines, inside a class, an enumeration whose member names are what goes on the wire. A member that
// would be a keyword ends in an underscore, which is not sent.
#define HUELOOM_WIRE_ENUM(Name, ...) \
  enum class Name { __VA_ARGS__ };   \
  BOOST_DESCRIBE_NESTED_ENUM(Name, __VA_ARGS__)

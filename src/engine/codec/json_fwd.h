#pragma once

// For headers: names the JSON types and lets a record list its fields for the mapper in json.h.
//
//     struct Save { int version = 1; std::vector<int> ids; };
//     BOOST_DESCRIBE_STRUCT(Save, (), (version, ids))

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace boost::json {
class value;
class object;
class array;
}  // namespace boost::json

namespace hueloom {

using Json = boost::json::value;
// Keeps its keys in the order in which they were added.
using JsonObject = boost::json::object;
using JsonArray = boost::json::array;

// In json.h.
template <class T>
bool NamesAFieldOf(const Json& json);

}  // namespace hueloom

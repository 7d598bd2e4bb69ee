#pragma once

#include <string>
#include <typeinfo>

namespace hueloom {

// A class's name without its namespaces, for logs and object names. Never store it.
std::string ShortTypeName(const std::type_info& type);

}  // namespace hueloom

#pragma once

#include <cstdint>

namespace hueloom {

using CText = const char*;

#define HUELOOM_IOS_ENTRY(Result, service, parameters, arguments) \
  extern "C" Result extern_##service parameters;
#include "bridge/ios/ios_entry_points.inc"
#undef HUELOOM_IOS_ENTRY

}  // namespace hueloom

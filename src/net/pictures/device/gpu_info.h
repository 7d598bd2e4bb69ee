#pragma once

#include <string>
#include <string_view>

#include "engine/codec/json_fwd.h"

namespace hueloom {

struct CustomGPUInfoStruct {
  std::string GPUName;
  std::string GraphicVersion;
};
BOOST_DESCRIBE_STRUCT(CustomGPUInfoStruct, (), (GPUName, GraphicVersion))

struct CustomSystemInfo {
  // Read once, on the main thread. Empty texts without a window.
  static const CustomGPUInfoStruct& CustomGPUInfo();
};

// Some older GPUs draw a line texture black when it has mipmaps.
struct BlackPictureCenter {
  static bool IsSetMipmap();
  static bool CheckIsSetMipmap(std::string_view gpuName);
};

}  // namespace hueloom

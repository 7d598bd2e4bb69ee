/*
 * Reads the graphics device's name once and derives from it whether line textures get mipmaps;
 * both results are kept for the rest of the run.
 */
#include "net/pictures/device/gpu_info.h"

#include <algorithm>
#include <vector>

#include "engine/render/device.h"

namespace hueloom {

const CustomGPUInfoStruct& CustomSystemInfo::CustomGPUInfo() {
  static const CustomGPUInfoStruct mGPUInfo{Device::name(), Device::version()};
  return mGPUInfo;
}

bool BlackPictureCenter::IsSetMipmap() {
  static const bool m_IsSetMipmap = CheckIsSetMipmap(CustomSystemInfo::CustomGPUInfo().GPUName);
  return m_IsSetMipmap;
}

// Matches by substring, family first: "Adreno 505" gives false, "Adreno 640" true. A name of
// neither family, or an empty one, gives true.
bool BlackPictureCenter::CheckIsSetMipmap(std::string_view gpuName) {
  static const std::pair<std::string_view, std::vector<std::string_view>> kFaultyModels[] = {
      {"Adreno", {"304", "306", "308", "320", "330", "505", "506"}},
      {"Mali", {"450", "G71", "G72", "T720", "T760", "T830", "T860"}},
  };
  const auto mentions = [gpuName](std::string_view word) { return gpuName.find(word) != gpuName.npos; };
  for (const auto& [family, models] : kFaultyModels) {
    if (mentions(family)) return std::ranges::none_of(models, mentions);
  }
  return true;
}

}  // namespace hueloom

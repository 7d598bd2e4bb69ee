#pragma once

#include <string>
#include <vector>

#include "engine/codec/json_fwd.h"

namespace hueloom {

// One advertised app in a list of house videos, which is a JSON array of these.
struct RewardVideoConfig {
  const std::string& GetCurrentPlatformUrl() const { return attribution_url; }

  std::string package_name;
  // Opened by a tap on the video, with the app's version in place of {0} and the advertising id in place of
  // {1}.
  std::string attribution_url;
  // Without ".mp4".
  std::vector<std::string> reward_video_resource_name;
};
BOOST_DESCRIBE_STRUCT(RewardVideoConfig, (), (package_name, attribution_url, reward_video_resource_name))

}  // namespace hueloom

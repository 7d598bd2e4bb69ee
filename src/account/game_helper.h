#pragma once

#include <functional>
#include <string>

namespace hueloom {

// TODO(wire): the body, and the outside links.
struct GameHelper {
  static void SharePicToSocial(const std::string& picNameID, std::function<void(bool)> onFinish);
};

}  // namespace hueloom

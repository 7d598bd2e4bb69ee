#pragma once

#include <functional>
#include <string>

namespace hueloom {

// TODO(wire): the body, and the outside links.
struct GameHelper {
  static void SharePicToSocial(const std::string& picNameID, std::function<void(bool)> onFinish);
  // The link of a house video; {0} and {1} in it are filled in.
  static void OpenAdAppLink(const std::string& link);
  static void OpenUrl_Questionnaire();
};

}  // namespace hueloom

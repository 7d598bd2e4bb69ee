#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace hueloom {

enum class VersionCompareResult { Bigger = 0, Smaller = 1, Equal = 2, Error = 3 };

// The app's three-number version. Main thread only.
struct GameVersion {
  using Numbers = std::array<int, 3>;

  // Reads the running version from the bridge; one that does not parse counts as 0.0.0.
  static void Init();
  // Nothing for fewer than three parts. A part that is no integer is 0, and further parts are ignored.
  static std::optional<Numbers> ParseVersion(std::string_view text);
  // Where `version` stands against the running one.
  static VersionCompareResult CompareVersion(std::string_view version);

  // This launch is the first after an update, from the version `m_preVersionStr`.
  static inline bool isUpdatedVersion = false;
  static inline std::string m_preVersionStr;
  static inline Numbers m_CurrentVersionNumbers{};
};

}  // namespace hueloom

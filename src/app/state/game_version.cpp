/*
 * Parses dotted version texts into three numbers and compares them with the running version, which
 * Init has to store before CompareVersion can give a meaningful answer.
 */
#include "app/state/game_version.h"

#include "bridge/sdk_manager.h"
#include "framework/util/parse_helper.h"

namespace hueloom {

void GameVersion::Init() {
  m_CurrentVersionNumbers = ParseVersion(SDKManager::Instance()->GetAppVersion()).value_or(Numbers{});
}

std::optional<GameVersion::Numbers> GameVersion::ParseVersion(std::string_view text) {
  const std::vector<std::string_view> parts = ParseHelper::Split(text, '.');
  Numbers numbers{};
  // This check also keeps parts[i] in range below: "2.5" has two parts and gives nothing, while
  // "2.5.x.7" gives 2, 5, 0.
  if (parts.size() < numbers.size()) return std::nullopt;
  for (size_t i = 0; i < numbers.size(); ++i) numbers[i] = ParseHelper::TryParseInt(parts[i], 0);
  return numbers;
}

VersionCompareResult GameVersion::CompareVersion(std::string_view version) {
  const std::optional<Numbers> numbers = ParseVersion(version);
  if (!numbers) return VersionCompareResult::Error;
  if (*numbers == m_CurrentVersionNumbers) return VersionCompareResult::Equal;
  // Arrays compare from the first number on, as numbers: against a running 1.9.5, "1.10.2" is
  // Bigger because 10 > 9, although as text it would sort lower.
  return *numbers < m_CurrentVersionNumbers ? VersionCompareResult::Smaller : VersionCompareResult::Bigger;
}

}  // namespace hueloom

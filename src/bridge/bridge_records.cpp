/*
 * Writes an analytics map as one JSON text, giving each value the JSON form of its held type.
 */
#include "bridge/bridge_records.h"

#include "engine/codec/json.h"

namespace hueloom {

std::string AnalyticsJson(const AnalyticsMap& map) {
  JsonObject object;
  for (const auto& [key, value] : map) {
    object[key] = std::visit([](const auto& held) { return ToJsonValue(held); }, value);
  }
  return WriteJson(object);
}

}  // namespace hueloom

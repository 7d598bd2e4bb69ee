#pragma once

#include <initializer_list>
#include <optional>

#include "bridge/bridge_records.h"
#include "engine/codec/enum_name.h"
#include "telemetry/statistics_helper_new.h"

// The send path behind the analytics facade.

namespace hueloom::analytics {

using Key = StatisticsHelper_New::StatisticsBaseEvent;

template <class Enum>
std::string WireName(Enum member) {
  std::string name = EnumName(member);
  if (name.ends_with('_')) name.pop_back();
  return name;
}

// One row of an event. The C++ type of the value decides its JSON kind; an enumeration goes out as its
// member's name. The row is left out unless `when` holds, and so is an empty text.
struct Parameter {
  template <class T>
  Parameter(Key key, const T& given, bool when = true) : key(key) {
    if (!when) return;
    if constexpr (std::is_enum_v<T>) {
      value = WireName(given);
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
      if (!std::string_view(given).empty()) value = std::string(given);
    } else {
      value = given;
    }
  }

  Key key;
  std::optional<AnalyticsValue> value;
};

// Sends the rows in order, followed by the day information.
void Send(const std::string& eventName, std::initializer_list<Parameter> parameters);
// Sends the map as it is.
void SendPlain(const std::string& eventName, const AnalyticsMap& parameters);

inline const char* OnOff(bool on) {
  return on ? "on" : "off";
}

// With halves rounded away from zero.
std::string FixedText(double number, int decimals = 0);

}  // namespace hueloom::analytics

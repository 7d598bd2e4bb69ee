#pragma once

#include <optional>
#include <string_view>

#include "engine/codec/url.h"
#include "framework/core/scene_singleton.h"
#include "telemetry/analytics/wire_enum.h"

namespace hueloom {

// Asks the retention service at every launch whether this player is expected to stay, until it gives a final
// answer, and reports a yes to analytics.
class MachineLearnCenter : public SceneSingleton<MachineLearnCenter> {
 public:
  // The member's name is what is stored. Only `waiting` and `error` lead to another request.
  HUELOOM_WIRE_ENUM(MLReturnState, yes, no, waiting, due, unKnown, error)

  static constexpr char kMLRetentionKey[] = "ML_RETENTION";

  // Reads the value of a JSON object with one member.
  static MLReturnState _parseResult(std::string_view data);

 private:
  void OnInit() override;
  void OnDataInitFinish();
  static bool _isRequest(const std::string& state);
  // A POST when there is a form.
  static Routine Send(std::string url, std::string userId, std::optional<FormFields> form = {});
};

}  // namespace hueloom

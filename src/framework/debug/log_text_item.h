#pragma once

#include <optional>

#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "framework/debug/log_data.h"

namespace hueloom {

// A row that shows a line of the log in a list of the game's own UI.
class LogTextItem : public UiComponent {
 public:
  // Only the first call does anything.
  void Init();
  void RefreshData(int index, LogData logData);
  void Clear();

  int index() const { return m_index; }
  const std::optional<LogData>& logData() const { return m_logData; }
  float textHeight() const { return lb_log->preferredHeight(); }

  Ref<Text> lb_log;
  Ref<Button> btn;
  Event<LogTextItem*> btnHandler;

 private:
  int m_index = 0;
  std::optional<LogData> m_logData;
  bool m_isInit = false;
};

}  // namespace hueloom

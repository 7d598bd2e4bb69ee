/*
 * Fills a list row from one log line and turns a click on its button into an event that carries
 * the row, from which a listener can read the index and the line.
 */
#include "framework/debug/log_text_item.h"

#include "engine/gui/gui.h"

namespace hueloom {
namespace {

Color TintOf(LogLevel level) {
  if (level >= LogLevel::Error) return Gui::kRed;
  return level == LogLevel::Warning ? Gui::kYellow : Color::White();
}

}  // namespace

void LogTextItem::Init() {
  constexpr Vec2 kTopLeft{0, 1};
  // Sets the flag and tests its old value in one step, so a repeated call does not add the click
  // handler again.
  if (std::exchange(m_isInit, true)) return;
  btn->onClick.Add(this, [this] { btnHandler.Raise(this); });
  rectTransform()->SetPivot(kTopLeft);
  rectTransform()->SetAnchors(kTopLeft, kTopLeft);
}

void LogTextItem::RefreshData(int index, LogData logData) {
  lb_log->SetText(fmt::format("[{}] {}", logData.dateTime.ToString("hh:mm:ss"), logData.text));
  lb_log->SetColor(TintOf(logData.type));
  m_index = index;
  m_logData = std::move(logData);
}

// The index keeps its last value; an empty logData marks the cleared row.
void LogTextItem::Clear() {
  m_logData.reset();
  lb_log->SetText("");
}

}  // namespace hueloom

/*
 * Log lines reach the screen in two steps. The callback, on whichever thread logs, stamps a line
 * and appends it to the locked inbox; TakeInNewLines then moves the batch into the console's own
 * list, which Draw reads without a lock. A line's id is its position in that list, and the
 * selection is stored as such an id.
 */
#include "framework/debug/log_console.h"

#include "engine/gui/gui.h"

namespace hueloom {
namespace {

struct Kind {
  const char* name;
  Color tint;
};
constexpr Kind kKinds[] = {{"Info", Color::White()}, {"Warning", Gui::kYellow}, {"Error", Gui::kRed}};

// Levels above Error count as errors, so they stay within kKinds and the arrays of counts and
// filters.
size_t KindOf(const LogData& line) {
  return static_cast<size_t>(std::min(line.type, LogLevel::Error));
}

}  // namespace

void LogConsole::StartListening() {
  m_callbackId =
      Log::AddCallback([inbox = m_inbox](LogLevel level, std::string_view message, std::string_view origin) {
        // Built before the lock is taken, so copying the strings does not hold up other threads.
        LogData line{0, level, std::string(message), std::string(origin), DateTime::Now()};
        const std::lock_guard lock(inbox->mutex);
        inbox->lines.push_back(std::move(line));
      });
}

void LogConsole::StopListening() {
  Log::RemoveCallback(m_callbackId);
}

void LogConsole::TakeInNewLines() {
  const std::lock_guard lock(m_inbox->mutex);
  for (LogData& line : std::exchange(m_inbox->lines, {})) {
    line.id = static_cast<int>(m_LogDatas.size());
    ++m_LogTypeCounts[KindOf(line)];
    m_LogDatas.push_back(std::move(line));
  }
}

void LogConsole::Draw() {
  if (Gui::Button("Clear")) {
    m_LogDatas.clear();
    m_LogTypeCounts = {};
    // Ids start again at 0 after a clear, so an old selection would index past the end of the list
    // below.
    m_SelectedLogIndex = -1;
  }
  for (size_t kind = 0; kind < std::size(kKinds); ++kind) {
    Gui::Toggle(fmt::format("{} [{}]", kKinds[kind].name, m_LogTypeCounts[kind]), m_showLogType[kind],
                kKinds[kind].tint);
  }

  std::vector<const LogData*> shown;
  for (const LogData& line : m_LogDatas) {
    if (m_showLogType[KindOf(line)]) shown.push_back(&line);
  }
  Gui::List(static_cast<int>(shown.size()), 0.7f, [&](int row) {
    const LogData& line = *shown[row];
    const std::string text = fmt::format("[{}] {}", line.dateTime.ToString("HH:mm:ss"), line.text);
    if (Gui::Selectable(text, line.id == m_SelectedLogIndex, kKinds[KindOf(line)].tint)) {
      m_SelectedLogIndex = line.id;
    }
  });

  if (m_SelectedLogIndex < 0) return;
  Gui::Label(m_LogDatas[m_SelectedLogIndex].text);
  Gui::Label(m_LogDatas[m_SelectedLogIndex].stackTrace, Gui::kGrey);
}

}  // namespace hueloom

/*
 * Fills a table of named calls and runs them. Call asks the process-wide interceptor first, then
 * the entries of that name, and throws when none accepts the arguments.
 */
#include "desktop/phone/call_table.h"

#include <stdexcept>

#include "desktop/services/services.h"

namespace hueloom::desktop {
namespace {

CallTable::Interceptor g_interceptor;

}  // namespace

// The map keeps names as views, so they must outlive the table, as string literals do.
void CallTable::Answer(Names names, const NativeValue& answer) {
  for (const char* name : names) m_calls.emplace(name, [answer](const NativeArgs&) { return answer; });
}

void CallTable::Reply(Names names, const char* message, const char* text) {
  for (const char* name : names) {
    m_calls.emplace(name, [&mailbox = *m_services->mailbox, message, text](const NativeArgs&) {
      mailbox.Post(message, text);
      return NativeValue();
    });
  }
}

void CallTable::Record(Names names) {
  for (const char* name : names) {
    m_calls.emplace(name, [&log = m_services->log, name](const NativeArgs& args) {
      log.Append(name, args);
      return NativeValue();
    });
  }
}

NativeValue CallTable::Call(std::string_view name, const NativeArgs& args) {
  if (g_interceptor) {
    if (auto answer = g_interceptor(name, args)) return std::move(*answer);
  }
  // Equal names keep their insertion order and the first fitting entry wins, so an entry that
  // takes any arguments would hide those added after it.
  for (auto [entry, end] = m_calls.equal_range(name); entry != end; ++entry) {
    if (auto answer = entry->second(args)) return std::move(*answer);
  }
  throw std::invalid_argument("no such call for these arguments");
}

void CallTable::SetInterceptor(Interceptor interceptor) {
  g_interceptor = std::move(interceptor);
}

}  // namespace hueloom::desktop

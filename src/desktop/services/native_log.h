#pragma once

#include <set>

#include "bridge/native_layer.h"

namespace hueloom::desktop {

// Where analytics, error reports and reminders end on a desktop: a file with one
// {"call":NAME,"args":[...]} a line. When it outgrows its cap, the older half goes.
class NativeLog {
 public:
  explicit NativeLog(std::string path, size_t maxBytes = 1 << 20)
      : m_path(std::move(path)), m_maxBytes(maxBytes) {}

  // Failures are silent: reporting one would feed this log.
  void Append(std::string_view call, const NativeArgs& args);
  // Keeps an account id out of the file, even where an error text quotes it.
  void Conceal(const std::string& id);

 private:
  void DropOlderHalf() const;

  std::string m_path;
  size_t m_maxBytes;
  std::set<std::string> m_concealed;
};

}  // namespace hueloom::desktop

#pragma once

#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace hueloom::desktop {

// Messages on their way to the bridge object. One that finds no bridge is dropped, as on a phone.
class Mailbox {
 public:
  // Any thread. The message arrives at the next Deliver.
  void Post(std::string method, std::string text = {});
  // Main thread. What the handlers post waits for the next call.
  void Deliver();

  // Main thread. For notices that cannot wait for a frame.
  static void SendNow(const std::string& method, const std::string& text = {});

 private:
  std::mutex m_mutex;
  std::vector<std::pair<std::string, std::string>> m_messages;
};

}  // namespace hueloom::desktop

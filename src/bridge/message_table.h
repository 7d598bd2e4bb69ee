#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <type_traits>

namespace hueloom {

// A bridge method that a native message can name. It takes the message's text, or nothing.
template <class Bridge>
struct MessageHandler {
  template <class Method>
  MessageHandler(Method method)
      : call([method](Bridge& bridge, const std::string& text) {
          if constexpr (std::is_invocable_v<Method, Bridge&>) {
            std::invoke(method, bridge);
          } else {
            std::invoke(method, bridge, text);
          }
        }) {}

  std::function<void(Bridge&, const std::string&)> call;
};

template <class Bridge>
using MessageTable = std::map<std::string_view, MessageHandler<Bridge>>;

// False when the table has no such method.
template <class Bridge>
bool Deliver(const MessageTable<Bridge>& table, Bridge& bridge, std::string_view method,
             const std::string& text) {
  const auto found = table.find(method);
  if (found == table.end()) return false;
  found->second.call(bridge, text);
  return true;
}

}  // namespace hueloom

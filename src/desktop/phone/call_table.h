#pragma once

#include <map>
#include <optional>
#include <utility>

#include "bridge/native_layer.h"

namespace hueloom::desktop {

class Services;

// A native layer as a table of named calls. A name may stand in it once for each list of parameters.
class CallTable final : public NativeLayer {
 public:
  using Names = std::initializer_list<const char*>;
  // Sees every call of every table first. Its answer, if it gives one, is the call's.
  using Interceptor =
      std::function<std::optional<NativeValue>(std::string_view name, const NativeArgs& args)>;

  explicit CallTable(std::shared_ptr<Services> services) : m_services(std::move(services)) {}

  // `function` takes and answers the types of NativeValue. A null text arrives as an empty one.
  template <class Function>
  void Define(const char* name, Function function) {
    m_calls.emplace(name, Adapt(std::function(std::move(function))));
  }

  // These take any arguments.
  void Answer(Names names, const NativeValue& answer);
  void Ignore(Names names) { Answer(names, {}); }
  void Reply(Names names, const char* message, const char* text);
  void Record(Names names);

  NativeValue Call(std::string_view name, const NativeArgs& args) override;

  // For tests.
  static void SetInterceptor(Interceptor interceptor);

 private:
  // Answers nothing when the arguments do not fit.
  using Entry = std::function<std::optional<NativeValue>(const NativeArgs&)>;

  template <class T>
  static const T* Get(const NativeValue& value) {
    if constexpr (std::is_same_v<T, std::string>) {
      static const std::string kNull;
      if (std::holds_alternative<std::monostate>(value)) return &kNull;
    }
    return std::get_if<T>(&value);
  }

  template <class Result, class... Parameters>
  static Entry Adapt(std::function<Result(Parameters...)> function) {
    return [function](const NativeArgs& args) {
      return Apply(function, args, std::index_sequence_for<Parameters...>());
    };
  }

  template <class Result, class... Parameters, size_t... I>
  static std::optional<NativeValue> Apply(const std::function<Result(Parameters...)>& function,
                                          const NativeArgs& args, std::index_sequence<I...>) {
    if (args.size() != sizeof...(I) || !(Get<std::decay_t<Parameters>>(args[I]) && ...)) return std::nullopt;
    if constexpr (std::is_void_v<Result>) {
      function(*Get<std::decay_t<Parameters>>(args[I])...);
      return NativeValue();
    } else {
      return NativeValue(function(*Get<std::decay_t<Parameters>>(args[I])...));
    }
  }

  // Held so that the entries may refer to them.
  std::shared_ptr<Services> m_services;
  std::multimap<std::string_view, Entry> m_calls;
};

std::shared_ptr<CallTable> MakeAndroidLayer(const std::shared_ptr<Services>& services);
std::shared_ptr<CallTable> MakeIOSLayer(const std::shared_ptr<Services>& services);

}  // namespace hueloom::desktop

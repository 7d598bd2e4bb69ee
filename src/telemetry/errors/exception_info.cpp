/*
 * Turns a raw log entry into a name, a reason and a stack. FromLogEntry picks a way of reading by
 * level and message, the split helpers cut the text into views, and whatever stays empty is filled
 * with defaults at the end. The views point into the caller's message, so results are copied into
 * the strings of ExceptionInfo.
 */
#include "telemetry/errors/exception_info.h"

#include <boost/algorithm/string/erase.hpp>
#include <boost/algorithm/string/replace.hpp>
#include <optional>

#include "framework/util/parse_helper.h"

namespace hueloom {
namespace {

constexpr std::string_view kUnhandled = "Unhandled Exception:";
constexpr auto Trim = ParseHelper::Trim;

using Halves = std::pair<std::string_view, std::string_view>;

// What stands before and after the mark at `position`; nothing unless something stands before it.
std::optional<Halves> SplitAt(std::string_view text, size_t position, size_t markLength) {
  // A mark at the very start counts as not found, so a caller never gets an empty first half.
  if (position == 0 || position == text.npos) return std::nullopt;
  return Halves(text.substr(0, position), text.substr(position + markLength));
}

std::optional<Halves> SplitAtFirst(std::string_view text, std::string_view mark) {
  return SplitAt(text, text.find(mark), mark.size());
}

// The kind reaches to the last colon of the first word.
std::optional<Halves> SplitKind(std::string_view text) {
  // Limiting the search to the first word keeps colons in the reason out of it: "IOException:
  // disk: full" gives "IOException" and "disk: full".
  const std::string_view firstWord = text.substr(0, text.find_first_of(" \t\r\n"));
  auto halves = SplitAt(text, firstWord.rfind(':'), 1);
  if (halves) halves->second = Trim(halves->second);
  return halves;
}

void ReadUnhandled(std::string_view kind, std::string_view detail, ExceptionInfo& info) {
  const auto qualified = SplitAt(kind, kind.rfind('.'), 1);
  info.name = qualified ? qualified->second : kind;
  info.reason = detail;

  if (const auto halves = SplitAtFirst(detail, " at ")) {
    std::string frames(halves->second);
    // Each " at " starts a new frame line: "boom at A.B at C.D" leaves "boom" as the reason and
    // adds "A.B" and "C.D" on lines of their own.
    boost::replace_all(frames, " at ", "\n");
    boost::erase_all(frames, "in <filename unknown>:0");
    boost::erase_all(frames, "[0x00000]");
    info.reason = halves->first;
    info.stack += fmt::format("\n{}", Trim(frames));
  }

  // This reads the uncut detail again, so a Lua traceback replaces a reason that was already
  // shortened at " at ".
  if (info.name != "LuaScriptException" || detail.find(".lua") == detail.npos) return;
  if (const auto halves = SplitAtFirst(detail, "stack traceback:")) {
    info.reason = halves->first;
    info.stack +=
        fmt::format("\n{}", Trim(boost::replace_all_copy(std::string(halves->second), " [", " \n[")));
  }
}

}  // namespace

ExceptionInfo ExceptionInfo::FromLogEntry(LogLevel level, std::string_view message,
                                          std::string_view stackTrace) {
  ExceptionInfo info;
  info.stack = stackTrace;
  if (level == LogLevel::Exception && message.find("Exception") != message.npos) {
    if (const auto halves = SplitKind(message)) std::tie(info.name, info.reason) = *halves;
  } else if (level == LogLevel::Error && message.starts_with(kUnhandled)) {
    if (const auto halves = SplitKind(Trim(message.substr(kUnhandled.size())))) {
      ReadUnhandled(halves->first, halves->second, info);
    }
  }
  // Also reached when a kind was found with nothing after it: "FooException:" keeps its name and
  // takes the whole message as reason.
  if (info.reason.empty()) info.reason = message;
  if (info.name.empty()) info.name = level == LogLevel::Exception ? "HueloomException" : "HueloomError";
  return info;
}

}  // namespace hueloom

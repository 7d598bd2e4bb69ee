/*
 * Parses text into Json with Boost.JSON and writes it back with a Writer of its own, which
 * controls indentation and the form of reals. The Writer walks the tree recursively and appends to
 * one string, which WriteJson takes at the end. JsonFind and JsonText are the small look-ups that
 * the mapper in json.h builds on.
 */
#include "engine/codec/json_value.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>
#include <cmath>

#include "engine/codec/failure.h"
#include "engine/codec/number_text.h"
#include "engine/codec/utf8.h"

namespace hueloom {
namespace {

// For parsed text this also bounds how deep the recursion in Writer goes.
constexpr size_t kMaxDepth = 64;
constexpr size_t kIndentWidth = 2;

class Writer {
 public:
  explicit Writer(JsonStyle style) : m_indented(style == JsonStyle::Indented) {}

  // Moves the text out, so a Writer serves for one document.
  std::string Take() { return std::move(m_text); }

  void Write(const Json& json) {
    if (const JsonObject* object = json.if_object()) {
      WriteItems('{', *object, '}');
    } else if (const JsonArray* array = json.if_array()) {
      WriteItems('[', *array, ']');
    } else if (const auto* text = json.if_string()) {
      WriteString(*text);
    } else if (const double* real = json.if_double()) {
      WriteReal(*real);
    } else {
      m_text += boost::json::serialize(json);
    }
  }

 private:
  // Lets WriteItems treat an object's members and an array's elements alike: overload resolution
  // picks this one for members.
  void Write(const boost::json::key_value_pair& member) {
    WriteString(member.key());
    m_text += m_indented ? ": " : ":";
    Write(member.value());
  }

  template <class Items>
  void WriteItems(char open, const Items& items, char close) {
    m_text += open;
    ++m_depth;
    for (const auto& item : items) {
      // Boost's iterators here are plain pointers, so comparing addresses finds the first item,
      // which takes no comma.
      if (&item != items.begin()) {
        m_text += ',';
      }
      BreakLine();
      Write(item);
    }
    // Lowered before the last break, so that the closing bracket lines up with the line that
    // opened it. An empty container gets no break and stays "{}" or "[]".
    --m_depth;
    if (!items.empty()) {
      BreakLine();
    }
    m_text += close;
  }

  // Repairing the text here means that whatever is written can be parsed again.
  void WriteString(std::string_view text) {
    m_text += boost::json::serialize(boost::json::string_view(RepairUtf8(text)));
  }

  void WriteReal(double real) {
    if (!std::isfinite(real)) {
      m_text += "null";
      return;
    }
    const std::string text = NumberText(real);
    m_text += text;
    // 3.0 comes out of NumberText as "3"; the added ".0" makes it parse as a double again, not as
    // an integer. "1e+30" already reads as one.
    if (text.find_first_of(".e") == std::string::npos) {
      m_text += ".0";
    }
  }

  void BreakLine() {
    if (m_indented) {
      m_text += '\n';
      m_text.append(m_depth * kIndentWidth, ' ');
    }
  }

  std::string m_text;
  bool m_indented;
  size_t m_depth = 0;
};

}  // namespace

std::optional<Json> ParseJson(std::string_view text, std::string* error) {
  boost::json::parse_options options;
  options.max_depth = kMaxDepth;
  boost::json::error_code code;
  Json json = boost::json::parse(text, code, {}, options);
  if (code) {
    return Fail(error, "invalid JSON: " + code.message());
  }
  return json;
}

std::string WriteJson(const Json& json, JsonStyle style) {
  Writer writer(style);
  writer.Write(json);
  return writer.Take();
}

const Json* JsonFind(const Json& json, std::string_view key) {
  const JsonObject* object = json.if_object();
  const Json* member = object ? object->if_contains(key) : nullptr;
  // Points into `json`, so it is good only while that value lives unchanged.
  return member && !member->is_null() ? member : nullptr;
}

std::string JsonText(const Json& json) {
  if (const auto* text = json.if_string()) {
    return std::string(*text);
  }
  return json.is_null() ? std::string() : WriteJson(json);
}

}  // namespace hueloom

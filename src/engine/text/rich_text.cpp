/*
 * Turns marked-up text into one styled character a code point, each with the byte offset where it
 * began. The parser reads from left to right and keeps the style in force: stacks for size and
 * colour, flags for bold and italic. A recognised tag changes that style or adds a placeholder;
 * anything else in angle brackets stays as text.
 */
#include "engine/text/rich_text.h"

#include <charconv>
#include <cstdint>
#include <utility>

#include "engine/codec/utf8.h"

namespace hueloom {
namespace {

// Bounds the search for a tag's end, so that a text of nothing but '<' is still read in one pass.
constexpr std::size_t kLongestTag = 256;
constexpr float kLargestSize = 1000;

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"black", "#000000"}, {"blue", "#0000ff"},   {"green", "#008000"},
    {"grey", "#808080"},  {"orange", "#ffa500"}, {"purple", "#800080"},
    {"red", "#ff0000"},   {"white", "#ffffff"},  {"yellow", "#ffff00"},
};

// A percentage is of `fontSize`: "150%" at 20 gives 30. Other text after the number is ignored,
// and the range test also turns away the "nan" and "inf" that from_chars accepts.
std::optional<float> ParseSize(std::string_view text, float fontSize) {
  float size = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  if (error != std::errc{}) return std::nullopt;
  if (text.substr(end - text.data()).starts_with('%')) size *= fontSize / 100;
  return size > 0 && size <= kLargestSize ? std::optional(size) : std::nullopt;
}

class Parser {
 public:
  explicit Parser(float fontSize) : m_sizes{fontSize} {}

  std::vector<StyledCharacter> Parse(std::string_view text, bool readTags) {
    for (std::size_t offset = 0; offset < text.size();) {
      const std::size_t start = offset;
      if (readTags && text[start] == '<') {
        const std::size_t length = text.substr(start, kLongestTag).find('>');
        // For "<b>" the length is 2, the tag is "b" and the offset moves on by 3.
        if (length != text.npos && ApplyTag(text.substr(start + 1, length - 1), start)) {
          offset += length + 1;
          continue;
        }
      }
      Append(NextCodePoint(text, offset), start);
    }
    // Empties the parser's result, so a parser serves one text.
    return std::move(m_characters);
  }

 private:
  bool ApplyTag(std::string_view tag, std::size_t offset) {
    if (tag == "b" || tag == "/b") {
      // A flag, not a count: one "</b>" ends any number of "<b>".
      m_bold = tag == "b";
    } else if (tag == "i" || tag == "/i") {
      m_italic = tag == "i";
    } else if (tag == "/color" && m_colors.size() > 1) {
      m_colors.pop_back();
    } else if (tag == "/size" && m_sizes.size() > 1) {
      m_sizes.pop_back();
    } else if (tag.starts_with("color=")) {
      m_colors.push_back(ParseHtmlColor(tag.substr(6)));
    } else if (tag.starts_with("size=")) {
      // An unreadable size repeats the current one, so that its closing tag still has an entry of
      // its own to pop.
      m_sizes.push_back(ParseSize(tag.substr(5), m_sizes.front()).value_or(m_sizes.back()));
    } else if (tag.starts_with("quad ")) {
      AppendPlaceholder(tag, offset);
    } else {
      return false;
    }
    return true;
  }

  void Append(char32_t codePoint, std::size_t offset) {
    m_characters.push_back({codePoint, offset, m_sizes.back(), m_colors.back(), m_bold, m_italic});
  }

  void AppendPlaceholder(std::string_view tag, std::size_t offset) {
    constexpr char32_t kObjectReplacement = 0xFFFC;
    Append(kObjectReplacement, offset);
    StyledCharacter& character = m_characters.back();
    character.placeholder = true;
    if (const std::size_t at = tag.find(" size="); at != tag.npos) {
      // Sizes this character alone; the stack is untouched. In "quad size=20" the match is at 4
      // and the number at 10.
      character.size = ParseSize(tag.substr(at + 6), m_sizes.front()).value_or(character.size);
    }
  }

  std::vector<StyledCharacter> m_characters;
  std::vector<float> m_sizes;
  std::vector<std::optional<Color>> m_colors{std::nullopt};
  bool m_bold = false;
  bool m_italic = false;
};

}  // namespace

std::optional<Color> ParseHtmlColor(std::string_view text) {
  for (const auto& [name, hex] : kNamedColors) {
    if (text == name) text = hex;
  }
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t rgba = 0;
  const char* end = text.data() + text.size();
  // Every digit must be read, so "#12345g" is refused.
  if (std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) return std::nullopt;
  // With eight digits the last two are alpha: "#ff000080" is ff0000 at 128 / 255, about 0.5.
  return text.size() == 7 ? Color::Hex(rgba) : Color::Hex(rgba >> 8, (rgba & 0xFF) / 255.0f);
}

std::vector<StyledCharacter> ParseRichText(std::string_view text, float fontSize, bool readTags) {
  return Parser(fontSize).Parse(text, readTags);
}

}  // namespace hueloom

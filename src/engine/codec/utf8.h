#pragma once

#include <string>
#include <string_view>

namespace hueloom {

inline constexpr char32_t kReplacementCharacter = U'\uFFFD';

// The text as valid UTF-8: each broken sequence becomes U+FFFD. A byte-order mark stays.
std::string RepairUtf8(std::string_view text);

std::string_view SkipByteOrderMark(std::string_view text);

// Reads the code point at `position`, which must be inside the text, and moves past it.
char32_t NextCodePoint(std::string_view text, size_t& position);
void AppendCodePoint(std::string& text, char32_t codePoint);

std::u32string Utf8ToUtf32(std::string_view text);
std::string Utf32ToUtf8(std::u32string_view text);

}  // namespace hueloom

/*
 * Converts between UTF-8 and code points, turning malformed input into U+FFFD instead of failing.
 * NextCodePoint does the decoding and AppendCodePoint the encoding; the functions over whole
 * strings loop on these two, so they share one idea of what is broken. Nothing is kept between
 * calls: the caller's `position` carries the progress.
 */
#include "engine/codec/utf8.h"

#include <cstdint>
#include <cstring>

namespace hueloom {
namespace {

bool IsScalarValue(char32_t codePoint) {
  return codePoint <= 0x10FFFF && (codePoint < 0xD800 || codePoint > 0xDFFF);
}

// 0x7F gives 0, 0x80 gives 1, 0x800 gives 2 and 0x10000 gives 3.
int TrailingByteCount(char32_t codePoint) {
  return (codePoint >= 0x80) + (codePoint >= 0x800) + (codePoint >= 0x10000);
}

// How many bytes `text` starts with below 0x80.
size_t AsciiRun(std::string_view text) {
  constexpr uint64_t kHighBits = 0x8080808080808080;
  size_t run = 0;
  for (uint64_t word = 0; run + sizeof word <= text.size(); run += sizeof word) {
    std::memcpy(&word, text.data() + run, sizeof word);
    // Some byte of these eight is not ASCII; the loop below finds which, and also covers a tail
    // shorter than a word.
    if (word & kHighBits) break;
  }
  while (run < text.size() && static_cast<uint8_t>(text[run]) < 0x80) ++run;
  return run;
}

}  // namespace

char32_t NextCodePoint(std::string_view text, size_t& position) {
  const auto lead = static_cast<uint8_t>(text[position++]);
  if (lead < 0x80) {
    return lead;
  }
  // 0x80 to 0xBF can only continue a sequence, and 0xF8 upwards starts none. The byte is already
  // consumed, so a caller's loop still advances.
  if (lead < 0xC0 || lead >= 0xF8) {
    return kReplacementCharacter;
  }
  const int trailing = 1 + (lead >= 0xE0) + (lead >= 0xF0);
  // E2 82 AC has two trailing bytes, so the mask is 0x0F and leaves 2; the loop makes that 0x82,
  // then 0x20AC.
  char32_t codePoint = lead & (0x3F >> trailing);
  for (int i = 0; i < trailing; ++i) {
    // The byte that does not fit stays unread, since it may start the next character: E2 41 gives
    // U+FFFD, then 'A'.
    if (position == text.size() || (text[position] & 0xC0) != 0x80) {
      return kReplacementCharacter;
    }
    codePoint = codePoint << 6 | (text[position++] & 0x3F);
  }
  // C0 80 decodes to 0, which needs no trailing byte, so this overlong form is refused.
  const bool isShortestForm = TrailingByteCount(codePoint) == trailing;
  return isShortestForm && IsScalarValue(codePoint) ? codePoint : kReplacementCharacter;
}

void AppendCodePoint(std::string& text, char32_t codePoint) {
  constexpr uint8_t kLeadMarks[] = {0x00, 0xC0, 0xE0, 0xF0};
  if (!IsScalarValue(codePoint)) {
    codePoint = kReplacementCharacter;
  }
  const int trailing = TrailingByteCount(codePoint);
  text += static_cast<char>(kLeadMarks[trailing] | codePoint >> (6 * trailing));
  for (int i = trailing - 1; i >= 0; --i) {
    text += static_cast<char>(0x80 | (codePoint >> (6 * i) & 0x3F));
  }
}

std::string RepairUtf8(std::string_view text) {
  std::string repaired;
  repaired.reserve(text.size());
  for (size_t position = 0; position < text.size();) {
    // Plain ASCII is its own repair, and most of any text: copied a run at a time, a word at a time.
    const size_t run = AsciiRun(text.substr(position));
    repaired.append(text.substr(position, run));
    position += run;
    if (position < text.size()) AppendCodePoint(repaired, NextCodePoint(text, position));
  }
  return repaired;
}

std::string_view SkipByteOrderMark(std::string_view text) {
  constexpr std::string_view kMark = "\xEF\xBB\xBF";
  return text.starts_with(kMark) ? text.substr(kMark.size()) : text;
}

std::u32string Utf8ToUtf32(std::string_view text) {
  std::u32string codePoints;
  for (size_t position = 0; position < text.size();) {
    codePoints += NextCodePoint(text, position);
  }
  return codePoints;
}

std::string Utf32ToUtf8(std::u32string_view text) {
  std::string encoded;
  for (char32_t codePoint : text) {
    AppendCodePoint(encoded, codePoint);
  }
  return encoded;
}

}  // namespace hueloom

/*
 * Converts between lists of mesh entries and flat number strings through one pair of templates,
 * for which the public functions only choose the types. The count of numbers in an entry follows
 * from its size, and std::bit_cast moves between the entry and an array of them. An entry type
 * must therefore be trivially copyable, without padding, and made of a single number type.
 */
#include "formats/jigsaw_config_helper.h"

#include <array>
#include <bit>
#include <stdexcept>

#include "engine/codec/number_text.h"

namespace hueloom {
namespace {

// An entry is nothing but its numbers, in the order of the text.
template <class Entry, class Number>
using Group = std::array<Number, sizeof(Entry) / sizeof(Number)>;

template <class Entry, class Number>
std::vector<Entry> Read(std::string_view text) {
  std::vector<Entry> entries;
  // `<=` lets a trailing comma be seen: for "1," the start reaches 2, the size of the text, and
  // the empty part there is refused. After a proper last number the start is size + 1, which ends
  // the loop.
  for (size_t start = 0; start <= text.size();) {
    Group<Entry, Number> group;
    for (Number& number : group) {
      // "1,2" read as a Vec3 stops here, with the start at 4 and the size 3. Without this test
      // substr would throw std::out_of_range instead.
      if (start > text.size()) throw std::invalid_argument("a mesh string ends within an entry");
      const size_t end = std::min(text.find(',', start), text.size());
      const std::optional<Number> parsed = ParseNumber<Number>(text.substr(start, end - start));
      if (!parsed) throw std::invalid_argument("a mesh string holds a bad number");
      number = *parsed;
      start = end + 1;
    }
    entries.push_back(std::bit_cast<Entry>(group));
  }
  return entries;
}

template <class Number, class Entry>
std::string Write(const std::vector<Entry>& entries) {
  std::string text;
  for (const Entry& entry : entries) {
    for (const Number number : std::bit_cast<Group<Entry, Number>>(entry)) {
      // The comma goes before each number but the first, across entries too, so none is left at
      // the end for the reader to refuse.
      if (!text.empty()) text += ',';
      text += NumberText(number);
    }
  }
  return text;
}

}  // namespace

std::vector<Vec3> JigsawConfigHelper::StrToVertices(std::string_view str) {
  return Read<Vec3, float>(str);
}

std::vector<int> JigsawConfigHelper::StrToTriangles(std::string_view str) {
  return Read<int, int>(str);
}

std::vector<Vec2> JigsawConfigHelper::StrToUVs(std::string_view str) {
  return Read<Vec2, float>(str);
}

std::vector<Color32> JigsawConfigHelper::StrToColors(std::string_view str) {
  return Read<Color32, uint8_t>(str);
}

std::string JigsawConfigHelper::VerticesToStr(const std::vector<Vec3>& list) {
  return Write<float>(list);
}

std::string JigsawConfigHelper::TrianglesToStr(const std::vector<int>& list) {
  return Write<int>(list);
}

std::string JigsawConfigHelper::UVsToStr(const std::vector<Vec2>& list) {
  return Write<float>(list);
}

std::string JigsawConfigHelper::ColorsToStr(const std::vector<Color32>& list) {
  return Write<uint8_t>(list);
}

}  // namespace hueloom

/*
 * Holds plain value records with defaults and no behaviour. StoryDataObj joins one story's
 * metadata to its items, and copying it copies every text and list. The items stay in the order in
 * which they were put into the vector; `c_order` is not applied here.
 */
#pragma once

// A story is a series of pictures with texts between them. The catalogue has none so far.

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace hueloom {

enum class StoryCoverColorType { Yellow, Red, Blue };
// What `valid_start` and `valid_end` count.
enum class ValidType { None, PlayDays, Date };
enum class StorybookUnlockType { Free, Pay };

struct StoryMetadata {
  int c_id = 0;
  int c_order = 0;
  std::string storyName;
  std::string creatorName;
  std::string creatorPortrait;
  std::string title;
  std::string content;
  std::string content_pay;
  std::string coverImageName;
  std::string showAll;
  StoryCoverColorType coverColorType = StoryCoverColorType::Yellow;
  Color bgColor_1;
  Color bgColor_2;
  Color bgColor_3;
  // One pair of strings serves both kinds of limit, a number of days or a date, so look at this
  // before parsing them.
  ValidType validType = ValidType::None;
  std::string valid_start;
  std::string valid_end;
  std::string show_start;
  std::string show_end;
  StorybookUnlockType unlockType = StorybookUnlockType::Free;
  Rect coverUVRect;
};

struct StoryItemConfig {
  int c_id = 0;
  int c_order = 0;
  std::string storyName;
  std::string storyID;
  std::string picNameID;
  std::vector<std::string> collections;
  std::vector<std::string> keys;
  std::vector<std::string> text_collections;
  std::string text_loading;
  std::string text_finish;
  std::string text_title;
  // Independent of the story's own limit: an item starts with None whatever its story has.
  ValidType validType = ValidType::None;
  std::string valid_start;
  std::string valid_end;
};

struct StoryDataObj {
  StoryMetadata story;
  std::vector<StoryItemConfig> storyItems;
};

}  // namespace hueloom

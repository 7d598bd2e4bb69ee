#pragma once

#include <string>
#include <vector>

namespace hueloom {

struct ASUtil {
  // A picture's placed pieces on the wire: a bit for each id, gzipped, as Base64. No pieces are an empty
  // text.
  static std::string PicProgressRecordToStr(const std::vector<int>& ids);
  // Ascending. None for a text that is damaged, or that names absurdly many.
  static std::vector<int> StrToPicProgressRecord(const std::string& text);

  static void ForceLogout();
};

}  // namespace hueloom

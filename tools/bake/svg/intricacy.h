#pragma once

#include <set>
#include <vector>

#include "bake/svg/path_area.h"

namespace hueloom::bake {

// Bounds the time that cutting takes, which grows with the picture's segments and with how often they cross.
class IntricacyLimit {
 public:
  // Throws BakeError once the paths so far are far beyond any flat illustration.
  void Admit(const std::vector<Subpath>& path);

 private:
  std::set<std::vector<Point>> m_seen;
  std::vector<std::pair<Box, Boundary>> m_outlines;
  size_t m_segments = 0;
  size_t m_crossings = 0;
};

}  // namespace hueloom::bake

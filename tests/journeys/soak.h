#pragma once

#include <cstdlib>

namespace hueloom::test {

// The endurance tests run a short form, and the long one under `make soak`.
inline int SoakCount(int shortForm, int longForm) {
  return std::getenv("HUELOOM_SOAK") ? longForm : shortForm;
}

}  // namespace hueloom::test

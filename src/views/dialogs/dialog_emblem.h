#pragma once

#include "engine/kit/kit.h"

namespace hueloom::kit {

// The icon on a tinted disc that heads a small dialog.
inline Node Emblem(std::string_view icon, Color color = theme::kPrimary) {
  return Circle(color.WithAlpha(0.12f), 200).Add({Icon(icon, color, 108)});
}

}  // namespace hueloom::kit

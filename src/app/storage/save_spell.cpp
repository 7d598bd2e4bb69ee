#include "app/storage/save_spell.h"

#include <set>

namespace hueloom {
namespace {

// The stores that failed in this spell. A store that never failed, a small file on a disk that is nearly
// full for one, says nothing of the others by saving.
std::set<std::string> g_failing;

}  // namespace

void SaveSpell::Report(const std::string& store, bool isSaved) {
  if (isSaved) {
    if (g_failing.contains(store)) g_failing.clear();
    return;
  }
  const bool isBegun = g_failing.empty();
  g_failing.insert(store);
  if (isBegun) onBegun.Raise();
}

bool SaveSpell::isFailing() {
  return !g_failing.empty();
}

}  // namespace hueloom

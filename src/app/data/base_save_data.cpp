/*
 * Raises a stored record to its target version through the derived class's DoPatch.
 */
#include "app/data/base_save_data.h"

#include "engine/core/log.h"
#include "engine/core/type_name.h"

namespace hueloom {

void BaseSaveData::CheckVersion() {
  for (; version < m_targetVersion; ++version) {
    const std::string name = ShortTypeName(typeid(*this));
    if (!DoPatch(version, version + 1)) {
      Log::Error("{} update from {} to {} failed", name, version, version + 1);
      // `version` still names the last good step, so a later call resumes with the same patch.
      return;
    }
    Log::Info("<color=#FFFF00>{} update from {} to {} success</color>", name, version, version + 1);
  }
}

}  // namespace hueloom

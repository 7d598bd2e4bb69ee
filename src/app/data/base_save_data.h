#pragma once

#include "engine/codec/json_fwd.h"

namespace hueloom {

// Base of versioned save records. List it among the bases in BOOST_DESCRIBE_STRUCT to store `version`.
class BaseSaveData {
 public:
  // A new record is current, and so is a stored one that lacks the field.
  explicit BaseSaveData(int targetVersion = 1) : version(targetVersion), m_targetVersion(targetVersion) {}
  virtual ~BaseSaveData() = default;

  int targetVersion() const { return m_targetVersion; }
  // Patches up to the target, a version at a time, and stops at the first failure.
  void CheckVersion();

  int version;

 protected:
  virtual bool DoPatch(int /*oldVersion*/, int /*newVersion*/) { return true; }

 private:
  int m_targetVersion;
};
BOOST_DESCRIBE_STRUCT(BaseSaveData, (), (version))

}  // namespace hueloom

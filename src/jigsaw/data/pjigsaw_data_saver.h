#pragma once

#include "framework/core/singleton.h"

namespace hueloom {

// The jigsaw game's share of the save-all: the open board, the player save and the sign-in record.
class PJigsawDataSaver : public Singleton<PJigsawDataSaver> {
 public:
  void SaveData();
  // False before the data has loaded, and from within a save.
  bool CanSaveData() const;

 private:
  bool m_IsSaving = false;
};

}  // namespace hueloom

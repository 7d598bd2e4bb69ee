#pragma once

#include "framework/core/scene_singleton.h"

namespace hueloom {

// The jigsaw's step of start-up: its Init starts loading the jigsaw data, which is ready once
// PJigsawDataManager reports done.
class PJigsawGameManager : public SceneSingleton<PJigsawGameManager> {
 protected:
  void OnInit() override;
};

}  // namespace hueloom

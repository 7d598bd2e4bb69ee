#pragma once

#include "app/data/data_proxy.h"

namespace hueloom {

// Holds its place in the load order, and no data: the reminder texts come with the remote configuration.
class PushInfoProxy : public DataProxy {
 public:
  void Load() override { m_IsDone = true; }
};

}  // namespace hueloom

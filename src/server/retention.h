#pragma once

#include "server/router.h"

namespace hueloom::server {

// The retention service. It keeps nothing and knows only what a request tells it: the game asks at each
// launch, so a player who asks on one of the seven days after registering has come back ("yes"). Before them
// the answer is "waiting", and after them "due".
void AddRetentionRoute(Router& router);

}  // namespace hueloom::server

#pragma once

namespace hueloom::desktop {

// From now on SIGINT, SIGTERM and SIGHUP quit as the window's close button does, so the game saves. The same
// signal a second time ends the process at once.
void QuitOnSignals();

}  // namespace hueloom::desktop

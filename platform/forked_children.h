// Processes forked inside this one, such as the one SDL forks to show its
// X11 message box while this one waits for it.
#pragma once

namespace platform {

// From now on, a child forked by this process is killed when this process
// ends, however it ends. A forked child holds a copy of the X connection,
// so while it lives, the X server keeps this program's windows on the
// screen. Idempotent.
void KillForkedChildrenWithThisProcess();

}  // namespace platform

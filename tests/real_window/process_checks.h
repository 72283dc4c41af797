// For the tests of the program as a process: starting it the way a shell
// would (a script with redirections or traps), bringing up the probe's
// run-time error box, and what a program leaves behind once it has ended.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "process.h"
#include "xvfb_session.h"

namespace rw {

// Writes an executable sh script `name` into `dir` whose body is `body`;
// returns its path.
std::string WriteScript(const TempDir& dir, const std::string& name, const std::string& body);

// Presses "O" in the focused probe, which raises an overflow, and waits
// until the message box it brings up is viewable; returns the box.
WindowId RaiseProbeErrorBox(const XvfbSession& x);

// The processes whose parent is `parent`.
std::vector<pid_t> ChildrenOf(pid_t parent);

// Whether `pid` still runs: neither gone nor a zombie.
bool Alive(pid_t pid);

// The number of windows on the root; without a window manager, every
// top-level window of every program.
int TopLevelWindows(const XvfbSession& x);

}  // namespace rw

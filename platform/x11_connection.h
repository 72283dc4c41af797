// What happens when the X server goes away under the running program, or
// refuses one of its requests.
#pragma once

#include <string>

namespace platform {

// From now on, a lost connection to the X server, or an X error nothing
// expected (such as the window destroyed from outside), ends the process at
// once with status 1 and one line on stderr naming the program and, for an
// error, what Xlib calls it (BadWindow ...).
void ExitOnXFailure(const std::string& program_name);

// For shutting down: from now on X errors are ignored.
void IgnoreXErrors();

}  // namespace platform

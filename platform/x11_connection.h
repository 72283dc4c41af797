// What happens when the X server goes away under the running program.
#pragma once

#include <string>

namespace platform {

// From now on, a lost connection to the X server ends the process at once
// with status 1 and one line on stderr naming the program.
void ExitOnLostConnection(const std::string& program_name);

}  // namespace platform

// Standard input, output and error as the rest of the program expects them.
#pragma once

namespace platform {

// Opens each of descriptors 0, 1 and 2 that is closed on /dev/null. Called
// first thing at start-up: a descriptor left closed would be handed to the
// next file or connection opened (the X connection, say), and an error line
// meant for stderr would then be written into it.
void OpenClosedStandardStreams();

}  // namespace platform

#include "standard_streams.h"

#include <fcntl.h>
#include <unistd.h>

namespace platform {

void OpenClosedStandardStreams() {
  // In ascending order, so that open, which takes the lowest free
  // descriptor, takes exactly the one found closed.
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1) continue;
    int opened = open("/dev/null", O_RDWR);
    // Without /dev/null there is nothing better to put there.
    if (opened >= 0 && opened != fd) close(opened);
  }
}

}  // namespace platform

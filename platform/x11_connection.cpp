#include "x11_connection.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>

namespace platform {

namespace {

char message[256];

// Xlib's own handler prints several lines and exits from inside the library.
// Xlib does not let this one return either, so it leaves at once; only
// async-signal-safe calls are made.
int OnLostConnection(Display*) {
  ssize_t written = write(STDERR_FILENO, message, std::strlen(message));
  (void)written;
  _exit(1);
}

}  // namespace

void ExitOnLostConnection(const std::string& program_name) {
  std::snprintf(message, sizeof message, "%s: lost the connection to the X server\n", program_name.c_str());
  XSetIOErrorHandler(OnLostConnection);
}

}  // namespace platform

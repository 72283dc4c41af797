#include "x11_connection.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace platform {

namespace {

char program[128];

// Xlib's own handlers print several lines and exit from inside the library.
// These leave at once too (Xlib does not let the first return), with one
// line; nothing runs after them that could touch the broken connection.
[[noreturn]] void Leave(const char* what) {
  char line[256];
  int length = std::snprintf(line, sizeof line, "%s: %s\n", program, what);
  ssize_t written = write(STDERR_FILENO, line, static_cast<std::size_t>(std::max(length, 0)));
  (void)written;
  _exit(1);
}

int OnLostConnection(Display*) { Leave("lost the connection to the X server"); }

// SDL installs handlers of its own around the requests it expects to fail,
// so only an unexpected error reaches this one.
int OnError(Display*, XErrorEvent* error) {
  char what[96];
  std::snprintf(what, sizeof what, "the X server refused a request (error %d, request %d)", error->error_code,
                error->request_code);
  Leave(what);
}

int Ignore(Display*, XErrorEvent*) { return 0; }

}  // namespace

void IgnoreXErrors() { XSetErrorHandler(Ignore); }

void ExitOnXFailure(const std::string& program_name) {
  std::snprintf(program, sizeof program, "%s", program_name.c_str());
  XSetIOErrorHandler(OnLostConnection);
  XSetErrorHandler(OnError);
}

}  // namespace platform

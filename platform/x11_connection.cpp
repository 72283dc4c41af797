#include "x11_connection.h"

#include <X11/Xlib.h>
#include <unistd.h>

#include <cstdio>

namespace platform {

namespace {

char program[128];

// Xlib's own handlers print several lines and exit from inside the library.
// These leave at once too (Xlib does not let the first return), with one
// line; nothing runs after them that could touch the broken connection.
[[noreturn]] void Leave(const char* what) {
  char line[512];
  int length = std::snprintf(line, sizeof line, "%s: %s\n", program, what);
  if (length < 0) length = 0;
  if (length >= static_cast<int>(sizeof line)) {  // cut short, still one line
    length = sizeof line - 1;
    line[length - 1] = '\n';
  }
  ssize_t written = write(STDERR_FILENO, line, static_cast<std::size_t>(length));
  (void)written;
  _exit(1);
}

int OnLostConnection(Display*) { Leave("lost the connection to the X server"); }

// The request's name from Xlib's error database; an extension's requests
// are listed there under the extension's name, which only Xlib's private
// records know, so those keep their numbers.
void NameRequest(Display* display, const XErrorEvent& error, char* name, int size) {
  if (error.request_code < 128) {
    char number[8];
    std::snprintf(number, sizeof number, "%d", error.request_code);
    XGetErrorDatabaseText(display, "XRequest", number, "", name, size);
    if (name[0]) return;
  }
  std::snprintf(name, static_cast<std::size_t>(size), "request %d.%d of an extension", error.request_code,
                error.minor_code);
}

// SDL installs handlers of its own around the requests it expects to fail,
// so only an unexpected error reaches this one. Only Xlib's local tables are
// read here: a request on the connection from inside its error handler is
// not allowed.
int OnError(Display* display, XErrorEvent* error) {
  char error_name[128], request_name[96], what[320];
  XGetErrorText(display, error->error_code, error_name, sizeof error_name);
  NameRequest(display, *error, request_name, sizeof request_name);
  std::snprintf(what, sizeof what, "the X server refused a request: %s in %s", error_name, request_name);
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

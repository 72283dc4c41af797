#include "run.h"

#include <cstdio>
#include <new>

#include "sdl_backend.h"
#include "standard_streams.h"

namespace platform {

namespace {

enum class Outcome { Continue, Stop };

Outcome Dispatch(Form& form, const Event& event) {
  switch (event.kind) {
    case Event::Kind::KeyDown: {
      std::int16_t key_code = event.key_code;
      std::int16_t shift = event.shift;
      form.KeyDown(key_code, shift);
      return Outcome::Continue;
    }
    case Event::Kind::MouseDown: {
      std::int16_t button = event.button;
      std::int16_t shift = event.shift;
      float x = event.x;
      float y = event.y;
      form.MouseDown(button, shift, x, y);
      return Outcome::Continue;
    }
    case Event::Kind::Expose:
      return Outcome::Continue;
    case Event::Kind::Close:
      return Outcome::Stop;
  }
  return Outcome::Continue;
}

// Handles every pending event before presenting once, so a burst of key
// presses costs one present; blocks in WaitEvent when nothing is pending.
void EventLoop(Form& form, Backend& backend) {
  backend.Present();
  // Once the first frame shows: a missing face is then reported at start,
  // not at the first text, without holding up the window.
  form.OpenFont();
  for (;;) {
    Event event = backend.WaitEvent();
    do {
      if (Dispatch(form, event) == Outcome::Stop) return;
    } while (backend.PollEvent(event));
    backend.Present();
  }
}

void Report(const Project& project, const std::string& message, Backend* backend) {
  std::fprintf(stderr, "%s: %s\n", project.name.c_str(), message.c_str());
  std::fflush(stderr);
  if (backend) backend->ShowFatalError(project.name, message);
}

// Runs `body`, turning every way out into an exit status.
template <typename Body>
int Guarded(const Project& project, Backend* backend, Body body) {
  try {
    body();
    return 0;
  } catch (const EndRequested&) {
    return 0;
  } catch (const RuntimeError& error) {
    Report(project, error.what(), backend);
  } catch (const std::bad_alloc&) {
    Report(project, RuntimeError(ErrorNumber::OutOfMemory, "Out of memory").what(), backend);
  } catch (const std::exception& error) {
    Report(project, error.what(), backend);
  } catch (...) {
    Report(project, "unexpected failure", backend);
  }
  return 1;
}

}  // namespace

int RunOn(const Project& project, Form& form, Backend& backend) {
  return Guarded(project, &backend, [&] {
    form.Load();
    EventLoop(form, backend);
  });
}

int Run(const Project& project) {
  OpenClosedStandardStreams();
  std::unique_ptr<SdlBackend> backend;
  int status = Guarded(project, nullptr, [&] { backend = std::make_unique<SdlBackend>(project.name); });
  if (!backend) return status;
  std::unique_ptr<Form> form;
  status = Guarded(project, backend.get(), [&] { form = project.startup_form(*backend); });
  if (!form) return status;
  return RunOn(project, *form, *backend);
}

}  // namespace platform

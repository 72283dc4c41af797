// The start-up entry: makes the start-up form on the real window, raises its
// Load event, then delivers events one at a time until the program ends.
// Command-line arguments play no part.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "backend.h"
#include "form.h"

namespace platform {

struct Project {
  std::string name;  // heads error messages
  std::function<std::unique_ptr<Form>(Backend&)> startup_form;
};

// Returns the process's exit status: 0 after End or the window's closing,
// non-zero after a run-time error, which is reported on stderr and, where a
// window exists, in a message box.
int Run(const Project& project);

// Runs `form`'s Load and event loop on `backend`; the same outcome as Run.
int RunOn(const Project& project, Form& form, Backend& backend);

template <typename StartupForm>
int Run(std::string name) {
  return Run(Project{std::move(name), [](Backend& backend) { return std::make_unique<StartupForm>(backend); }});
}

}  // namespace platform

// Child processes for the real-window tests: started with fork and exec,
// each with its own environment, stdin from /dev/null and its output sent
// to files or read back through pipes. Every wait is bounded, and a child
// still running when its Process goes away is killed and reaped, so no test
// can leave a process behind or hang on one. Children also get SIGKILL if
// the test process itself dies (PR_SET_PDEATHSIG).
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace rw {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using Millis = std::chrono::milliseconds;

// "NAME=value" entries.
using Environment = std::vector<std::string>;

Environment CurrentEnvironment();
Environment WithVariable(Environment env, const std::string& name, const std::string& value);
Environment WithoutVariable(Environment env, const std::string& name);

// How a child ended.
struct ExitStatus {
  bool exited = false;     // ended through exit(); `code` is its status
  int code = -1;
  bool signaled = false;   // killed by `signal`
  int signal = 0;
  bool core_dumped = false;
  bool timed_out = false;  // RunCommand only: killed by us at its deadline

  bool Success() const { return exited && code == 0; }
  std::string Describe() const;
};

// The full path of `program`, searched on PATH when it has no slash; throws
// when it is not there, naming the package list that should provide it.
std::string FindProgram(const std::string& program);

struct StartOptions {
  std::vector<std::string> argv;  // argv[0] is resolved with FindProgram
  Environment env;
  std::string stdout_path;  // empty: /dev/null
  std::string stderr_path;  // empty: /dev/null
  std::vector<int> inherit_fds;  // extra descriptors the child keeps open
};

class Process {
 public:
  // Throws std::runtime_error when the program cannot be started.
  explicit Process(const StartOptions& options);
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  pid_t pid() const { return pid_; }
  // Reaps the child if it has ended; true while it runs.
  bool Running();
  // Waits up to `timeout` for the child to end.
  std::optional<ExitStatus> WaitFor(Millis timeout);
  std::optional<ExitStatus> status() const { return status_; }
  // Sends `signal` if the child still runs.
  void Signal(int signal);
  // SIGTERM, a short grace period, then SIGKILL; always reaps.
  ExitStatus Stop(Millis grace = 2000ms);

 private:
  pid_t pid_ = -1;
  std::optional<ExitStatus> status_;
};

struct CommandResult {
  ExitStatus status;
  std::string out;
  std::string err;
  std::string Describe() const;  // status and stderr, for failure messages
};

// Runs a command to its end, or kills it at `timeout`; reads its stdout and
// stderr through pipes while it runs.
CommandResult RunCommand(const std::vector<std::string>& argv, const Environment& env, Millis timeout);

// Calls `done` until it holds or `timeout` has passed, `every` apart; true
// when it held. It is called at least once, and once more at the deadline.
bool PollUntil(const std::function<bool()>& done, Millis timeout, Millis every = 30ms);

// Reads a whole file; empty when it does not exist.
std::string ReadFile(const std::string& path);

// A fresh private directory under $TMPDIR (or /tmp), removed with its
// contents when the object goes away.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }
  std::string File(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

}  // namespace rw

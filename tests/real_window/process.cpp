/*
 * Starts child processes, follows them to their end and turns the raw wait status into an
 * ExitStatus. Process and RunCommand both start their child through Spawn, which prepares
 * everything in the parent, forks, and leaves the child to RunChild until exec. A Process sends
 * output to files and keeps its result in status_, which stays empty until the child is reaped;
 * RunCommand reads two pipes and reaps the child itself before it returns. The rest are helpers
 * for environments, program lookup, polling, files and temporary directories.
 */
#include "process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace rw {

namespace {

// Reads errno when called, so it must directly follow the call that failed.
std::string ErrnoText(const std::string& what) { return what + ": " + std::strerror(errno); }

// Decodes the status word filled in by waitpid. After exit(3) it gives exited and code 3; after a
// signal, code keeps its -1, so Success() is false.
ExitStatus StatusOf(int raw) {
  ExitStatus status;
  if (WIFEXITED(raw)) {
    status.exited = true;
    status.code = WEXITSTATUS(raw);
  } else if (WIFSIGNALED(raw)) {
    status.signaled = true;
    status.signal = WTERMSIG(raw);
    status.core_dumped = WCOREDUMP(raw);
  }
  return status;
}

// What the child does between fork and exec: only async-signal-safe calls.
struct ChildPlan {
  std::string path;
  std::vector<char*> argv;
  std::vector<char*> envp;
  int stdin_fd = -1;
  int stdout_fd = -1;
  int stderr_fd = -1;
  std::vector<int> inherit_fds;
  pid_t parent = 0;
};

[[noreturn]] void RunChild(const ChildPlan& plan) {
  // Dies with the test process, whatever way that goes.
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // If the parent died before prctl took effect, no death signal will come. The child then has a
  // new parent, which this comparison detects.
  if (getppid() != plan.parent) _exit(127);
  // Default signal dispositions and an empty mask, whatever the test runner set.
  sigset_t all;
  sigemptyset(&all);
  // The signal mask and ignored signals survive exec, so both have to be reset here, before the
  // program starts.
  sigprocmask(SIG_SETMASK, &all, nullptr);
  // A shell ignores SIGINT in its background jobs, and the children here
  // are tested for what each signal does to them.
  for (int number = 1; number < NSIG; ++number) signal(number, SIG_DFL);
  // Move the three sources out of the way first, so no dup2 below can
  // overwrite a descriptor that a later one still needs.
  int in = fcntl(plan.stdin_fd, F_DUPFD_CLOEXEC, 200);
  int out = fcntl(plan.stdout_fd, F_DUPFD_CLOEXEC, 200);
  int err = fcntl(plan.stderr_fd, F_DUPFD_CLOEXEC, 200);
  if (in < 0 || out < 0 || err < 0) _exit(127);
  // The copies at 200 and above close on exec, while dup2 clears that flag on its targets, so the
  // program sees just 0, 1 and 2 of these.
  if (dup2(in, 0) < 0 || dup2(out, 1) < 0 || dup2(err, 2) < 0) _exit(127);
  // These descriptors keep their numbers; clearing FD_CLOEXEC is what lets them outlive exec.
  for (int fd : plan.inherit_fds) {
    int flags = fcntl(fd, F_GETFD);
    if (flags < 0 || fcntl(fd, F_SETFD, flags & ~FD_CLOEXEC) < 0) _exit(127);
  }
  execve(plan.path.c_str(), plan.argv.data(), plan.envp.data());
  const char message[] = "real-window harness: exec failed\n";
  // Reached only when execve fails. By now descriptor 2 is the child's own stderr, and _exit
  // avoids running the parent's exit handlers or flushing its copied buffers a second time.
  ssize_t ignored = write(2, message, sizeof message - 1);
  (void)ignored;
  _exit(127);
}

pid_t Spawn(const std::vector<std::string>& argv, const Environment& env, int stdin_fd, int stdout_fd,
            int stderr_fd, const std::vector<int>& inherit_fds) {
  if (argv.empty()) throw std::runtime_error("Spawn: empty argv");
  ChildPlan plan;
  // Resolved before the fork, so a missing program is an exception in the parent and not a child
  // that exits with 127.
  plan.path = FindProgram(argv[0]);
  std::vector<std::string> args = argv;
  // The pointers refer to the strings in args and vars, which must stay unchanged until the fork;
  // the child then reads its own copy of that memory. Both arrays end in a null pointer, as execve
  // requires.
  for (std::string& arg : args) plan.argv.push_back(arg.data());
  plan.argv.push_back(nullptr);
  std::vector<std::string> vars = env;
  for (std::string& var : vars) plan.envp.push_back(var.data());
  plan.envp.push_back(nullptr);
  plan.stdin_fd = stdin_fd;
  plan.stdout_fd = stdout_fd;
  plan.stderr_fd = stderr_fd;
  plan.inherit_fds = inherit_fds;
  plan.parent = getpid();
  pid_t pid = fork();
  if (pid < 0) throw std::runtime_error(ErrnoText("fork"));
  if (pid == 0) RunChild(plan);
  return pid;
}

// O_CLOEXEC keeps the descriptor from leaking into programs started later. The mode 0600 matters
// only when flags contain O_CREAT.
int OpenOrThrow(const std::string& path, int flags) {
  int fd = open(path.c_str(), flags | O_CLOEXEC, 0600);
  if (fd < 0) throw std::runtime_error(ErrnoText("open " + path));
  return fd;
}

// Closes a descriptor when it goes out of scope.
struct Fd {
  int fd = -1;
  Fd() = default;
  explicit Fd(int value) : fd(value) {}
  ~Fd() { Close(); }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  // Resetting to -1 lets a caller close early without the destructor closing the same number
  // again, which might by then belong to another file.
  void Close() {
    if (fd >= 0) close(fd);
    fd = -1;
  }
};

}  // namespace

Environment CurrentEnvironment() {
  Environment env;
  for (char** var = environ; *var; ++var) env.emplace_back(*var);
  return env;
}

Environment WithoutVariable(Environment env, const std::string& name) {
  // The "=" keeps longer names apart: removing PATH drops "PATH=/bin" but leaves "PATHS=x". An
  // entry that is the bare name goes too.
  std::erase_if(env, [&](const std::string& var) { return var.rfind(name + "=", 0) == 0 || var == name; });
  return env;
}

Environment WithVariable(Environment env, const std::string& name, const std::string& value) {
  // Dropping old entries first leaves exactly one for the name, so a lookup cannot find a stale
  // value.
  env = WithoutVariable(std::move(env), name);
  env.push_back(name + "=" + value);
  return env;
}

std::string ExitStatus::Describe() const {
  std::ostringstream text;
  if (timed_out) text << "timed out and killed; ";
  if (exited) {
    text << "exited with status " << code;
  } else if (signaled) {
    text << "killed by signal " << signal << " (" << strsignal(signal) << ")" << (core_dumped ? ", core dumped" : "");
  } else {
    text << "no exit status";
  }
  return text.str();
}

std::string CommandResult::Describe() const {
  return status.Describe() + (err.empty() ? std::string() : "; stderr: " + err);
}

std::string FindProgram(const std::string& program) {
  if (program.find('/') != std::string::npos) {
    if (access(program.c_str(), X_OK) != 0) throw std::runtime_error("not an executable file: " + program);
    return program;
  }
  const char* path = std::getenv("PATH");
  std::string dirs = path ? path : "/usr/local/bin:/usr/bin:/bin";
  std::size_t start = 0;
  for (;;) {
    std::size_t end = dirs.find(':', start);
    std::string dir = dirs.substr(start, end == std::string::npos ? std::string::npos : end - start);
    // Empty elements, as in "/a::/b", are skipped and not taken as the current directory.
    if (!dir.empty()) {
      std::string candidate = dir + "/" + program;
      if (access(candidate.c_str(), X_OK) == 0) return candidate;
    }
    if (end == std::string::npos) break;
    start = end + 1;
  }
  throw std::runtime_error(program + " is not on PATH; scripts/install.sh installs it (scripts/packages.txt)");
}

Process::Process(const StartOptions& options) {
  Fd in(OpenOrThrow("/dev/null", O_RDONLY));
  Fd out(OpenOrThrow(options.stdout_path.empty() ? "/dev/null" : options.stdout_path,
                     O_WRONLY | O_CREAT | O_TRUNC));
  Fd err(OpenOrThrow(options.stderr_path.empty() ? "/dev/null" : options.stderr_path,
                     O_WRONLY | O_CREAT | O_TRUNC));
  // The parent's three descriptors close when the constructor returns; the child holds its own
  // copies.
  pid_ = Spawn(options.argv, options.env, in.fd, out.fd, err.fd, options.inherit_fds);
}

Process::~Process() {
  // Without a status the child has not been reaped, so pid_ still belongs to it and cannot have
  // been reused.
  if (!status_) {
    kill(pid_, SIGKILL);
    int raw = 0;
    while (waitpid(pid_, &raw, 0) < 0 && errno == EINTR) {
    }
  }
}

bool Process::Running() {
  // Once reaped, the number may be given to another process, so waitpid is not called for it
  // again.
  if (status_) return false;
  int raw = 0;
  pid_t done = waitpid(pid_, &raw, WNOHANG);
  if (done == pid_) {
    status_ = StatusOf(raw);
    return false;
  }
  return true;
}

std::optional<ExitStatus> Process::WaitFor(Millis timeout) {
  auto deadline = Clock::now() + timeout;
  // Running() comes before the deadline check, so a zero timeout still notices a child that has
  // already ended.
  while (Running()) {
    if (Clock::now() >= deadline) return std::nullopt;
    std::this_thread::sleep_for(2ms);
  }
  return status_;
}

void Process::Signal(int signal) {
  // A child that ends between the check and the kill stays a zombie until reaped, so the signal
  // cannot reach a stranger.
  if (Running()) kill(pid_, signal);
}

ExitStatus Process::Stop(Millis grace) {
  // For a child already reaped this does nothing, and WaitFor returns the recorded status at once.
  Signal(SIGTERM);
  if (!WaitFor(grace)) {
    Signal(SIGKILL);
    WaitFor(10s);
  }
  if (!status_) throw std::runtime_error("a child survived SIGKILL");
  return *status_;
}

CommandResult RunCommand(const std::vector<std::string>& argv, const Environment& env, Millis timeout) {
  int out_pipe[2], err_pipe[2];
  if (pipe2(out_pipe, O_CLOEXEC) != 0) throw std::runtime_error(ErrnoText("pipe"));
  Fd out_read(out_pipe[0]), out_write(out_pipe[1]);
  if (pipe2(err_pipe, O_CLOEXEC) != 0) throw std::runtime_error(ErrnoText("pipe"));
  Fd err_read(err_pipe[0]), err_write(err_pipe[1]);
  Fd in(OpenOrThrow("/dev/null", O_RDONLY));
  pid_t pid = Spawn(argv, env, in.fd, out_write.fd, err_write.fd, {});
  // The parent must drop its write ends, or the reads below would never see end of file.
  out_write.Close();
  err_write.Close();

  CommandResult result;
  auto deadline = Clock::now() + timeout;
  bool out_open = true, err_open = true;
  char buffer[65536];
  while (out_open || err_open) {
    auto left = std::chrono::duration_cast<Millis>(deadline - Clock::now()).count();
    if (left <= 0) {
      result.status.timed_out = true;
      break;
    }
    // Both pipes are watched together, since a child blocked on a full stderr would never finish
    // its stdout. A closed stream gets descriptor -1, which poll ignores.
    pollfd fds[2] = {{out_open ? out_read.fd : -1, POLLIN, 0}, {err_open ? err_read.fd : -1, POLLIN, 0}};
    int ready = poll(fds, 2, static_cast<int>(left));
    if (ready < 0 && errno == EINTR) continue;
    if (ready < 0) throw std::runtime_error(ErrnoText("poll"));
    for (int i = 0; i < 2; ++i) {
      // POLLHUP also leads to a read, which fetches any remaining data and finally returns 0, the
      // end of that stream.
      if (!(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      ssize_t n = read(fds[i].fd, buffer, sizeof buffer);
      if (n > 0) {
        (i == 0 ? result.out : result.err).append(buffer, static_cast<std::size_t>(n));
      } else if (n == 0 || errno != EINTR) {
        (i == 0 ? out_open : err_open) = false;
      }
    }
  }
  // Both pipes closed does not yet mean the child has ended; bound that too.
  int raw = 0;
  for (;;) {
    // Tried before the kill, so a child that has already ended keeps its own exit status even when
    // the deadline has passed.
    pid_t done = waitpid(pid, &raw, WNOHANG);
    if (done == pid) break;
    if (result.status.timed_out || Clock::now() >= deadline) {
      result.status.timed_out = true;
      kill(pid, SIGKILL);
      while (waitpid(pid, &raw, 0) < 0 && errno == EINTR) {
      }
      break;
    }
    std::this_thread::sleep_for(1ms);
  }
  // StatusOf returns a fresh status, so the flag has to be carried across the assignment.
  bool timed_out = result.status.timed_out;
  result.status = StatusOf(raw);
  result.status.timed_out = timed_out;
  return result;
}

bool PollUntil(const std::function<bool()>& done, Millis timeout, Millis every) {
  auto deadline = Clock::now() + timeout;
  for (;;) {
    if (done()) return true;
    // The deadline is looked at only between calls, so a slow done() can overrun the timeout by
    // its own duration.
    if (Clock::now() >= deadline) return false;
    std::this_thread::sleep_for(every);
  }
}

std::string ReadFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  // Copies up to end of file without asking for the size, which also suits /proc files, whose
  // reported size is 0.
  text << file.rdbuf();
  return text.str();
}

TempDir::TempDir() {
  const char* base = std::getenv("TMPDIR");
  std::string pattern = std::string(base && *base ? base : "/tmp") + "/quillmoor-rw-XXXXXX";
  std::vector<char> buffer(pattern.begin(), pattern.end());
  // mkdtemp replaces the X characters in place, so it needs a writable buffer with a terminating
  // zero.
  buffer.push_back('\0');
  if (!mkdtemp(buffer.data())) throw std::runtime_error(ErrnoText("mkdtemp " + pattern));
  path_ = buffer.data();
}

TempDir::~TempDir() {
  std::error_code ignored;
  // The error_code overload reports failure without throwing, as a destructor must not throw.
  std::filesystem::remove_all(path_, ignored);
}

}  // namespace rw

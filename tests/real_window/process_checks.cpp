/*
 * Helpers that write shell scripts, raise the probe's error box and inspect processes and windows
 * from outside. The process queries read /proc through StatAfterName, so their answers are
 * snapshots that may be outdated on return. The window helpers go through the XvfbSession they are
 * given and throw when the expected state or output does not come.
 */
#include "process_checks.h"

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "probe_form.h"

namespace rw {

std::string WriteScript(const TempDir& dir, const std::string& name, const std::string& body) {
  std::string path = dir.File(name);
  {
    // The inner block closes the stream before the script can be run; Linux refuses to exec a file
    // still open for writing.
    std::ofstream script(path);
    script << "#!/bin/sh\n" << body << "\n";
    if (!script) throw std::runtime_error("cannot write " + path);
  }
  if (chmod(path.c_str(), 0700) != 0) throw std::runtime_error("cannot make " + path + " executable");
  return path;
}

WindowId RaiseProbeErrorBox(const XvfbSession& x) {
  x.Keys({"o"});
  WindowId box = x.WaitForWindow(std::string("^") + probe::kProjectName + "$", 10s);
  // The window can be found by its title before it is mapped, hence the second wait.
  if (!PollUntil([&] { return x.Info(box).map_state == "IsViewable"; }, 5s, 20ms)) {
    throw std::runtime_error("the error box never became viewable");
  }
  return box;
}

namespace {

// The fields of /proc/PID/stat after the command name: state, ppid, ...
std::string StatAfterName(pid_t pid) {
  std::string stat = ReadFile("/proc/" + std::to_string(pid) + "/stat");
  // The name may itself contain spaces or parentheses, so the last ")" ends it: "42 (a) b) S 1"
  // gives "S 1".
  std::size_t close = stat.rfind(')');
  return close == std::string::npos || close + 2 > stat.size() ? std::string() : stat.substr(close + 2);
}

}  // namespace

std::vector<pid_t> ChildrenOf(pid_t parent) {
  std::vector<pid_t> children;
  std::error_code error;
  for (const auto& entry : std::filesystem::directory_iterator("/proc", error)) {
    std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    std::istringstream fields(StatAfterName(std::stoi(name)));
    std::string state;
    pid_t ppid = 0;
    // A process that vanished during the scan yields no fields and is skipped; zombies are
    // included.
    if (fields >> state >> ppid && ppid == parent) children.push_back(std::stoi(name));
  }
  return children;
}

bool Alive(pid_t pid) {
  std::string fields = StatAfterName(pid);
  return !fields.empty() && fields[0] != 'Z';
}

int TopLevelWindows(const XvfbSession& x) {
  CommandResult tree = x.Run({"xwininfo", "-root", "-children"}, 5s);
  if (!tree.status.Success()) throw std::runtime_error("xwininfo -root -children: " + tree.Describe());
  std::smatch count;
  // Matches both "1 child" and "3 children".
  if (!std::regex_search(tree.out, count, std::regex("([0-9]+) child"))) {
    throw std::runtime_error("xwininfo gave no count of children: " + tree.out);
  }
  return std::stoi(count[1]);
}

}  // namespace rw

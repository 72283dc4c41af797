#include "forked_children.h"

#include <pthread.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

namespace platform {

namespace {

// Written before any fork (and in each child, before it can fork), so
// never while another thread could read it.
pid_t parent = 0;

// Runs in the child right after fork. The death signal comes when the
// forking thread ends; SDL forks the box from the main thread, which ends
// only with the process.
void OnForkInChild() {
  prctl(PR_SET_PDEATHSIG, SIGKILL);
  // The parent may have died before the line above took effect.
  if (getppid() != parent) raise(SIGKILL);
  parent = getpid();
}

}  // namespace

void KillForkedChildrenWithThisProcess() {
  static const bool registered = [] {
    parent = getpid();
    return pthread_atfork(nullptr, nullptr, OnForkInChild) == 0;
  }();
  (void)registered;
}

}  // namespace platform

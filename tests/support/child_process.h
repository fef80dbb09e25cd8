#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <functional>

namespace rvde {

/// Runs `work` in a process of its own, which fails when it throws or answers false.
inline pid_t startProcess(const std::function<bool()>& work) {
  const pid_t child = fork();
  if (child != 0) return child;
  try {
    _exit(work() ? 0 : 1);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "%s\n", error.what());
  } catch (...) {
    std::fprintf(stderr, "The program was ended.\n");
  }
  _exit(1);
}

/// Waits for it to end. 0 when it did not fail.
inline int statusOf(pid_t child) {
  int status = 0;
  waitpid(child, &status, 0);
  return status;
}

}  // namespace rvde

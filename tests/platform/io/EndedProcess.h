#pragma once
// The id of a process that has ended: a child made to exit at once and waited for. Files named
// after it stand for those of a writer that is gone (the id is not reused within a test's time).
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

inline pid_t EndedProcessId() {
  const pid_t child = ::fork();
  if (child == 0) ::_exit(0);
  int status = 0;
  if (child > 0) ::waitpid(child, &status, 0);
  return child;
}

/*
 * Ends a worker through its flags, set before any wake-up.
 */
#include "resources/ThreadDetail.h"

void ThreadDetail::Abort() {
  toAbort.store(true);
  thread.Interrupt();
}

void ThreadDetail::End() {
  if (!jobed.load()) Abort();
  else toEnd.store(true);
}

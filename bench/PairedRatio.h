#pragma once
// Ours against a peer in alternating short batches (the order swapped every round), so that both
// see the same load on a shared machine; returns the median of the per-round ratios and the
// median times (seconds of this thread's CPU time).
#include <time.h>

#include <algorithm>
#include <cstdlib>
#include <vector>

namespace benchsupport {

// NIMBLY_BENCH_SMOKE set: one round of one call per side, so that a smoke run (CI builds and runs
// every benchmark once to see that it still works) takes no time; the figures then mean nothing.
inline bool SmokeRun() {
  static const bool smoke = std::getenv("NIMBLY_BENCH_SMOKE") != nullptr;
  return smoke;
}

inline double ThreadCpuSeconds() {
  timespec ts;
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
  return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

struct Ratio {
  double ratio = 0;
  double ours = 0;
  double theirs = 0;
};

template <class Ours, class Theirs>
Ratio PairedRatio(Ours ours, Theirs theirs, int rounds, int batch) {
  if (SmokeRun()) rounds = batch = 1;
  auto time = [batch](auto& fn) {
    double t0 = ThreadCpuSeconds();
    for (int i = 0; i < batch; ++i) fn();
    return (ThreadCpuSeconds() - t0) / batch;
  };
  time(ours);
  time(theirs);
  std::vector<double> ratios, a, b;
  for (int r = 0; r < rounds; ++r) {
    double ta, tb;
    if (r % 2) {
      tb = time(theirs);
      ta = time(ours);
    } else {
      ta = time(ours);
      tb = time(theirs);
    }
    ratios.push_back(ta / tb);
    a.push_back(ta);
    b.push_back(tb);
  }
  auto median = [](std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
  };
  return Ratio{median(ratios), median(a), median(b)};
}

}  // namespace benchsupport

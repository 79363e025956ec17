#pragma once
#include <cstdint>

namespace LocalUtils {

// Opens at most once per interval of real time. The time is the clock's real time since its
// latest mark (what a battle times itself on); a mark set since the last opening opens it again.
class EveryDeltaTime {
 public:
  explicit EveryDeltaTime(float intervalSec) : intervalSec(intervalSec) {}
  bool IsReady();
  float intervalSec;
  float lastRunTime = -1e10f;
  int64_t mark = 0;  // the clock's mark count when lastRunTime was taken
};

}  // namespace LocalUtils

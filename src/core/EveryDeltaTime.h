#pragma once

namespace LocalUtils {

// Opens at most once per interval of real time.
class EveryDeltaTime {
 public:
  explicit EveryDeltaTime(float intervalSec) : intervalSec(intervalSec) {}
  bool IsReady();
  float intervalSec;
  float lastRunTime = -1e10f;
};

}  // namespace LocalUtils

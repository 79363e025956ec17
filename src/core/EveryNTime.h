#pragma once

namespace LocalUtils {

// Opens on exactly one call of every maxN, at a fixed offset.
class EveryNTime {
 public:
  explicit EveryNTime(int period);
  EveryNTime(int period, int triger);
  bool IsReady();
  int maxN = 1;
  int trigerN = 0;
  int cnt = 0;
};

}  // namespace LocalUtils

#pragma once

namespace LocalUtils {

// Slow motion that stays on while any requester holds it.
class SlowTime {
 public:
  explicit SlowTime(float scale) : scale(scale) {}
  void SlowOne();
  void StopOne();
  void Clear();
  float Scale() const { return scale; }
  bool IsRunning() const { return scaleCnt > 0; }
  int ScaleCnt() const { return scaleCnt; }
  int scaleCnt = 0;
  float scale;
};

}  // namespace LocalUtils

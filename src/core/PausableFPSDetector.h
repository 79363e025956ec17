#pragma once

namespace LocalUtils {

// Average frame rate over the frames that ran at (nearly) full speed.
class PausableFPSDetector {
 public:
  void Update();
  float FPS() const { return accSec == 0 ? -1.0f : static_cast<float>(frame) / accSec; }
  float AccSec() const { return accSec; }
  void Clear() {
    frame = 0;
    accSec = 0;
  }
  int frame = 0;
  float accSec = 0;
};

}  // namespace LocalUtils

#pragma once
// The engine's clocks. Game time follows the time scale; real time does not. Accumulated in
// double precision and read out as float, as the game's own arithmetic is single precision.
#include <chrono>
#include <cstdint>

namespace plat {

class Clock {
 public:
  enum class Mode { Simulated, RealTime };
  static constexpr double kDefaultFrameSeconds = 1.0 / 30.0;
  static constexpr float kDefaultFixedStep = 0.02f;

  Mode mode() const { return mode_; }
  void SetMode(Mode m);
  // Length of one simulated frame (default exactly 1/30 s).
  void SetSimulatedFrameSeconds(double s) { simFrame_ = s; }
  double simulatedFrameSeconds() const { return simFrame_; }
  // Frame rate the real-time mode sleeps to; 0 or less runs unthrottled.
  int targetFrameRate() const { return targetFrameRate_; }
  void SetTargetFrameRate(int fps) { targetFrameRate_ = fps; }
  // What ThrottleToTarget has done so far: the frames it paced (sleeping or finding the frame
  // already late) and the time it slept in all. Simulated frames are never paced: a loop that steps
  // them back to back keeps the target frame rate the game sets without sleeping to it.
  int64_t throttledFrames() const { return throttledFrames_; }
  double throttleSleptSeconds() const { return throttleSlept_; }
  int vSyncCount() const { return vSyncCount_; }
  void SetVSyncCount(int n) { vSyncCount_ = n; }

  // Game time since start-up (advances with the time scale).
  float time() const { return static_cast<float>(time_); }
  double timeD() const { return time_; }
  // Duration of the last frame in game time, and unscaled.
  float deltaTime() const { return static_cast<float>(delta_); }
  float unscaledDeltaTime() const { return static_cast<float>(unscaledDelta_); }
  // Real time since start-up, unaffected by the time scale.
  float realtimeSinceStartup() const { return static_cast<float>(real_); }
  double realtimeD() const { return real_; }
  float unscaledTime() const { return static_cast<float>(real_); }
  float timeScale() const { return timeScale_; }
  void SetTimeScale(float s) { timeScale_ = s < 0 ? 0 : s; }
  float fixedDeltaTime() const { return fixedDelta_; }
  void SetFixedDeltaTime(float s) { fixedDelta_ = s > 0 ? s : fixedDelta_; }
  // The fixed step as it stood when the clock was made (what start-up records as its boot step).
  float bootFixedDeltaTime() const { return bootFixedDelta_; }
  double fixedTimeD() const { return fixedTime_; }
  // Game and real time since the last Mark (since start-up before the first), summed from the
  // frames' own steps. A difference of two readings of time() rounds differently at every
  // magnitude of the clock, so what is timed from it depends on how long the engine ran before;
  // these sums do not: the same steps after a mark give the same bits. Mark also lines the fixed
  // steps up with the frame it is called in, and they are counted from it as well.
  void Mark();
  float sinceMark() const { return static_cast<float>(sinceMark_); }
  double sinceMarkD() const { return sinceMark_; }
  float realSinceMark() const { return static_cast<float>(realSinceMark_); }
  double realSinceMarkD() const { return realSinceMark_; }
  // Marks set so far: a timer that began before the latest one cannot be read against it.
  int64_t marks() const { return marks_; }
  // Frames begun so far; the first frame is frame 1.
  int64_t frameCount() const { return frameCount_; }
  // Largest game-time step one frame may take (longer real gaps are clipped).
  float maximumDeltaTime() const { return maxDelta_; }

  // Begins a frame: advances every clock by one simulated frame or by the real time that passed.
  void BeginFrame();
  // In real-time mode, sleeps so frames keep to the target frame rate.
  void ThrottleToTarget();
  // Consumes one fixed step when game time has reached it.
  bool TakeFixedStep();

 private:
  Mode mode_ = Mode::Simulated;
  double simFrame_ = kDefaultFrameSeconds;
  int targetFrameRate_ = -1;
  int64_t throttledFrames_ = 0;
  double throttleSlept_ = 0;
  int vSyncCount_ = 0;
  double time_ = 0;
  double delta_ = 0;
  double unscaledDelta_ = 0;
  double real_ = 0;
  double fixedTime_ = 0;
  double sinceMark_ = 0;
  double realSinceMark_ = 0;
  double fixedSinceMark_ = 0;
  int64_t marks_ = 0;
  float timeScale_ = 1.0f;
  float fixedDelta_ = kDefaultFixedStep;
  float bootFixedDelta_ = kDefaultFixedStep;
  float maxDelta_ = 1.0f / 3.0f;
  int64_t frameCount_ = 0;
  std::chrono::steady_clock::time_point realStart_ = std::chrono::steady_clock::now();
  std::chrono::steady_clock::time_point lastFrameStart_ = realStart_;
};

}  // namespace plat

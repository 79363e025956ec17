#pragma once
// The campaign visit of the main road, once the main window is shown: the player taps the
// navigation bar's campaign button, waits for the campaign window, taps the current stage, and
// taps the stage popup's fight button (the popup goes back to the campaign window, then
// broadcasts the main formation's line-up). The campaign window then hands the start record to
// the battle launcher. Each step is printed; a step that does not end within its
// bound is printed and ends the visit.
#include <cstdint>
#include <string>

namespace plat {
class SceneObject;
}

class CampaignVisit {
 public:
  // Runs one step per frame; true once the visit has ended (done or given up).
  bool Run();
  bool launched() const { return launched_; }

 private:
  enum class Step { Open, WaitCampaign, TapStage, WaitPopup, Fight, WaitLauncher, Done };
  static constexpr int kBoundFrames = 30 * 60;

  void Next(Step s);
  bool Tap(const std::string& path);
  static bool Current(const std::string& window);

  Step step_ = Step::Open;
  int frames_ = 0;
  bool pressed_ = false;
  bool launched_ = false;
  int32_t chapter_ = 0;
  int32_t stage_ = 0;
};

#pragma once
// The campaign visit of the main road, once the main window is shown: the player taps the
// navigation bar's campaign button, waits for the campaign window, taps the current stage, and
// taps the stage popup's fight button (the popup goes back to the campaign window, then
// broadcasts the main formation's line-up). The campaign window then hands the start record to
// the battle launcher, which opens the in-battle window. The player taps through a rule dialog or
// story dialogue that waits for a tap and lets the battle play itself to its end; on the end
// window the player reads the result, taps its "sure" (the win panel's or the loss panel's) and is
// back on the campaign window. Each step is printed; a step that does not end within its bound is
// printed and ends the visit as a failure, which names the step. While the tutorial runs, each tap on a window waits until the
// tutorial has looked for its step there, and a hinted target is tapped through the tutorial's
// click catcher (TutorialPlayer.h).
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>

#include "Taps.h"

namespace plat {
class SceneObject;
}

class CampaignVisit {
 public:
  // Runs one step per frame; true once the visit has ended (done or given up).
  bool Run();
  bool launched() const { return launched_; }
  // Whether the battle ended and the player was back on the campaign window.
  bool ended() const { return ended_; }
  bool done() const { return step_ == Step::Done; }
  // Why the visit gave up ("" while it has not): the step that did not end and the window then.
  const std::string& failure() const { return failure_; }
  // The step the visit is at, as the failures name it ("campaign window", "battle launch", ...).
  std::string StepName() const;

 private:
  enum class Step { Open, WaitCampaign, TapStage, WaitPopup, Fight, WaitLauncher, WaitBattle, Battle, WaitEnd, Sure,
                    WaitBack, Done };
  static constexpr int kBoundFrames = 30 * 60;
  // The battle itself: ten minutes of game time.
  static constexpr int kBattleBoundFrames = 30 * 60 * 10;
  // How long a tap waits for the tutorial's step search on its window: five seconds of frames.
  static constexpr int kTutorialBoundFrames = 30 * 5;
  // How long the first tap waits for the chat bar over the main window: ten seconds of frames and
  // at least thirty seconds of wall time. The chat bus is reached from its own threads, which the
  // frame pacing does not wait for, so an unthrottled run on a loaded machine can pass its frames
  // before the bus has answered.
  static constexpr int kChatBoundFrames = 30 * 10;
  static constexpr std::chrono::seconds kChatBoundWall{30};

  void Next(Step s);
  bool Tap(const std::string& path);
  bool Tap(plat::SceneObject* o);
  // Taps through a story dialogue or a rule dialog that waits for the player; true while one is
  // shown.
  bool TapThroughDialogs();
  // Closes an event window the main window opened by itself over the road (its close button);
  // true while it does.
  bool CloseEventWindow();
  // Whether the tap on that window waits for the tutorial (within its bound).
  bool TutorialPending(const std::string& window) const;
  // Whether the first tap waits for the chat to show its bar (within its bound).
  bool ChatPending();
  static bool Current(const std::string& window);

  Step step_ = Step::Open;
  int frames_ = 0;
  taps::Tap tap_;
  bool launched_ = false;
  bool ended_ = false;
  bool inDialogue_ = false;
  bool closing_ = false;  // the press under way closes an event window
  bool chatToldLate_ = false;
  std::optional<std::chrono::steady_clock::time_point> chatWaitSince_;
  bool won_ = false;
  int32_t stars_ = 0;
  std::string sure_;  // the end window's "sure" the player taps
  std::string failure_;
  int32_t chapter_ = 0;
  int32_t stage_ = 0;
};

#pragma once
// The feature tour of the main road, once the campaign battle has ended: the player goes back to
// the main window and visits every feature as a hand would, one row of the tour's table at a time
// (FeatureTour.cpp): on the window the row starts from, it taps the row's button or tab, waits
// until the expected window is current, its opening commands are answered and no exchange has
// been under way for a while (its lists filled), prints one line naming the window and the
// commands its opening exchanged with their outcomes, does the row's act if it has one, and goes
// on: it stays (the next row taps on this window) or taps the window's close button. A window that
// does not open within the bound, or a command the server refuses or fails, ends the tour as a
// failure that names the window and the command. The tour ends with one line counting the windows
// opened and the distinct commands the whole run had answered.
#include <chrono>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Taps.h"

namespace plat {
class SceneObject;
}

class FeatureTour {
 public:
  // Runs one step per frame; true once the tour has ended (done or given up).
  bool Run();
  bool done() const { return step_ == Step::Done; }
  // Why the tour gave up ("" while it has not): the window, the tap and the command.
  const std::string& failure() const { return failure_; }
  // The step the tour is at, as a failure names it ("tour at ui_win_package (bag)").
  std::string StepName() const;
  // Whether the row under way asks for a dialog with its tap (a confirmation, or a result shown as
  // a dialog), which the player confirms; any other dialog on the road ends the run.
  bool AsksForDialog() const;
  // Every exchange of the run as it ends: the command and the outcome's code (0: ok).
  void Exchanged(const std::string& command, int32_t code);

  struct Row;

 private:
  enum class Step { Start, WaitFrom, Tap, WaitOpen, Leave, Back, WaitBack, Done };
  // A window's opening: a minute of frames.
  static constexpr int kBoundFrames = 30 * 60;
  // A battle, to its end window: ten minutes of game time.
  static constexpr int kBattleBoundFrames = 30 * 60 * 10;
  // The frames without an exchange under way after which a window counts as filled.
  static constexpr int kQuietFrames = 10;
  // A tap that opened nothing is tried again after this many frames.
  static constexpr int kRetapFrames = 30 * 3;
  // How long a tap waits for what covers its button to go.
  static constexpr std::chrono::seconds kCoveredBoundWall{3};

  void Next(Step s);
  void NextRow();
  bool Settled() const;
  std::string Unsettled() const;
  bool Tap(plat::SceneObject* o);
  // Ends the tour as a failure; true.
  bool Fail(const std::string& why);
  const Row& row() const;
  std::string VisitName() const;
  std::string Commands() const;

  Step step_ = Step::Start;
  size_t row_ = 0;
  int frames_ = 0;
  int taps_ = 0;
  int backs_ = 0;
  taps::Tap tap_;
  bool dialogPressed_ = false;  // the press under way is on a dialog
  bool afterBack_ = false;  // the back under way ends the row's visit
  bool shownOver_ = false;  // a plain window shows over the row's window, left first
  std::string leaving_;     // the window the back under way leaves
  std::string leavingPanel_;  // the panel it closes, if it closes a panel
  std::optional<std::chrono::steady_clock::time_point> coveredSince_;  // the button to tap is covered
  int64_t lastExchangeFrame_ = 0;
  int64_t currentSince_ = 0;
  std::string lastCurrent_;
  std::string failure_;
  // The exchanges of the visit under way, in order, with their codes.
  std::vector<std::pair<std::string, int32_t>> visitCommands_;
  std::set<std::string> answered_;  // distinct commands answered with 0 in the whole run
  int refused_ = 0;
  int failed_ = 0;
  int opened_ = 0;
  std::set<std::string> windows_;
};

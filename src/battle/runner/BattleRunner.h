#pragma once
// The headless battle runner: one battle from its set-up to its end record and the digest of its
// course, with no window. It makes a fresh engine in simulated time over the packed content (the
// bundle manager, the asset cache, the table store, the effect player, the event bus, the battle
// camera and the director, with the battle's slots filled by the real model wrapper, as the
// client's start-up does), seeds the engine's random source from the set-up's engineSeed (the
// battle's own generator takes the level's randomSeed) and starts the level locally. It plays the
// battle windows' roles:
//   - event 116: the start action at once; in the modes without event 129 the camera opens first
//     without its opening wait, as the shared PVP window opens it;
//   - event 129: a campaign stage request opens the camera with its opening wait, starts the
//     battle and clears the sequence wait; any other request opens it without the wait and starts;
//   - the battle clock (BattleClock, one-second steps), whose time-out ends the battle;
//   - the general icons: with autoRelease a player general releases its main skill in the frame it
//     is ready; otherwise the set-up's taps release it when ready, and a skip input skips;
//   - event 111: the end record is kept, event 3 recycles the field and the run ends. A run that
//     reaches the frame cap ends with the outcome "cap".
// A level that never loads (the director refused or could not read its set-up, or the set-up
// failed while it was built, or it did not load within kLoadFrames frames) ends the run at once
// with the outcome "error" and the reason in `error`: no battle was fought.
// Slots the runner does not fill (loading screen, combat texts, warnings, dialogues) stay empty:
// a call logs once and does nothing. The course log (BattleCourseLog) gets the director's events
// and the inputs too; its SHA-256 is the digest. Nothing here reads the wall clock.
//
// Several set-ups may run one after the other on one runner (the content is loaded once): each
// starts after the previous battle's recycle.
#include <cstdint>
#include <memory>
#include <string>

#include "battle/runner/BattleSetup.h"

struct BattleEndInfo;

class BattleRunner {
 public:
  // Work counted over one run (never time): physics pair tests and cast shape tests, the enemy
  // entries scored by target searches and the elements copied into the director's enemy lists.
  struct Work {
    uint64_t pairTests = 0;
    uint64_t castShapeTests = 0;
    uint64_t scored = 0;
    uint64_t enemyCopies = 0;
  };

  struct Result {
    std::string outcome;  // "win", "loss", "timeout", "skip", "cap", "error"
    std::string error;    // why the level did not load (outcome "error"), else empty
    int64_t frames = 0;   // frames from the level's loading (event 116) to event 111 (or the cap)
    double battleSeconds = 0;  // game time from the battle clock's start to the end, in whole ms
    std::shared_ptr<BattleEndInfo> end;  // null for "cap"
    std::string log;      // the course log
    std::string digest;   // "sha256:" and the course log's SHA-256 in hex
    Work work;
    int32_t units = 0;    // units that took the field
    int64_t liveUnitFrames = 0;  // over the battle's frames, the living units on both sides' lists
    // The tool's output: one JSON object with sorted keys, floats as their shortest round-trip
    // text, and a final newline.
    std::string OutputJson() const;
  };

  BattleRunner();
  ~BattleRunner();
  BattleRunner(const BattleRunner&) = delete;
  BattleRunner& operator=(const BattleRunner&) = delete;

  // A fresh engine over the packed content in contentDataDir; false with the reason when the
  // content is missing or cannot be started.
  bool Open(const std::string& contentDataDir, std::string* why = nullptr);
  bool IsOpen() const;
  // Runs one set-up to its end on the open engine.
  Result Run(const BattleSetup& setup);
  // Ends the engine and empties the slots it filled.
  void Close();

  // The hex SHA-256 of the bytes.
  static std::string Sha256Hex(const std::string& bytes);

 private:
  struct World;
  std::unique_ptr<World> w_;
};

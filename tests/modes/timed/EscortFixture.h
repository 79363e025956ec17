#pragma once
// The escort windows over the client's real start-up against the sample server (the fixture of the
// escort suites): the challenge modes' fixture (the main window current, the alerts recorded, texts
// "L(key)" but for the formats a test names, windows changed to as the challenge tabs do) with the
// sample server's escort commands. The server keeps the escort state and the player's record, and
// the main sync carries the same state and record to the client, so a test shapes both at once
// (ShapeEscort, ShapeSlots, ShapePlayer) before it opens. The windows the escort window opens (the
// running escort's detail, the search dialog, the robbery list, the store) and the battle window,
// which their own suites cover, keep the parameters they were opened with (KeptWindow), unless a
// suite narrows keptWindows.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ChallengeFixture.h"
#include "TimedModesContent.h"
#include "modes/timed/NimblyHuBaoItemProp.h"
#include "modes/timed/hubaoNimblyUIManager.h"
#include "modes/timed/hubaodetailNimblyUIManager.h"
#include "net/NimblyHuBaoCache.h"
#include "records/TimedModes.h"
#include "ui/UI3DFX.h"

class EscortTest : public ChallengeTest {
 protected:
  using Escort = hubaoNimblyUIManager;
  using StartDialog = hubaodetailNimblyUIManager;

  void SetUp() override {
    ChallengeTest::SetUp();
    timed.Register(game);
    shapeSync = [this](NimblyMainPBRespExt& r) {
      r.initHuBaoResp = timed.Escort();
      if (r.resp) r.resp->playerInfo = timed.Player();
    };
    Keep(keptWindows);
    StartDialog::ResetStatics();
  }
  void TearDown() override {
    StartDialog::ResetStatics();
    ChallengeTest::TearDown();
  }

  // The escort state and the player's record on the server and, through the next main sync, in
  // the client's caches.
  void ShapeEscort(const std::function<void(NimblyInitHuBaoResp&)>& shape) { timed.ShapeEscort(shape); }
  void ShapeSlots(const std::function<void(NimblyHuBaoResp&)>& shape) {
    timed.ShapeEscort([&](NimblyInitHuBaoResp& e) { shape(*e.resp); });
  }
  void ShapePlayer(const std::function<void(NimblyPlayerInfo&)>& shape) { timed.ShapePlayer(shape); }

  // The escort window in place of the current one, as the challenge tab does; true once it is
  // current and idle, its reload answered and its one-time rule dialog closed.
  bool OpenEscort() { return ChangeTo(Escort::kWindowName) && Idle(); }
  // The escort window opened afresh over the caches as they stand.
  bool Reopen() { return ShowMain() && OpenEscort(); }

  static std::string EscortPath(const std::string& rel) { return Path(Escort::kWindowName, rel); }
  static std::string SlotPath(int slot, const std::string& rel = std::string()) {
    return EscortPath("slot" + std::to_string(slot) + (rel.empty() ? std::string() : "/" + rel));
  }
  static std::string DialogPath(const std::string& rel) { return Path(StartDialog::kWindowName, rel); }
  std::string Text(const std::string& path) const { return ui->LabelText(path); }
  // Whether the object at the path takes taps: shown, with its collider on.
  bool TakesTaps(const std::string& path) const { return Shown(path) && Clickable(path); }
  // Whether an effect plays, or is asked to once loaded.
  static bool Playing(const UI3DFX* fx) { return fx && (fx->IsPlaying() || fx->isPlayed); }

  NimblyHuBaoCache& EscortCache() const { return Holder()->huBaoCache; }
  NimblyHuBaoResp& State() const { return *EscortCache().resp; }
  NimblyHuBaoItem& CachedSlot(size_t i) const { return *State().items.at(i); }
  NimblyHuBaoItemProp* Prop(size_t i) const {
    Escort* w = Window<Escort>();
    return w && i < w->props.size() ? w->props[i].get() : nullptr;
  }
  // Starts the session's countdown task again (the fixture stops it so that the caches stay).
  void RunClock() { Holder()->StartRoutine("RefreshTime", Holder()->RefreshTime()); }

  sample::TimedModesContent timed;
  // The window classes that keep their parameters (the suites of the escort's other windows keep
  // only the store's).
  std::vector<std::string> keptWindows{"hubaoitemdetailNimblyUIManager", "hubaosearchNimblyUIManager",
                                       "hubaorobrecordNimblyUIManager", "storeNimblyUIManager",
                                       "pvpbattleNimblyUIManager"};
};

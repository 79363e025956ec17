#pragma once
// The cross-server arena's matches on the real launcher, director, PVP battle window and arena
// battle-end window (the fixture of the relay and automatic-fight suites): the arena's suites'
// fixture with the real launcher, the rounds' ends and event 3 with true watched, and the steps
// through a match to its end window and back.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "CrossPvpFixture.h"
#include "battle/windows/BattleTempNimblyUIManager.h"
#include "battle/windows/pvpbattleNimblyUIManager.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "modes/arena/CrossPvpOppNimblyUIManager.h"
#include "modes/arena/pvpbattleendNimblyUIManager.h"
#include "records/BattleEnd.h"

class CrossPvpMatchTest : public CrossPvpTest {
 protected:
  void TearDown() override {
    if (auto* bus = MsgCenter::instance())
      for (int32_t id : {SysMsgDef::Notify_Battle_Recyle, MsgDef::Notify_BattleEnd})
        bus->Unsubscribe(id, MsgAction::Named(this, "relay", nullptr));
    CrossPvpTest::TearDown();
  }
  // Boots with the real launcher, watches the rounds' ends and event 3 with true, and opens the arena.
  bool OpenRelay() {
    if (!OpenArena()) return false;
    BattleTempNimblyUIManager::RegisterWindowType();
    Holder()->sysInfo->unlockSkipBtnLevel = 0;
    auto* bus = MsgCenter::instance();
    bus->Subscribe(MsgDef::Notify_BattleEnd, MsgAction::Named(this, "relay", [this](const plat::Value& v) {
                     if (auto e = v.As<BattleEndInfo>()) rounds.push_back(e);
                   }));
    bus->Subscribe(SysMsgDef::Notify_Battle_Recyle, MsgAction::Named(this, "relay", [this](const plat::Value& v) {
                     if (v.IsBool() && v.AsBool()) ++nextRounds;
                   }));
    return true;
  }
  // The same for automatic fights: the strength factor 1.2, half a second after a refresh, and the
  // hosting button shown from any level.
  bool OpenForSeries() {
    if (!OpenRelay()) return false;
    NimblySysInfo& sys = *Holder()->sysInfo;
    sys.searchFightLimit = 1.2f;
    sys.searchOppWaitTime = 0.5f;
    sys.hostingFightLimitLevel = 0;
    Arena()->NimblyloadValue();
    return true;
  }
  CrossPvpOppNimblyUIManager* Opp() const { return Window<CrossPvpOppNimblyUIManager>(); }
  void TapOpp(const std::string& rel) {
    Step(4);
    ASSERT_TRUE(ui->Click(std::string("root/") + CrossPvpOppNimblyUIManager::kWindowName + "/" + rel)) << rel;
  }
  // Steps through the rounds until the end window is current, idle and showing its points.
  bool PlayToTheEnd() {
    return StepUntil(
        [&] {
          pvpbattleendNimblyUIManager* end = Window<pvpbattleendNimblyUIManager>();
          return Current() == pvpbattleendNimblyUIManager::kWindowName && Settled() && end && end->scoreObj &&
                 end->scoreObj->activeInHierarchy();
        },
        30 * 60 * 20);
  }
  // The end window's "Sure" on the panel shown: back three windows, to the main window made anew.
  bool SureBack() {
    pvpbattleendNimblyUIManager* end = Window<pvpbattleendNimblyUIManager>();
    if (!end || rounds.empty()) return false;
    const std::string panel = std::string("root/") + pvpbattleendNimblyUIManager::kWindowName + "/" + (rounds.back()->isWin ? "win" : "lose");
    if (!StepUntil([&] { return Shown(panel); })) return false;
    Tap(panel + "/btns/Sure");
    return StepUntil([&] { return Current() == W::kWindowName && Settled() && Arena() && Arena()->crossPvpInfo; });
  }
  bool InStack(const std::string& window) const {
    const std::vector<std::string> names = StackNames();
    return std::find(names.begin(), names.end(), window) != names.end();
  }

  std::vector<std::shared_ptr<BattleEndInfo>> rounds;
  int nextRounds = 0;
};


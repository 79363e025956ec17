#pragma once
// The cross-server arena's main window over the client's real start-up (the fixture of the
// cross-server suites, on the ladder's, whose player owns guanyu, zhangfei and liubei besides the
// sample generals, and whose buy dialogs and alerts are recorded): the sample server's cross arena
// (3 of 5 fights, 2 s to the next recovery, the podium guanyu, zhangfei, liubei, worship statuses
// 1, 0, 1), the warnings recorded besides, the time texts read as the formats below and frames of
// 0.23 s of simulated time, so that no whole second falls on a frame's end. The arena's relay
// referee plays the committed PVP set-up in every round.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CrossPvpContent.h"
#include "LadderBattleContent.h"
#include "LadderFixture.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "modes/arena/CrossPvpNimblyUIManager.h"
#include "platform/engine/Engine.h"
#include "records/CrossPvp.h"
#include "ui/NimblyUI3DHelper.h"

class CrossPvpTest : public LadderTest {
 protected:
  using W = CrossPvpNimblyUIManager;
  static constexpr double kFrame = 0.23;

  void SetUp() override {
    LadderTest::SetUp();
    sample::CrossPvpContent::Register(game, arena);
    // The relay referee plays the committed PVP set-up in every round.
    std::string why;
    ASSERT_TRUE(setups.Load(SourceDir() + "/" + sample::LadderBattleContent::kPvpSetupFile, &why)) << why;
    arena->SetLevel(setups.level());
    formats["crosspvp_cdTime"] = "cd {0}";
    formats["crosspvp_recoverTime"] = "next {0}";
  }
  void TearDown() override {
    if (auto* bus = MsgCenter::instance())
      bus->Unsubscribe(MsgDef::Notify_PlayerInfoChanged, MsgAction::Named(this, "count", nullptr));
    LadderTest::TearDown();
  }

  // Boots (once, recording the warnings and counting event 134) and opens the arena over a plain
  // window; true once its opening reply is drawn and the stack is idle.
  bool OpenArena() {
    if (!Holder()) {
      if (!Open()) return false;
      auto real = SysDelegate::showWarning.function();
      SysDelegate::showWarning = [this, real](const std::string& t, const std::string& c, const std::string& sure,
                                              SysDelegate::Action onSure, bool fx) {
        warnings.push_back(c);
        if (real) real(t, c, sure, std::move(onSure), fx);
      };
      MsgCenter::instance()->Subscribe(MsgDef::Notify_PlayerInfoChanged,
                                       MsgAction::Named(this, "count", [this](const plat::Value&) { ++playerChanged; }));
      plat::Engine::Current().clock().SetSimulatedFrameSeconds(kFrame);
    }
    if (!ShowOverPlain(W::kWindowName)) return false;
    return StepUntil([this] { return Arena() && Arena()->crossPvpInfo && Settled(); });
  }
  // Taps a button of the arena window; the click must reach that button (or a button that closed
  // the window, which is gone with it).
  void TapArena(const std::string& rel) {
    Step(4);
    const std::string path = ArenaPath(rel);
    plat::SceneObject* target = ui->Find(path);
    ASSERT_NE(target, nullptr) << path;
    plat::SceneObject* got = ui->Click(path);
    std::string where;
    for (const plat::SceneObject* o = got; o; o = o->parent()) where = "/" + o->name() + where;
    ASSERT_TRUE(got == target || !ui->Find(path)) << "the click reached " << (got ? where : "nothing");
    ASSERT_TRUE(Idle());
  }
  W* Arena() const { return Window<W>(); }
  NimblyCrossPvpInfo& Counters() const { return *Arena()->crossPvpInfo->crossPvpInfo; }
  static std::string ArenaPath(const std::string& rel) { return std::string("root/") + W::kWindowName + "/window/" + rel; }
  std::string InfoLabel(const std::string& name) const { return ui->LabelText(ArenaPath("info/" + name)); }
  static std::string CountText(int left, int total) {
    return "[ff5a00]" + std::to_string(left) + "[-][ffe5d2]/" + std::to_string(total) + "[-]";
  }
  // Steps simulated frames until `seconds` of real time have passed (never ending on a whole second
  // counted from now, as the frames are 0.23 s).
  void StepSeconds(double seconds) {
    const double end = plat::Engine::Current().clock().realtimeD() + seconds;
    while (plat::Engine::Current().clock().realtimeD() < end) Step(1);
  }
  // The 3D models under the 3D root (the scenes left out).
  std::vector<plat::SceneObject*> Models() const {
    std::vector<plat::SceneObject*> out;
    NimblyUI3DHelper* h = NimblyUI3DHelper::instance();
    plat::SceneObject* root = h ? h->Root() : nullptr;
    if (!root) return out;
    for (plat::SceneObject* c : root->children())
      if (c->name().rfind("scene_", 0) != 0 && c->activeSelf() && !c->destroyPending()) out.push_back(c);
    return out;
  }

  sample::LadderBattleContent setups;
  std::shared_ptr<sample::CrossPvpContent::Arena> arena = std::make_shared<sample::CrossPvpContent::Arena>();
  std::vector<std::string> warnings;
  int playerChanged = 0;
};

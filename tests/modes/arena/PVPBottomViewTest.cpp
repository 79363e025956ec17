// The arena tab bar on the arenas' windows: which tabs show at which level and stage, what a press
// floats or opens, the selected tab's effect, the hint dots, and one bar per window.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ArenaFixture.h"
#include "platform/engine/TypeRegistry.h"
#include "modes/arena/NimblyPVPBottomView.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "net/NimblyPVPCache.h"
#include "net/NimblyWangZheCache.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "ui/UI3DFX.h"

namespace {

using Type = EPVPType;

class PlainMelee : public UIManager {};

class NimblyPVPBottomViewTest : public ArenaTest {
 protected:
  void SetUp() override {
    ArenaTest::SetUp();
    formats["leitaiUnlock"] = "ladder at level {0}";
    formats["leitaiUnlockLevelId"] = "ladder after {0}";
    formats["wangzheClick"] = "arena at level {0}";
    formats["meleeClick"] = "melee at level {0}";
  }
  // Boots and sets the arenas' unlock levels; the ladder's stage is the player's current one.
  bool Boot() {
    if (!Open()) return false;
    // The melee window opens as a plain window here (its season is not served).
    plat::TypeRegistry::Instance().Register<PlainMelee>("MeleePvpNimblyUIManager");
    NimblySysInfo& sys = *Holder()->NimblySysInfo();
    sys.unlockPvpLadderLevel = 15;
    sys.unlockPvpLadderLevelId = Holder()->CurrentLevelId();
    sys.unlockWangZheLevel = 35;
    sys.unlockCrossPVP = 40;
    sys.unlockMeleeLevel = 45;
    return true;
  }
  void SetLevel(int32_t level) { Holder()->NimblyPlayerInfo()->Level = level; }

  // Places the bar on the current window and waits until its check has finished (the selected
  // tab's effect is chosen then).
  NimblyPVPBottomView* PlaceBar(Type type) {
    plat::SceneObject* window = Ctrl()->CurrentWindowObject();
    auto placed = std::make_shared<plat::LiveRef<plat::SceneObject>>();
    if (NimblyPVPBottomView* old = Bar(window)) old->fx = nullptr;
    NimblyPVPBottomView::NimblyShow(window, type, [placed](plat::SceneObject* bar) { *placed = bar; });
    const bool done = StepUntil([&] {
      NimblyPVPBottomView* bar = *placed ? (*placed)->GetComponent<NimblyPVPBottomView>() : nullptr;
      return bar && bar->fx.get();
    });
    EXPECT_TRUE(done) << "the bar did not finish its check";
    return done ? (*placed)->GetComponent<NimblyPVPBottomView>() : nullptr;
  }
  // The bars among the window's children.
  static std::vector<NimblyPVPBottomView*> Bars(plat::SceneObject* window) {
    std::vector<NimblyPVPBottomView*> out;
    for (plat::SceneObject* c : window->children())
      if (auto* b = c->destroyPending() ? nullptr : c->GetComponent<NimblyPVPBottomView>()) out.push_back(b);
    return out;
  }
  static NimblyPVPBottomView* Bar(plat::SceneObject* window) {
    auto bars = Bars(window);
    return bars.empty() ? nullptr : bars[0];
  }
  static plat::SceneObject* TabOf(NimblyPVPBottomView& bar, Type t) {
    switch (t) {
      case Type::PVP: return bar.pvpObj.get();
      case Type::WangZhe: return bar.wangZheObj.get();
      case Type::HuangCheng: return bar.huangChengObj.get();
      case Type::Melee: return bar.melee.get();
    }
    return nullptr;
  }
  static Type TypeOfWindow(const std::string& window) {
    for (const auto& t : NimblyPVPBottomView::kTabs)
      if (window == t.window) return t.type;
    return Type::PVP;
  }
  // A press on the tab: a tap where the player can see it; on a hidden tab, its handler.
  void Press(NimblyPVPBottomView& bar, Type t) {
    plat::SceneObject* tab = TabOf(bar, t);
    ASSERT_NE(tab, nullptr);
    if (tab->activeInHierarchy()) {
      TapOn(tab);
      return;
    }
    switch (t) {
      case Type::PVP: bar.OnPVPNimblyClick(tab); break;
      case Type::WangZhe: bar.OnWangZheNimblyClick(tab); break;
      case Type::HuangCheng: bar.OnHuangChengNimblyClick(tab); break;
      case Type::Melee: bar.OnMeleeNimblyClick(tab); break;
    }
  }
};

// (level, ladder stage reached, current window, tab) -> (tab shown, floating refusal, window
// changed to with its before-3D flag, the stack under it cleared).
TEST_F(NimblyPVPBottomViewTest, TabsShowAndOpenByTheirGates) {
  ASSERT_TRUE(Boot());
  // The best-of-three and cross-server windows' own openings ask the server for their state; this
  // table is about the bar, so those windows open as their plain templates.
  plat::TypeRegistry::Instance().Unregister("wangzheNimblyUIManager");
  plat::TypeRegistry::Instance().Unregister("CrossPvpNimblyUIManager");
  const int32_t stage = Holder()->CurrentLevelId();
  struct Case {
    const char* name;
    int32_t level;
    bool stageReached;
    const char* current;
    Type tab;
    bool shown;
    std::string toast;  // empty: no refusal
    const char* opened;  // null: the current window stays
    bool before3D;
  };
  const std::string stageTitle = NimblyCheckStatusHelper::NimblyLevelTitle(stage + 1);
  const Case cases[] = {
      {"ladder below its level", 10, true, "ui_win_wangzhe", Type::PVP, false, "ladder at level 15", nullptr, false},
      {"ladder below its level and stage: the level is told", 10, false, "ui_win_wangzhe", Type::PVP, false,
       "ladder at level 15", nullptr, false},
      {"ladder at its level, below its stage", 20, false, "ui_win_wangzhe", Type::PVP, false, "ladder after " + stageTitle,
       nullptr, false},
      {"ladder open", 20, true, "ui_win_wangzhe", Type::PVP, true, "", "ui_win_pvp", false},
      {"best-of-three below its level", 30, true, "ui_win_pvp", Type::WangZhe, false, "arena at level 35", nullptr, false},
      {"best-of-three open", 36, true, "ui_win_pvp", Type::WangZhe, true, "", "ui_win_wangzhe", false},
      {"cross-server below its level: the best-of-three's key", 36, true, "ui_win_pvp", Type::HuangCheng, false,
       "arena at level 40", nullptr, false},
      {"cross-server open", 41, true, "ui_win_pvp", Type::HuangCheng, true, "", "ui_win_crosspvp", true},
      {"melee below its level", 41, true, "ui_win_crosspvp", Type::Melee, false, "melee at level 45", nullptr, false},
      {"melee open", 50, true, "ui_win_pvp", Type::Melee, true, "", "ui_win_meleepvp", true},
      {"the current window's own tab", 50, true, "ui_win_meleepvp", Type::Melee, true, "", nullptr, false},
      {"the ladder's own tab while it is locked", 10, true, "ui_win_pvp", Type::PVP, false, "", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetLevel(c.level);
    Holder()->NimblySysInfo()->unlockPvpLadderLevelId = c.stageReached ? stage : stage + 1;
    ASSERT_TRUE(ShowOverPlain(c.current));
    NimblyPVPBottomView* bar = PlaceBar(TypeOfWindow(c.current));
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(TabOf(*bar, c.tab)->activeSelf(), c.shown);
    ClearToast();
    Press(*bar, c.tab);
    if (!c.toast.empty()) {
      EXPECT_EQ(NextToast(), c.toast);
    } else if (!c.opened) {
      Step(15);
      EXPECT_EQ(Toast(), "");
      EXPECT_TRUE(Settled());
    }
    if (!c.opened) {
      EXPECT_EQ(Current(), c.current);
      EXPECT_NE(WindowObject(kPlain), nullptr) << "the stack stays";
      continue;
    }
    ASSERT_TRUE(WaitFor(c.opened));
    EXPECT_EQ(Ctrl()->before3D, c.before3D);
    EXPECT_LE(Ctrl()->Windows.size(), 1u);
    EXPECT_EQ(WindowObject(kPlain), nullptr) << "the window under the arena is gone";
    EXPECT_EQ(WindowObject(c.current), nullptr);
  }
}

// A second placing on the same window refreshes the bar it finds: the selection and its effect
// move to the new tab. The ladder's and the cross-server's dots light together, the best-of-three
// dot follows its own record, and the melee tab has no dot.
TEST_F(NimblyPVPBottomViewTest, OneBarPerWindowWithTheSelectedEffectAndTheHintDots) {
  ASSERT_TRUE(Boot());
  SetLevel(50);
  ASSERT_TRUE(ShowOverPlain("ui_win_pvp"));
  plat::SceneObject* window = Ctrl()->CurrentWindowObject();
  NimblyPVPBottomView* bar = PlaceBar(Type::PVP);
  ASSERT_NE(bar, nullptr);
  EXPECT_EQ(bar->fx.get(), bar->pvpObj->GetComponentInChildren<UI3DFX>(true));
  ASSERT_EQ(PlaceBar(Type::WangZhe), bar);
  EXPECT_EQ(Bars(window).size(), 1u);
  UI3DFX* selected = bar->wangZheObj->GetComponentInChildren<UI3DFX>(true);
  EXPECT_EQ(bar->fx.get(), selected);
  EXPECT_TRUE(StepUntil([&] { return selected->IsPlaying(); }, 120)) << "the selected tab's effect plays";

  NimblyPVPInfo& ladder = *Holder()->pvpCache.pvpInfo;
  NimblyWangZheInfo& best = *Holder()->wangZheCache.wangZheInfo->info;
  plat::SceneObject* meleeFirstChild = bar->melee->GetChild(0);
  ASSERT_NE(meleeFirstChild, nullptr);
  struct Case {
    const char* name;
    int32_t ladderLeft;
    int64_t ladderCooldown;
    int32_t bestLeft;
    bool ladderDot, bestDot;
  };
  for (const Case& c : {Case{"both can fight", 1, 0, 2, true, true}, Case{"no ladder challenge left", 0, 0, 2, false, true},
                        Case{"the ladder cools down", 3, 5000, 0, false, false}, Case{"only the ladder", 2, -10, 0, true, false}}) {
    SCOPED_TRACE(c.name);
    ladder.leaveCount = c.ladderLeft;
    ladder.nextFightTime = c.ladderCooldown;
    best.leaveCount = c.bestLeft;
    best.nextFightTime = 0;
    bar->NimblyShow(Type::WangZhe);
    ASSERT_TRUE(StepUntil([&] { return bar->fx.get() != nullptr; }));
    EXPECT_EQ(bar->pvpObj->GetChild(0)->activeSelf(), c.ladderDot);
    EXPECT_EQ(bar->huangChengObj->GetChild(0)->activeSelf(), c.ladderDot) << "the cross-server dot";
    EXPECT_EQ(bar->wangZheObj->GetChild(0)->activeSelf(), c.bestDot);
    EXPECT_TRUE(meleeFirstChild->activeSelf()) << "the melee tab's first child is no dot";
  }
}

}  // namespace

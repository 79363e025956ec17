// The wise-skill strip and the battle window base on the client's real start-up against the sample
// server: a small battle window of the base class opened by the real window stack with a layout
// of its own, units made from definitions, the real event bus, the sample server's "InitWiseSkill",
// simulated time.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "battle/BattleCamera.h"
#include "battle/LevelBehaviour.h"
#include "battle/Soldier.h"
#include "battle/hud/NimblyFightWuJiang.h"
#include "battle/windows/BattleBaseNimblyUIManager.h"
#include "battle/windows/BattleBaseState.h"
#include "core/BoxedAction.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/ArenaRequests.h"
#include "records/BattleEnd.h"
#include "records/BattleUnit.h"
#include "records/Generals.h"
#include "records/LevelInfo.h"
#include "records/SessionCore.h"
#include "ui/NimblyAlertView.h"

namespace {

// A battle window of the base alone; the case picks its layout mode, clock form and second parent.
class BaseTestWindow : public BattleBaseNimblyUIManager {
 public:
  // These settings are static because the window stack creates the window itself, so a case has no
  // object to configure beforehand. A case sets them before OpenWindow, and NimblyInitOther copies
  // them into the new instance. A change made while a window is open has no effect on it.
  static inline NimblyBattleType type = NimblyBattleType::Pve;
  static inline bool secondParent = false;
  static inline bool withMs = false;
  // The battle type and the clock form are set before the base initialisation runs, so it already
  // sees the values of the case. The second card parent is filled in afterwards, from entry 1 of
  // the layout's "objects" list, which is "cards2". Without secondParent this override leaves
  // wuJiangParent1 alone, and the cards are expected in a single row.
  void NimblyInitOther() override {
    currentBattleType = type;
    showms = withMs;
    BattleBaseNimblyUIManager::NimblyInitOther();
    if (auto* l = sceneObject()->GetComponent<plat::ui::WidgetLists>(); l && secondParent)
      wuJiangParent1 = l->ObjectAt("objects", 1);
  }
};

// Builds one strip item at x 0 and the given y. The tests rely on that y: a sideways slide must
// leave it alone, so "m1", made with -60, still reads -60 halfway out. The child name
// "Sprite_icon" is part of the path that Icon() looks up.
std::string Item(const std::string& name, int y) {
  return R"({"name": ")" + name + R"(", "position": [0, )" + std::to_string(y) +
         R"(, 0], "children": [{"name": "Sprite_icon", "components": [{"type": "Sprite", "width": 40, "height": 40, "depth": 4}]},
     {"name": "Sprite_frame", "components": [{"type": "Sprite", "width": 40, "height": 40, "depth": 5}]},
     {"name": "Label_skillName", "components": [{"type": "Label", "width": 80, "height": 20, "depth": 6}]}]})";
}

std::string Layout() {
  // The WidgetLists entries are paths below the root and are read by position, so their order
  // matters as much as their names. Moving "cards2" away from index 1 of "objects" would break the
  // two-column case. "objects2" holds the three own strip items first and then the three enemy
  // ones, and every entry needs a matching child further down.
  return R"({"name": "ui_win_basetest", "layer": "UILayer",
  "components": [{"type": "Panel", "depth": 0}, {"type": "WidgetLists",
    "objects": ["cards", "cards2", "spare2", "spare3", "spare4", "bagua/my1", "bagua/my2"],
    "labels": ["time"], "sprites": ["mask"], "effects": ["fx1", "fx2"],
    "objects2": ["wise/m0", "wise/m1", "wise/m2", "wise/e0", "wise/e1", "wise/e2"]}],
  "children": [{"name": "cards", "position": [400, -300, 0]}, {"name": "cards2"}, {"name": "spare2"},
    {"name": "spare3"}, {"name": "spare4"}, {"name": "bagua", "children": [{"name": "my1"}, {"name": "my2"}]},
    {"name": "time", "components": [{"type": "Label", "width": 100, "height": 30, "depth": 2}]},
    {"name": "mask", "components": [{"type": "Sprite", "width": 1280, "height": 720, "depth": 1}]},
    {"name": "fx1", "components": [{"type": "UI3DFX", "depth": 3}]},
    {"name": "fx2", "components": [{"type": "UI3DFX", "depth": 3}]},
    {"name": "Skip", "position": [580, 320, 0], "components": [{"type": "Sprite", "width": 100, "height": 50, "depth": 3},
      {"type": "BoxCollider", "size": [100, 50, 0]}, {"type": "Button"}, {"type": "UIEvent"}]},
    {"name": "wise", "children": [)" +
         Item("m0", 0) + "," + Item("m1", -60) + "," + Item("m2", -120) + "," + Item("e0", 0) + "," + Item("e1", -60) +
         "," + Item("e2", -120) + "]}]}";
}

class BattleWindowTest : public HubTest {
 protected:
  static constexpr const char* kWindow = "ui_win_basetest";
  // The layout itself names no window class, yet W() expects a BaseTestWindow on its root, so the
  // type has to be registered before a case opens the window. The static settings, the battle
  // state and the HUD seams outlive a single test in the process, which is why they are put back
  // here as well as in TearDown.
  void SetUp() override {
    HubTest::SetUp();
    InstallChangedContent([](const fs::path& ui) { std::ofstream(ui / "ui_win_basetest.prefab") << Layout(); });
    plat::TypeRegistry::Instance().Register<BaseTestWindow>("basetestNimblyUIManager");
    BaseTestWindow::type = NimblyBattleType::Pve;
    BaseTestWindow::secondParent = false;
    BaseTestWindow::withMs = false;
    BattleBaseState::Reset();
    BattleBaseNimblyUIManager::ResetHudSeams();
  }
  // Cases install HUD seams whose lambdas capture locals of the test body by reference. Those
  // locals are gone by the time this runs, so the seams are reset before HubTest::TearDown takes
  // the client down. Otherwise a HUD call made during that teardown would write into dead
  // variables.
  void TearDown() override {
    plat::TypeRegistry::Instance().Unregister("basetestNimblyUIManager");
    BattleBaseNimblyUIManager::ResetHudSeams();
    BattleBaseState::Reset();
    HubTest::TearDown();
  }
  // Returns false if the main window does not come up, so callers wrap it in ASSERT_TRUE. The text
  // lookup is replaced by one that returns the key in "L(...)", which lets a case compare with the
  // key, as in "L(UnLockLevel)", and not depend on the wording of the content.
  bool Ready() {
    if (!OpenMain()) return false;
    Quiet();
    SysDelegate::getLocalStr = [](const std::string& key) { return "L(" + key + ")"; };
    return true;
  }
  auto* bus() const { return MsgCenter::instance(); }
  // Gives null while the window is not open. Cases therefore assert OpenWindow first and then use
  // the pointer without a check. A window opened again after ShowMain has to be fetched anew,
  // which is why the loops call this in each round.
  BaseTestWindow* W() const {
    plat::SceneObject* o = ui->Find(std::string("root/") + kWindow);
    return o ? o->GetComponent<BaseTestWindow>() : nullptr;
  }
  plat::SceneObject* At(const std::string& path) const { return ui->Find(std::string("root/") + kWindow + "/" + path); }
  // A unit on a plain object: a general when boss, an object (a boss that is a thing) when obj.
  plat::SceneObject* Unit(const std::string& name, Soldier::CampType camp, bool boss, int64_t hp = 100, int32_t extraFlag = 0) {
    // The boss flag and the extra flag are combined, so a boss can also be an object or a defence
    // target. The attach check is an EXPECT because gtest's ASSERT macros return without a value
    // and cannot be used in a function that returns a pointer.
    plat::SceneObject* o = plat::SceneObject::Create(name);
    WarriorData wd;
    wd.warriorName = name;
    wd.flag = (boss ? WarriorData::FLAG_WUJIANG : 0) | extraFlag;
    wd.data.life = hp;
    wd.height = 2;
    wd.bodyRadius = 0.5f;
    EXPECT_NE(Soldier::Attach(wd, camp, o), nullptr) << name;
    return o;
  }
  // Both sides get a WiseSkillInfo even when the list of names is empty, so Level({}) means a
  // level with no wise skills and not one whose skill info is null.
  static std::shared_ptr<LevelInfo> Level(std::vector<std::string> mine, std::vector<std::string> theirs = {}) {
    auto level = std::make_shared<LevelInfo>();
    auto side = [](const std::vector<std::string>& names) {
      auto info = std::make_shared<WiseSkillInfo>();
      for (const std::string& n : names) {
        auto s = std::make_shared<SkillData>();
        s->name = n;
        info->skill.push_back(s);
      }
      return info;
    };
    level->playerWiseSkill = side(mine);
    level->enemyWiseSkill = side(theirs);
    return level;
  }
  static plat::Value Units(const std::vector<plat::SceneObject*>& units) {
    plat::ValueArray a;
    for (plat::SceneObject* u : units) a.emplace_back(u);
    return plat::Value(a);
  }
  // The argument array holds the units first and the level second. Notify_LevelLoaded carries the
  // same two with a start callback between them, so the arrays are not interchangeable. The wait
  // asks for the window to be current and for the stack to be settled, since a case reads widgets
  // straight afterwards.
  bool OpenWindow(const std::vector<plat::SceneObject*>& units, std::shared_ptr<LevelInfo> level) {
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), kWindow, plat::ValueArray{Units(units), plat::Value(level)}, true,
                       nullptr);
    return StepUntil([&] { return Current() == kWindow && Settled(); });
  }
  std::vector<plat::Vec3> CardPositions() const {
    std::vector<plat::Vec3> out;
    for (const auto& c : W()->fightWuJiangs) out.push_back(c->sceneObject()->localPosition());
    return out;
  }
  // Reads the object's own active flag, not whether its parents are active. A path that finds
  // nothing also counts as hidden, so a check for a hidden item is only as good as the spelling of
  // its path.
  bool Shown(const std::string& path) const {
    plat::SceneObject* o = At(path);
    return o && o->activeSelf();
  }
};

// ---- the wise-skill strip ----

class BattleWiseskillStrip : public BattleWindowTest {
 protected:
  plat::Vec3 Pos(const std::string& item) const { return At("wise/" + item)->localPosition(); }
  plat::Color Icon(const std::string& item) const {
    return At("wise/" + item + "/Sprite_icon")->GetComponent<plat::ui::Sprite>()->color;
  }
  // The payload is the bare skill name and the side, in that order. The window adds the "junshi_"
  // prefix itself, as the logged ids show: "stone" is reported as "junshi_stone".
  void Trigger(const std::string& name, bool mine) {
    bus()->Broadcast(MsgDef::Notify_WiseSkill, plat::Value(plat::ValueArray{plat::Value(name), plat::Value(mine)}));
  }
};

TEST_F(BattleWiseskillStrip, ALevelShowsOneItemPerOwnWiseSkillAndHidesTheRestWithOneRequestForTheirData) {
  // The player holds one wise skill, so the state once fetched stays cached.
  game.Replace("InitWiseSkill", [](const sample::GameServer::Command&) {
    NimblyInitWiseSkillResp reply;
    auto fire = std::make_shared<NimblyWiseSkillData>();
    fire->skillId = "wiseskill_fire";
    reply.wiseSkillDatas = {fire};
    return sample::GameServer::Answer::Ok(reply);
  });
  ASSERT_TRUE(Ready());
  // Emptying the cached list makes the next level ask the server again, whatever start-up had
  // already fetched. The count taken next leaves out the requests sent up to this point, so the
  // expected sentBefore + 1 is the window's own request alone.
  Holder()->wiseSkillResp->wiseSkillDatas.clear();
  const size_t sentBefore = Sent("InitWiseSkill");
  ASSERT_TRUE(OpenWindow({}, Level({"fire", "wind"}, {"stone"})));
  ASSERT_TRUE(StepUntil([&] { return Shown("wise/m0") && Shown("wise/m1"); }));
  EXPECT_FALSE(Shown("wise/m2"));
  EXPECT_EQ(W()->_myWiseskillIds, (std::vector<std::string>{"junshi_fire", "junshi_wind"}));
  EXPECT_TRUE(W()->_enemyWiseskillIds.empty()) << "the enemy's side only in a Pvp window";
  EXPECT_EQ(Pos("m0").x, 65) << "at rest";
  EXPECT_EQ(Pos("e0").x, -44);
  // The data once fetched is the cache's: a further level asks nothing.
  const size_t sent = Sent("InitWiseSkill");
  EXPECT_EQ(sent, sentBefore + 1);
  // The second level has one skill where the first had two, so hiding "m1" is the visible sign
  // that the new level was taken up. The 30 further steps, one second of simulated time, give a
  // late request the chance to show before the count is compared.
  bus()->Broadcast(MsgDef::Notify_LevelLoaded,
                   plat::Value(plat::ValueArray{Units({}), BoxedAction::Make([] {}), plat::Value(Level({"fire"}))}));
  ASSERT_TRUE(StepUntil([&] { return !Shown("wise/m1"); }));
  Step(30);
  EXPECT_EQ(Sent("InitWiseSkill"), sent);
  EXPECT_TRUE(Shown("wise/m0"));
}

TEST_F(BattleWiseskillStrip, TriggersSlideTheirItemsOutHoldAndBackGreyAndWrongOnesAreLoggedOnly) {
  ASSERT_TRUE(Ready());
  ASSERT_TRUE(OpenWindow({}, Level({"fire", "wind"}, {"stone"})));
  ASSERT_TRUE(StepUntil([&] { return Shown("wise/m1"); }));
  log->Clear();
  // Pve: the enemy's ids are not kept; unknown and malformed payloads.
  Trigger("stone", false);
  EXPECT_TRUE(log->Contains("wrong wiseskillId : junshi_stone"));
  Trigger("thunder", true);
  EXPECT_TRUE(log->Contains("wrong wiseskillId : junshi_thunder"));
  bus()->Broadcast(MsgDef::Notify_WiseSkill, plat::Value(plat::ValueArray{plat::Value(std::string("fire"))}));
  EXPECT_TRUE(log->Contains("error params count,objs.Length = 1"));
  EXPECT_EQ(Pos("e0").x, -44);
  // Two triggers within half a second: both slide at once.
  Trigger("fire", true);
  // Thirty steps make one second. After 6 and 9 steps the first item has moved for 0.5 s and
  // stands at 140, while the second has moved for 0.3 s and must be strictly between 65 and 140.
  // If the slides were queued one after the other, the second would still be at 65.
  Step(6);
  Trigger("wind", true);
  Step(9);  // 0.5 s after the first
  EXPECT_NEAR(Pos("m0").x, 140, 1e-3);
  EXPECT_GT(Pos("m1").x, 65);
  EXPECT_LT(Pos("m1").x, 140);
  EXPECT_EQ(Pos("m1").y, -60) << "the other coordinate stays";
  // A reset during the hold puts both back at once, white.
  Step(15);
  // The first item is now 30 steps, or 1 s, past its trigger and the second 24 steps, or 0.8 s.
  // Both are beyond the half-second slide and inside the two-second hold. The 120 steps that
  // follow cover 4 s, long enough for a routine that survived the reset to move an item or turn it
  // grey.
  W()->NimblyResetWiseskillInfo();
  EXPECT_EQ(Pos("m0").x, 65);
  EXPECT_EQ(Pos("m1").x, 65);
  EXPECT_EQ(Icon("m0"), plat::Color::White());
  Step(120);
  EXPECT_EQ(Pos("m0").x, 65) << "the slides were stopped";
  EXPECT_EQ(Icon("m0"), plat::Color::White());
  // Fought out: out, two seconds held, back, grey for good.
  Trigger("fire", true);
  // The end is awaited in two stages: the icon first has to leave white, then either no routine
  // runs any more or red falls below 0.4. That limit sits just above the final value, since 100 /
  // 255 is about 0.392. The exact colour and position are compared only after a further second.
  ASSERT_TRUE(StepUntil([&] { return Icon("m0") != plat::Color::White(); }, 200));
  ASSERT_TRUE(StepUntil([&] { return !W()->RunningRoutineCount() || Icon("m0").r < 0.4f; }, 200));
  Step(30);
  EXPECT_NEAR(Icon("m0").r, 100.0f / 255, 1e-3);
  EXPECT_EQ(Pos("m0").x, 65);
}

// The rest and out positions depend on the window's battle type and on the side. The boss layout
// moves the own item down from y -40 to -110 at x 0, while Pvp moves the own item right from 65 to
// 140 and the enemy's left from -44 to -140.
TEST_F(BattleWiseskillStrip, TheBossLayoutSlidesTheOwnItemVerticallyAndAPvpWindowShowsTheEnemysToo) {
  struct Case {
    const char* what;
    NimblyBattleType type;
    bool mine;
    const char* item;
    plat::Vec3 rest, out;
  } cases[] = {
      {"boss layout", NimblyBattleType::LimitBoss, true, "m0", {0, -40, 0}, {0, -110, 0}},
      {"pvp, own item", NimblyBattleType::Pvp, true, "m0", {65, 0, 0}, {140, 0, 0}},
      {"pvp, enemy item", NimblyBattleType::Pvp, false, "e0", {-44, 0, 0}, {-140, 0, 0}},
  };
  ASSERT_TRUE(Ready());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BaseTestWindow::type = c.type;
    // Both sides hold the same skill name, so only the side flag of the trigger can decide which
    // item moves. The battle type has to be set before this call because the window copies it on
    // initialising, and ShowMain at the end of the round makes the next case open the window
    // afresh.
    ASSERT_TRUE(OpenWindow({}, Level({"fire"}, {"fire"})));
    ASSERT_TRUE(StepUntil([&] { return Shown(std::string("wise/") + c.item); }));
    EXPECT_EQ(Pos(c.item), c.rest);
    Trigger("fire", c.mine);
    // Twenty steps are about 0.67 s, past the half-second slide and well inside the two-second
    // hold, so the item stands still and its position can be compared exactly.
    Step(20);
    EXPECT_EQ(Pos(c.item), c.out);
    ASSERT_TRUE(StepUntil([&] { return Icon(c.item).r < 0.4f; }, 200));
    Step(5);
    EXPECT_EQ(Pos(c.item), c.rest);
    ASSERT_TRUE(ShowMain());
  }
}

// ---- the window base ----

class BattleWindowBase : public BattleWindowTest {};

TEST_F(BattleWindowBase, TheClockShowsItsDigitsWhiteAboveTenSecondsAndRedFromThen) {
  struct Case {
    const char* what;
    int64_t remainingMs;
    bool showms;
    const char* text;
    plat::Color color;
    int size;
  } cases[] = {
      {"11 s", 11'000, false, "00:11", plat::Color::White(), 30},
      {"10.4 s", 10'400, false, "00:10", {1, 0, 0, 1}, 32},
      {"1 min 5.37 s", 65'370, true, "01:05:37", plat::Color::White(), 30},
      {"1 min 5.37 s without tenths", 65'370, false, "01:05", plat::Color::White(), 30},
  };
  ASSERT_TRUE(Ready());
  ASSERT_TRUE(OpenWindow({}, Level({})));
  BaseTestWindow* w = W();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BattleClock clock;
    clock.Start(0);
    // The clock is fed the time already used, so a case can be written as the time left. With a
    // battle of 90 s, 11 s left means one step of 79 s. Fractions are cut and not rounded: 10.4 s
    // reads "00:10", and 65.37 s with the longer form reads "01:05:37".
    clock.Step((BattleClock::kBattleMs - c.remainingMs) / 1000.0);
    EXPECT_EQ(BattleBaseNimblyUIManager::ClockText(clock, c.showms), c.text);
  }
  // The label over the running clock: 80 s of game time on, 10 s are left.
  plat::ui::Label* label = w->time.get();
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(), "01:30");
  EXPECT_EQ(label->fontSize(), 30);
  EXPECT_EQ(label->color, plat::Color::White());
  // The limit is given in steps, 30 to the second: 85 s leaves a margin over the 80 s after which
  // the label should read "00:10". The elapsed count compared at the end is the same sum seen from
  // the other side, 90 - 10 = 80.
  ASSERT_TRUE(StepUntil([&] { return label->text() == "00:10"; }, 30 * 85));
  EXPECT_EQ(label->color, (plat::Color{1, 0, 0, 1}));
  EXPECT_EQ(label->fontSize(), 32);
  EXPECT_EQ(w->duaration, 80);
}

// With the window disabled after 45 s, another 50 s pass, 95 s in all. A clock that went on while
// disabled would have expired at 90 s and ended the fight. The other round leaves the window
// enabled and allows the same 95 s, within which the fight must end.
TEST_F(BattleWindowBase, TheClockTimesOutAtNinetySecondsOnlyWhileTheWindowIsEnabled) {
  ASSERT_TRUE(Ready());
  for (bool disable : {true, false}) {
    SCOPED_TRACE(disable ? "disabled first" : "enabled throughout");
    BaseTestWindow::withMs = true;
    ASSERT_TRUE(OpenWindow({}, Level({})));
    BaseTestWindow* w = W();
    // The director fights (its end routine runs only then) and reports the end by event 111.
    LevelBehaviour* director = LevelBehaviour::instance();
    ASSERT_TRUE(director);
    director->gaming = true;
    if (disable) {
      Step(30 * 45);
      w->dodisable();
      Step(30 * 50);
      EXPECT_TRUE(director->gaming) << "no time-out";
      EXPECT_FALSE(w->clock.Expired());
      w->doEnable();
    } else {
      ASSERT_TRUE(StepUntil([&] { return !director->gaming; }, 30 * 95));
      EXPECT_TRUE(w->clock.Expired());
      EXPECT_EQ(w->time->text(), "00:00:00");
      // The director leaves the fight before the window has its result, so the two are awaited
      // separately. The result arrives with the battle-end event and must be a loss that is not
      // marked as skipped, which tells a time-out from a press on the skip button.
      ASSERT_TRUE(StepUntil([&] { return w->info != nullptr; }, 30 * 5));
      EXPECT_FALSE(w->info->isWin);
      EXPECT_FALSE(w->info->bSkip);
    }
    director->gaming = false;
    ASSERT_TRUE(ShowMain());
  }
}

// In one row the last card sits on the parent and the earlier ones step left by 110, so three
// cards start at -2 * 110 = -220. With a second parent the first five go down the first column in
// steps of 120, and cards six and seven start again at the top of the second.
TEST_F(BattleWindowBase, CardsAreLaidOutInOneRowOrTwoColumnsAndReusedByTheNextLevel) {
  struct Case {
    const char* what;
    bool secondParent;
    int generals;
    std::vector<plat::Vec3> at;
    int inSecond;
  } cases[] = {
      {"three in a row ending at the parent", false, 3, {{-220, 0, 0}, {-110, 0, 0}, {0, 0, 0}}, 0},
      {"seven in two columns", true, 7,
       {{0, 0, 0}, {0, -120, 0}, {0, -240, 0}, {0, -360, 0}, {0, -480, 0}, {0, 0, 0}, {0, -120, 0}}, 2},
  };
  ASSERT_TRUE(Ready());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    BaseTestWindow::secondParent = c.secondParent;
    std::vector<plat::SceneObject*> units;
    for (int i = 0; i < c.generals; ++i)
      units.push_back(Unit("wujiang_" + std::to_string(i), Soldier::CampType::Red, true, 100 + i));
    // Not generals: an ordinary soldier, and a boss that is an object, which releases by itself.
    units.push_back(Unit("soldier", Soldier::CampType::Red, false));
    plat::SceneObject* thing = Unit("car", Soldier::CampType::Red, true, 100, WarriorData::FLAG_OBJECT);
    units.push_back(thing);
    ASSERT_TRUE(OpenWindow(units, Level({})));
    BaseTestWindow* w = W();
    // The comparison covers the number of cards as well as their places, so a card made for the
    // soldier or for the object would fail it. The generals come first in the unit list, which is
    // why card i can be matched with units[i] below.
    EXPECT_EQ(CardPositions(), c.at);
    int second = 0;
    for (size_t i = 0; i < w->fightWuJiangs.size(); ++i) {
      NimblyFightWuJiang* card = w->fightWuJiangs[i].get();
      EXPECT_EQ(card->NimblyBindSoldier.get(), units[i]);
      EXPECT_EQ(card->wujiangId, units[i]->name());
      if (card->sceneObject()->parent() == At("cards2")) ++second;
    }
    EXPECT_EQ(second, c.inSecond);
    EXPECT_TRUE(thing->GetComponent<Soldier>()->AutoReleaseMainSkill());
    // The next fight with fewer generals keeps the first cards and destroys the rest from the end.
    std::vector<plat::LiveRef<NimblyFightWuJiang>> before = w->fightWuJiangs;
    plat::SceneObject* next = Unit("next", Soldier::CampType::Red, true, 50);
    bool started = false;
    // The former first general is listed second, so it has to move from card 0 to card 1 while
    // card 0 takes the new one. That shows the kept cards are bound again and not left with their
    // old units. The callback sets a local flag, which the wait below uses as the sign that the
    // level is ready.
    bus()->Broadcast(MsgDef::Notify_LevelLoaded,
                     plat::Value(plat::ValueArray{Units({next, units[0]}), BoxedAction::Make([&] { started = true; }),
                                                  plat::Value(Level({}))}));
    ASSERT_TRUE(StepUntil([&] { return started; }));
    ASSERT_EQ(w->fightWuJiangs.size(), 2u);
    EXPECT_EQ(w->fightWuJiangs[0].get(), before[0].get());
    EXPECT_EQ(w->fightWuJiangs[0]->NimblyBindSoldier.get(), next);
    EXPECT_EQ(w->fightWuJiangs[1]->NimblyBindSoldier.get(), units[0]);
    Step();
    // The list copied earlier holds live references, which turn false once their card is
    // destroyed, so they can be tested here where plain pointers would dangle.
    for (size_t i = 2; i < before.size(); ++i) { EXPECT_FALSE(before[i]) << "card " << i; }
    ASSERT_TRUE(ShowMain());
  }
}

TEST_F(BattleWindowBase, LifeChangesOfEitherWidthReachTheCardAndTheHeadTitleAndBarsGoToTheRightEnemies) {
  std::vector<std::string> titles, updates, texts;
  // The seams are filled before the window opens and turn each HUD call into a short string, so a
  // whole call can be compared at once. The title keeps entries 0 and 2 of its value array, read
  // as "500/500", while an update keeps the amount of the change and not the life left.
  auto& hud = BattleBaseNimblyUIManager::hudSeams();
  hud.createHudText = [&](plat::Camera*, plat::SceneObject* u, const std::string& t, float h, float offset) {
    texts.push_back(u->name() + " " + t + " " + std::to_string(h).substr(0, 3) + " " + std::to_string(int(offset)));
  };
  hud.createHudTitle = [&](plat::Camera*, plat::SceneObject* u, const std::string& t, const plat::ValueArray& v, float,
                           const std::string& kind) {
    titles.push_back(u->name() + " " + t + " " + kind + " " + std::to_string(v.at(0).AsInt64()) + "/" +
                     std::to_string(v.at(2).AsInt64()));
  };
  hud.updateHudTitle = [&](plat::SceneObject* u, const plat::ValueArray& v) {
    updates.push_back(u->name() + " " + std::to_string(v.at(0).AsInt64()));
  };
  ASSERT_TRUE(Ready());
  plat::SceneObject* hero = Unit("hero", Soldier::CampType::Red, true, 100);
  ASSERT_TRUE(OpenWindow({hero}, Level({})));
  NimblyFightWuJiang* card = W()->fightWuJiangs.at(0).get();
  auto blood = [&](plat::SceneObject* u, plat::Value amount) {
    bus()->Broadcast(MsgDef::Notify_DecreaseBlood,
                     plat::Value(plat::ValueArray{plat::Value(u), plat::Value(Soldier::HitDamType::Normal), amount}));
  };
  // The amount is sent once as a 64-bit and once as a 32-bit value, and a negative one heals: 100
  // - 30 = 70, then 70 + 20 = 90. The card is read right after the broadcast without a step, so
  // the event has to be handled within the call.
  blood(hero, plat::Value(int64_t{30}));
  EXPECT_EQ(card->currentBlood, 70);
  blood(hero, plat::Value(int32_t{-20}));
  EXPECT_EQ(card->currentBlood, 90);
  EXPECT_EQ(updates, (std::vector<std::string>{"hero 30", "hero -20"}));

  LevelBehaviour* director = LevelBehaviour::instance();
  // An enemy boss gets a life bar even in PVE, whereas a plain enemy soldier gets one in the three
  // other modes listed but not in PVE. The defence-target flag takes the bar away even from a
  // boss, and an own boss has none. The damage text is expected in every case, with or without a
  // bar.
  struct Case {
    const char* what;
    LevelBehaviour::Mode mode;
    Soldier::CampType camp;
    bool boss;
    int32_t flag;
    bool bar;
  } cases[] = {
      {"an enemy boss", LevelBehaviour::Mode::PVE, Soldier::CampType::Black, true, 0, true},
      {"an enemy soldier in PVE", LevelBehaviour::Mode::PVE, Soldier::CampType::Black, false, 0, false},
      {"an enemy soldier in PVE_LIEZHUAN", LevelBehaviour::Mode::PVE_LIEZHUAN, Soldier::CampType::Black, false, 0, true},
      {"an enemy soldier in PVP", LevelBehaviour::Mode::PVP, Soldier::CampType::Black, false, 0, true},
      {"an enemy soldier in PVP_TONGTIAN", LevelBehaviour::Mode::PVP_TONGTIAN, Soldier::CampType::Black, false, 0, true},
      {"an enemy door", LevelBehaviour::Mode::PVP, Soldier::CampType::Black, true, WarriorData::FLAG_DEF_TARGET, false},
      {"an own boss", LevelBehaviour::Mode::PVP, Soldier::CampType::Red, true, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    titles.clear();
    texts.clear();
    director->mode = c.mode;
    plat::SceneObject* u = Unit("u", c.camp, c.boss, 500, c.flag);
    bus()->Broadcast(MsgDef::Notify_SoldierCreate, plat::Value(u));
    EXPECT_EQ(texts, std::vector<std::string>{"u ui_item_decreasebloodtext 2.3 16"});
    EXPECT_EQ(titles, c.bar ? std::vector<std::string>{"u ui_item_hudblood NimblyHudBloodTitle 500/500"}
                            : std::vector<std::string>{});
  }
  director->mode = LevelBehaviour::Mode::None;
}

TEST_F(BattleWindowBase, TheBattleEndStopsTheCardsAndTheClockAndKeepsOneHurtRecordPerFight) {
  // The counters are installed before the window opens, so the final value of 2 means one clearing
  // for each battle end and none caused by opening the window.
  int cleared = 0, titlesCleared = 0;
  BattleBaseNimblyUIManager::hudSeams().clearHudTexts = [&] { ++cleared; };
  BattleBaseNimblyUIManager::hudSeams().clearHudTitles = [&] { ++titlesCleared; };
  ASSERT_TRUE(Ready());
  plat::SceneObject* hero = Unit("hero", Soldier::CampType::Red, true, 100);
  ASSERT_TRUE(OpenWindow({hero}, Level({})));
  BaseTestWindow* w = W();
  auto end = std::make_shared<BattleEndInfo>();
  auto mine = std::make_shared<PlayerInfoOnBattleEnd>();
  mine->name = "hero";
  mine->totalDam = 1234;
  mine->star = 3;
  mine->breakLevel = 2;
  mine->skillTotalDams = {1000, 234};
  mine->normalDam = 0;
  mine->totalTreatmen = 55;
  end->playerInfo = {mine};
  auto general = std::make_shared<EnemyInfoOnBattleEnd>();
  general->name = "foe";
  general->isWujiang = true;
  general->totalDam = 9;
  auto soldier = std::make_shared<EnemyInfoOnBattleEnd>();
  soldier->name = "grunt";
  end->enemyInfo = {general, soldier};
  // The same result object is sent twice, so a second record must be added although nothing in it
  // has changed. A list that replaced its entry or dropped equal results would stay at one.
  for (int fight = 1; fight <= 2; ++fight) {
    SCOPED_TRACE(fight);
    bus()->Broadcast(MsgDef::Notify_BattleEnd, plat::Value(end));
    EXPECT_EQ(w->info, end);
    ASSERT_EQ(w->hurtRecords.size(), static_cast<size_t>(fight));
    EXPECT_TRUE(w->fightWuJiangs[0]->stopped);
    const std::string text = w->time->text();
    Step(31);  // past the clock's next one-second step
    EXPECT_EQ(w->time->text(), text) << "the clock halted";
  }
  const NimblyHurtRecord& r = *w->hurtRecords[0];
  ASSERT_EQ(r.myHurts.size(), 1u);
  EXPECT_EQ(r.myHurts[0]->wuJiangName, "hero");
  EXPECT_EQ(r.myHurts[0]->hurt, 1234);
  EXPECT_EQ(r.myHurts[0]->star, 3);
  EXPECT_EQ(r.myHurts[0]->breakLevel, 2);
  EXPECT_EQ(r.myHurts[0]->skillTotalDams, (std::vector<int64_t>{1000, 234}));
  EXPECT_EQ(r.myHurts[0]->totalTreatmen, 55);
  ASSERT_EQ(r.enemyHurts.size(), 1u) << "only the enemy's generals";
  EXPECT_EQ(r.enemyHurts[0]->wuJiangName, "foe");
  EXPECT_EQ(cleared, 2);
  EXPECT_EQ(titlesCleared, 2);
}

TEST_F(BattleWindowBase, SkipBelowTheUnlockLevelOnlyToastsAndAboveAsksThenEndsTheBattleAsSkipped) {
  ASSERT_TRUE(Ready());
  BattleBaseState::Current().skipTips = "L(skipTips)";
  // The unlock level is set one above the player's own, the closest value that still keeps the
  // button locked. The press must then give the toast alone, with the alert closed and the fight
  // still going on.
  Holder()->sysInfo->unlockSkipBtnLevel = Holder()->playerInfo->Level + 1;
  ASSERT_TRUE(OpenWindow({}, Level({})));
  BaseTestWindow* w = W();
  LevelBehaviour* director = LevelBehaviour::instance();
  director->gaming = true;
  ClearToast();
  ASSERT_TRUE(ui->Click(std::string("root/") + kWindow + "/Skip"));
  Step(2);
  EXPECT_EQ(Toast(), "L(UnLockLevel)");
  NimblyAlertView* alert = NimblyAlertView::instance();
  ASSERT_TRUE(alert);
  EXPECT_FALSE(alert->NimblyOpened());
  EXPECT_TRUE(director->gaming);
  // Unlocked: the confirmation with the skip text; its confirm stops a hosted series and skips.
  Holder()->sysInfo->unlockSkipBtnLevel = 0;
  // The series is marked as running and not yet stopped, so the stop flag checked at the end can
  // only come from this confirmation.
  Holder()->InHostingFight = true;
  Holder()->StopHostingFight = false;
  ASSERT_TRUE(ui->Click(std::string("root/") + kWindow + "/Skip"));
  ASSERT_TRUE(StepUntil([&] { return alert->NimblyOpened(); }));
  EXPECT_NE(alert->normalHint->text().find("L(skipTips)"), std::string::npos) << alert->normalHint->text();
  Step(4);
  std::optional<plat::Vec2> at = ui->ScreenCentreOf(alert->sureBtn.get());
  ASSERT_TRUE(at);
  // ClickAt returns the object that took the click. Comparing it with the confirm button shows
  // that nothing lies over the button at its centre, which calling its handler directly would not
  // reveal.
  ASSERT_EQ(ui->ClickAt(*at), alert->sureBtn.get());
  EXPECT_TRUE(StepUntil([&] { return w->info != nullptr; }, 30 * 5));
  EXPECT_TRUE(Holder()->StopHostingFight);
  ASSERT_TRUE(w->info);
  EXPECT_TRUE(w->info->bSkip);
  Holder()->InHostingFight = false;
}

}  // namespace

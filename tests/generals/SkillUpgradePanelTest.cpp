// The detail sub-panel base and the skill upgrade panel "ui_win_skillupgrade", opened from the
// general detail window on the window stack against the sample server: creation, reuse, closing
// and the general handed on; the level-up and break-up refusals in their order, the buy dialog of
// skill points with the spend reported to the host first, the material line and break button, the
// break-up pop-up with its effect, the skill cells and the skill-point counter.
#include <gtest/gtest.h>

#include <atomic>

#include "DetailGrowthFixture.h"
#include "generals/SkillUpgradeNimblyUIManager.h"
#include "generals/WuJiangDetailSeams.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "ui/UI3DFX.h"

namespace {

using Detail = wujiangdetailNimblyUIManager;
using Panel = SkillUpgradeNimblyUIManager;

// Gives the weapon, cloth and accessory one and the same break level, so the three pieces cannot
// disagree about the level a test wants. Existing objects are changed in place, so holders of the
// same shared pointers see the new level.
void SetBreakLevel(NimblyWuJiang& g, int32_t level) {
  for (auto* e : {&g.weapon, &g.cloth, &g.accessory}) {
    // A general may come without a piece, or with a piece that has no detail; both are made here,
    // so the assignment below cannot hit a null pointer.
    if (!*e) *e = std::make_shared<NimblyEquipment>();
    if (!(*e)->detail) (*e)->detail = std::make_shared<NimblyEquipAttrDetail>();
    (*e)->detail->breakLevel = level;
  }
}
// Builds a skill with the one name and resource for whichever slot it is meant. Tests therefore
// tell the slots apart by type, break level and level, not by name.
std::shared_ptr<NimblySkill> Skill(int32_t type, int32_t breakLevel, int32_t level) {
  auto s = std::make_shared<NimblySkill>();
  s->type = type;
  s->name = "wusheng";
  s->detail = std::make_shared<NimblySkillAttr>();
  s->detail->resName = "wusheng";
  s->detail->breakLevel = breakLevel;
  s->detail->level = level;
  return s;
}

// Both suites below are aliases of this one fixture, so they share its set-up. OpenPanel has to
// run before a test uses the members, except in tests that open the window by themselves or call
// just the static functions of the panel.
class SkillPanelTest : public generals_test::DetailGrowthTest {
 protected:
  // The window on the formation's first general, set up so that every gate passes: player level 40,
  // general level 30 at break level 3, the active skill at break level 1 and level 15 (cap 20).
  void OpenPanel() {
    // An ASSERT inside a helper returns from that helper alone. The check after Enter, like the
    // one the tests make after OpenPanel, stops the caller from going on with null pointers.
    Enter();
    ASSERT_FALSE(HasFatalFailure());
    w = Open();
    ASSERT_NE(w, nullptr);
    g = w->Current();
    auto& sys = Sys();
    // Feature level 10 is met by player level 40, and stage 0 asks for nothing. Of the slot limits
    // 0, 2 and 4, break level 3 opens the first two and leaves the third closed.
    sys.skillupLevel = 10;
    sys.skillupLevelId = 0;
    sys.unlockSkill0 = 0;
    sys.unlockSkill1 = 2;
    sys.unlockSkill2 = 4;
    sys.maxSkillLevel = 60;
    sys.maxSkillBreakLevel = 5;
    sys.unLockFactionSkill = 4;
    auto& p = Player();
    p.Level = 40;
    // The silver covers many level-ups at 500 each, and 3 of 10 skill points remain, so a level-up
    // goes straight to the server. Tests of a shortage lower one of these values first.
    p.silver = 100000;
    p.gold = 1000;
    p.skillNum = 3;
    p.maxSkillNum = 10;
    p.resetSkillNumMoney = 50;
    // General level 30 stands well above skill level 15, so the rule that holds a skill at its
    // general's level does not get in the way.
    g->detail->level = 30;
    SetBreakLevel(*g, 3);
    // At break level 1 the cap is 20, so level 15 leaves five levels of room and the panel starts
    // in its level-up view. The automatic skills sit at level 5, which makes a switch of slot
    // visible in the level text.
    g->activeSkill = Skill(1, 1, 15);
    g->autoSkill1 = Skill(2, 0, 5);
    g->autoSkill2 = Skill(3, 0, 5);
    g->activeSkillCost = 500;
    g->activeSkillMat = std::make_shared<NimblyUseMaterial>();
    g->activeSkillMat->name = "item_jinengshu_1";
    g->activeSkillMat->needCount = 3;
    // The panel object does not exist before the first opening, so the wait tests the pointer
    // first and then whether the object is really shown.
    Click("btnWindow/Skillup");
    ASSERT_TRUE(StepUntil([&] { return w->skillUpObj && w->skillUpObj->activeInHierarchy(); }));
    panel = w->skillUpObj->GetComponent<Panel>();
    ASSERT_NE(panel, nullptr);
    // Drops whatever message the opening left, so a later toast check sees what the test itself
    // caused.
    ClearToast();
  }
  // Paths of the panel's controls are written relative to the panel; this puts the panel's place
  // under the detail window in front of them.
  std::string P(const std::string& p) const { return "windows/ui_win_skillupgrade/" + p; }
  std::string PanelText(const std::string& p) { return Text(P(p)); }
  bool PanelShown(const std::string& p) { return Shown(P(p)); }
  void PanelClick(const std::string& p) { Click(P(p)); }

  // Plain pointers into live scene objects: they are good while the window and panel exist. The
  // general is held by a shared pointer, so it remains usable after the window moves to another
  // one.
  Detail* w = nullptr;
  Panel* panel = nullptr;
  std::shared_ptr<NimblyWuJiang> g;
};

// ---- the base ----

using WuJiangDetailUIBaseTest = SkillPanelTest;

// Identity is the point here: the object's address is kept from the first opening and compared
// after each close and reopening.
TEST_F(WuJiangDetailUIBaseTest, ThePanelIsMadeOnceUnderTheWindowReusedAndClosedByDeactivating) {
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  plat::SceneObject* o = w->skillUpObj.get();
  EXPECT_EQ(o->parent(), w->windows.get());
  EXPECT_EQ(o->layer(), w->windows->layer());
  // Compares pointers, so an equal copy would fail. The other tests rely on this when they edit g
  // and expect the panel to show the change.
  EXPECT_EQ(panel->wuJiang, g) << "the detail window's own record, not a copy";
  // Depths above the window's base.
  EXPECT_EQ(panel->panel->depth, w->depth + 19);
  // The pop-up and its two text panels have to lie above the main panel at 19, or the panel would
  // cover them.
  EXPECT_EQ(panel->successPanel->depth, w->depth + 20);
  EXPECT_EQ(panel->levelUpTextPanel->depth, w->depth + 21);
  EXPECT_EQ(panel->breakUpTextPanel->depth, w->depth + 23);
  // Both close controls deactivate the object, which stays for the next opening.
  for (const char* close : {"Main/CloseBtn", "Main/Close2"}) {
    // Each pass closes the panel by one control and opens it again, so the second control also
    // starts from an open panel.
    SCOPED_TRACE(close);
    PanelClick(close);
    EXPECT_FALSE(o->activeSelf());
    EXPECT_EQ(w->skillUpObj.get(), o);
    Click("btnWindow/Skillup");
    ASSERT_TRUE(StepUntil([&] { return o->activeSelf(); }));
    EXPECT_EQ(w->skillUpObj.get(), o);
    // The child count catches a panel made in addition to the old one, which the pointer check
    // alone would miss.
    EXPECT_EQ(w->windows->children().size(), 1u) << "no second panel";
  }
  // Another general shown: the open panel gets its record and reloads.
  ASSERT_TRUE(ui->Drag(Path("SwipeArea"), {-60, 0}));
  // The swipe to the left moves the window to another general. Here g still holds the former one,
  // which is why the wait compares against it and the check below reads Current again.
  ASSERT_TRUE(StepUntil([&] { return w->Current() != g; }));
  EXPECT_EQ(panel->wuJiang, w->Current());
}

// Does not call OpenPanel, because that would open the gates and make the panel. The local w hides
// the fixture's member of the same name.
TEST_F(WuJiangDetailUIBaseTest, TheSkillPanelOpensOnlyBehindItsGate) {
  Enter();
  Detail* w = Open();
  ASSERT_NE(w, nullptr);
  struct Case {
    const char* name;
    int32_t level, levelId;
    std::string toast;
  };
  // Read from the account in use, so the first case asks for exactly one level more than the
  // player has, whatever that level is.
  const int32_t player = Player().Level;
  const Case cases[] = {
      {"level", player + 1, 0, "skillupUnlock " + std::to_string(player + 1)},
      {"stage", 1, 99999, "skillupUnlockLevelId stage 99999"},
  };
  // Each case fails one gate and meets the other: level 1 passes in the stage case, and stage 0
  // passes in the level case.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Sys().skillupLevel = c.level;
    Sys().skillupLevelId = c.levelId;
    ClearToast();
    Click("btnWindow/Skillup");
    Step(3);
    EXPECT_EQ(Toast(), c.toast);
    // The pointer must still be null: a refusal comes before the panel object is made, not after
    // it is made and hidden.
    EXPECT_FALSE(w->skillUpObj);
  }
}

// The button window shown again hides the open sub-panels; the potion window leaves them.
TEST_F(WuJiangDetailUIBaseTest, ShowingTheButtonWindowHidesTheOpenSkillAndFightSoulPanels) {
  // The skill panel has to be open first, so that two sub-panels are up at once when the window
  // changes.
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  Sys().unlockFightSoulLevel = 1;
  Sys().unlockFightSoulLevelId = 0;
  Click("btnWindow/FightSoul");
  ASSERT_TRUE(StepUntil([&] { return w->fightSoulObj && w->fightSoulObj->activeInHierarchy(); }));
  // Opening the fight-soul panel does not close the skill panel. Without this check the later
  // hiding could pass on a panel that was already hidden.
  ASSERT_TRUE(w->skillUpObj->activeSelf());
  // True brings up the potion window in place of the button window; false goes back. The
  // sub-panels are hidden on the way back alone.
  w->NimblyChangeWindow(true);
  EXPECT_TRUE(w->jingyanWindow->activeSelf());
  EXPECT_FALSE(w->btnWindow->activeSelf());
  EXPECT_TRUE(w->skillUpObj->activeSelf() && w->fightSoulObj->activeSelf()) << "the potion window leaves them";
  w->NimblyChangeWindow(false);
  EXPECT_TRUE(w->btnWindow->activeSelf());
  EXPECT_FALSE(w->jingyanWindow->activeSelf());
  EXPECT_FALSE(w->skillUpObj->activeSelf());
  EXPECT_FALSE(w->fightSoulObj->activeSelf());
  // A second change finds them hidden and leaves them so.
  w->NimblyChangeWindow(false);
  EXPECT_FALSE(w->skillUpObj->activeSelf());
}

TEST_F(WuJiangDetailUIBaseTest, ShowingTheButtonWindowHidesTheEquipmentPanelsAndGivesTheValuePanelBack) {
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  // The equipment panels live in a folder above: stand-ins in their seams make (or reuse) a plain
  // panel object under the parent they are given and hand it back, as the panels' openings do.
  auto stand_in = [](const WuJiangDetailSeams::ShowArgs& a) {
    // On the first opening there is no object yet, so one is made under the given parent; later
    // openings get the old one back. Handing it to cacheObj is what fills the window's pointer,
    // checked below as weaponUpObj and equipUpObj.
    plat::SceneObject* obj = a.obj ? a.obj : plat::SceneObject::Create("panel stand-in", a.parent);
    obj->SetActive(true);
    a.cacheObj(obj);
  };
  struct ResetSeams {
    ~ResetSeams() { WuJiangDetailSeams::Reset(); }
  } reset;
  WuJiangDetailSeams& seams = WuJiangDetailSeams::Current();
  seams.panels[WuJiangDetailSeams::Panel::WeaponUpgrade].show = stand_in;
  seams.panels[WuJiangDetailSeams::Panel::EquipUpgrade].show = stand_in;
  // Level 1 and stage 0 let the level-up panel's gate pass; its button would otherwise answer with
  // a refusal.
  Sys().equipupLevel = 1;
  Sys().equipupLevelId = 0;
  Click("btnWindow/Breakup");
  Click("btnWindow/Equipup");
  Step(2);
  ASSERT_EQ(ctrl->currentWindow, kWin);
  ASSERT_TRUE(w->weaponUpObj && w->equipUpObj);
  EXPECT_EQ(w->equipUpObj->parent(), w->sceneObject()) << "over the window's own object";
  EXPECT_TRUE(w->weaponUpObj->activeSelf() && w->equipUpObj->activeSelf());
  EXPECT_FALSE(w->detailObj->activeSelf()) << "the value panel gives way to the level-up panel";
  w->NimblyChangeWindow(true);
  EXPECT_TRUE(w->weaponUpObj->activeSelf() && w->equipUpObj->activeSelf()) << "the potion window leaves them";
  // Changed while the value panel is hidden. The text 31 at the end can then come only from a
  // fresh draw, since the panel was last filled when the level was 30.
  g->detail->level = 31;
  w->NimblyChangeWindow(false);
  EXPECT_FALSE(w->skillUpObj->activeSelf());
  EXPECT_FALSE(w->weaponUpObj->activeSelf());
  EXPECT_FALSE(w->equipUpObj->activeSelf());
  EXPECT_TRUE(w->detailObj->activeSelf()) << "and the value panel is back";
  EXPECT_EQ(Text("detailObj/detail_level"), "equipupgrade_level 31") << "with the values drawn again";
}

// ---- levelling ----

using SkillUpgradePanelTest = SkillPanelTest;

// The break-up view needs two things: the skill is at the cap of its break level, and it is below
// the top level of the game.
TEST_F(SkillUpgradePanelTest, TheViewFollowsTheCapOfTheBreakLevelAndTheTopLevel) {
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    const char* name;
    int32_t breakLevel, level, maxLevel;
    bool levelUpView;
  };
  // The last two cases differ in the top level alone. At level 20 of 60 a break-up opens more
  // levels; at 20 of 20 there is nothing to gain, so the level-up view stays.
  const Case cases[] = {
      {"below the cap of break level 1 (20)", 1, 19, 60, true},
      {"at the cap, below the top level", 1, 20, 60, false},
      {"at the cap and the top level", 1, 20, 20, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Writes into the record the panel shares and reloads by hand, which tests the choice of view
    // without a request.
    g->activeSkill->detail->breakLevel = c.breakLevel;
    g->activeSkill->detail->level = c.level;
    Sys().maxSkillLevel = c.maxLevel;
    panel->NimblyLoadValue();
    EXPECT_EQ(PanelShown("Main/levelUpView"), c.levelUpView);
    EXPECT_EQ(PanelShown("Main/breakUpView"), !c.levelUpView);
    EXPECT_EQ(PanelText("Main/mode"), c.levelUpView ? "Skill_levelUp" : "Skill_breakUp");
    EXPECT_EQ(PanelText("Main/skillLevel"), "equipupgrade_level " + std::to_string(c.level));
  }
}

// Most cases break a second, later gate together with their own. The toast then shows which gate
// is asked first, so changing the order of the checks makes a case fail.
TEST_F(SkillUpgradePanelTest, LevelUpRefusalsComeInTheirOrderAndSendNothing) {
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    const char* name;
    std::function<void()> change;
    std::string toast;
  };
  // The closed slot asks for break level 4 where the general has 3. In the fifth case skill and
  // general are both at 20, which is also the cap of break level 1, and the general's level has to
  // win.
  const Case cases[] = {
      {"below the feature level (the stage short too)", [&] { Sys().skillupLevel = 41, Sys().skillupLevelId = 99999; },
       "skillupUnlock 41"},
      {"stage short", [&] { Sys().skillupLevelId = 99999; }, "skillupUnlockLevelId stage 99999"},
      {"slot closed (and at the top level)", [&] { Sys().unlockSkill0 = 4, Sys().maxSkillLevel = 15; }, "skilllocked 4"},
      {"at the top level (and at the general's level)", [&] { Sys().maxSkillLevel = 15, g->detail->level = 15; },
       "skillupmaxlevel"},
      {"at the general's level (and at the cap)", [&] { g->detail->level = 20, g->activeSkill->detail->level = 20; },
       "SkillLevelupStatus_7"},
      {"at the cap of its break level", [&] { g->activeSkill->detail->level = 20; }, "skillneedbreakup"},
  };
  server.game().ClearLog();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A change lives on in the shared settings and records, so the passing values are put back
    // before each case.
    Sys().skillupLevel = 10, Sys().skillupLevelId = 0, Sys().unlockSkill0 = 0, Sys().maxSkillLevel = 60;
    g->detail->level = 30, g->activeSkill->detail->level = 15;
    c.change();
    ClearToast();
    // Calls the method directly, so the answer does not depend on which view is up or on the
    // button's click guard.
    panel->NimblySkllLevelUp(false);
    EXPECT_EQ(Toast(), c.toast);
  }
  // A request would need a few frames to go out; stepping first keeps the zero count from passing
  // too early.
  Step(5);
  EXPECT_EQ(server.Sent("SkillLevelup"), 0u);
  EXPECT_TRUE(buyDialogs.empty());
}

// Presses both buttons in turn. They send the same request and differ in the islevelAll flag.
TEST_F(SkillUpgradePanelTest, WithPointsAndSilverBothButtonsSendAndEveryReplyRefreshes) {
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  // Replies are made on the main thread; the server's thread only encodes them.
  auto reply = std::make_shared<NimblySkillLevelupResp>();
  // A status other than zero stands for a refusal, yet the reply still carries records. The test
  // uses it to show that merging and refreshing do not depend on the status.
  reply->status = 5;
  Reply<NimblySkillLevelupResp>("SkillLevelup", [reply](const sample::GameServer::Command&) { return *reply; });
  int refreshes = 0;
  panel->onPropUpdate = [&] { ++refreshes; };
  struct Case {
    const char* button;
    bool all;
  };
  for (const Case& c : {Case{"Main/levelUpView/Levelup", false}, Case{"Main/levelUpView/LevelupAll", true}}) {
    SCOPED_TRACE(c.button);
    server.game().ClearLog();
    // The first pass merged level 16 into this record, so the second has to start from 15 again.
    g->activeSkill->detail->level = 15;
    // A deep copy: raising the level in the reply must not touch the panel's own record, or the
    // merge would have nothing to prove.
    reply->wuJiang = plat::proto::Clone(*g);
    reply->wuJiang->activeSkill->detail->level = 16;
    reply->playerInfo = plat::proto::Clone(Player());
    reply->playerInfo->skillNum = 2;
    PanelClick(c.button);
    // The count shows that the request arrived and isRequiring that the reply has been dealt with.
    // Waiting for the count alone could read the panel before the merge.
    ASSERT_TRUE(StepUntil([&] { return server.Sent("SkillLevelup") == 1 && !server.holder->isRequiring; }));
    auto req = server.game().CommandsNamed("SkillLevelup").at(0);
    auto decoded = plat::proto::Decode<NimblySkillLevelupReq>(req.plaintext);
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->owner, g->name);
    EXPECT_EQ(decoded->type, 1);
    // The request names the level before the rise, 15, not the one wanted.
    EXPECT_EQ(decoded->level, 15);
    EXPECT_EQ(decoded->islevelAll, c.all);
    // The old record keeps 15 although the shown one moved on to 16, so it has to be a copy of its
    // own and not a second pointer.
    EXPECT_EQ(panel->oldWuJiang->activeSkill->detail->level, 15) << "the copy taken before the request";
    EXPECT_EQ(PanelText("Main/skillLevel"), "equipupgrade_level 16") << "reloaded from the merged record";
    EXPECT_FALSE(PanelShown("Success/levelUpSuccess")) << "a level-up shows no pop-up";
  }
  EXPECT_EQ(refreshes, 2) << "a refused status refreshes too";
}

TEST_F(SkillUpgradePanelTest, ShortSilverOffersSilverAndSendsNothingEvenWithPoints) {
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  server.game().ClearLog();
  // One below the cost of 500, with 3 skill points left, so the shortage of silver alone decides.
  Player().silver = 499;
  PanelClick("Main/levelUpView/Levelup");
  Step(5);
  EXPECT_EQ(alerts, (std::vector<std::string>{"BuyTitle/buy_silver"}));
  EXPECT_EQ(server.Sent("SkillLevelup"), 0u);
  EXPECT_TRUE(buyDialogs.empty());
}

TEST_F(SkillUpgradePanelTest, WithoutPointsTheBuyDialogRefillsThemAfterTheSpendIsReported) {
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  // Starts at -1 for no request seen yet. The reply handler stores the number of spends reported
  // so far, so 0 would mean that the request went out before the report.
  std::atomic<int> consumesAtRequest{-1};
  auto reply = std::make_shared<NimblyResetSkillNumResp>();
  reply->success = true;
  Reply<NimblyResetSkillNumResp>("ResetSkillNum", [&, reply](const sample::GameServer::Command&) {
    consumesAtRequest = static_cast<int>(Consumes());
    return *reply;
  });
  // Silver is plentiful, so the missing points alone lead to the buy dialog.
  Player().skillNum = 0;
  server.game().ClearLog();
  // Gold short: the currency bar offers gold, nothing is reported or sent.
  Player().gold = 49;
  // Gold 49 is one short of the price of 50. The dialog comes up all the same, and the shortage is
  // found when the player agrees.
  PanelClick("Main/levelUpView/Levelup");
  ASSERT_EQ(buyDialogs, (std::vector<std::string>{"BuyTitle/skillresetskillnum 10/50/cancel/sure/ui_com_yuanbao"}));
  // Runs the agreement action of the recorded dialog in place of a press on its button.
  buySure();
  Step(5);
  EXPECT_EQ(alerts, (std::vector<std::string>{"BuyTitle/buy_gold"}));
  EXPECT_EQ(Consumes(), 0u);
  EXPECT_EQ(server.Sent("ResetSkillNum"), 0u);
  EXPECT_EQ(server.Sent("SkillLevelup"), 0u);
  // Gold enough: the spend is reported first, then the reset; the panel reloads with the points.
  Player().gold = 1000;
  // Set before the record is cloned into the reply, so the merge brings back the same player; both
  // values turn up in the report below.
  Player().playerId = "p-7";
  Player().nickName = "Liu";
  reply->playerInfo = plat::proto::Clone(Player());
  reply->playerInfo->skillNum = 10;
  // 1000 gold less the price of 50. The points go up to the maximum of 10.
  reply->playerInfo->gold = 950;
  buyDialogs.clear();
  PanelClick("Main/levelUpView/Levelup");
  ASSERT_EQ(buyDialogs.size(), 1u);
  buySure();
  ASSERT_TRUE(StepUntil([&] { return consumesAtRequest >= 0 && !server.holder->isRequiring; }));
  EXPECT_EQ(consumesAtRequest, 1) << "reported before the request went out";
  plat::ValueArray args;
  // Keeps the arguments of the last spend reported; the first attempt reported none, so this is
  // the one for the reset.
  for (const auto& c : host->calls())
    if (c.method == "consume") args = c.args;
  std::vector<std::string> texts;
  for (const auto& a : args) texts.push_back(a.ToDisplayString());
  // The bridge puts the account's id (none here) after the zone.
  EXPECT_EQ(texts, (std::vector<std::string>{"1001", "Zone One", "", "p-7", "Liu", "50", "ResetSkillNum", "1000", "1"}));
  EXPECT_EQ(Player().skillNum, 10);
  // At the maximum the counter shows no waiting time, so the text is just the two numbers.
  ASSERT_TRUE(StepUntil([&] { return PanelText("Main/skillNum") == "10/10"; }));
  EXPECT_EQ(server.Sent("SkillLevelup"), 0u) << "the player presses level up again";
}

// ---- breaking up ----

TEST_F(SkillUpgradePanelTest, TheMaterialLineAndTheBreakButtonFollowTheBag) {
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  g->activeSkill->detail->level = 20;  // at the cap of break level 1: the break-up view
  struct Case {
    int32_t held;
    std::string line;
    bool passes;
  };
  // Three are needed, so 2 is the nearest miss and 3 the first count that passes. The colour of
  // the held number and the look of the button change at the same count.
  const Case cases[] = {
      {0, "[e52c2c]0[e2c9b7]/3[-]", false},
      {2, "[e52c2c]2[-][e2c9b7]/3[-]", false},
      {3, "[86c23d]3[e2c9b7]/3[-]", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.held);
    Bag("item_jinengshu_1", c.held);
    panel->NimblyLoadValue();
    ASSERT_TRUE(PanelShown("Main/breakUpView"));
    EXPECT_EQ(PanelText("Main/breakUpView/matCount"), c.line);
    auto* sprite = ui->Find(Path(P("Main/breakUpView/Breakup")))->GetComponent<plat::ui::Sprite>();
    EXPECT_EQ(sprite->spriteName(), c.passes ? "ui_com_anniu12" : "ui_com_anniu8");
  }
  // Without the material the button still takes the click, and the gates answer it.
  server.game().ClearLog();
  // The count goes back to zero because the loop ended with enough material. The dulled button
  // must still react, since its toast tells the player what is missing.
  Bag("item_jinengshu_1", 0);
  panel->NimblyLoadValue();
  PanelClick("Main/breakUpView/Breakup");
  EXPECT_EQ(Toast(), "skillupmatnotenough");
  // Break level 5 is the highest allowed, and the bag is still empty. Getting the toast for the
  // highest break level shows that this gate is asked before the material.
  g->activeSkill->detail->breakLevel = 5;
  g->activeSkill->detail->level = 60;
  // With the top level at 60 the skill would be finished and the panel would go back to its
  // level-up view; 70 keeps the break-up button on screen.
  Sys().maxSkillLevel = 70;
  panel->NimblyLoadValue();
  Step(5);  // past the button's click guard
  PanelClick("Main/breakUpView/Breakup");
  EXPECT_EQ(Toast(), "skillupmaxbreaklevel");
  // No material named: the empty look.
  g->activeSkill->detail->breakLevel = 1;
  g->activeSkill->detail->level = 20;
  // Back at an ordinary break-up state, so the empty material name is the one thing out of the
  // ordinary.
  g->activeSkillMat->name.clear();
  panel->NimblyLoadValue();
  EXPECT_EQ(PanelText("Main/breakUpView/matCount"), "");
  EXPECT_EQ(ui->Find(Path(P("Main/breakUpView/matFrame")))->GetComponent<plat::ui::Sprite>()->spriteName(),
            "ui_com_wupinbai2");
  Step(5);
  EXPECT_EQ(server.Sent("SkillBreakup"), 0u);
}

TEST_F(SkillUpgradePanelTest, ABreakUpPlaysThePopUpAndTheEffectOfTheNewBreakLevel) {
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  auto reply = std::make_shared<NimblySkillBreakupResp>();
  Reply<NimblySkillBreakupResp>("SkillBreakup", [reply](const sample::GameServer::Command&) { return *reply; });
  // Five cover the three needed. The bag is not refilled between passes, so the test relies on the
  // client not taking material off by itself.
  Bag("item_jinengshu_1", 5);
  struct Case {
    int32_t from;
    std::string fx;
  };
  // From 1 to 2 gives the first effect; from 0 to 1 gives none. The effect goes by the new break
  // level, not the old one.
  for (const Case& c : {Case{1, "fx_ui_zb_jj1"}, Case{0, ""}}) {
    SCOPED_TRACE(c.from);
    g->activeSkill->detail->breakLevel = c.from;
    // Puts the skill exactly at its cap, without which the break-up view and its button would not
    // be shown.
    g->activeSkill->detail->level = Panel::LevelCap(c.from);
    // Cleared along with the animation log and the sounds, so that nothing left over from the
    // first pass can satisfy the second.
    panel->breakFx->fxName.clear();
    panel->breakUpSkeleton->ClearLog();
    sounds.clear();
    reply->wuJiang = plat::proto::Clone(*g);
    reply->wuJiang->activeSkill->detail->breakLevel = c.from + 1;
    panel->NimblyLoadValue();
    PanelClick("Main/breakUpView/Breakup");
    ASSERT_TRUE(StepUntil([&] { return PanelShown("Success/breakUpSuccess"); }));
    EXPECT_EQ(g->activeSkill->detail->breakLevel, c.from + 1) << "merged into the window's record";
    // The pop-up draws its old side from this copy, so it has to keep the break level from before
    // the merge.
    EXPECT_EQ(panel->oldWuJiang->activeSkill->detail->breakLevel, c.from);
    EXPECT_EQ(sounds, (std::vector<std::string>{"music_succeed"}));
    EXPECT_TRUE(PanelShown("Success/shadow"));
    EXPECT_EQ(panel->breakUpSkeleton->PlayCount(Panel::kSuccessAnimation), 1);
    EXPECT_FALSE(panel->breakUpSkeleton->Loops(0));
    // Both sides show the skill before the request.
    EXPECT_EQ(PanelText("Success/breakUpSuccess/textPanel/toCap"), std::to_string(Panel::LevelCap(c.from)));
    const float t0 = plat::Engine::Current().clock().realtimeSinceStartup();
    // Measured on the real-time clock, since the pop-up's steps are timed. By 0.6 s the pop-up has
    // grown to 1.2 and the effect has been chosen, while the new side is still to come.
    ASSERT_TRUE(StepUntil([&] { return plat::Engine::Current().clock().realtimeSinceStartup() - t0 >= 0.6f; }));
    EXPECT_FLOAT_EQ(w->skillUpObj->Find("Success/breakUpSuccess")->localScale().x, 1.2f);
    EXPECT_EQ(panel->breakFx->fxName, c.fx);
    // Then the new side, then the pop-up goes.
    ASSERT_TRUE(StepUntil(
        [&] { return PanelText("Success/breakUpSuccess/textPanel/toCap") == std::to_string(Panel::LevelCap(c.from + 1)); }));
    // The old side must stay as it was when the new one changes; for a break-up from level 1 it
    // still reads 20.
    EXPECT_EQ(PanelText("Success/breakUpSuccess/textPanel/fromCap"), std::to_string(Panel::LevelCap(c.from)));
    ASSERT_TRUE(StepUntil([&] { return !PanelShown("Success/breakUpSuccess"); }));
    EXPECT_FALSE(PanelShown("Success/shadow"));
  }
  // A refused break-up shows its status and no pop-up.
  reply->status = 3;
  // The second pass ended at break level 1. Level 20 is its cap, so the button is there to press
  // again.
  g->activeSkill->detail->breakLevel = 1;
  g->activeSkill->detail->level = 20;
  panel->NimblyLoadValue();
  PanelClick("Main/breakUpView/Breakup");
  ASSERT_TRUE(StepUntil([&] { return Toast() == "SkillBreakupStatus_3"; }));
  EXPECT_FALSE(PanelShown("Success/breakUpSuccess"));
}

TEST_F(SkillUpgradePanelTest, TheEffectOfEachNewBreakLevel) {
  // From break level 2 the number in the name is one less than the level: 2 gives 1 and 5 gives 4.
  // Higher levels such as 9 stay at the last effect, and 0 and 1 have none.
  const std::pair<int32_t, const char*> cases[] = {{0, ""}, {1, ""}, {2, "fx_ui_zb_jj1"}, {3, "fx_ui_zb_jj2"},
                                                   {4, "fx_ui_zb_jj3"}, {5, "fx_ui_zb_jj4"}, {9, "fx_ui_zb_jj4"}};
  for (const auto& [level, fx] : cases) { EXPECT_EQ(Panel::BreakFxName(level), fx) << level; }
}

// ---- cells and counter ----

TEST_F(SkillUpgradePanelTest, ALockedCellToastsAndKeepsTheSlotAnOpenOneSwitchesToIt) {
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  // Break level 3: the first automatic skill (needs 2) is open, the second (needs 4) locked.
  PanelClick("Main/autoSkill2");
  EXPECT_EQ(Toast(), "skilllocked equipbreakcolor_4");
  // The slot has to stay the active skill, or a later level-up would be sent for a slot that is
  // still closed.
  EXPECT_EQ(panel->type, 1);
  EXPECT_TRUE(ui->Find(Path(P("Main/autoSkill2/Locked")))->activeSelf());
  EXPECT_TRUE(ui->Find(Path(P("Main/activeSkill/Selected")))->activeSelf());
  PanelClick("Main/autoSkill1");
  EXPECT_EQ(panel->type, 2);
  EXPECT_TRUE(ui->Find(Path(P("Main/autoSkill1/Selected")))->activeSelf());
  EXPECT_FALSE(ui->Find(Path(P("Main/activeSkill/Selected")))->activeSelf());
  // Level 5 belongs to the automatic skill; the active one would show 15. The text proves that the
  // whole view moved, not just the marking.
  EXPECT_EQ(PanelText("Main/skillLevel"), "equipupgrade_level 5");
  // The talent cell is locked below unLockFactionSkill.
  ClearToast();
  // Asks for break level 4 as the second automatic skill does, but through its own setting, and
  // the general has 3.
  PanelClick("Main/TalentSkill");
  EXPECT_EQ(Toast(), "skilllocked equipbreakcolor_4");
}

TEST_F(SkillUpgradePanelTest, TheCounterShowsTheWaitInMinutesAndSecondsUntilThePointsAreFull) {
  struct Case {
    int32_t num, max;
    int64_t wait;
    const char* text;
  };
  // 75 seconds give 01:15. A wait of 3665 seconds shows 01:05, because whole hours are dropped,
  // and full points leave the waiting time out.
  const Case cases[] = {{3, 10, 75, "3/10 (01:15)"}, {0, 10, 3600 + 65, "0/10 (01:05)"}, {9, 10, 5, "9/10 (00:05)"},
                        {10, 10, 75, "10/10"}};
  for (const auto& c : cases) { EXPECT_EQ(Panel::SkillNumText(c.num, c.max, c.wait), c.text) << c.text; }

  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  Player().skillNum = 3;
  // Set just before the reload, so the first text is read before the countdown has moved on by a
  // second.
  server.holder->nextSkillNumTime = 75;
  panel->NimblyLoadValue();
  EXPECT_EQ(PanelText("Main/skillNum"), "3/10 (01:15)");
  // The holder's countdown runs on; the counter follows it and stops at the maximum.
  ASSERT_TRUE(StepUntil([&] { return PanelText("Main/skillNum") != "3/10 (01:15)"; }));
  // Nothing reloads the panel by hand here; the counter has to notice the full points by itself.
  Player().skillNum = 10;
  ASSERT_TRUE(StepUntil([&] { return PanelText("Main/skillNum") == "10/10"; }));
}

}  // namespace

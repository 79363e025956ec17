// The general detail window's growth actions on the window stack against the sample server:
// experience potions (their gates, the low-level rule, the reply statuses), kill levels (gates,
// the two columns of gains, the pop-up with its animation), the weapon swap by hand type, and the
// magic-weapon window with its refusal that names the stage by number.
#include <gtest/gtest.h>

#include "DetailGrowthFixture.h"
#include "core/BoxedAction.h"
#include "generals/WuJiangFight.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "ui/NimblyUI3DHelper.h"

namespace {

using Detail = wujiangdetailNimblyUIManager;

// A window whose opening records its parameters, standing for a scripted window opened by name.
class ParamsWindow : public UIManager {
 public:
  // It is static because the test never holds the window that fills it. It keeps the values of an
  // earlier opening, so a test must reset it before the click it wants to observe.
  static inline UIManager::Pars last;
  // Stores the parameters before it reports the opening as done, and does so within the same call,
  // so there is nothing further to load before a test may read them.
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override {
    last = pars;
    onFinished();
  }
};

// Opening the window is a separate step, not part of SetUp, because a failed ASSERT in a helper
// only leaves the helper. Each test therefore calls OpenWindow and then checks HasFatalFailure
// before it touches w or g.
class GrowthTest : public generals_test::DetailGrowthTest {
 protected:
  void OpenWindow() {
    Enter();
    ASSERT_FALSE(HasFatalFailure());
    w = Open();
    ASSERT_NE(w, nullptr);
    // The test keeps the very record the window shows, so writing to g sets the state the next
    // button press is judged by, and a merged reply can be read back from it.
    g = w->Current();
    // Drops any toast left from entering and opening, so that the first toast a test reads comes
    // from its own action.
    ClearToast();
  }
  // A plain pointer that the fixture does not own. It is null until OpenWindow has succeeded.
  Detail* w = nullptr;
  std::shared_ptr<NimblyWuJiang> g;
};

// ---- potions ----

using WuJiangGrowthTest = GrowthTest;

// Runs every row through both ways of feeding, one potion of a kind and the one-click button,
// because the two differ for a general of low level.
TEST_F(WuJiangGrowthTest, PotionGatesTheLowLevelRuleAndTheirOrder) {
  OpenWindow();
  ASSERT_FALSE(HasFatalFailure());
  auto kind = std::make_shared<NimblyYaoShuiItem>();
  kind->id = 2;
  kind->exp = 300;
  kind->name = "item_xiaohao_jingyan_2";
  // Replaces the whole potion list with one kind, so the bag count of that kind alone decides
  // whether a potion is held.
  w->initResp->yaoshuis = {kind};
  Sys().maxWuJiangLevel = 80;
  // One reply body serves all three commands, since this test only looks at whether a request goes
  // out and what the refusal says.
  auto reply = std::make_shared<NimblyWuJiangLevelupResp>();
  reply->status = 2;
  for (const char* c : {"WuJiangLevelup", "WuJiangAutoLevelOnce", "WuJiangAutoLevelup"})
    server.game().Replace(c, [reply](const sample::GameServer::Command&) { return sample::GameServer::Answer::Ok(*reply); });
  struct Case {
    const char* name;
    int32_t player, general, held;
    std::string single, oneClick;  // the toast, or "sent"
  };
  // The rows fix the order of the gates. With player 5, a general at 9 may still take a single
  // potion, at 10 it may not. Equal levels (30 and 30) pass. Player 99 leaves only the top level
  // of 80 to refuse. The last row breaks the other limits too, yet gets status 4, so the missing
  // potion is checked first.
  const Case cases[] = {
      {"player 5, general 9: the low-level rule feeds one potion only", 5, 9, 3, "sent", "wuJiangLevelupStatus_3"},
      {"player 5, general 10", 5, 10, 3, "wuJiangLevelupStatus_3", "wuJiangLevelupStatus_3"},
      {"player 30, general 30", 30, 30, 3, "sent", "sent"},
      {"at the top level", 99, 80, 3, "wuJiangLevelupStatus_2", "wuJiangLevelupStatus_2"},
      {"no potion, whatever the levels", 5, 80, 0, "wuJiangLevelupStatus_4", "wuJiangLevelupStatus_4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Player().Level = c.player;
    g->detail->level = c.general;
    Bag(kind->name, c.held);
    for (bool single : {true, false}) {
      SCOPED_TRACE(single ? "single" : "one click");
      // Emptied before each press, so that a count of 1 or 0 below belongs to this press alone.
      server.game().ClearLog();
      ClearToast();
      if (single) w->NimblyLevelUp(kind->id);
      else w->NimblyWujiangLevelUP(false);
      const std::string& expect = single ? c.single : c.oneClick;
      const char* command = single ? "WuJiangLevelup" : "WuJiangAutoLevelOnce";
      if (expect == "sent") {
        // Waiting for isRequiring to drop as well keeps the next press from starting while this
        // request is still open.
        ASSERT_TRUE(StepUntil([&] { return server.Sent(command) == 1 && !server.holder->isRequiring; }));
      } else {
        // A few steps give an unwanted request time to reach the server. Without them the count of
        // 0 would prove little.
        Step(3);
        EXPECT_EQ(Toast(), expect);
        EXPECT_EQ(server.Sent(command), 0u);
      }
    }
  }
  // The request of one potion: the general, the kind and the level before.
  Player().Level = 30;
  g->detail->level = 30;
  Bag(kind->name, 3);
  server.game().ClearLog();
  w->NimblyLevelUp(kind->id);
  ASSERT_TRUE(StepUntil([&] { return server.Sent("WuJiangLevelup") == 1; }));
  // Decodes the body the server received, so the check covers what was really sent and not what
  // the window meant to send.
  auto req = plat::proto::Decode<NimblyWuJiangLevelupReq>(server.game().CommandsNamed("WuJiangLevelup")[0].plaintext);
  ASSERT_TRUE(req);
  EXPECT_EQ(req->wuJiangName, g->name);
  EXPECT_EQ(req->yaoshuiID, 2);
  EXPECT_EQ(req->level, 30);
}

// Separates three effects of a reply: the merge into the cached record, the redraw of the window
// and the success pop-up. Each status triggers a different set of them.
TEST_F(WuJiangGrowthTest, PotionRepliesByStatus) {
  OpenWindow();
  ASSERT_FALSE(HasFatalFailure());
  auto kind = std::make_shared<NimblyYaoShuiItem>();
  kind->id = 2;
  kind->name = "item_xiaohao_jingyan_2";
  w->initResp->yaoshuis = {kind};
  Sys().maxWuJiangLevel = 80;
  // Sets the level-up gates low (level 1, stage 0) for a player at level 40 before the level-up
  // button is clicked.
  Sys().levelupLevel = 1;
  Sys().levelupLevelId = 0;
  Player().Level = 40;
  auto reply = std::make_shared<NimblyWuJiangLevelupResp>();
  // The handler holds the same object as the test, so each case changes the next answer by writing
  // to the reply, with no new handler.
  server.game().Handle("WuJiangLevelup", [reply](const sample::GameServer::Command&) {
    return sample::GameServer::Answer::Ok(*reply);
  });
  // The potion window opens from the level-up button and feeds from a held potion's row.
  Click("btnWindow/Levelup");
  ASSERT_TRUE(Shown("jingyanWindow"));
  // Used for both tables of this test. The refreshed flag means that the level label was redrawn,
  // and popUp that the success object is shown.
  struct Case {
    int32_t status;
    std::string toast;
    bool refreshed, popUp;
  };
  const Case cases[] = {{1, "", true, true}, {0, "wuJiangLevelupStatus_0", true, false}, {3, "wuJiangLevelupStatus_3", false, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    // The previous case merged level 21 into this record, so the level is put back and the window
    // reloaded. Otherwise the label could not show whether this reply refreshed it.
    g->detail->level = 20;
    w->NimblyLoadDetail(g);
    ASSERT_EQ(Text("detailObj/detail_level"), "equipupgrade_level 20");
    Bag(kind->name, 3);
    reply->status = c.status;
    // The reply needs its own copy. If it shared g, raising the level to 21 would change the
    // cached record before any request was sent.
    reply->wuJiang = plat::proto::Clone(*g);
    reply->wuJiang->detail->level = 21;
    // The reply also carries the new bag count. It goes from 3 to 2 here, and the holder must show
    // 2 afterwards even for a refused status.
    reply->yaoshui = std::make_shared<NimblyPackageItemInfo>();
    reply->yaoshui->itemId = kind->name;
    reply->yaoshui->count = 2;
    ClearToast();
    sounds.clear();
    server.game().ClearLog();
    w->OnYaoShuiNimblyClick(kind);
    ASSERT_TRUE(StepUntil([&] { return server.Sent("WuJiangLevelup") == 1 && !server.holder->isRequiring; }));
    Step(2);
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_EQ(g->detail->level, 21) << "the cache merged the reply whatever its status";
    EXPECT_EQ(server.holder->NimblyGetPackageItemNum(kind->name), 2);
    // With status 3 the record already says 21 while the label still says 20, which shows that
    // merging and redrawing are separate steps.
    EXPECT_EQ(Text("detailObj/detail_level"), c.refreshed ? "equipupgrade_level 21" : "equipupgrade_level 20");
    EXPECT_EQ(Shown("success"), c.popUp);
    if (c.popUp) {
      EXPECT_EQ(sounds, (std::vector<std::string>{"music_succeed"}));
      // The pop-up hides by itself, without a click, and its scale rests at 1.2 afterwards.
      ASSERT_TRUE(StepUntil([&] { return !Shown("success"); }));
      EXPECT_FLOAT_EQ(w->success->localScale().x, 1.2f);
    }
  }
  // One click: the server picks the potions; 1 plays the pop-up, 0 toasts and refreshes, others only toast.
  auto once = std::make_shared<NimblyWuJiangAutoLevelupResp>();
  server.game().Handle("WuJiangAutoLevelOnce", [once](const sample::GameServer::Command&) {
    return sample::GameServer::Answer::Ok(*once);
  });
  const Case onceCases[] = {{1, "", true, true}, {0, "wuJiangLevelupStatus_0", true, false}, {4, "wuJiangLevelupStatus_4", false, false}};
  for (const auto& c : onceCases) {
    SCOPED_TRACE("one click " + std::to_string(c.status));
    // A pop-up left from the case before would make the Shown check below pass or fail for the
    // wrong reason, so it must be gone first.
    ASSERT_TRUE(StepUntil([&] { return !Shown("success"); }));
    g->detail->level = 20;
    w->NimblyLoadDetail(g);
    Bag(kind->name, 3);
    once->status = c.status;
    once->wuJiang = plat::proto::Clone(*g);
    // Level 22, not 21, so that the label cannot be mistaken for one drawn by the single-potion
    // cases.
    once->wuJiang->detail->level = 22;
    ClearToast();
    server.game().ClearLog();
    Click("jingyanWindow/LevelUpOneBtn");
    ASSERT_TRUE(StepUntil([&] { return server.Sent("WuJiangAutoLevelOnce") == 1 && !server.holder->isRequiring; }));
    Step(2);
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_EQ(Text("detailObj/detail_level"), c.refreshed ? "equipupgrade_level 22" : "equipupgrade_level 20");
    EXPECT_EQ(Shown("success"), c.popUp);
  }
  ASSERT_TRUE(StepUntil([&] { return !Shown("success"); }));
  // A potion no longer in the bag does nothing.
  Bag(kind->name, 0);
  server.game().ClearLog();
  w->OnYaoShuiNimblyClick(kind);
  Step(3);
  EXPECT_EQ(server.Sent("WuJiangLevelup"), 0u);
}

// ---- kill levels ----

TEST_F(WuJiangGrowthTest, KillLevelGatesGainsInTwoColumnsAndThePopUp) {
  OpenWindow();
  ASSERT_FALSE(HasFatalFailure());
  Sys().maxKillLevel = 5;
  g->killDetails.clear();
  // Level n needs n * 100 kills. A general at kill level 1 with 150 kills has passed the 100 of
  // its own level but is 50 short of the 200 for level 2.
  for (int32_t level = 1; level <= 5; ++level) {
    auto k = std::make_shared<NimblyKillDetail>();
    k->level = level;
    k->killNum = level * 100;
    g->killDetails.push_back(k);
  }
  // One item adds 50, so a single one lifts 150 kills to exactly the 200 that level 2 needs.
  auto killItem = std::make_shared<NimblyYaoShuiItem>();
  killItem->id = 1;
  killItem->exp = 50;
  killItem->name = "item_xiaohao_zhanqian_1";
  server.holder->wuJCache.wuJiangKillItems = {killItem};
  auto reply = std::make_shared<NimblyUpgradeWuJiangKillResp>();
  server.game().Handle("UpgradeWuJiangKillLevel", [reply](const sample::GameServer::Command&) {
    return sample::GameServer::Answer::Ok(*reply);
  });
  struct Gate {
    const char* name;
    int32_t killLevel, killNum, items;
    std::string toast;
  };
  // The first row has kills and items in plenty, so only the top level can refuse it. The second
  // is below the top level and holds no item to cover the missing 50 kills.
  const Gate gates[] = {
      {"at the top kill level, items held", 5, 10000, 3, "wujiangKillLevelMax"},
      {"kills short, no item", 1, 150, 0, "wujiangKillNotEnough"},
  };
  for (const auto& c : gates) {
    SCOPED_TRACE(c.name);
    g->killLevel = c.killLevel;
    g->killNum = c.killNum;
    Bag(killItem->name, c.items);
    ClearToast();
    // A refusal toasts within the call itself, so the text is read without stepping.
    w->NimblyKillUp();
    EXPECT_EQ(Toast(), c.toast);
  }
  Step(3);
  // The log is not cleared between the gates, so this one count covers both refusals.
  EXPECT_EQ(server.Sent("UpgradeWuJiangKillLevel"), 0u);

  // Kills short with a kill item held: sent. The level rises with success: gains and the pop-up.
  struct Reply {
    const char* name;
    bool success;
    int32_t newLevel;
    bool popUp;
  };
  // The pop-up needs both conditions: the success flag and a kill level above the old one. Each of
  // the last two rows lacks one of them.
  const Reply replies[] = {{"risen", true, 2, true}, {"not risen", true, 1, false}, {"risen without success", false, 2, false}};
  for (const auto& c : replies) {
    SCOPED_TRACE(c.name);
    g->killLevel = 1;
    g->killNum = 150;
    Bag(killItem->name, 1);
    // Clears what an earlier case left behind, so that an active panel or a set flag further down
    // comes from this reply.
    w->showKillUpFinished = false;
    w->killPanel->SetActive(false);
    *reply = NimblyUpgradeWuJiangKillResp();
    // The assignment above resets the fields but keeps the object, so the handler still answers
    // with it and no gain carries over from the case before.
    reply->success = c.success;
    reply->wuJiang = plat::proto::Clone(*g);
    reply->wuJiang->killLevel = c.newLevel;
    reply->life = 120;
    reply->normalDefense = 30;
    reply->crit = 5;
    // Read before the request, because the window has to report the fight value from before the
    // growth.
    const int32_t fightBefore = generals::Fight(*g);
    server.game().ClearLog();
    w->NimblyKillUp();
    ASSERT_TRUE(StepUntil([&] { return server.Sent("UpgradeWuJiangKillLevel") == 1 && !server.holder->isRequiring; }));
    Step(2);
    EXPECT_EQ(w->oldFightVal, fightBefore);
    // These texts are checked ahead of the early continue, so the panel is filled for every reply,
    // shown or not. Life and crit go to the first column and normalDefense to the second. A gain
    // the reply does not set gets no line.
    EXPECT_EQ(Text("killPanel/killAddVal1"), "life +120\ncrit +5\n");
    EXPECT_EQ(Text("killPanel/killAddVal2"), "normalDefense +30\n");
    EXPECT_EQ(Text("killPanel/killBeforFight"), std::to_string(fightBefore));
    // A search that may only match at position 0 tests the prefix, so the rest of the description
    // stays free.
    EXPECT_EQ(Text("killPanel/killDesp").rfind("wujiangdetailkilldesp ", 0), 0u);
    EXPECT_EQ(w->killPanel->activeSelf(), c.popUp);
    if (!c.popUp) continue;
    // The panel ranks 20 above its window and the animation one higher still, so the animation is
    // drawn over the panel.
    EXPECT_EQ(w->killPanelDepth->depth, w->depth + 20);
    EXPECT_EQ(w->killSkeletonPanel->depth, w->depth + 21);
    EXPECT_FALSE(w->killSuccessFx->sceneObject()->activeSelf()) << "the animation waits for the growth";
    ASSERT_TRUE(StepUntil([&] { return w->killSuccessFx->sceneObject()->activeSelf(); }));
    EXPECT_FLOAT_EQ(w->killSuccess->localScale().x, 1.0f);
    // The animation is started once and does not loop, although the panel itself stays open
    // afterwards.
    EXPECT_EQ(w->killSuccessFx->PlayCount("animation"), 1);
    EXPECT_FALSE(w->killSuccessFx->Loops(0));
    Step(30);
    EXPECT_TRUE(w->killPanel->activeSelf()) << "the pop-up stays until it is closed";
    Click("killPanel/KillClose");
    EXPECT_FALSE(w->killPanel->activeSelf());
    EXPECT_TRUE(w->showKillUpFinished);
  }
}

// ---- the weapon swap ----

TEST_F(WuJiangGrowthTest, TheWeaponSwapWaitsForEveryHandItsTypeNames) {
  OpenWindow();
  ASSERT_FALSE(HasFatalFailure());
  // Adds the helper only when none exists yet, so that there are never two instances because of
  // this test.
  if (!NimblyUI3DHelper::instance()) plat::SceneObject::Create("UI3DHelper")->AddComponent<NimblyUI3DHelper>();
  struct Case {
    const char* name;
    int32_t handType;
    bool leftWeapon, rightWeapon;
    int32_t hands;
  };
  // Hand type 0 swaps the right hand, 1 the left and 2 both. In the second row the named hand is
  // empty, so there is nothing to wait for and the count is 0, while the old weapon on the left
  // must survive.
  const Case cases[] = {
      {"both hands, a weapon in each", 2, true, true, 2},
      {"the right hand with an empty PropR", 0, true, false, 0},
      {"the left hand", 1, true, true, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    plat::SceneObject* model = plat::SceneObject::Create("model");
    plat::SceneObject* body = plat::SceneObject::Create("body");
    body->SetParent(model);
    plat::SceneObject* left = plat::SceneObject::Create("PropL");
    left->SetParent(body);
    plat::SceneObject* right = plat::SceneObject::Create("PropR");
    right->SetParent(body);
    // These references turn empty when their object is destroyed, which is how the test sees that
    // an old weapon is gone.
    plat::LiveRef<plat::SceneObject> oldLeft, oldRight;
    if (c.leftWeapon) (oldLeft = plat::SceneObject::Create("mod_old_l"))->SetParent(left);
    if (c.rightWeapon) (oldRight = plat::SceneObject::Create("mod_old_r"))->SetParent(right);
    w->obj = model;
    if (!g->weapon) g->weapon = std::make_shared<NimblyEquipment>();
    g->weapon->extra = c.handType;
    if (!g->weapon->detail) g->weapon->detail = std::make_shared<NimblyEquipAttrDetail>();
    g->weapon->detail->modelName.clear();
    g->weapon->detail->assistModelName.clear();
    w->NimblyAfterWeaponUp();
    // The number of hands to wait for is already known when the call returns, before any step has
    // run.
    EXPECT_EQ(w->weaponUp.waitHands, c.hands);
    // The new weapon is equipped only once every waited hand is done.
    bool orderKept = true;
    // The order is checked at every step. A check after the loop would miss a weapon loaded early,
    // because the hands could have caught up by then.
    ASSERT_TRUE(StepUntil([&] {
      if (w->weaponUp.loaded && w->weaponUp.finishedHands < w->weaponUp.waitHands) orderKept = false;
      return w->weaponUp.loaded;
    }));
    EXPECT_TRUE(orderKept);
    EXPECT_EQ(w->weaponUp.finishedHands, c.hands);
    const bool leftSwapped = c.handType == 1 || c.handType == 2;
    const bool rightSwapped = c.handType == 0 || c.handType == 2;
    // An old weapon goes exactly when its hand is swapped.
    if (c.leftWeapon) { EXPECT_EQ(!oldLeft, leftSwapped); }
    // A hand that started without a weapon is skipped, since its reference was empty from the
    // beginning and would look like a swap.
    if (c.rightWeapon) { EXPECT_EQ(!oldRight, rightSwapped); }
    plat::Destroy(model);
    Step();
  }
}

// ---- windows by name ----

TEST_F(WuJiangGrowthTest, MagicWeaponsAreRefusedWithTheStageNumberOrOpenedWithTheGeneralsAndTheRefresh) {
  OpenWindow();
  ASSERT_FALSE(HasFatalFailure());
  const int32_t stage = server.holder->CurrentLevelId();
  // One level above the player, so the level gate refuses and the toast must carry that level.
  Sys().unLockMagicWeaponLevel = Player().Level + 1;
  Click("btnWindow/MagicWeaponBtn");
  EXPECT_EQ(Toast(), "magicWeaponUnlock " + std::to_string(Player().Level + 1));
  // The level gate now passes, which leaves the stage gate, 7 beyond the current stage, as the one
  // that refuses.
  Sys().unLockMagicWeaponLevel = 1;
  Sys().unLockMagicWeaponLevelId = stage + 7;
  Click("btnWindow/MagicWeaponBtn");
  EXPECT_EQ(Toast(), "magicWeaponUnlockLevelId " + std::to_string(stage + 7)) << "the number itself, no title";
  // Open: the window of that name over the others with the general, the list and the refresh.
  plat::TypeRegistry::Instance().Register<ParamsWindow>("MagicWeaponNimblyUIManager");
  ParamsWindow::last.reset();
  Sys().unLockMagicWeaponLevelId = 0;
  ClearToast();
  Click("btnWindow/MagicWeaponBtn");
  // The name alone may be set while the window is still opening, so the wait also asks for the end
  // of the opening before the parameters are read.
  ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == "ui_win_MagicWeapon" && !ctrl->isShowingWindow; }));
  plat::TypeRegistry::Instance().Unregister("MagicWeaponNimblyUIManager");
  EXPECT_EQ(Toast(), "");
  ASSERT_TRUE(ParamsWindow::last && ParamsWindow::last->size() == 3);
  const auto& pars = *ParamsWindow::last;
  EXPECT_EQ(pars[0].AsText(), g->name);
  ASSERT_TRUE(pars[1].IsArray());
  EXPECT_EQ(pars[1].AsArray().size(), w->initResp->wujiangs.size());
  auto refresh = BoxedAction::From(pars[2]);
  ASSERT_TRUE(refresh);
  // The value -1 serves as a mark. If the boxed action reloads the window, the real fight value
  // overwrites it.
  w->oldFightVal = -1;
  refresh();
  EXPECT_NE(w->oldFightVal, -1) << "the refresh reloads the values";
}

}  // namespace

// The precondition checks against the caches a main sync from the sample server filled: the
// allowance family by VIP row (a used-up allowance, a closed one naming the VIP level buying opens
// at, a player without a row), the tavern, the sweep tokens and their dialog, the VIP dialog's two
// routes, the lock tiers, the VIP gates, the silver tree's gate and the floats, and the stage
// titles from the campaign tables.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StagesFixture.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "net/NimblyPVECache.h"
#include "net/NimblyWuJiangCache.h"
#include "records/AllRecords.h"
#include "ui/BoxedAction.h"

namespace {

using Checks = NimblyCheckStatusHelper;

class NimblyCheckStatusHelperTest : public StagesTest {
 protected:
  void SetUp() override {
    StagesTest::SetUp();
    formats["buycountnotopen"] = "{0} opens at VIP {1}";
    for (const char* k : {"saodangvip", "explorevip", "explorevisitvip", "cashcowUnlock", "cashcowUnlockLevelId"})
      formats[k] = std::string(k) + " {0}";
    // The sync the sample server sends: the player at VIP 2, allowances per VIP row, three lock
    // tiers, four sweep tokens.
    adjust = [](NimblyMainPBRespExt& r) {
      r.resp->playerInfo->VipLevel = 2;
      for (const std::shared_ptr<NimblyBuyCount>& row : r.sysInfo->buyCountList) {
        const int32_t v = row->vip;
        row->pveGuanQiaCount = v >= 1 ? 3 : 0;          // 3 at VIP 2
        row->liezhuanGuanQiaCount = v < 3 ? 0 : v - 2;  // closed at VIP 2, opens at 3 (1), 4 (2)
        row->pvpCount = 0;                              // never open
        row->wangZheCount = 2;
        row->tavernTalkCount = v >= 3 ? 5 : 0;
      }
      for (auto [num, vip] : {std::pair{1, 0}, std::pair{2, 3}, std::pair{3, 6}}) {
        auto tier = std::make_shared<HorseTalentLockInfo>();
        tier->lockNum = num;
        tier->VIPLimit = vip;
        r.sysInfo->horseLockInfos.push_back(tier);
      }
      r.sysInfo->saodangVIPLevel = 5;
      auto tokens = std::make_shared<NimblyPackageItemInfo>();
      tokens->itemId = Checks::kSaodanglingItem;
      tokens->count = 4;
      r.packageItems.push_back(tokens);
    };
  }
  NimblyPlayerInfo& Player() { return *Holder()->NimblyPlayerInfo(); }
  plat::SceneObject* MainObject() const { return ui->Find(std::string("root/") + mainNimblyUIManager::kWindowName); }
  // The last alert's text, and no other alert since the last call.
  std::string TakeAlert() {
    std::string out = alerts.empty() ? std::string("(none)") : alerts.back().content;
    if (alerts.size() > 1) out += " (and " + std::to_string(alerts.size() - 1) + " more)";
    alerts.clear();
    return out;
  }
  // Returns from the purchase window to the main window, whose new opening syncs the player
  // again; then the player is at VIP 2 once more.
  bool BackToMain() {
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    if (!WaitFor(mainNimblyUIManager::kWindowName)) return false;
    Quiet();
    Player().VipLevel = 2;
    return true;
  }
  // Sets the current stage number (chapter stage / 10 + 1, stage % 10 + 1).
  void SetStage(int32_t stage) {
    Holder()->pveCache.currentDaGuanIndex = stage / 10 + 1;
    Holder()->pveCache.currentXiaoGuanIndex = stage % 10 + 1;
  }
};

TEST_F(NimblyCheckStatusHelperTest, AllowancesByVipRowRefuseWithTheVipDialog) {
  ASSERT_TRUE(Open());
  int updates = 0;
  auto onUpdate = [&] { ++updates; };
  struct Case {
    const char* what;
    int32_t vip;
    std::function<bool()> check;
    bool passes;
    const char* dialog;  // the VIP dialog's text on refusal
  } const cases[] = {
      {"campaign: 2 of 3 bought", 2, [&] { return Checks::NimblyCheckPVEBuyCount(2, onUpdate); }, true, ""},
      {"campaign: 3 of 3 bought", 2, [&] { return Checks::NimblyCheckPVEBuyCount(3, onUpdate); }, false,
       "L(buycountnotenough)"},
      {"biography closed at VIP 2, open from VIP 3", 2, [&] { return Checks::NimblyCheckLieZhuanBuyCount(0, onUpdate); },
       false, "L(LieZhuan) opens at VIP 3"},
      {"biography at VIP 4: 1 of 2 bought", 4, [&] { return Checks::NimblyCheckLieZhuanBuyCount(1, onUpdate); }, true, ""},
      {"arena open at no VIP level", 2, [&] { return Checks::NimblyCheckPVPBuyCount(0, onUpdate); }, false,
       "L(buypvpcountnotenough)"},
      {"champion arena used up", 2, [&] { return Checks::NimblyCheckWangZheBuyCount(2, onUpdate); }, false,
       "L(buywangzhecountnotenough)"},
      {"tavern allowance 0", 2, [&] { return Checks::NimblyCheckTavernBuyCount(0); }, false,
       "L(buytavernvipcountnotenough)"},
      {"tavern 4 of 5", 3, [&] { return Checks::NimblyCheckTavernBuyCount(4); }, true, ""},
      // A VIP level without a row counts as allowance 0.
      {"campaign without a VIP row", 20, [&] { return Checks::NimblyCheckPVEBuyCount(0, onUpdate); }, false,
       "L(ZhuXian) opens at VIP 1"},
      {"tavern without a VIP row", 20, [&] { return Checks::NimblyCheckTavernBuyCount(0); }, false,
       "L(buytavernvipcountnotenough)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Player().VipLevel = c.vip;
    alerts.clear();
    EXPECT_EQ(c.check(), c.passes);
    if (c.passes) {
      EXPECT_TRUE(alerts.empty());
      continue;
    }
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "L(tip)");
    EXPECT_EQ(alerts[0].content, c.dialog);
    EXPECT_EQ(alerts[0].cancel, "L(cancel)");
    EXPECT_EQ(alerts[0].sure, "L(vipup)");
    EXPECT_FALSE(alerts[0].onCancel);
  }
  // No check ran the caller's refresh itself.
  EXPECT_EQ(updates, 0);
  EXPECT_TRUE(ParsWindow::opened.empty());
}

TEST_F(NimblyCheckStatusHelperTest, TheVipDialogOpensThePayWindowWithTheRefreshOrTheHostsOwnPage) {
  ASSERT_TRUE(Open());
  int updates = 0;
  EXPECT_FALSE(Checks::NimblyCheckPVEBuyCount(3, [&] { ++updates; }));
  ClickAlert(true);
  ASSERT_TRUE(WaitFor("ui_win_pay"));
  // Over the main window, which is hidden meanwhile.
  EXPECT_FALSE(MainObject()->activeSelf());
  ASSERT_EQ(ParsWindow::opened["ui_win_pay"].size(), 1u);
  std::function<void()> refresh = BoxedAction::From(ParsWindow::opened["ui_win_pay"][0]);
  ASSERT_TRUE(refresh);
  refresh();
  EXPECT_EQ(updates, 1);

  // A refusal without a refresh hands the pay window none.
  ASSERT_TRUE(BackToMain());
  ParsWindow::opened.clear();
  EXPECT_FALSE(Checks::NimblyCheckTavernBuyCount(0));
  ClickAlert(true);
  ASSERT_TRUE(WaitFor("ui_win_pay"));
  ASSERT_EQ(ParsWindow::opened["ui_win_pay"].size(), 1u);
  EXPECT_TRUE(ParsWindow::opened["ui_win_pay"][0].IsNull());
  ASSERT_TRUE(BackToMain());

  // The host's own payment page: the zone and the player go to the host, no window opens.
  host->Define("activity", "is3rdPay", [](const plat::ValueArray&) { return plat::Value(int32_t{1}); });
  host->ClearCalls();
  ParsWindow::opened.clear();
  EXPECT_FALSE(Checks::NimblyCheckExploreVisitVIP(9));
  ClickAlert(true);
  Step(10);
  EXPECT_EQ(Current(), mainNimblyUIManager::kWindowName);
  EXPECT_TRUE(ParsWindow::opened.empty());
  std::vector<plat::FakeHost::Call> pays;
  for (const auto& call : host->calls())
    if (call.method == "pay3rd") pays.push_back(call);
  ASSERT_EQ(pays.size(), 1u);
  const plat::ValueArray& a = pays[0].args;
  ASSERT_GE(a.size(), 7u);
  EXPECT_EQ(a[0].AsText(), Holder()->NimblyserverDbName);
  EXPECT_EQ(a[1].AsText(), Holder()->NimblyserverName);
  EXPECT_EQ(a[3].AsText(), Player().playerId);
  EXPECT_EQ(a[4].AsText(), Player().nickName);
  EXPECT_EQ(a[5].ToInt64(), Player().Level);
  EXPECT_EQ(a[6].ToInt64(), 2);

  // Its cancel side only closes.
  alerts.clear();
  EXPECT_FALSE(Checks::NimblyCheckPVEBuyCount(3, nullptr));
  ClickAlert(false);
  Step(10);
  EXPECT_FALSE(NimblyAlertView::instance()->NimblyOpened());
  EXPECT_EQ(Current(), mainNimblyUIManager::kWindowName);
}

TEST_F(NimblyCheckStatusHelperTest, TooFewSweepTokensOfferThePurchaseOrTheVipRoute) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(Checks::Nimblysaodangling());
  EXPECT_EQ(Checks::Nimblysaodangling()->count, 4);
  EXPECT_TRUE(Checks::NimblyCheckSaodanglingEnough(4));
  EXPECT_FALSE(Checks::NimblyCheckSaodanglingEnough(5));
  EXPECT_TRUE(alerts.empty());  // the plain test is silent
  int updates = 0;
  auto onUpdate = [&] { ++updates; };
  EXPECT_TRUE(Checks::NimblyCheckSaodangling(onUpdate, 4));
  EXPECT_TRUE(alerts.empty());

  // Four tokens for five sweeps, then none at all: the same dialog each time.
  for (bool held : {true, false}) {
    SCOPED_TRACE(held ? "four tokens" : "no token item");
    if (!held) {
      auto& items = Holder()->wuJCache.packageItems;
      std::erase_if(items, [](const auto& p) { return p && p->itemId == Checks::kSaodanglingItem; });
      ASSERT_FALSE(Checks::Nimblysaodangling());
      EXPECT_FALSE(Checks::NimblyCheckSaodanglingEnough(0));
    }
    alerts.clear();
    ParsWindow::opened.clear();
    EXPECT_FALSE(Checks::NimblyCheckSaodangling(onUpdate, 5));
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "L(tip)");
    EXPECT_EQ(alerts[0].content, "L(saodanglingnotenough)");
    EXPECT_EQ(alerts[0].cancel, "L(sure)");
    EXPECT_EQ(alerts[0].sure, "L(vipup)");
    // The "sure" side opens the consumable purchase over the main window, which stays shown.
    ClickAlert(false);
    ASSERT_TRUE(WaitFor("ui_win_buyConsumeGood"));
    EXPECT_TRUE(MainObject()->activeSelf());
    const plat::ValueArray& pars = ParsWindow::opened["ui_win_buyConsumeGood"];
    ASSERT_EQ(pars.size(), 2u);
    EXPECT_EQ(pars[1].AsText(), Checks::kSaodanglingItem);
    std::function<void()> refresh = BoxedAction::From(pars[0]);
    ASSERT_TRUE(refresh);
    const int before = updates;
    refresh();
    EXPECT_EQ(updates, before + 1);
    ASSERT_TRUE(BackToMain());
  }
  // Its "vipup" side is the VIP route.
  EXPECT_FALSE(Checks::NimblyCheckSaodangling(onUpdate, 1));
  ClickAlert(true);
  ASSERT_TRUE(WaitFor("ui_win_pay"));
  EXPECT_TRUE(BoxedAction::From(ParsWindow::opened["ui_win_pay"].at(0)));
}

TEST_F(NimblyCheckStatusHelperTest, LockTiersTestTheVipLevelBeforeTheCountAndVipGatesFormatTheirLevel) {
  ASSERT_TRUE(Open());
  formats["horseTalentRefreshLockCountNotEnough"] = "VIP too low";
  struct Case {
    int32_t vip, locks;
    bool passes;
    const char* dialog;  // VIP dialog text; "" for none
    const char* toast;   // float text; "" for none
  } const cases[] = {
      {4, 0, true, "", ""},
      {4, 1, true, "", ""},
      {4, 2, false, "VIP too low", ""},  // the VIP 6 tier refuses before its count is tested
      {6, 2, true, "", ""},
      {6, 3, false, "", "L(horseTalent_lockMaxTips)"},
      {0, 0, true, "", ""},
      {0, 1, false, "VIP too low", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.vip) + " with " + std::to_string(c.locks));
    Player().VipLevel = c.vip;
    alerts.clear();
    ClearToast();
    EXPECT_EQ(Checks::NimblyCheckRefreshLockCount(c.locks), c.passes);
    EXPECT_EQ(alerts.empty() ? std::string() : alerts.back().content, c.dialog);
    EXPECT_EQ(c.toast[0] ? NextToast() : Toast(), c.toast);
  }
  // Without tiers only a negative count passes.
  Holder()->NimblySysInfo()->horseLockInfos.clear();
  EXPECT_TRUE(Checks::NimblyCheckRefreshLockCount(-1));
  EXPECT_FALSE(Checks::NimblyCheckRefreshLockCount(0));
  EXPECT_EQ(NextToast(), "L(horseTalent_lockMaxTips)");

  // The VIP gates, at VIP 4 against the multi-sweep's VIP 5.
  Player().VipLevel = 4;
  alerts.clear();
  EXPECT_FALSE(Checks::NimblyCheckSaoDangVIP(nullptr));
  EXPECT_EQ(TakeAlert(), "saodangvip 5");
  EXPECT_FALSE(Checks::NimblyCheckExploreVIP(nullptr, 5));
  EXPECT_EQ(TakeAlert(), "explorevip 5");
  EXPECT_TRUE(Checks::NimblyCheckExploreVIP(nullptr, 4));
  EXPECT_FALSE(Checks::NimblyCheckExploreVisitVIP(6));
  EXPECT_EQ(TakeAlert(), "explorevisitvip 6");
  Player().VipLevel = 5;
  EXPECT_TRUE(Checks::NimblyCheckSaoDangVIP(nullptr));
  EXPECT_TRUE(alerts.empty());
}

TEST_F(NimblyCheckStatusHelperTest, FloatChecksTheSilverTreesGateInOrderAndStageTitles) {
  ASSERT_TRUE(Open());
  auto formation = [](std::vector<std::string> names) {
    auto f = std::make_shared<NimblyFormation>();
    f->wuJiangs = std::move(names);
    return f;
  };
  struct Case {
    const char* what;
    std::function<bool()> check;
    bool passes;
    const char* toast;
  } const cases[] = {
      {"two stars", [] { return Checks::NimblyCheckThreeStar(2); }, false, "L(saodangthreestar)"},
      {"three stars", [] { return Checks::NimblyCheckThreeStar(3); }, true, ""},
      {"no attempt left", [] { return Checks::NimblyCheckLeaveCount(0); }, false, "L(leavecountnotenough)"},
      {"one attempt left", [] { return Checks::NimblyCheckLeaveCount(1); }, true, ""},
      {"no robbery energy", [] { return Checks::NimblyCheckRobPower(0); }, false, "L(hubaorobpowernotenough)"},
      {"two empty names", [] { return Checks::NimblyCheckFormationWuJiang(std::vector<std::string>{"", ""}); }, false,
       "L(chooseformationwujiang)"},
      {"an empty name, then a general",
       [] { return Checks::NimblyCheckFormationWuJiang(std::vector<std::string>{"", "wujiang_guanyu"}); }, true, ""},
      {"a formation holding one empty name", [&] { return Checks::NimblyCheckFormationWuJiang(formation({""})); }, true,
       ""},
      {"a formation without generals", [&] { return Checks::NimblyCheckFormationWuJiang(formation({})); }, false,
       "L(chooseformationwujiang)"},
      {"no formation", [] { return Checks::NimblyCheckFormationWuJiang(std::shared_ptr<NimblyFormation>()); }, false,
       "L(chooseformationwujiang)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ClearToast();
    EXPECT_EQ(c.check(), c.passes);
    EXPECT_EQ(c.passes ? Toast() : NextToast(), c.toast);
  }

  // The silver tree opens at level 45 and stage 12: the level is told first, then the stage by its
  // title (stage number 12 names chapter 2, stage 2).
  NimblySysInfo& sys = *Holder()->NimblySysInfo();
  sys.cashcowLevel = 45;
  sys.cashcowLevelId = 12;
  struct Gate {
    int32_t level, stage;
    const char* toast;
  } const gates[] = {{44, 3, "cashcowUnlock 45"}, {45, 11, "cashcowUnlockLevelId 2-2  Sishui Gate"}, {45, 12, ""}};
  for (const Gate& g : gates) {
    SCOPED_TRACE(g.toast);
    Player().Level = g.level;
    SetStage(g.stage);
    ClearToast();
    EXPECT_EQ(Checks::NimblyCheckAddSilver(), g.toast[0] == 0);
    EXPECT_EQ(g.toast[0] ? NextToast() : Toast(), g.toast);
  }
  EXPECT_TRUE(alerts.empty());

  // Stage titles: chapter (n - 1) / 10 + 1, stage (n - 1) % 10 + 1, cells of the campaign tables;
  // a stage without rows has empty cells.
  EXPECT_EQ(Checks::NimblyLevelTitle(1), "1-1  The Oath");
  EXPECT_EQ(Checks::NimblyLevelTitle(10), "1-10  The Yellow Turbans");
  EXPECT_EQ(Checks::NimblyLevelTitle(11), "2-1  The March North");
  EXPECT_EQ(Checks::NimblyLevelTitle(23), "3-3  The Village Road");
  EXPECT_EQ(Checks::NimblyLevelTitle(151), "16-  ");  // chapter 16 has rows for stages 9 and 10 only
  EXPECT_EQ(Checks::NimblyLevelTitle(65), "-  ");     // no chapter 7
  EXPECT_EQ(Checks::NimblyLevelTitle(0), "1-  ");
}

}  // namespace

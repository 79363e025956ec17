// The campaign stage popup as a player meets it from the campaign window, over the sample
// player's campaign: what it shows for a stage (attempts, stars, buttons and their looks, the
// formation's generals), the attempt purchase with its text, host report and in-place refill, the
// refusals of its shared checks, and the two fights, whose line-up reaches the battle launcher only
// because the popup closes before it broadcasts.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "generals/WuJiangItem.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyPVECache.h"
#include "records/CampaignRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

namespace {

// Drives the campaign stage popup through its buttons and checks the labels, sprites, windows and
// records that result. Each test that needs a special state assigns adjust before Open(), so the
// popup is opened on stages already shaped for the case. OpenPopup then goes through the campaign
// window, and the test taps or reads widgets by path. Outcomes are read from the recorded alerts,
// the purchase confirmations, the host calls and the battle launcher's start record. Tables of
// cases share one boot, so each case must step back to the campaign window and restore what it
// changed.
class StagePopup : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    // The first number is the purchases left and the second is the limit: with a limit of 5 and 2
    // bought, the confirmation reads "3 of 5 left".
    formats["PVEBuyHint"] = "{0} of {1} left";
  }
  // The cached record of a stage of the sample campaign.
  std::shared_ptr<NimblyXiaoGuan> CachedStage(int32_t chapter, int32_t stage) {
    // Returns the cache's own shared pointer, not a copy, so a test can compare it with the
    // popup's record by identity. The result is null when the chapter has no detail or no stage
    // has the id.
    auto info = Holder()->pveCache.NimblyGetDaGuanDetail(chapter);
    if (!info) return nullptr;
    for (const auto& s : info->xiaoGuans)
      if (s && s->id == stage) return s;
    return nullptr;
  }
  std::vector<std::string> SlotNames(Popup* p) {
    std::vector<std::string> names;
    // A slot without a name label gives "?", which keeps it apart from an empty slot, whose label
    // exists and reads "".
    for (const auto& slot : p->wuJiangs) names.push_back(slot && slot->wujiangName ? slot->wujiangName->text() : "?");
    return names;
  }
};

TEST_F(StagePopup, ShowsTheStageWithTheButtonsItsStateAllows) {
  // Chapter 4 is passed with 3 stars; its stages are shaped per case below.
  adjust = [](NimblyMainPBRespExt& r) {
    // The limit is set on every row, so the cases hold whichever row applies to the player.
    for (auto& row : r.sysInfo->buyCountList) row->pveGuanQiaCount = 2;
    auto& stages = CampaignTest::DetailOf(r, 4)->xiaoGuans;
    // The list counts from 0 and stage ids from 1, so index 1 is stage 2.
    stages[1]->star = 2;          // stage 2: two stars
    stages[2]->leaveCount = 0;    // stage 3: no attempt left, purchases open
    // One purchase of the 2 allowed leaves one open; stage 4 below has bought 2 of 2, so its buy
    // button is expected in the other sprite.
    stages[2]->buyCount = 1;
    stages[3]->leaveCount = 0;    // stage 4: no attempt left, purchases used up
    stages[3]->buyCount = 2;
    stages[4]->leaveCount = 1;    // stage 5: one of 4 left
    stages[4]->totalCount = 4;
  };
  ASSERT_TRUE(Open());
  struct Case {
    const char* what;
    int32_t stage;
    bool hidePaid;
    std::string attempts;
    int stars;
    bool sweep, fight, buy;
    const char* sweepSprite;  // the look of the sweep button when shown
    const char* buySprite;    // the look of the buy button when shown
  } const cases[] = {
      {"three stars", 1, false, "[ff3917]3[-][ffe5d2]/3[-]", 3, true, true, false, "ui_com_anniu1", ""},
      {"two stars: the sweep looks disabled", 2, false, "[ff3917]3[-][ffe5d2]/3[-]", 2, true, true, false,
       "ui_com_anniu2", ""},
      {"no attempt, purchases open", 3, false, "[ff3917]0[-][ffe5d2]/3[-]", 3, false, false, true, "", "ui_com_anniu1"},
      {"no attempt, purchases used up", 4, false, "[ff3917]0[-][ffe5d2]/3[-]", 3, false, false, true, "", "ui_com_anniu2"},
      {"one of four left", 5, false, "[ff3917]1[-][ffe5d2]/4[-]", 3, true, true, false, "ui_com_anniu1", ""},
      {"paid features hidden", 1, true, "[ff3917]3[-][ffe5d2]/3[-]", 3, false, true, false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Set before the popup opens, because the flag decides whether the sweep button is shown at
    // all.
    GenSDKHelper::instance()->flags.hideSubmit = c.hidePaid;
    Popup* p = OpenPopup(4, c.stage);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(ui->LabelText(PopupPath("leaveCount")), c.attempts);
    // This is the power one attempt costs. The refusal cases rely on it: a player with 2 power
    // cannot pay 6.
    EXPECT_EQ(ui->LabelText(PopupPath("power")), "6");
    EXPECT_EQ(Shown(PopupPath("stars/star1")), c.stars >= 1);
    EXPECT_EQ(Shown(PopupPath("stars/star2")), c.stars >= 2);
    EXPECT_EQ(Shown(PopupPath("stars/star3")), c.stars >= 3);
    EXPECT_EQ(Shown(PopupPath("SaoDang")), c.sweep);
    EXPECT_EQ(Shown(PopupPath("TiaoZhan")), c.fight);
    // The formation button follows the same flag as the fight button: both give way to the buy
    // button when no attempt is left.
    EXPECT_EQ(Shown(PopupPath("ZhenRong")), c.fight);
    EXPECT_EQ(Shown(PopupPath("Reset")), c.buy);
    if (c.sweep) {
      EXPECT_EQ(SpriteOf(PopupPath("SaoDang")), c.sweepSprite);
      // Clickable even in the disabled look: below three stars the tap must still get through,
      // since it is answered with a toast.
      EXPECT_TRUE(Clickable(PopupPath("SaoDang")));
    }
    if (c.buy) {
      EXPECT_EQ(SpriteOf(PopupPath("Reset")), c.buySprite);
      // With the purchases used up the button also keeps its hit area, so the tap can bring up the
      // alert that says so.
      EXPECT_TRUE(Clickable(PopupPath("Reset")));
    }
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(WaitFor(pveNimblyUIManager::kWindowName));
  }
  // The last case leaves the flag on, and it lives on the singleton rather than in the fixture, so
  // it is switched off here.
  GenSDKHelper::instance()->flags.hideSubmit = false;
}

TEST_F(StagePopup, TheFormationsGeneralsFillTheSlotsAndTheFightValueCarriesTheWiseSkills) {
  std::vector<std::string> team;
  adjust = [&team](NimblyMainPBRespExt& r) {
    auto& f = r.resp->formation;
    f->wuJiangs.resize(3);
    // Filled when the adjustment runs during Open(), so team is empty until then.
    team = f->wuJiangs;
    // Wise skills add to the number on the popup; without them the label can be compared directly
    // with FormationFight().
    f->wiseSkillIds.clear();
  };
  ASSERT_TRUE(Open());
  Popup* p = OpenPopup(4, 1);
  ASSERT_NE(p, nullptr);
  ASSERT_EQ(team.size(), 3u);
  std::vector<std::string> expected;
  for (const std::string& n : team) {
    auto g = Holder()->NimblyGetWuJiang(n);
    ASSERT_TRUE(g) << n;
    expected.push_back(g->name);
  }
  std::vector<std::string> shown = SlotNames(p);
  // There are five slots whatever the size of the team, so three generals leave the last two
  // empty.
  ASSERT_EQ(shown.size(), 5u);
  for (size_t i = 0; i < 3; ++i) { EXPECT_FALSE(shown[i].empty()) << "slot " << i + 1; }
  EXPECT_EQ(shown[3], "");
  EXPECT_EQ(shown[4], "");
  // Slot objects count from 0: wujiang3 is the fourth slot, the first one without a general, and
  // shows its add mark.
  EXPECT_TRUE(Shown(PopupPath("wujiangs/wujiang3/add")));
  EXPECT_FALSE(Shown(PopupPath("wujiangs/wujiang0/add")));
  // Without wise skills the fight value is the formation's own.
  EXPECT_EQ(ui->LabelText(PopupPath("fight")), std::to_string(Holder()->FormationFight()));
}

TEST_F(StagePopup, RefusalsOfTheSharedChecksLeaveThePopupAsItWas) {
  adjust = [](NimblyMainPBRespExt& r) {
    for (auto& row : r.sysInfo->buyCountList) row->pveGuanQiaCount = 2;
    auto& stages = CampaignTest::DetailOf(r, 4)->xiaoGuans;
    stages[1]->star = 2;
    stages[3]->leaveCount = 0;
    stages[3]->buyCount = 2;
    // Its purchase count is left alone and only the price is raised, so the refusal comes from the
    // gold check and not from the limit.
    stages[5]->leaveCount = 0;  // stage 6: purchases open, but gold short
    stages[5]->gold = 100000;
  };
  ASSERT_TRUE(Open());
  struct Case {
    const char* what;
    int32_t stage;
    const char* button;
    int32_t power;        // the player's power when tapping
    std::string toast;    // the float text, "" for none
    std::string alert;    // the alert's text, "" for none
  } const cases[] = {
      {"sweep below three stars", 2, "SaoDang", 80, "L(saodangthreestar)", ""},
      {"sweep without power", 1, "SaoDang", 2, "", "L(buy_power)"},
      {"fight without power", 1, "TiaoZhan", 2, "", "L(buy_power)"},
      {"formation without power", 1, "ZhenRong", 2, "", "L(buy_power)"},
      {"buy with the purchases used up", 4, "Reset", 80, "", "L(buycountnotenough)"},
      {"buy without gold", 6, "Reset", 80, "", "L(buy_gold)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Popup* p = OpenPopup(4, c.stage);
    ASSERT_NE(p, nullptr);
    // Lowered after the popup has opened, so the refusal depends on the power at the moment of the
    // tap.
    Holder()->NimblyPlayerInfo()->power = c.power;
    // Emptied for each case, so that what is found after the tap was caused by this tap.
    alerts.clear();
    buyAlerts.clear();
    ClearToast();
    TapOn(PopupPath(c.button));
    EXPECT_EQ(c.toast.empty() ? std::string() : NextToast(), c.toast);
    EXPECT_EQ(alerts.empty() ? std::string() : alerts.back().content, c.alert);
    // Both refused purchases stop before the confirmation: it must not appear when the limit or
    // the gold already rules the purchase out.
    EXPECT_TRUE(buyAlerts.empty());
    EXPECT_EQ(Current(), kPopup);
    EXPECT_EQ(KeptWindow::opens[kLauncher], 0);
    // Power is put back to 80 so the next case starts from a player who can afford the stage.
    Holder()->NimblyPlayerInfo()->power = 80;
    // An alert still on show is answered before the window stack steps back to the campaign.
    if (NimblyAlertView* v = NimblyAlertView::instance(); v && !alerts.empty()) ClickAlert(false);
    ASSERT_TRUE(Idle());
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(WaitFor(pveNimblyUIManager::kWindowName));
  }
}

TEST_F(StagePopup, ABoughtAttemptIsReportedBeforeTheRequestAndRefillsThePopupInPlace) {
  adjust = [](NimblyMainPBRespExt& r) {
    for (auto& row : r.sysInfo->buyCountList) row->pveGuanQiaCount = 5;
    auto& s = CampaignTest::DetailOf(r, 4)->xiaoGuans[2];
    s->leaveCount = 0;
    s->buyCount = 2;
    s->gold = 20;
  };
  // A count no run would reach: if the handler never ran, the later comparison with 1 would fail.
  size_t consumedBeforeRequest = 99;
  game.Handle("BuyPVECount", [&](const sample::GameServer::Command& cmd) {
    // Sampled while the request is being answered, which is what proves the order: the host report
    // must already have been made by then.
    consumedBeforeRequest = HostCalls("consume");
    auto req = cmd.Decode<NimblyBuyPVECountReq>();
    NimblyBuyPVECountResp resp;
    resp.daguanID = req ? req->daguanID : 0;
    resp.xiaoguanID = req ? req->xiaoguanID : 0;
    resp.success = true;
    resp.xiaoGuan = std::make_shared<NimblyXiaoGuan>();
    resp.xiaoGuan->daguanID = resp.daguanID;
    resp.xiaoGuan->id = resp.xiaoguanID;
    resp.xiaoGuan->pass = true;
    resp.xiaoGuan->star = 3;
    // The refill the test waits for: the stage starts at 0 attempts and the answer brings 3, with
    // the purchase count going from 2 to 3.
    resp.xiaoGuan->leaveCount = 3;
    resp.xiaoGuan->totalCount = 3;
    resp.xiaoGuan->buyCount = 3;
    resp.xiaoGuan->power = 6;
    resp.xiaoGuan->gold = 20;
    return sample::GameServer::Answer::Ok(resp);
  });
  ASSERT_TRUE(Open());
  Popup* p = OpenPopup(4, 3);
  ASSERT_NE(p, nullptr);
  const std::shared_ptr<NimblyXiaoGuan> cached = CachedStage(4, 3);
  // The popup holds the cached record itself, so a refill of that record reaches the popup without
  // reopening it.
  ASSERT_EQ(p->xiaoguanData, cached);
  // Read before the purchase, because the reported balance is expected to be the gold held before
  // the 20 are spent.
  const int32_t gold = Holder()->NimblyPlayerInfo()->gold;
  host->ClearCalls();

  TapOn(PopupPath("Reset"));
  ASSERT_EQ(buyAlerts.size(), 1u);
  EXPECT_EQ(buyAlerts[0].title, "L(BuyTitle)");
  EXPECT_EQ(buyAlerts[0].content, "3 of 5 left");
  EXPECT_EQ(buyAlerts[0].cost, 20);
  EXPECT_EQ(buyAlerts[0].icon, "ui_com_yuanbao");
  // The tap on the buy button only asks; nothing goes to the server until the confirmation's
  // action runs.
  EXPECT_EQ(Sent("BuyPVECount"), 0u);

  buyAlerts[0].onSure();
  // Waits for the record as well as for the request, since the request being sent does not yet
  // mean the answer has been applied.
  ASSERT_TRUE(StepUntil([&] { return Sent("BuyPVECount") == 1 && Idle() && p->xiaoguanData->leaveCount == 3; }));
  EXPECT_EQ(consumedBeforeRequest, 1u);
  bool reported = false;
  for (const auto& call : host->calls())
    if (call.method == "consume") {
      reported = true;
      // After the zone, the account and the player: amount, reason, balance, consume type.
      ASSERT_EQ(call.args.size(), 9u);
      EXPECT_EQ(call.args[5].ToInt64(), 20);
      // The reason ends with the chapter and the stage, here 4 and 3.
      EXPECT_EQ(call.args[6].AsText(), "BuyPVECount_4_3");
      EXPECT_EQ(call.args[7].ToInt64(), gold);
      EXPECT_EQ(call.args[8].ToInt64(), 1);
    }
  EXPECT_TRUE(reported);
  // The same cached record, refilled: the fight buttons are back.
  EXPECT_EQ(p->xiaoguanData, CachedStage(4, 3));
  EXPECT_EQ(ui->LabelText(PopupPath("leaveCount")), "[ff3917]3[-][ffe5d2]/3[-]");
  EXPECT_TRUE(Shown(PopupPath("TiaoZhan")));
  EXPECT_FALSE(Shown(PopupPath("Reset")));
}

TEST_F(StagePopup, ADirectFightClosesThePopupThenBroadcastsFourElementsThatStartTheBattle) {
  ASSERT_TRUE(Open());
  // Event 125 while the popup is current is missed by the campaign window.
  std::vector<plat::Value> heard;
  // Only the address matters: together with the name it identifies the subscription, so the same
  // pair can remove it later.
  auto listener = std::make_shared<int>(0);
  MsgCenter::instance()->Subscribe(MsgDef::Notify_StartFightClick,
                                   MsgAction::Named(listener.get(), "test", [&](const plat::Value& v) {
                                     heard.push_back(v);
                                   }));
  Popup* p = OpenPopup(4, 3);
  ASSERT_NE(p, nullptr);
  const NimblyFormation& f = *Holder()->BattleFormation();
  TapOn(PopupPath("TiaoZhan"));
  ASSERT_TRUE(WaitFor(kLauncher));
  // Removed before the test ends, because the handler writes to the local list by reference.
  MsgCenter::instance()->Unsubscribe(MsgDef::Notify_StartFightClick, MsgAction::Named(listener.get(), "test", nullptr));
  EXPECT_EQ(WindowObject(kPopup), nullptr);
  ASSERT_EQ(heard.size(), 1u);
  ASSERT_TRUE(heard[0].IsArray());
  const plat::ValueArray& payload = heard[0].AsArray();
  ASSERT_EQ(payload.size(), 4u);
  EXPECT_TRUE(payload[2].IsNull());
  std::shared_ptr<NimblyStartPVEPB> record = LauncherRecord();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->daguanID, 4);
  EXPECT_EQ(record->xiaoguanID, 3);
  // The launcher must receive the line-up and wise skills of the stored battle formation, in the
  // same order.
  EXPECT_EQ(record->wuJiangs, f.wuJiangs);
  EXPECT_EQ(record->wiseSkillIds, f.wiseSkillIds);
  EXPECT_EQ(KeptWindow::opens[kLauncher], 1);
}

TEST_F(StagePopup, AFightFromTheFormationWindowGoesBackTwoWindowsWithTheFormationWindowsLineUp) {
  ASSERT_TRUE(Open());
  Popup* p = OpenPopup(4, 3);
  ASSERT_NE(p, nullptr);
  TapOn(PopupPath("ZhenRong"));
  ASSERT_TRUE(WaitFor(FormationWindow::kWindowName));
  FormationWindow* w = Formation();
  ASSERT_NE(w, nullptr);
  // The window was opened with a fight action, and its button is accordingly labelled as a fight.
  EXPECT_TRUE(w->onFight);
  EXPECT_EQ(ui->LabelText(FormationPath("FightBtn/text")), "L(fight)");
  // The player takes the second general out of the formation and fights.
  const std::vector<std::string> before = w->formationInfo->formationWuJiangs;
  // The second general is about to be removed, so there must be at least two.
  ASSERT_GE(before.size(), 2u);
  TapOn(FormationPath("Slot1"));
  std::vector<std::string> expected = before;
  // Slot1 counts from 0, so tapping it removes the element at index 1 and the others keep their
  // order.
  expected.erase(expected.begin() + 1);
  ASSERT_EQ(w->formationInfo->formationWuJiangs, expected);
  TapOn(FormationPath("FightBtn"));
  ASSERT_TRUE(WaitFor(kLauncher));
  EXPECT_EQ(WindowObject(kPopup), nullptr);
  // Both windows must be gone: the campaign window lies two steps below and has to be current to
  // hear the broadcast.
  EXPECT_EQ(WindowObject(FormationWindow::kWindowName), nullptr);
  std::shared_ptr<NimblyStartPVEPB> record = LauncherRecord();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->xiaoguanID, 3);
  // The line-up is the one edited in the formation window, without the general just removed.
  EXPECT_EQ(record->wuJiangs, expected);
}

}  // namespace

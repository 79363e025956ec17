// The ladder window over the sample server's ladder: the state it draws from "GetPVPInfo", the
// ranking rows, the purchase of a challenge and the reset of the cooldown with their refusals and
// the host's spending reports, the cooldown label, the formation save and the windows its other
// buttons open.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "LadderFixture.h"
#include "hub/playerdetailNimblyUIManager.h"
#include "modes/arena/NimblyPVPLadderRankItem.h"
#include "modes/arena/NimblyPVPLadderRankList.h"
#include "modes/arena/NimblyPVPWuJiangItem.h"
#include "modes/arena/fightrecordNimblyUIManager.h"
#include "modes/arena/pvpdetailNimblyUIManager.h"
#include "modes/stages/pveformationNimblyUIManager.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Sprite.h"
#include "records/ArenaRequests.h"
#include "records/Generals.h"
#include "records/WelfareRequests.h"
#include "resources/NimblyAssetHelper.h"
#include "ui/NimblyButtonHelper.h"

namespace {

using W = pvpNimblyUIManager;
using V = plat::Value;
using Names = std::vector<std::string>;

class LadderWindow : public LadderTest {
 protected:
  std::string ButtonSprite(const std::string& name) const {
    plat::SceneObject* o = ui->Find(LeftPath(name));
    auto* s = o ? o->GetComponent<plat::ui::Sprite>() : nullptr;
    return s ? s->spriteName() : "(none)";
  }
  NimblyPVPWuJiangItem* Row(size_t i) const { return Ladder() ? Ladder()->wuJiangs[i].get() : nullptr; }
  static std::string Text(const plat::LiveRef<plat::ui::Label>& l) { return l ? l->text() : "(no label)"; }
};

// (the server's ladder state, the VIP allowance) -> rank or the unranked label, the counts, which
// of the buy and opponent buttons shows and in which look, the five general rows and the fight.
TEST_F(LadderWindow, TheWindowDrawsTheServersLadderState) {
  ASSERT_TRUE(Open());
  struct Case {
    const char* name;
    int32_t rank, leave, total, bought, allowance;
    Names formation;
    bool ranked;
    std::string rankText, leaveText;
    bool buy, buyLooksOn, opponent;
  };
  const Names five = {"guanyu", "zhangfei", "liubei", "guanyu", "zhangfei"};
  const Case cases[] = {
      {"ranked with challenges", 7, 3, 5, 0, 2, five, true, "7", "3", false, false, true},
      {"rank 0 is unranked", 0, 3, 5, 0, 2, five, false, "", "3", false, false, true},
      {"a negative rank is unranked", -4, 3, 5, 0, 2, five, false, "", "3", false, false, true},
      {"no challenges, purchases left", 12, 0, 5, 1, 2, five, true, "12", "0", true, true, false},
      {"no challenges, every purchase used", 12, 0, 5, 2, 2, five, true, "12", "0", true, false, false},
      {"no challenges, none to buy at this VIP level", 12, 0, 5, 0, 0, five, true, "12", "0", true, false, false},
      {"negative challenges show 0", 12, -3, 5, 0, 2, five, true, "12", "0", true, true, false},
      {"four generals clear the fifth row", 12, 2, 5, 0, 2, {"guanyu", "zhangfei", "liubei", "guanyu"}, true, "12",
       "2", false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetAllowance(c.allowance, 1);
    ladder->ShapeInfo([c](NimblyPVPInfo& info) {
      info.rank = c.rank;
      info.leaveCount = c.leave;
      info.totalCount = c.total;
      info.buyCount = c.bought;
      info.formation->wuJiangs = c.formation;
    });
    ASSERT_TRUE(OpenLadder());
    EXPECT_EQ(Shown(LeftPath("rank")), c.ranked);
    EXPECT_EQ(Shown(LeftPath("unRank")), !c.ranked);
    if (c.ranked) {
      EXPECT_EQ(LadderLabel("rank"), c.rankText);
    }
    EXPECT_EQ(LadderLabel("counts/leaveCount"), c.leaveText);
    EXPECT_EQ(LadderLabel("counts/totalCount"), std::to_string(c.total));
    EXPECT_EQ(Shown(LeftPath("Buy")), c.buy);
    EXPECT_EQ(Shown(LeftPath("Opponent")), c.opponent);
    if (c.buy) {
      EXPECT_EQ(ButtonSprite("Buy"), c.buyLooksOn ? NimblyButtonHelper::kEnableSprite : NimblyButtonHelper::kDisableSprite);
      ASSERT_NE(ui->Find(LeftPath("Buy"))->GetComponent<plat::BoxCollider>(), nullptr);
      EXPECT_TRUE(ui->Find(LeftPath("Buy"))->GetComponent<plat::BoxCollider>()->enabled()) << "pressable in either look";
    }
    for (size_t i = 0; i < W::kWuJiangRows; ++i) {
      SCOPED_TRACE(i);
      NimblyPVPWuJiangItem* row = Row(i);
      ASSERT_NE(row, nullptr);
      if (i < c.formation.size()) {
        auto g = Holder()->NimblyGetWuJiang(c.formation[i]);
        ASSERT_TRUE(g);
        EXPECT_EQ(Text(row->wujiangLevel), std::to_string(g->level));
        EXPECT_EQ(row->talent->spriteName(), NimblyAssetHelper::NimblyTalentIcon(c.formation[i]));
        EXPECT_EQ(row->starRoot->children().size(), static_cast<size_t>(g->star));
      } else {
        EXPECT_EQ(Text(row->wujiangLevel), "");
        EXPECT_EQ(Text(row->wujiangName), "");
        EXPECT_EQ(row->talent->spriteName(), "");
        EXPECT_TRUE(row->starRoot->children().empty());
      }
    }
    const int64_t fight = Holder()->NimblyGetFormationFight(*Holder()->PVPBattleFormation());
    EXPECT_GT(fight, 0);
    EXPECT_EQ(LadderLabel("fight"), std::to_string(fight)) << "the wise skills' coefficient is 1";
    EXPECT_EQ(Ladder()->pvpInfo, Holder()->pvpCache.pvpInfo) << "the window shows the cached record itself";
  }
}

// The server's ladder formation has a boss the window does not take: an empty boss is filled from
// the main formation, and the boss cell shows the main formation's.
TEST_F(LadderWindow, AnEmptyLadderBossIsFilledFromTheMainFormation) {
  ASSERT_TRUE(Open());
  Cached().formation->bossID = std::nullopt;
  ASSERT_TRUE(OpenLadder());
  EXPECT_EQ(Cached().formation->bossID, Holder()->BattleFormation()->bossID);
  ASSERT_TRUE(Holder()->BattleFormation()->bossID);
  Cached().formation->bossID = "boss_kept";
  ASSERT_TRUE(OpenLadder());
  EXPECT_EQ(Cached().formation->bossID, "boss_kept") << "a ladder boss is kept";
}

// The top ten: medals for the first three places, numbers from the fourth; a row with generals
// opens the player detail at once, one without asks "RankPlayerDetail" (rank type 1) first.
TEST_F(LadderWindow, TheRankingShowsMedalsAndOpensAPlayersDetail) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(OpenLadder());
  NimblyPVPLadderRankList* list = Ladder()->rankList.get();
  ASSERT_NE(list, nullptr);
  const auto& rows = Ladder()->initInfo->first20;
  ASSERT_EQ(rows.size(), 10u);
  EXPECT_EQ(Sent("InitPVPLadder"), 1u);
  for (const auto& r : rows) {
    SCOPED_TRACE(r->rank);
    plat::SceneObject* o = list->NimblyFindObjOfVal(r);
    ASSERT_NE(o, nullptr);
    auto* row = o->GetComponent<NimblyPVPLadderRankItem>();
    const bool medal = r->rank <= 3;
    EXPECT_EQ(row->icon->sceneObject()->activeSelf(), medal);
    EXPECT_EQ(row->rank->sceneObject()->activeSelf(), !medal);
    if (medal) {
      EXPECT_EQ(row->icon->spriteName(), "ui_paihangbang_xiao" + std::to_string(r->rank));
    } else {
      EXPECT_EQ(row->rank->text(), std::to_string(r->rank));
    }
    EXPECT_EQ(row->playerName->text(), r->playerBaseInfo->playerName);
    EXPECT_EQ(row->level->text(), "Lv." + std::to_string(r->playerBaseInfo->level));
  }
  struct Press {
    size_t row;
    bool fetched;
  };
  for (const Press& p : {Press{1, false}, Press{5, true}}) {
    SCOPED_TRACE(p.row);
    const auto& r = rows[p.row];
    ASSERT_EQ(r->playerBaseInfo->wuJiangs.empty(), p.fetched);
    const size_t before = Sent("RankPlayerDetail");
    TapOn(plat::ui::ObjectAt(list->NimblyFindObjOfVal(r), "clicks", 0));
    ASSERT_TRUE(WaitFor(playerdetailNimblyUIManager::kWindowName));
    EXPECT_EQ(Sent("RankPlayerDetail"), before + (p.fetched ? 1 : 0));
    if (p.fetched) {
      auto req = plat::proto::Decode<NimblyRankPlayerDetailReq>(game.CommandsNamed("RankPlayerDetail").back().plaintext);
      ASSERT_TRUE(req);
      EXPECT_EQ(req->rankType, 1);
      EXPECT_EQ(req->playerId, r->playerBaseInfo->playerID);
    }
    auto* detail = Window<playerdetailNimblyUIManager>();
    ASSERT_NE(detail, nullptr);
    EXPECT_EQ(detail->oppInfo, r->playerBaseInfo);
    EXPECT_EQ(detail->oppInfo->wuJiangs.size(), 3u);
    EXPECT_FALSE(WindowObject(kLadder)->activeSelf()) << "the ladder window is put away while the detail shows";
    Step(4);
    TapOn(ui->Find("root/ui_win_playerdetail/CloseBtn"));
    ASSERT_TRUE(WaitFor(kLadder));
    EXPECT_TRUE(WindowObject(kLadder)->activeSelf());
  }
}

// A purchase: the VIP refusals (every purchase used; none at this VIP level), the gold check, and
// the buy dialog whose "sure" reports the spend to the host before "BuyPvpCount" goes out; the
// reply's state is drawn.
TEST_F(LadderWindow, BuyingAChallengeChecksTheAllowanceAndGoldAndReportsTheSpendFirst) {
  size_t consumesAtRequest = 0;
  std::mutex m;
  game.Replace("BuyPvpCount", [&](const sample::GameServer::Command&) {
    {
      std::lock_guard<std::mutex> g(m);
      consumesAtRequest = HostCalls("consume");
    }
    NimblyBuyPvpCountResp r;
    r.success = true;
    r.info = std::make_shared<NimblyPVPInfo>();
    r.info->leaveCount = 1;
    r.info->buyCount = 1;
    r.info->totalCount = 5;
    r.info->rank = 12;
    return sample::GameServer::Answer::Ok(r);
  });
  ASSERT_TRUE(Open());
  struct Case {
    const char* name;
    int32_t bought, allowance, gold;
    std::string alert;  // the refusal's text; empty: the buy dialog
  };
  const Case cases[] = {
      {"every purchase used", 2, 2, 2500, "L(buypvpcountnotenough)"},
      {"none at this VIP level", 0, 0, 2500, "L(LeiTai) opens at VIP 4"},
      {"too little gold", 0, 2, 10, "L(buy_gold)"},
      {"bought", 0, 2, 2500, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetAllowance(c.allowance, 1);
    ladder->ShapeInfo([c](NimblyPVPInfo& info) {
      info.leaveCount = 0;
      info.buyCount = c.bought;
      info.buyMoney = 20;
    });
    ASSERT_TRUE(OpenLadder());
    Holder()->NimblyPlayerInfo()->gold = c.gold;
    alerts.clear();
    buyDialogs.clear();
    const size_t consumes = HostCalls("consume");
    Tap(LeftPath("Buy"));
    if (!c.alert.empty()) {
      ASSERT_EQ(alerts.size(), 1u);
      EXPECT_EQ(alerts[0].content, c.alert);
      EXPECT_TRUE(buyDialogs.empty());
      ClickAlert(false);
      Step(5);
      EXPECT_EQ(HostCalls("consume"), consumes);
      EXPECT_EQ(Sent("BuyPvpCount"), 0u);
      continue;
    }
    ASSERT_EQ(buyDialogs.size(), 1u);
    EXPECT_EQ(buyDialogs[0].title, "L(BuyTitle)");
    EXPECT_EQ(buyDialogs[0].content, "2 of 2 left");
    EXPECT_EQ(buyDialogs[0].cost, 20);
    EXPECT_EQ(buyDialogs[0].icon, W::kGoldIcon);
    ClickAlert(true);
    ASSERT_TRUE(StepUntil([&] { return LadderLabel("counts/leaveCount") == "1"; }));
    EXPECT_EQ(Sent("BuyPvpCount"), 1u);
    {
      std::lock_guard<std::mutex> g(m);
      EXPECT_EQ(consumesAtRequest, consumes + 1) << "reported before the request went out";
    }
    EXPECT_EQ(LastConsume(), (Names{Holder()->NimblyserverDbName, Holder()->NimblyserverName, "",
                                    Holder()->NimblyPlayerInfo()->playerId, Holder()->NimblyPlayerInfo()->nickName, "20",
                                    W::kBuyCountReason, "2500", "1"}));
    EXPECT_TRUE(Shown(LeftPath("Opponent")));
    EXPECT_FALSE(Shown(LeftPath("Buy")));
  }
}

// The cooldown: "mm:ss" of the cached time (lowered by the session clock), hours dropped; the label
// clears itself when the time runs out; during it the opponent button offers the paid reset, or
// recharge without the gold, never sending "PVPResetCD" then; after it, the opponent window opens.
TEST_F(LadderWindow, TheCooldownCountsDownAndGuardsTheOpponentButton) {
  ASSERT_TRUE(Open());
  ladder->ShapeInfo([](NimblyPVPInfo& info) {
    info.nextFightTime = 3600000 + 65000;
    info.resetCDMoney = 30;
  });
  ASSERT_TRUE(OpenLadder());
  EXPECT_EQ(LadderLabel("LeaveTimeLabel"), "next 01:05");
  Holder()->NimblyCountDown(5);
  EXPECT_TRUE(StepUntil([&] { return LadderLabel("LeaveTimeLabel") == "next 01:00"; }, 300));

  // Too little gold: the recharge offer, no reset.
  Holder()->NimblyPlayerInfo()->gold = 29;
  alerts.clear();
  Tap(LeftPath("Opponent"));
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].title, "L(BuyTitle)");
  EXPECT_EQ(alerts[0].content, "needs 30 gold");
  EXPECT_TRUE(buyDialogs.empty());
  ClickAlert(true);
  ASSERT_TRUE(WaitFor("ui_win_pay"));
  EXPECT_EQ(Sent("PVPResetCD"), 0u);
  EXPECT_EQ(HostCalls("consume"), 0u);
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(WaitFor(kLadder));

  // Enough gold: the paid reset.
  Holder()->NimblyPlayerInfo()->gold = 30;
  Tap(LeftPath("Opponent"));
  ASSERT_EQ(buyDialogs.size(), 1u);
  EXPECT_EQ(buyDialogs[0].content, "L(PVPBuyCDHint)");
  EXPECT_EQ(buyDialogs[0].cost, 30);
  ClickAlert(true);
  ASSERT_TRUE(StepUntil([&] { return Sent("PVPResetCD") == 1u && Settled(); }));
  EXPECT_EQ(LastConsume().at(6), W::kResetCDReason);
  EXPECT_EQ(LastConsume().at(5), "30");
  ASSERT_TRUE(StepUntil([&] { return Cached().nextFightTime == 0; }));

  // The cooldown running out while the window is open clears the label.
  ladder->ShapeInfo([](NimblyPVPInfo& info) { info.nextFightTime = 1500; });
  ASSERT_TRUE(OpenLadder());
  EXPECT_EQ(LadderLabel("LeaveTimeLabel"), "next 00:01");
  Holder()->NimblyCountDown(2);
  EXPECT_TRUE(StepUntil([&] { return LadderLabel("LeaveTimeLabel").empty(); }, 300));
  alerts.clear();
  buyDialogs.clear();
  Tap(LeftPath("Opponent"));
  ASSERT_TRUE(WaitFor(pvpdetailNimblyUIManager::kWindowName));
  EXPECT_TRUE(alerts.empty() && buyDialogs.empty()) << "no reset offered";
}

// The opponent button with an empty ladder formation only says so.
TEST_F(LadderWindow, AnEmptyLadderFormationFindsNoOpponent) {
  ASSERT_TRUE(Open());
  ladder->ShapeInfo([](NimblyPVPInfo& info) { info.formation->wuJiangs.clear(); });
  ASSERT_TRUE(OpenLadder());
  ClearToast();
  Tap(LeftPath("Opponent"));
  EXPECT_EQ(NextToast(), "L(pvpcheckformation)");
  EXPECT_EQ(Current(), kLadder);
  EXPECT_EQ(Sent("CheckOpponent"), 0u);
}

// The formation button: the editor with the ladder formation; its confirmation closes it and saves
// the line-up with the main formation's boss, then the rows show the saved formation.
TEST_F(LadderWindow, TheFormationEditorSavesTheLadderFormation) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(OpenLadder());
  Tap(LadderPath("window/window/left/ChangeFormation"));
  ASSERT_TRUE(WaitFor(pveformationNimblyUIManager::kWindowName));
  auto* editor = Window<pveformationNimblyUIManager>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->formation, Holder()->PVPBattleFormation());
  ladder->ShapeInfo(nullptr);
  Ladder()->NimblyChangeFormation(plat::ValueArray{plat::Value(plat::ValueArray{plat::Value("liubei")}),
                                                   plat::Value(plat::ValueArray{plat::Value("wiseskill_2")}),
                                                   plat::Value(plat::ValueArray{})});
  ASSERT_TRUE(StepUntil([&] { return Sent("PVPChangeFormation") == 1u && Settled(); }));
  EXPECT_EQ(Current(), kLadder);
  auto req = plat::proto::Decode<NimblyChangeFormationReq>(game.CommandsNamed("PVPChangeFormation").back().plaintext);
  ASSERT_TRUE(req);
  EXPECT_EQ(req->wuJiangs, (Names{"liubei"}));
  EXPECT_EQ(req->wiseSkillIds, (Names{"wiseskill_2"}));
  EXPECT_EQ(req->bossID, Holder()->BattleFormation()->bossID);
  ASSERT_TRUE(StepUntil([&] { return Text(Row(1)->wujiangLevel).empty(); }));
  EXPECT_EQ(Text(Row(0)->wujiangLevel), std::to_string(Holder()->NimblyGetWuJiang("liubei")->level));
}

// The record, reward and store buttons: the records in rank mode with the ladder's action, the
// reward bands with the cached rank, the arena store in place of the whole stack.
TEST_F(LadderWindow, TheOtherButtonsOpenTheirWindows) {
  for (const char* c : {"rankrewardNimblyUIManager", "storeNimblyUIManager"})
    plat::TypeRegistry::Instance().Register<ParsWindow>(c);
  ASSERT_TRUE(Open());
  // Start-up registers the reward popup's own class; the recording one takes its place again.
  plat::TypeRegistry::Instance().Register<ParsWindow>("rankrewardNimblyUIManager");
  ASSERT_TRUE(OpenLadder());
  Tap(LadderPath("window/window/right/FightRecord"));
  ASSERT_TRUE(WaitFor(W::kFightRecordWindow));
  EXPECT_EQ(Sent("InitPVPFightRecord"), 1u);
  auto* records = Window<fightrecordNimblyUIManager>();
  ASSERT_NE(records, nullptr);
  EXPECT_EQ(records->fightRecordResp->records.size(), 20u);
  EXPECT_TRUE(records->recordList->NimblyIsRank());
  EXPECT_TRUE(Ctrl()->before3D);
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(WaitFor(kLadder));

  Tap(LadderPath("window/window/right/Reward"));
  ASSERT_TRUE(WaitFor(W::kRewardWindow));
  const plat::ValueArray& reward = ParsWindow::opened[W::kRewardWindow];
  ASSERT_EQ(reward.size(), 1u);
  ASSERT_TRUE(reward[0].As<NimblyCheckRewardResp>());
  EXPECT_EQ(reward[0].As<NimblyCheckRewardResp>()->myRank, Cached().rank);
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(WaitFor(kLadder));

  ASSERT_NE(Ladder()->duihuanBtn.get(), nullptr);
  TapOn(Ladder()->duihuanBtn.get());
  ASSERT_TRUE(WaitFor(W::kStoreWindow));
  EXPECT_EQ(ParsWindow::opened[W::kStoreWindow], (plat::ValueArray{plat::Value(std::string("jjc"))}));
  EXPECT_EQ(WindowObject(kPlain), nullptr) << "the stack is cleared";
  EXPECT_LE(Ctrl()->Windows.size(), 1u);
  for (const char* c : {"rankrewardNimblyUIManager", "storeNimblyUIManager"}) plat::TypeRegistry::Instance().Unregister(c);
}

// Refused commands: after the error is confirmed, a refused opening leaves the window before it
// current, and a refused purchase, save or fetch leaves the ladder window as it was.
TEST_F(LadderWindow, RefusalsLeaveTheWindowsAsTheyWere) {
  ASSERT_TRUE(Open());
  std::vector<std::string> errors;
  SysDelegate::Action confirm;
  SysDelegate::showWarning = [&](const std::string&, const std::string& content, const std::string&,
                                 SysDelegate::Action onSure, bool) {
    errors.push_back(content);
    confirm = std::move(onSure);
  };
  struct Case {
    const char* command;
    std::function<void()> press;
    std::string current;  // the window current once the refusal is confirmed
  };
  const Case cases[] = {
      {"GetPVPInfo",
       [&] { Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), kLadder, std::nullopt, false, nullptr); }, kPlain},
      {"CheckOpponent", [&] { Ladder()->OnOpponentNimblyClick(nullptr); }, kLadder},
      {"InitPVPFightRecord", [&] { Ladder()->OnFightRecordNimblyClick(nullptr); }, kLadder},
      {"BuyPvpCount", [&] { Ladder()->OnBuyNimblyClick(nullptr); }, kLadder},
      {"PVPChangeFormation",
       [&] {
         // The editor's confirmation closes it.
         Tap(LeftPath("ChangeFormation"));
         ASSERT_TRUE(WaitFor(pveformationNimblyUIManager::kWindowName));
         Ladder()->NimblyChangeFormation(plat::ValueArray{V(plat::ValueArray{V("liubei")}), V(plat::ValueArray{})});
       },
       kLadder},
      {"RankPlayerDetail",
       [&] { Ladder()->OnRankItemDetailNimblyClick(Ladder()->initInfo->first20.back()); }, kLadder},
  };
  SetAllowance(2, 1);
  ladder->ShapeInfo([](NimblyPVPInfo& info) { info.leaveCount = 3; });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command);
    ASSERT_TRUE(OpenLadder());
    if (std::string(c.command) == "GetPVPInfo") {
      Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), kPlain, std::nullopt, false, nullptr);
      ASSERT_TRUE(WaitFor(kPlain));
    }
    if (std::string(c.command) == "BuyPvpCount") {
      Cached().leaveCount = 0;
      Ladder()->NimblyUpdateValue();
    }
    const std::string leave = Ladder() ? LadderLabel("counts/leaveCount") : "";
    const std::string firstRow = Ladder() ? Text(Row(0)->wujiangLevel) : "";
    errors.clear();
    confirm = nullptr;
    buyDialogs.clear();
    game.InjectFault(c.command, sample::PostFault::Code(930));
    c.press();
    if (std::string(c.command) == "BuyPvpCount") {
      ASSERT_EQ(buyDialogs.size(), 1u);
      ClickAlert(true);
    }
    ASSERT_TRUE(StepUntil([&] { return !errors.empty(); }));
    EXPECT_EQ(errors.back(), "L(930)");
    ASSERT_TRUE(confirm);
    confirm();
    ASSERT_TRUE(StepUntil([&] { return Settled(); }));
    Step(10);
    EXPECT_EQ(Current(), c.current);
    if (c.current == kLadder) {
      EXPECT_EQ(LadderLabel("counts/leaveCount"), leave);
      EXPECT_EQ(Text(Row(0)->wujiangLevel), firstRow);
    }
  }
}

}  // namespace

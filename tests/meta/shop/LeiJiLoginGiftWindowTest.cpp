// The cumulative login gift over the main window with a record of two tabs (the second of type 1
// asking for VIP levels): the tab it opens on, the rows' order and buttons by status, days and VIP
// level, the recharge offer of a row above the player's level, and a claim whose level rise shows
// only after the popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayerWindowsFixture.h"
#include "core/BoxedAction.h"
#include "meta/shop/LeiJiLoginGiftNimblyUIManager.h"
#include "net/NimblyPayCache.h"
#include "platform/proto/Record.h"
#include "records/ConquestTavern.h"
#include "records/Payment.h"
#include "records/SessionCore.h"
#include "ui/NimblyPayGiftItemRewardProp.h"
#include "ui/NimblyReceivedItemScrollList.h"
#include "ui/NimblyReceivedItemView.h"

namespace {

using LJ = LeiJiLoginGiftNimblyUIManager;

struct Row {
  int32_t id, status, curDays, totalDays, vipLevel, rewards;
};

std::shared_ptr<NimblyLeiJiLoginTab> Tab(int32_t type, int32_t vip, const std::vector<Row>& rows) {
  auto tab = std::make_shared<NimblyLeiJiLoginTab>();
  tab->tabType = type;
  tab->vipLevel = vip;
  tab->title = "Tab " + std::to_string(type);
  tab->desc = "Log in to earn";
  tab->tabTitle = type == 1 ? "VIP" : "Days";
  for (const Row& r : rows) {
    auto row = std::make_shared<NimblyLeiJiLoginGiftItem>();
    row->id = r.id;
    row->status = r.status;
    row->curDays = r.curDays;
    row->totalDays = r.totalDays;
    row->vipLevel = r.vipLevel;
    row->loginDesc = "VIP{0} day {1}/{2}";
    for (int k = 0; k < r.rewards; ++k) {
      auto item = std::make_shared<NimblyRewardItem>();
      item->itemName = "silver";
      item->count = 100 * (k + 1);
      row->rewardItems.push_back(item);
    }
    tab->leiJiItems.push_back(row);
  }
  return tab;
}

class LeiJiLoginGiftWindow : public PlayerWindowsTest {
 protected:
  // The main window with these tabs and the player at this VIP level, then the window from its
  // button; true once it is current and idle.
  bool Open(std::vector<std::shared_ptr<NimblyLeiJiLoginTab>> tabs, int32_t vip) {
    adjust = [tabs, vip](NimblyMainPBRespExt& r) {
      r.isGongGaoDailyFirst = false;
      if (!r.leiJiLoginGiftResp) r.leiJiLoginGiftResp = std::make_shared<NimblyLeiJiLoginGiftResp>();
      r.leiJiLoginGiftResp->tabs.clear();
      for (const auto& t : tabs) r.leiJiLoginGiftResp->tabs.push_back(plat::proto::Clone(*t));
      if (r.resp && r.resp->playerInfo) r.resp->playerInfo->VipLevel = vip;
    };
    if (!OpenMain()) return false;
    Quiet();
    Holder()->NimblyPlayerInfo()->VipLevel = vip;
    CaptureAlerts();
    Main()->OnLeiJiLoginGiftNimblyClick(nullptr);
    if (!StepUntil([this] { return Current() == LJ::kWindowName && Settled(); })) return false;
    w = Ctrl()->CurrentWindowObject()->GetComponent<LJ>();
    return w != nullptr;
  }
  void CaptureAlerts() {
    SysDelegate::showAlertView = [this](const std::string&, const std::string& content, const std::string&,
                                        std::function<void()>, const std::string&, std::function<void()> sure, bool,
                                        bool, bool, std::function<void()>) {
      alerts.push_back(content);
      alertSure = std::move(sure);
    };
  }
  std::string P(const std::string& p) const { return "root/" + std::string(LJ::kWindowName) + "/" + p; }
  // The rows as drawn, in list order: "id:caption".
  std::vector<std::string> Rows() const {
    std::vector<std::string> out;
    for (plat::SceneObject* o : w->leiJiLoginGiftList->items) {
      auto* row = o ? o->GetComponent<LeiJiLoginGiftProp>() : nullptr;
      if (row && row->val && o->activeSelf()) out.push_back(std::to_string(row->val->id) + ":" + row->btnGetLabel->text());
    }
    return out;
  }
  LeiJiLoginGiftProp* RowOf(int32_t id) const {
    for (plat::SceneObject* o : w->leiJiLoginGiftList->items) {
      auto* row = o ? o->GetComponent<LeiJiLoginGiftProp>() : nullptr;
      if (row && row->val && row->val->id == id) return row;
    }
    return nullptr;
  }
  bool Press(int32_t id) {
    LeiJiLoginGiftProp* row = RowOf(id);
    OnClickWrapper* c = row ? row->onBtnNimblyClick.get() : nullptr;
    if (!c || !c->onClick) return false;
    c->onClick(row->btnGet.get());
    return true;
  }
  NimblyReceivedItemView* Popup() const {
    return w->viewObj && w->viewObj->activeInHierarchy() ? w->viewObj->GetComponent<NimblyReceivedItemView>() : nullptr;
  }

  LJ* w = nullptr;
  std::vector<std::string> alerts;
  std::function<void()> alertSure;
};

TEST_F(LeiJiLoginGiftWindow, EveryRowClaimedOpensOnTheFirstTab) {
  ASSERT_TRUE(Open({Tab(0, 0, {{1, 2, 3, 3, 0, 1}}), Tab(1, 5, {{2, 2, 3, 3, 1, 1}})}, 2));
  EXPECT_EQ(w->myResp, Holder()->payCache.leiJiLoginGiftResp) << "the cached record itself";
  EXPECT_EQ(w->curTabItem, w->myResp->tabs[0]);
  EXPECT_EQ(ui->LabelText(P("tabs/t0/label")), "Days");
  EXPECT_EQ(ui->LabelText(P("tabs/t1/label")), "VIP");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"1:Claimed"}));
}

TEST_F(LeiJiLoginGiftWindow, RowsSortByStatusLevelAndDaysWithButtonsByDaysAndTheTabsLevel) {
  // The first tab is all claimed: the window opens on the second (type 1, VIP 3 to claim early).
  ASSERT_TRUE(Open({Tab(0, 0, {{1, 2, 3, 3, 0, 1}}),
                    Tab(1, 3,
                        {{10, 2, 5, 5, 0, 1},    // claimed
                         {11, 0, 7, 7, 2, 4},    // days complete, below the tab's level: enabled
                         {12, 0, 2, 7, 1, 1},    // days not complete, below the tab's level: disabled
                         {13, 1, 7, 7, 2, 1},    // claimable
                         {14, 0, 2, 7, 1, 1}})},  // as 12: the order among equals is kept
                   2));
  ASSERT_EQ(w->curTabItem, w->myResp->tabs[1]);
  EXPECT_EQ(ui->LabelText(P("title")), "Tab 1");
  EXPECT_EQ(Rows(), (std::vector<std::string>{"13:Claim", "12:Not yet", "14:Not yet", "11:Claim", "10:Claimed"}));
  // The row title: its VIP level, the days capped, the total.
  EXPECT_EQ(RowOf(11)->lbTitle->text(), "VIP2 day 7/7");
  // Four rewards: three cells.
  int shown = 0;
  for (const auto& c : RowOf(11)->items) shown += c && c->sceneObject()->activeSelf();
  EXPECT_EQ(shown, 3);
  // A row not complete below the tab's level is refused silently.
  ASSERT_TRUE(Press(12));
  Step(20);
  EXPECT_EQ(Sent("getAccLoginGift"), 0u);
  EXPECT_TRUE(alerts.empty());
}

TEST_F(LeiJiLoginGiftWindow, AtTheTabsLevelAnIncompleteRowIsClaimableAndARowAboveThePlayersLevelOffersRecharge) {
  ASSERT_TRUE(Open({Tab(1, 3, {{20, 0, 1, 7, 3, 1}, {21, 0, 1, 7, 6, 1}})}, 3));
  EXPECT_EQ(Rows(), (std::vector<std::string>{"20:Claim", "21:Claim"}));
  // Above the player's level on a type-1 tab: the recharge offer, nothing sent.
  ASSERT_TRUE(Press(21));
  ASSERT_EQ(alerts, (std::vector<std::string>{"This reward needs VIP 6. Recharge now?"}));
  EXPECT_EQ(Sent("getAccLoginGift"), 0u);
  ASSERT_TRUE(alertSure);
  alertSure();
  ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_pay" && Settled(); }));
}

TEST_F(LeiJiLoginGiftWindow, AClaimMarksTheRowShowsAllRewardsAndTheLevelRiseAfterThePopup) {
  int updates = 0;
  ASSERT_TRUE(Open({Tab(0, 0, {{30, 1, 3, 3, 0, 4}, {31, 0, 1, 3, 0, 1}})}, 2));
  w->onUpdate = [&] { ++updates; };
  // The server's claim raises the VIP level.
  game.Replace("getAccLoginGift", [](const sample::GameServer::Command&) {
    LeiJiLoginGiftRewardResp r;
    r.success = true;
    r.playerInfo = std::make_shared<NimblyPlayerInfo>();
    r.playerInfo->VipLevel = 4;
    return sample::GameServer::Answer::Ok(r);
  });
  ASSERT_TRUE(Press(30));
  ASSERT_TRUE(StepUntil([this] { return Popup() != nullptr && !Holder()->isRequiring; }));
  const auto sent = game.CommandsNamed("getAccLoginGift");
  ASSERT_EQ(sent.size(), 1u);
  auto req = plat::proto::Decode<NimblyLeiJiLoginGiftReq>(sent[0].plaintext);
  ASSERT_TRUE(req);
  EXPECT_EQ(req->type, 0);
  EXPECT_EQ(req->id, 30);
  EXPECT_EQ(updates, 1);
  EXPECT_EQ(w->myResp->tabs[0]->leiJiItems.back()->id, 30) << "claimed rows sort last";
  EXPECT_EQ(Rows(), (std::vector<std::string>{"31:Claim", "30:Claimed"}));  // the tab asks for no level
  ASSERT_TRUE(Popup()->itemList && Popup()->itemList->NimblyData());
  EXPECT_EQ(Popup()->itemList->NimblyData()->size(), 4u) << "the popup lists every reward";
  EXPECT_EQ(Current(), LJ::kWindowName);
  Popup()->OnCloseBtnNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_viplevelup" && Settled(); }));
}

}  // namespace

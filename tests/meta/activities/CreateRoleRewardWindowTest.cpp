// The creation reward over the main window against the sample server's "GetCreateRoleGift": the
// countdown of the cached record (whole hours, the days counted in), the button it enables when it runs out,
// the claim showing the claimed reward with the popup that closes the window, the ranking's bands,
// and the refusal once everything is received.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

#include "GiftClaimContent.h"
#include "GameServer.h"
#include "HubFixture.h"
#include "meta/activities/CreateRoleRewardNimblyUIManager.h"
#include "meta/ranks/rankrewardNimblyUIManager.h"
#include "net/NimblyPayCache.h"
#include "platform/proto/Record.h"
#include "platform/widgets/Sprite.h"
#include "records/Payment.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyReceivedItemScrollList.h"
#include "ui/NimblyReceivedItemView.h"

namespace {

using CR = CreateRoleRewardNimblyUIManager;

class CreateRoleRewardWindow : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    sample::GiftClaimContent::Register(game);
  }
  // The main window with the creation record so, then the window from its button; true once it
  // is current and idle.
  bool Open(int64_t nextTime) {
    adjust = [nextTime](NimblyMainPBRespExt& r) {
      r.isGongGaoDailyFirst = false;
      if (r.createRoleGiftResp) r.createRoleGiftResp->nextTime = nextTime;
    };
    if (!OpenMain()) return false;
    Quiet();
    Main()->OnCreateRoleRewardNimblyClick(nullptr);
    if (!StepUntil([this] { return Current() == CR::kWindowName && Settled(); })) return false;
    w = Ctrl()->CurrentWindowObject()->GetComponent<CR>();
    return w != nullptr;
  }
  std::string P(const std::string& p) const { return "root/" + std::string(CR::kWindowName) + "/" + p; }
  bool TimeShown() const { return w->time && w->time->sceneObject()->activeInHierarchy(); }
  std::string Face() const { return ui->Find(P("LingquBtn"))->GetComponent<plat::ui::Sprite>()->spriteName(); }
  std::vector<std::string> Listed(const NimblyReceivedItemScrollList* l) const {
    std::vector<std::string> out;
    if (l && l->NimblyData())
      for (const auto& r : *l->NimblyData()) out.push_back(r->itemName + " x" + std::to_string(r->count));
    return out;
  }
  NimblyReceivedItemView* Popup() const {
    return w->viewObj && w->viewObj->activeInHierarchy() ? w->viewObj->GetComponent<NimblyReceivedItemView>() : nullptr;
  }

  CR* w = nullptr;
};

TEST_F(CreateRoleRewardWindow, TheCountdownShowsItsWholeHoursAndItsEndEnablesTheButtonWithoutARequest) {
  // 1 day 2 h 3 min 4 s: the day counted in the hours.
  ASSERT_TRUE(Open(((24 + 2) * 3600 + 3 * 60 + 4) * 1000LL));
  EXPECT_EQ(w->myResp, Holder()->payCache.createRoleRewardResp) << "the cached record itself";
  ASSERT_TRUE(StepUntil([this] { return !w->time->text().empty(); }));
  EXPECT_TRUE(std::regex_match(w->time->text(), std::regex("26:03:0[0-4]"))) << w->time->text();
  EXPECT_EQ(Face(), "ui_com_anniu2");
  EXPECT_EQ(Listed(w->itemList.get()), (std::vector<std::string>{"item_newbie x1"}));
  // The caches' clock (stopped by the fixture) brings the record to its end.
  w->myResp->nextTime = 0;
  ASSERT_TRUE(StepUntil([this] { return !TimeShown(); }));
  EXPECT_EQ(Face(), "ui_com_anniu1");
  EXPECT_EQ(Sent("GetCreateRoleGift"), 0u);
}

TEST_F(CreateRoleRewardWindow, AClaimShowsTheClaimedRewardAndClosingThePopupClosesTheWindow) {
  int updates = 0;
  ASSERT_TRUE(Open(0));
  w->onUpdate = [&] { ++updates; };
  EXPECT_FALSE(TimeShown());
  EXPECT_EQ(Face(), "ui_com_anniu1");
  ui->Click(P("LingquBtn"));
  ASSERT_TRUE(StepUntil([this] { return Popup() != nullptr; }));
  EXPECT_EQ(Sent("GetCreateRoleGift"), 1u);
  EXPECT_EQ(updates, 1);
  // The popup shows what was claimed; the window the next reward with its countdown.
  EXPECT_EQ(Listed(Popup()->itemList.get()), (std::vector<std::string>{"item_newbie x1"}));
  EXPECT_EQ(Listed(w->itemList.get()), (std::vector<std::string>{"gold x50"}));
  EXPECT_TRUE(TimeShown());
  EXPECT_EQ(Face(), "ui_com_anniu2");
  Popup()->OnCloseBtnNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([this] { return Current() == mainNimblyUIManager::kWindowName && Settled(); }));
}

TEST_F(CreateRoleRewardWindow, TheRankingOpensItsBandsWithTheRaceHintAndAllReceivedSendsNothing) {
  ASSERT_TRUE(Open(0));
  // Everything received (the main window opens nothing then: the record changes while it is open):
  // the button goes off and a claim only floats.
  w->myResp->allRecieved = true;
  w->BindCreateRoleGift();
  EXPECT_EQ(Face(), "ui_com_anniu2");
  w->OnLingquBtnNimblyClick(nullptr);
  NimblyFloatView* f = NimblyFloatView::instance();
  ASSERT_TRUE(f && f->content);
  EXPECT_EQ(f->content->text(), "Every creation reward has been received");
  game.Replace("CheckRankReward", [](const sample::GameServer::Command& cmd) {
    auto req = cmd.Decode<NimblyCheckRewardReq>();
    NimblyCheckRewardResp r;
    r.myRank = req ? req->rewardType : -1;  // the type asked for, to see it arrive
    auto band = std::make_shared<NimblyRewardRecord>();
    band->minRank = 1;
    band->maxRank = 3;
    band->gold = 100;
    r.records.push_back(band);
    return sample::GameServer::Answer::Ok(r);
  });
  ui->Click(P("RewardBtn"));
  ASSERT_TRUE(StepUntil([this] { return Current() == rankrewardNimblyUIManager::kWindowName && Settled(); }));
  auto* popup = Ctrl()->CurrentWindowObject()->GetComponent<rankrewardNimblyUIManager>();
  ASSERT_TRUE(popup && popup->rewardResp);
  EXPECT_EQ(popup->rewardResp->myRank, 7);
  EXPECT_EQ(popup->rankHint, "createRoleRewardRank");
  EXPECT_EQ(Sent("GetCreateRoleGift"), 0u);
}

}  // namespace

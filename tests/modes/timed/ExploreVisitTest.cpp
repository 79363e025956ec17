// The expedition window's visit (free or paid, its refusals, the pop-in of its rewards and the
// free-visit countdown) and the chapter banner with its chooser.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <memory>
#include <string>
#include <vector>

#include "ExploreFixture.h"
#include "GameServer.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/proto/Record.h"
#include "records/Campaign.h"
#include "records/ExploreRequests.h"
#include "ui/NimblyDropHelper.h"

namespace {

using V = std::vector<std::string>;

class ExploreVisit : public ExploreTest {
 protected:
  void SetUp() override {
    ExploreTest::SetUp();
    formats["lookforexistwujiang"] = "owned: {0}";
    // The visit as served, with the host's spend reports counted when it reaches the server.
    auto served = game.Replace("ExploreVisit", nullptr);
    game.Replace("ExploreVisit", [this, served](const sample::GameServer::Command& cmd) {
      consumesAtVisit = HostCalls("consume");
      if (shortVisit) {
        NimblyExploreVisitResp reply;
        reply.success = true;
        for (const char* n : {"item_3", "item_4", "item_5"}) {
          auto r = std::make_shared<NimblyRewardItem>();
          r->itemName = n;
          r->count = 1;
          reply.rewardItems.push_back(r);
        }
        reply.resp = explore.Explore()->resp;
        return sample::GameServer::Answer::Ok(reply);
      }
      return served(cmd);
    });
  }
  bool OpenWith(int64_t nextFreeTime, int32_t gold, int32_t vip) {
    ShapeExplore([&](NimblyInitExploreResp& r) { r.resp->nextFreeTime = nextFreeTime; });
    if (!ReopenExplore()) return false;
    // The buy dialog's questions (the start-up wiring sets its own hook).
    SysDelegate::showBuyCountAlertView = [this](const std::string& title, const std::string& content, int32_t cost,
                                                const std::string&, SysDelegate::Action, const std::string&,
                                                SysDelegate::Action onSure, bool, const std::string& icon,
                                                const std::string&) {
      asks.push_back({title, content, cost, icon, std::move(onSure)});
    };
    Holder()->NimblyPlayerInfo()->gold = gold;
    Holder()->NimblyPlayerInfo()->VipLevel = vip;
    return true;
  }
  // True once the visit panel has popped all the cells it shows in and dropped its blocker.
  bool PoppedIn(size_t cells) {
    return StepUntil(
        [&] {
          if (Shown(ExplorePath("visit/blocker"))) return false;
          for (size_t i = 0; i < cells; ++i) {
            plat::SceneObject* c = ui->Find(ExplorePath("visit/cell" + std::to_string(i)));
            if (!c || !c->activeInHierarchy() || c->localScale().x != 1.0f) return false;
          }
          return true;
        },
        900);
  }
  std::vector<plat::FakeHost::Call> Consumes() const {
    std::vector<plat::FakeHost::Call> out;
    for (const auto& c : host->calls())
      if (c.method == "consume") out.push_back(c);
    return out;
  }

  struct Ask {
    std::string title, content;
    int32_t cost = 0;
    std::string icon;
    SysDelegate::Action onSure;
  };
  std::vector<Ask> asks;
  std::atomic<size_t> consumesAtVisit{0};
  std::atomic<bool> shortVisit{false};
};

TEST_F(ExploreVisit, AFreeVisitAsksNothingReportsNoSpendAndPopsItsSixRewardsIn) {
  ASSERT_TRUE(OpenWith(0, 0, 3));
  EXPECT_TRUE(Shown(ExplorePath("VisitBtn/free")));
  EXPECT_FALSE(Shown(ExplorePath("VisitBtn/next")));
  EXPECT_FALSE(Shown(ExplorePath("VisitBtn/price")));
  Tap(ExplorePath("VisitBtn"));
  ASSERT_TRUE(StepUntil([&] { return Sent("ExploreVisit") == 1 && Shown(ExplorePath("visit")); }));
  EXPECT_TRUE(asks.empty()) << "no question for a free visit";
  EXPECT_TRUE(Consumes().empty()) << "and no spend";
  EXPECT_EQ(Text(ExplorePath("visit/price")), "50");
  EXPECT_EQ(NextToast(), "owned: " + NimblyDropHelper::NimblyDropTitle(sample::ExploreContent::kOwnedGeneral))
      << "only the general already owned is named";
  // The first cell grows by a third of its size each 0.1 s up to 0.2 s, then stands at full size
  // (from two thirds at most to 1 in one frame).
  std::vector<float> scales;
  ASSERT_TRUE(StepUntil(
      [&] {
        plat::SceneObject* c = ui->Find(ExplorePath("visit/cell0"));
        if (c && c->activeInHierarchy()) scales.push_back(c->localScale().x);
        return !scales.empty() && scales.back() == 1.0f;
      },
      900));
  for (float sc : scales) EXPECT_TRUE(sc <= 0.2f / 0.3f + 1e-4f || sc == 1.0f) << sc;
  ASSERT_TRUE(PoppedIn(6));
  // The reply restarted the free-visit countdown: an hour to go.
  ASSERT_TRUE(StepUntil([&] { return Shown(ExplorePath("VisitBtn/next")); }));
  EXPECT_FALSE(Shown(ExplorePath("VisitBtn/free")));
  EXPECT_EQ(Text(ExplorePath("VisitBtn/price/label")), "50");
  EXPECT_EQ(Text(ExplorePath("VisitBtn/next/label")), "01:00:00");
  Tap(ExplorePath("visit/VisitClose"));
  EXPECT_FALSE(Shown(ExplorePath("visit")));
}

TEST_F(ExploreVisit, APaidVisitAsksReportsItsSpendBeforeTheRequestAndRefusalsSendNothing) {
  ASSERT_TRUE(OpenWith(600000, 2500, 3));
  EXPECT_FALSE(Shown(ExplorePath("VisitBtn/free")));
  EXPECT_TRUE(Shown(ExplorePath("VisitBtn/price")));
  // The question with the price and the gold picture; "sure" reports the spend, then sends.
  Tap(ExplorePath("VisitBtn"));
  ASSERT_EQ(asks.size(), 1u);
  EXPECT_EQ(asks[0].title, "L(BuyTitle)");
  EXPECT_EQ(asks[0].content, "L(explorevisithint)");
  EXPECT_EQ(asks[0].cost, 50);
  EXPECT_EQ(asks[0].icon, "ui_com_yuanbao");
  EXPECT_EQ(Sent("ExploreVisit"), 0u) << "nothing before the answer";
  asks[0].onSure();
  ASSERT_TRUE(StepUntil([&] { return Sent("ExploreVisit") == 1 && Shown(ExplorePath("visit")) && Settled(); }));
  EXPECT_EQ(consumesAtVisit.load(), 1u) << "the spend was reported before the request reached the server";
  const auto consumes = Consumes();
  ASSERT_EQ(consumes.size(), 1u);
  const auto& a = consumes[0].args;
  // The report ends with the amount, the reason, the gold held and the consume type.
  ASSERT_GE(a.size(), 4u);
  const size_t n = a.size();
  EXPECT_EQ(a[n - 4].AsInt32(), 50);
  EXPECT_EQ(a[n - 3].AsText(), "ExploreVisit");
  EXPECT_EQ(a[n - 2].AsInt32(), 2500);
  EXPECT_EQ(a[n - 1].AsInt32(), 1);
  ASSERT_TRUE(PoppedIn(6));
  // Refusals: a VIP level below the visit's (its dialog), then too little gold; neither asks nor sends.
  Holder()->NimblyPlayerInfo()->VipLevel = 0;
  const size_t alertsBefore = alerts.size();
  Win()->OnVisitBtnNimblyClick(nullptr);
  ASSERT_TRUE(Idle());
  EXPECT_GT(alerts.size(), alertsBefore) << "the VIP dialog";
  Holder()->NimblyPlayerInfo()->VipLevel = 3;
  Holder()->NimblyPlayerInfo()->gold = 10;
  Win()->OnVisitBtnNimblyClick(nullptr);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(asks.size(), 1u);
  EXPECT_EQ(Sent("ExploreVisit"), 1u);
  EXPECT_EQ(Consumes().size(), 1u);
}

TEST_F(ExploreVisit, VisitingAgainChecksGoldOnlyAndAShortReplyHidesTheCellsItLacks) {
  ASSERT_TRUE(OpenWith(600000, 2500, 0));
  shortVisit = true;
  // No VIP check, no question: the gold check alone (the visit button refuses this VIP level).
  Win()->OnVisitAgainBtnNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([&] { return Sent("ExploreVisit") == 1 && Shown(ExplorePath("visit")) && Settled(); }));
  EXPECT_TRUE(asks.empty());
  EXPECT_EQ(Consumes().size(), 1u);
  ASSERT_TRUE(PoppedIn(3));
  for (int i = 3; i < 6; ++i) EXPECT_FALSE(Shown(ExplorePath("visit/cell" + std::to_string(i)))) << i;
  // Without the gold, visiting again sends nothing.
  Holder()->NimblyPlayerInfo()->gold = 0;
  Win()->OnVisitAgainBtnNimblyClick(nullptr);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Sent("ExploreVisit"), 1u);
}

TEST_F(ExploreVisit, TheCountdownReadsWholeHoursMinutesAndSeconds) {
  struct Case {
    int64_t ms;
    const char* want;
  } const cases[] = {{3903000, "01:05:03"}, {43200000, "12:00:00"}, {90061000, "25:01:01"}, {999, "00:00:00"},
                     {-5000, "00:00:00"}};
  for (const Case& c : cases) EXPECT_EQ(Explore::FreeTimeText(c.ms), c.want) << c.ms;
  ASSERT_TRUE(OpenWith(3903000, 0, 3));
  EXPECT_EQ(Text(ExplorePath("VisitBtn/next/label")), "01:05:03");
  EXPECT_TRUE(Shown(ExplorePath("VisitBtn/next")));
  // The countdown runs out: the visit is free again.
  State().nextFreeTime = 1000;
  RunClock();
  ASSERT_TRUE(StepUntil([&] { return Shown(ExplorePath("VisitBtn/free")); }, 900));
  EXPECT_FALSE(Shown(ExplorePath("VisitBtn/next")));
  EXPECT_FALSE(Shown(ExplorePath("VisitBtn/price")));
}

// ---- the chapter ----

class ExploreChapterChooser : public ExploreTest {
 protected:
  NimblyExploreDaGuanList* List() const { return Win() ? Win()->daguanList.get() : nullptr; }
  V ListedIds() const {
    V out;
    if (List() && List()->NimblyData())
      for (const auto& c : *List()->NimblyData()) out.push_back(c ? std::to_string(c->id) : "-");
    return out;
  }
};

TEST_F(ExploreChapterChooser, DuringAnExpeditionTheBannerOnlyFloatsItsTip) {
  PutExpedition({"wujiang_sample_0"}, 1, 61);
  ASSERT_TRUE(OpenExplore());
  Tap(ExplorePath("CurrentDaguan"));
  EXPECT_EQ(NextToast(), "L(exploredaguantip)");
  EXPECT_FALSE(Shown(ExplorePath("guanqia")));
}

TEST_F(ExploreChapterChooser, TheChooserListsTheNormalChaptersAndSendsOnlyForAnotherOpenOne) {
  ASSERT_TRUE(Ready());
  // A hard chapter (not listed) and a locked normal one.
  auto& chapters = const_cast<std::vector<std::shared_ptr<NimblyDaGuanIndex>>&>(Holder()->NimblygetPVEDaGuans());
  ASSERT_GE(chapters.size(), 3u);
  chapters[2]->locked = true;
  auto hard = plat::proto::Clone(*chapters[0]);
  hard->id = 101;
  hard->difficulty = 1;
  chapters.push_back(hard);
  ASSERT_TRUE(OpenExplore());
  Tap(ExplorePath("CurrentDaguan"));
  ASSERT_TRUE(Shown(ExplorePath("guanqia")));
  EXPECT_FALSE(Shown(ExplorePath("rewards")));
  EXPECT_FALSE(Shown(ExplorePath("slots")));
  EXPECT_FALSE(Shown(ExplorePath("ExploreBtn")));
  EXPECT_EQ(ListedIds(), (V{"1", "2", "3", "4", "5"}));
  ASSERT_NE(List()->NimblyCheckedValue(), nullptr);
  EXPECT_EQ(List()->NimblyCheckedValue()->id, 1) << "the chosen chapter checked";
  EXPECT_TRUE(Win()->hideguanqia) << "the list's own first selection was swallowed";
  EXPECT_EQ(Sent("ChangeExploreLevelId"), 0u);
  // The chosen chapter again: nothing sent.
  Win()->NimblyOnDaGuanDetail(List()->NimblyData()->at(0));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Sent("ChangeExploreLevelId"), 0u);
  // A locked chapter's row takes no choice.
  TapObject(List()->NimblyFindObjOfVal(List()->NimblyData()->at(2)));
  EXPECT_EQ(Sent("ChangeExploreLevelId"), 0u);
  // Another open one: its index goes out, the banner shows it; the chooser stays.
  TapObject(List()->NimblyFindObjOfVal(List()->NimblyData()->at(1)));
  ASSERT_TRUE(StepUntil([&] { return Sent("ChangeExploreLevelId") == 1 && Record().levelId == 1 && Settled(); }));
  auto req = plat::proto::Decode<NimblyChangeExploreLevelIdReq>(game.CommandsNamed("ChangeExploreLevelId")[0].plaintext);
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->levelId, 1) << "the chapter id less one";
  EXPECT_EQ(Text(ExplorePath("daguan/name")), "Hulao Pass");
  EXPECT_EQ(Text(ExplorePath("daguan/weekly/name")), NimblyDropHelper::NimblyDropTitle("wujiang_sample_1"));
  EXPECT_TRUE(Shown(ExplorePath("guanqia")));
  // Closed by its button: the areas are back.
  Tap(ExplorePath("guanqia/GuanQiaCloseBtn"));
  EXPECT_FALSE(Shown(ExplorePath("guanqia")));
  EXPECT_TRUE(Shown(ExplorePath("rewards")));
  EXPECT_TRUE(Shown(ExplorePath("ExploreBtn")));
}

TEST_F(ExploreChapterChooser, ABannerWithFewNamesAndAChapterBeyondTheListShowEmpty) {
  ShapeExplore([](NimblyInitExploreResp& r) {
    r.levelId = 40;
    r.dailyWuJiangs = {"wujiang_sample_2"};
  });
  ASSERT_TRUE(OpenExplore());
  EXPECT_EQ(Text(ExplorePath("daguan/name")), "") << "no row for the chapter";
  EXPECT_EQ(Text(ExplorePath("daguan/daily0/name")), NimblyDropHelper::NimblyDropTitle("wujiang_sample_2"));
  EXPECT_EQ(Text(ExplorePath("daguan/daily1/name")), "");
  EXPECT_EQ(Text(ExplorePath("daguan/daily2/name")), "");
  Tap(ExplorePath("CurrentDaguan"));
  EXPECT_TRUE(Shown(ExplorePath("guanqia")));
  EXPECT_EQ(List()->NimblyCheckedValue(), nullptr) << "nothing checked for a chapter outside the list";
  // The banner button closes it again.
  Tap(ExplorePath("CurrentDaguan"));
  EXPECT_FALSE(Shown(ExplorePath("guanqia")));
}

}  // namespace

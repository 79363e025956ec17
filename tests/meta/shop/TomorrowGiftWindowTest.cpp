// The tomorrow gift over the main window against the sample server's "getConditionalReward" (the
// player windows' fixture): the countdown with its 24-hour wrap, the claim button once the delay
// has run out, the soul general's skill button, a record without tabs and an opening without one.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PlayerWindowsFixture.h"
#include "meta/shop/TomorrowGiftNimblyUIManager.h"
#include "platform/proto/Record.h"
#include "platform/widgets/Sprite.h"
#include "records/ConquestTavern.h"
#include "records/Envelope.h"
#include "records/SessionCore.h"

namespace {

using TG = TomorrowGiftNimblyUIManager;

class TomorrowGiftWindow : public PlayerWindowsTest {
 protected:
  // The cached tomorrow gift with this delay and one tab of these rewards (no tab when tabless).
  std::shared_ptr<NimblyConditionGiftResp> Gift(int64_t delayMs, std::vector<std::string> rewards, bool tabless = false) {
    std::shared_ptr<NimblyConditionGiftResp> gift;
    for (const auto& c : Holder()->conditionGiftRespsCache)
      if (c && !c->isConditionGift) gift = c;
    if (!gift) return nullptr;
    gift->delayTime = delayMs;
    gift->conditionGiftTabs.clear();
    if (tabless) return gift;
    auto tab = std::make_shared<NimblyConditionGiftTab>();
    tab->itemId = "tomorrow_1";
    tab->tradeId = 7;
    for (const auto& name : rewards) {
      auto r = std::make_shared<NimblyRewardItem>();
      r->itemName = name;
      r->count = 1;
      tab->rewardItems.push_back(r);
    }
    gift->conditionGiftTabs.push_back(tab);
    return gift;
  }
  bool Open(plat::ValueArray pars) {
    Main()->NimblyShowWindow(Main()->sceneObject(), TG::kWindowName, std::move(pars), true, nullptr);
    if (!StepUntil([this] { return Current() == TG::kWindowName && Settled(); })) return false;
    w = Ctrl()->CurrentWindowObject()->GetComponent<TG>();
    return w != nullptr;
  }
  bool Ready() {
    if (!OpenMain()) return false;
    Quiet();
    return true;
  }
  std::string P(const std::string& p) const { return "root/" + std::string(TG::kWindowName) + "/" + p; }
  bool On(const std::string& p) const {
    plat::SceneObject* o = ui->Find(P(p));
    return o && o->activeInHierarchy();
  }
  std::string Face() const { return ui->Find(P("Receive"))->GetComponent<plat::ui::Sprite>()->spriteName(); }

  TG* w = nullptr;
};

TEST_F(TomorrowGiftWindow, TheCountdownWrapsAtADayAndTheButtonOpensWhenTheDelayRunsOut) {
  struct Case {
    int64_t ms;
    const char* shown;
  } const cases[] = {{(3600 + 120 + 3) * 1000LL, "01:02:03"}, {(25 * 3600 + 5) * 1000LL, "01:00:05"}, {999, "00:00:00"}};
  for (const Case& c : cases) EXPECT_EQ(TG::DelayText(c.ms), c.shown) << c.ms;

  ASSERT_TRUE(Ready());
  auto gift = Gift(3 * 1000 + 500, {"soul_wujiang_sample_1", "silver"});
  ASSERT_TRUE(gift);
  ASSERT_TRUE(Open({plat::Value(gift)}));
  EXPECT_EQ(w->curResp, gift);
  EXPECT_EQ(w->wuJiangName, "wujiang_sample_1");
  EXPECT_TRUE(On("ShowSkillBtn"));
  EXPECT_TRUE(On("tips"));
  EXPECT_EQ(Face(), "ui_com_anniu2");
  EXPECT_EQ(ui->LabelText(P("Receive/label")), "Claim");
  EXPECT_NE(ui->LabelText(P("tips")).find("00:00:0"), std::string::npos) << ui->LabelText(P("tips"));
  // A tap before the delay has run out sends nothing.
  w->OnReceiveNimblyClick(nullptr);
  Step(5);
  EXPECT_EQ(Sent("getConditionalReward"), 0u);
  // The delay runs out (the caches' clock, stopped here, would lower it): the next step enables the
  // button and hides the countdown.
  gift->delayTime = 0;
  ASSERT_TRUE(StepUntil([this] { return !On("tips"); }));
  EXPECT_EQ(Face(), "ui_com_anniu1");
  ASSERT_TRUE(Tap("Receive"));
  ASSERT_TRUE(StepUntil([this] { return w->viewObj && w->viewObj->activeInHierarchy(); })) << "the received-items popup";
  ASSERT_EQ(Sent("getConditionalReward"), 1u);
  auto req = plat::proto::Decode<NimblyConditionGiftReq>(game.CommandsNamed("getConditionalReward")[0].plaintext);
  ASSERT_TRUE(req);
  EXPECT_EQ(req->itemId, "tomorrow_1");
}

TEST_F(TomorrowGiftWindow, WithoutASoulOrWithoutTabsOrWithoutTheRecordNothingExtraShows) {
  ASSERT_TRUE(Ready());
  auto gift = Gift(0, {"silver"});
  ASSERT_TRUE(gift);
  ASSERT_TRUE(Open({plat::Value(gift)}));
  EXPECT_FALSE(On("ShowSkillBtn")) << "no soul reward";
  EXPECT_FALSE(On("tips"));
  EXPECT_EQ(Face(), "ui_com_anniu1");
  ASSERT_TRUE(Tap("CloseBtn"));
  ASSERT_TRUE(StepUntil([this] { return Current() == mainNimblyUIManager::kWindowName && Settled(); }));
  // A record without tabs: an empty list and the claim caption.
  gift = Gift(0, {}, true);
  ASSERT_TRUE(Open({plat::Value(gift)}));
  EXPECT_TRUE(w->items && w->items->rewardItems.empty());
  EXPECT_EQ(ui->LabelText(P("Receive/label")), "Claim");
  ASSERT_TRUE(Tap("CloseBtn"));
  ASSERT_TRUE(StepUntil([this] { return Current() == mainNimblyUIManager::kWindowName && Settled(); }));
  // A parameter of another type: an empty gift, the button off, no countdown, nothing sent.
  ASSERT_TRUE(Open({plat::Value(std::string("not a gift"))}));
  EXPECT_FALSE(w->curResp);
  EXPECT_EQ(Face(), "ui_com_anniu2");
  EXPECT_FALSE(On("tips"));
  w->OnReceiveNimblyClick(nullptr);
  Step(5);
  EXPECT_EQ(Sent("getConditionalReward"), 0u);
  EXPECT_TRUE(log->Contains("opened without its gift record"));
}

}  // namespace

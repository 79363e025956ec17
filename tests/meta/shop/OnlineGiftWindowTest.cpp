// The online gift over the main window against the sample online gifts: the countdown (its hours
// from an hour on), the button drawn off but explaining itself, the cells of one and two rewards, the
// claims from gift to gift with the host told only of gold, and the all-received end.
#include <gtest/gtest.h>

#include <memory>
#include <regex>
#include <string>

#include "OnlineGiftContent.h"
#include "PlayerWindowsFixture.h"
#include "core/BoxedAction.h"
#include "meta/shop/onlinegiftNimblyUIManager.h"
#include "net/NimblyPayCache.h"
#include "platform/widgets/Sprite.h"
#include "records/Payment.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyPayGiftItemRewardProp.h"

namespace {

using OG = onlinegiftNimblyUIManager;
using Content = sample::OnlineGiftContent;

class OnlineGiftWindow : public PlayerWindowsTest {
 protected:
  void SetUp() override {
    PlayerWindowsTest::SetUp();
    gifts.Register(game);
  }
  // The main window with the gift `from` due in nextTime, then the window opened by name as the
  // scripts open it; true once it is current and idle.
  bool Open(int64_t nextTime, int32_t from = 0) {
    adjust = [this, nextTime, from](NimblyMainPBRespExt& r) {
      r.isGongGaoDailyFirst = false;
      gifts.ShapeMainSync(r, nextTime, from);
    };
    if (!OpenMain()) return false;
    Quiet();
    Main()->NimblyShowWindow(Main()->sceneObject(), OG::kWindowName, plat::ValueArray{BoxedAction::Make([this] { ++updates; })},
                             false, nullptr);
    if (!StepUntil([this] { return Current() == OG::kWindowName && Settled(); })) return false;
    w = Ctrl()->CurrentWindowObject()->GetComponent<OG>();
    return w != nullptr;
  }
  std::string P(const std::string& p) const { return "root/" + std::string(OG::kWindowName) + "/" + p; }
  bool CellShown(int i) const {
    plat::SceneObject* o = ui->Find(P("cells/c" + std::to_string(i)));
    return o && o->activeInHierarchy();
  }
  float CellX(int i) const { return ui->Find(P("cells/c" + std::to_string(i)))->localPosition().x; }
  std::string Face() const { return ui->Find(P("LingquBtn"))->GetComponent<plat::ui::Sprite>()->spriteName(); }
  std::string Time() const { return w->time ? w->time->text() : std::string(); }
  std::string FloatText() const {
    NimblyFloatView* v = NimblyFloatView::instance();
    return v && v->content.get() ? v->content.get()->text() : std::string();
  }
  bool PopupShown() const { return w->viewObj && w->viewObj->activeInHierarchy(); }
  // Claims the gift shown now (its time run out) and waits for the next one to be drawn.
  bool Claim() {
    const int32_t before = gifts.claims();
    w->myResp->nextTime = 0;
    if (!StepUntil([this] { return Face() == "ui_com_anniu1"; })) return false;
    ui->Click(P("LingquBtn"));
    return StepUntil([&] { return gifts.claims() == before + 1 && PopupShown() && !Holder()->isRequiring; });
  }

  Content gifts;
  OG* w = nullptr;
  int updates = 0;
};

TEST_F(OnlineGiftWindow, TheCountdownShowsItsHoursAndAPressExplainsItself) {
  // 1 h 5 min 3 s: the hour is shown (a wait under an hour reads "mm:ss", below).
  ASSERT_TRUE(Open((3600 + 5 * 60 + 3) * 1000LL + 500));
  EXPECT_EQ(w->myResp, Holder()->payCache.onlineGiftResp) << "the cached record itself";
  ASSERT_TRUE(StepUntil([this] { return !Time().empty(); }));
  EXPECT_TRUE(std::regex_match(Time(), std::regex("01:05:0[0-3]"))) << Time();
  // One reward: centred, the second cell hidden.
  EXPECT_TRUE(CellShown(0));
  EXPECT_FALSE(CellShown(1));
  EXPECT_FLOAT_EQ(CellX(0), 0.0f);
  // Drawn off, yet a press reaches the window and explains the wait.
  EXPECT_EQ(Face(), "ui_com_anniu2");
  ASSERT_NE(ui->Click(P("LingquBtn")), nullptr);
  EXPECT_EQ(FloatText(), "This gift is not ready yet");
  Step(20);
  EXPECT_EQ(Sent("GetOnlineGift"), 0u);
  // A second load leaves one countdown, which still ends the wait.
  w->NimblyLoadValue();
  w->myResp->nextTime = 0;  // as the caches' clock (stopped by the fixture) would bring it
  ASSERT_TRUE(StepUntil([this] { return Face() == "ui_com_anniu1" && Time().empty(); }));
}

TEST_F(OnlineGiftWindow, ClaimsMoveFromGiftToGiftAndTheHostHearsOnlyOfGold) {
  ASSERT_TRUE(Open(0));
  ASSERT_TRUE(StepUntil([this] { return Face() == "ui_com_anniu1"; }));
  EXPECT_TRUE(Time().empty());
  // The first gift holds silver only: no report.
  ASSERT_TRUE(Claim());
  EXPECT_EQ(HostCalls("give"), 0u);
  EXPECT_EQ(updates, 1);
  // The next gift: two cells 60 to each side, its countdown running.
  EXPECT_EQ(w->myResp, Holder()->payCache.onlineGiftResp);
  ASSERT_TRUE(StepUntil([this] { return CellShown(1) && !Time().empty(); }));
  EXPECT_FLOAT_EQ(CellX(0), -60.0f);
  EXPECT_FLOAT_EQ(CellX(1), 60.0f);
  EXPECT_TRUE(std::regex_match(Time(), std::regex("0[45]:[0-5][0-9]"))) << Time();
  // The second holds gold: reported with the reason and the new balance.
  const int32_t gold = Holder()->NimblyPlayerInfo()->gold;
  ASSERT_TRUE(Claim());
  ASSERT_EQ(HostCalls("give"), 1u);
  plat::ValueArray args;
  for (const auto& c : host->calls())
    if (c.className == "activity" && c.method == "give") args = c.args;
  ASSERT_GE(args.size(), 3u);
  EXPECT_EQ(args[args.size() - 3].ToDisplayString(), std::to_string(Content::kGold));
  EXPECT_EQ(args[args.size() - 2].ToDisplayString(), "OnlineGift");
  EXPECT_EQ(args.back().ToDisplayString(), std::to_string(gold + Content::kGold));
}

TEST_F(OnlineGiftWindow, TheLastGiftLeavesTheAllReceivedStateWithTheCountdownStopped) {
  ASSERT_TRUE(Open(0, 2));
  ASSERT_TRUE(Claim());
  EXPECT_TRUE(w->myResp->allRecieved);
  ASSERT_TRUE(StepUntil([this] { return Time() == "Every online gift has been received"; }));
  EXPECT_EQ(Face(), "ui_com_anniu2");
  // No countdown overwrites the text later on.
  Step(120);
  EXPECT_EQ(Time(), "Every online gift has been received");
  w->OnLingquBtnNimblyClick(nullptr);
  EXPECT_EQ(FloatText(), "Every online gift has been received");
  Step(20);
  EXPECT_EQ(Sent("GetOnlineGift"), 1u);
}

}  // namespace

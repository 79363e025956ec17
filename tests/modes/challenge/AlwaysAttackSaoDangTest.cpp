// The endless attack's sweep and charge result popup: what the reply brought (the generals'
// experience rows, the silver, the items) and, a second after it shows, the destinies completed
// by the generals won that the player did not own before the request; none when the popup closes
// within that second, none for a general owned before.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChallengeFixture.h"
#include "ChallengeContent.h"
#include "battle/windows/NimblyBattleEndLists.h"
#include "modes/challenge/alwaysattacksaodangNimblyUIManager.h"
#include "records/CampaignRequests.h"
#include "records/ChallengeRequests.h"

namespace {

using V = plat::Value;
using Names = std::vector<std::string>;
using SaoDang = alwaysattacksaodangNimblyUIManager;
constexpr const char* kDestinyWindow = "ui_win_destinyunlock";
// Frames of well over the popup's one second, in simulated time.
constexpr int kPastTheDelay = 90;

class AlwaysAttackSaoDang : public ChallengeTest {
 protected:
  void SetUp() override {
    ChallengeTest::SetUp();
    Keep({"destinyunlockNimblyUIManager"});
    // The mode passed before: the fight button sweeps.
    ShapeAlwaysAttack([](sample::AlwaysAttackState& s) { s.info->passed = true; });
  }
  int DestinyOffers() const {
    auto it = KeptWindow::opens.find(kDestinyWindow);
    return it == KeptWindow::opens.end() ? 0 : it->second;
  }
  // The sweep from the endless attack's window; the popup once it is current.
  SaoDang* Sweep() {
    if (!OpenEndless()) return nullptr;
    Tap(Path(Endless::kWindowName, "Fight"));
    return WaitFor(SaoDang::kWindowName) ? Window<SaoDang>() : nullptr;
  }
};

TEST_F(AlwaysAttackSaoDang, TheRewardsShowAndTheNewGeneralsDestiniesFollowASecondLater) {
  SaoDang* popup = Sweep();
  ASSERT_NE(popup, nullptr);
  EXPECT_EQ(Label(SaoDang::kWindowName, "silver"), "+5000");
  ASSERT_TRUE(popup->wujiangList->NimblyData().has_value());
  Names generals;
  for (const auto& w : *popup->wujiangList->NimblyData())
    if (w) generals.push_back(w->name);
  EXPECT_EQ(generals, Holder()->BattleFormation()->wuJiangs) << "the experience rows of the reply";
  Names items;
  for (const auto& i : *popup->itemList->NimblyData())
    if (i) items.push_back(i->name);
  EXPECT_EQ(items, (Names{sample::ChallengeContent::kAwardedGeneral, "item_x"}));
  EXPECT_EQ(DestinyOffers(), 0) << "not at once";
  ASSERT_TRUE(StepUntil([&] { return DestinyOffers() == 1; }, 300)) << "the new general's destiny";
  Step(kPastTheDelay);
  EXPECT_EQ(DestinyOffers(), 1) << "offered once";
}

TEST_F(AlwaysAttackSaoDang, NoDestinyWhenThePopupClosesEarlyOrTheGeneralWasOwned) {
  // Closed within the first second.
  ASSERT_NE(Sweep(), nullptr);
  Tap(Path(SaoDang::kWindowName, "Close"));
  ASSERT_TRUE(WaitFor(Endless::kWindowName));
  Step(kPastTheDelay);
  EXPECT_EQ(DestinyOffers(), 0);
  EXPECT_EQ(Current(), Endless::kWindowName);

  // Opened by hand: a reply that awards generals owned before (one twice), or that is not a reply.
  auto reply = std::make_shared<NimblyAlwaysAttackSaoDangResp>();
  reply->success = true;
  for (const char* g : {"wujiang_sample_0", "wujiang_sample_0"}) {
    auto d = std::make_shared<BattleDropItem>();
    d->name = g;
    d->count = 1;
    reply->rewardItems.push_back(std::move(d));
  }
  struct Case {
    const char* what;
    plat::ValueArray pars;
    std::string silver;
  } const cases[] = {
      {"a general owned before", {V(reply), V(plat::ValueArray{V("wujiang_sample_0")})}, "+0"},
      {"parameters of other types", {V("reply"), V(int32_t{3})}, "+0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), SaoDang::kWindowName, c.pars, false, nullptr);
    ASSERT_TRUE(WaitFor(SaoDang::kWindowName));
    EXPECT_EQ(Label(SaoDang::kWindowName, "silver"), c.silver);
    Step(kPastTheDelay);
    EXPECT_EQ(DestinyOffers(), 0);
    EXPECT_EQ(Current(), SaoDang::kWindowName);
    Tap(Path(SaoDang::kWindowName, "sure"));
    ASSERT_TRUE(WaitFor(Endless::kWindowName));
  }
}

}  // namespace

// The first-payment gift over the main window against the sample "GetFirstPayGift": the preview
// button by the rewards and by the opener, the orange frames, the unpaid player's way to the
// recharge window, and the claim with its popup.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "PlayerWindowsFixture.h"
#include "core/BoxedAction.h"
#include "meta/shop/firstpaygiftNimblyUIManager.h"
#include "net/NimblyPayCache.h"
#include "platform/proto/Record.h"
#include "platform/widgets/Sprite.h"
#include "records/CardRequests.h"
#include "records/Payment.h"
#include "ui/NimblyReceivedItemProp.h"
#include "ui/NimblyReceivedItemScrollList.h"

namespace {

using FP = firstpaygiftNimblyUIManager;

// Open sets w and has to succeed before Frames, PopupShown or a test body uses it. The updates
// counter moves only when the window runs the default refresh action that Open passes in.
class FirstPayGiftWindow : public PlayerWindowsTest {
 protected:
  // The main window with the first-payment state so and these rewards, then the window with these
  // parameters (the main window's refresh when none are given); true once it is current and idle.
  bool Open(int32_t status, std::vector<std::string> rewards, std::optional<plat::ValueArray> pars = std::nullopt) {
    // Set before OpenMain, because it shapes the reply the main window loads. It captures status
    // and rewards by value, so it does not depend on Open's arguments still being alive when it
    // runs.
    adjust = [status, rewards](NimblyMainPBRespExt& r) {
      r.isGongGaoDailyFirst = false;
      if (!r.firstPayGift) return;
      r.firstPayGift->ReceivedStatus = status;
      r.firstPayGift->rewardItemList.clear();
      for (const auto& name : rewards) {
        auto item = std::make_shared<NimblyRewardItem>();
        item->itemName = name;
        item->count = 2;
        r.firstPayGift->rewardItemList.push_back(item);
      }
    };
    if (!OpenMain()) return false;
    Quiet();
    // The first parameter is the refresh action and the second, when given, says that the window
    // was opened after a lost battle. Without explicit parameters only the counting action is
    // passed.
    Main()->NimblyShowWindow(Main()->sceneObject(), FP::kWindowName,
                             pars ? *pars : plat::ValueArray{BoxedAction::Make([this] { ++updates; })}, false, nullptr);
    if (!StepUntil([this] { return Current() == FP::kWindowName && Settled(); })) return false;
    w = Ctrl()->CurrentWindowObject()->GetComponent<FP>();
    return w != nullptr;
  }
  std::string P(const std::string& p) const { return "root/" + std::string(FP::kWindowName) + "/" + p; }
  // Looks at the whole hierarchy, so a preview under an inactive parent counts as hidden too, as
  // does one that cannot be found.
  bool PreviewShown() const {
    plat::SceneObject* o = ui->Find(P(FP::kPreviewPath));
    return o && o->activeInHierarchy();
  }
  std::string Face() const { return ui->Find(P("Panel/Content/PayBtn"))->GetComponent<plat::ui::Sprite>()->spriteName(); }
  std::vector<std::string> Frames() const {
    std::vector<std::string> out;
    // A cell without a frame adds an empty string instead of being left out, so the length of the
    // result still tells how many cells there are.
    for (plat::SceneObject* row : w->receiveList->items)
      if (auto* p = row ? row->GetComponent<NimblyReceivedItemProp>() : nullptr)
        out.push_back(p->itemFrame ? p->itemFrame->spriteName() : std::string());
    return out;
  }
  bool PopupShown() const { return w->viewObj && w->viewObj->activeInHierarchy(); }

  // Not owned. It belongs to the window object that was current when it was read, so it must be
  // fetched again after the window is closed and reopened.
  FP* w = nullptr;
  int updates = 0;
};

TEST_F(FirstPayGiftWindow, ThePreviewFollowsTheSoulRewardAndEveryCellIsOrange) {
  ASSERT_TRUE(Open(0, {"silver", "soul_wujiang_sample_2", "gold"}));
  EXPECT_EQ(w->firstPayGiftResp, Holder()->payCache.firstPayGift) << "the cached record itself";
  // The name is the reward's item name without its "soul_" prefix. The soul reward stands second
  // of three, so the window has to look past the first reward to find it.
  EXPECT_EQ(w->wuJiangName, "wujiang_sample_2");
  EXPECT_TRUE(PreviewShown());
  // The frames arrive with their atlas.
  EXPECT_TRUE(StepUntil([this] { return Frames() == std::vector<std::string>(3, "ui_com_wupincheng1"); })) << Frames().size();
  // Ten more steps check that the orange frames stay and are not replaced by a later update of the
  // cells.
  Step(10);
  EXPECT_EQ(Frames(), (std::vector<std::string>(3, "ui_com_wupincheng1")));
  EXPECT_EQ(ui->LabelText(P("Panel/Content/PayBtn/label")), "Recharge");
  EXPECT_EQ(Face(), "ui_com_anniu1");
  ASSERT_NE(ui->Click(P(FP::kPreviewPath)), nullptr);
  ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_showskill" && Settled(); }));
}

TEST_F(FirstPayGiftWindow, WithoutASoulOrOpenedAfterALossThePreviewIsHidden) {
  struct Case {
    const char* name;
    std::vector<std::string> rewards;
    bool afterLoss;
  };
  const Case cases[] = {
      {"no soul reward", {"silver", "gold"}, false},
      {"after a lost battle", {"soul_wujiang_sample_2"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<plat::ValueArray> pars;
    if (c.afterLoss) pars = plat::ValueArray{plat::Value(), plat::Value(true)};
    // The first case goes through Open. The second finds the window still up, returns to the main
    // window, rewrites the rewards in the cached record and shows the window again. Only the
    // opener is left to hide the preview there, as that case does have a soul reward.
    if (Current() == FP::kWindowName) {
      w->NimblyReturnBack(w->sceneObject(), nullptr);
      ASSERT_TRUE(StepUntil([this] { return Current() == mainNimblyUIManager::kWindowName && Settled(); }));
      Holder()->payCache.firstPayGift->rewardItemList.clear();
      for (const auto& name : c.rewards) {
        auto item = std::make_shared<NimblyRewardItem>();
        item->itemName = name;
        item->count = 1;
        Holder()->payCache.firstPayGift->rewardItemList.push_back(item);
      }
      // This branch dereferences pars, so a case that gets here must have afterLoss set.
      Main()->NimblyShowWindow(Main()->sceneObject(), FP::kWindowName, *pars, false, nullptr);
      ASSERT_TRUE(StepUntil([this] { return Current() == FP::kWindowName && Settled(); }));
      w = Ctrl()->CurrentWindowObject()->GetComponent<FP>();
    } else {
      ASSERT_TRUE(Open(1, c.rewards, pars));
    }
    EXPECT_FALSE(PreviewShown());
    if (c.afterLoss) {
      // The first parameter was an empty value in this case, so the window holds no action.
      EXPECT_FALSE(w->onUpdate) << "no refresh to call";
    }
  }
}

TEST_F(FirstPayGiftWindow, AnUnpaidPlayerGoesToTheRechargeWindow) {
  ASSERT_TRUE(Open(0, {"silver"}));
  ASSERT_NE(ui->Click(P("Panel/Content/PayBtn")), nullptr);
  ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_pay" && Settled(); }));
  EXPECT_EQ(Sent("GetFirstPayGift"), 0u);
  // Thirty further steps give the gift window time to reappear if anything had queued it behind
  // the recharge window.
  Step(30);
  EXPECT_EQ(Current(), "ui_win_pay") << "the gift window does not come back by itself";
}

TEST_F(FirstPayGiftWindow, APaidPlayerClaimsWithThePopupAndTheButtonGoesOff) {
  ASSERT_TRUE(Open(1, {"silver"}));
  EXPECT_EQ(ui->LabelText(P("Panel/Content/PayBtn/label")), "Claim");
  ASSERT_NE(ui->Click(P("Panel/Content/PayBtn")), nullptr);
  // The popup alone is not enough to wait for: isRequiring must be down as well, so that the
  // request is finished before the cache and the button are checked.
  ASSERT_TRUE(StepUntil([this] { return PopupShown() && !Holder()->isRequiring; }));
  const auto sent = game.CommandsNamed("GetFirstPayGift");
  ASSERT_EQ(sent.size(), 1u);
  auto req = plat::proto::Decode<NimblyRewardFirstPayGiftReq>(sent[0].plaintext);
  ASSERT_TRUE(req);
  EXPECT_EQ(req->val, 0);
  // The refresh action from Open ran exactly once for the claim.
  EXPECT_EQ(updates, 1);
  // The status went from 1 to 2 in the cached record itself, so whatever reads the cache next sees
  // the gift as claimed.
  EXPECT_EQ(Holder()->payCache.firstPayGift->ReceivedStatus, 2);
  EXPECT_EQ(Face(), "ui_com_anniu2");
}

}  // namespace

// The campaign window's star boxes over the sample player's campaign: their icons, rewards and
// thresholds by state, which boxes take taps, the panels of normal and elite chapters, and the
// claim with its host report, its received-items popup and the redrawn box and chapter row.
#include <gtest/gtest.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "CampaignFixture.h"
#include "modes/stages/NimblyPVEDaGuanList.h"
#include "modes/stages/NimblyPVEStarRewardProp.h"
#include "net/NimblyPVECache.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "records/GiftRequests.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyRewardItemProp.h"
#include "ui/UIEvent.h"

namespace {

class StarBoxes : public CampaignTest {
 protected:
  NimblyPVEStarRewardProp* Box(bool elite, size_t i) const {
    const auto& boxes = elite ? Pve()->specialStarRewardProps : Pve()->normalStarRewardProps;
    return i < boxes.size() ? boxes[i].get() : nullptr;
  }
  static std::string BoxPath(bool elite, int i) {
    return PvePath(std::string("stars/") + (elite ? "special" : "normal") + "RewardPanel/box" + std::to_string(i + 1));
  }
  static int CellsShown(const NimblyPVEStarRewardProp* box) {
    int n = 0;
    for (const auto& cell : box->rewardProps) n += cell->sceneObject()->activeSelf();
    return n;
  }
  // Sets the chapter's box states in the main sync (list entry and detail).
  static void SetBoxes(NimblyMainPBRespExt& r, int32_t chapter, std::vector<int32_t> states) {
    for (auto& d : r.pveDaGuanIndex)
      if (d->id == chapter) d->boxStatusList = states;
    DetailOf(r, chapter)->info->boxStatusList = states;
  }
  // Answers "GetDaguanReward" with the record the test sets (success false until then).
  void ServeClaims() {
    game.Replace("GetDaguanReward", [this](const sample::GameServer::Command&) {
      std::lock_guard<std::mutex> lock(mu);
      return sample::GameServer::Answer::Ok(reply ? *reply : NimblyGetDaguanRewardResp());
    });
  }
  void SetReply(std::shared_ptr<NimblyGetDaguanRewardResp> r) {
    std::lock_guard<std::mutex> lock(mu);
    reply = std::move(r);
  }
  std::vector<NimblyGetDaguanRewardReq> Claims() {
    std::vector<NimblyGetDaguanRewardReq> out;
    for (const auto& seen : game.CommandsNamed("GetDaguanReward"))
      if (auto req = plat::proto::Decode<NimblyGetDaguanRewardReq>(seen.plaintext)) out.push_back(*req);
    return out;
  }

  std::mutex mu;
  std::shared_ptr<NimblyGetDaguanRewardResp> reply;
};

TEST_F(StarBoxes, BoxesShowTheirStateRewardsAndThresholdsAndOnlyAClaimableOneTakesTaps) {
  adjust = [](NimblyMainPBRespExt& r) {
    r.sysInfo->daGuanRewards = {BoxDefinition(5, 10, {"item_a"}), BoxDefinition(5, 20, {"item_b", "item_c"}),
                                BoxDefinition(5, 30, {"item_a", "item_b", "item_c", "item_box"})};
    SetBoxes(r, 5, {0, 1, 2});
  };
  ServeClaims();
  ASSERT_TRUE(OpenCampaign());
  EXPECT_TRUE(Active("stars/normalRewardPanel"));
  EXPECT_FALSE(Active("stars/specialRewardPanel"));
  struct Case {
    const char* icon;
    const char* count;
    const char* hint;
    int cells;
  } const cases[] = {
      {"ui_com_baoxiang1", "10", "L(pve_hint_10)", 1},
      {"ui_com_baoxiang2_2", "20", "L(pve_hint_20)", 2},
      {"ui_com_baoxiang3_3", "30", "L(pve_hint_30)", 4},
  };
  for (size_t i = 0; i < std::size(cases); ++i) {
    SCOPED_TRACE(i);
    NimblyPVEStarRewardProp* box = Box(false, i);
    ASSERT_TRUE(box);
    EXPECT_EQ(box->icon->spriteName(), cases[i].icon);
    EXPECT_EQ(box->starCount->text(), cases[i].count);
    EXPECT_EQ(box->starHint->text(), cases[i].hint);
    EXPECT_EQ(CellsShown(box), cases[i].cells);
    EXPECT_EQ(box->status, static_cast<int32_t>(i));
  }
  EXPECT_TRUE(StepUntil([&] { return FxOn(Box(false, 1)->fx.get()); }));

  // Held down, a box shows its content above the current window (the depth taken at the first
  // press).
  const int32_t above = Ctrl()->CalcDepthOffset() + 1;
  ASSERT_TRUE(ui->Press(BoxPath(false, 0)));
  Step();
  EXPECT_TRUE(Box(false, 0)->rewardPanel->activeSelf());
  EXPECT_EQ(Box(false, 0)->rewardPanel->GetComponent<plat::ui::Panel>()->depth, above);
  ui->Release();
  Step();
  EXPECT_FALSE(Box(false, 0)->rewardPanel->activeSelf());

  // Boxes not reached or claimed take no tap; the claimable one asks for its threshold.
  Tap(BoxPath(false, 0));
  Tap(BoxPath(false, 2));
  EXPECT_TRUE(Claims().empty());
  Tap(BoxPath(false, 1));
  ASSERT_TRUE(StepUntil([&] { return Claims().size() == 1; }));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Claims()[0].daguanID, 5);
  EXPECT_EQ(Claims()[0].star, 20);
  // That claim answered without success: nothing changes, nothing is reported or shown.
  EXPECT_EQ(Box(false, 1)->icon->spriteName(), "ui_com_baoxiang2_2");
  EXPECT_EQ(HostCalls("give"), 0u);
  EXPECT_EQ(Pve()->viewObj.get(), nullptr);

  // The third box in each state.
  NimblyPVEStarRewardProp* third = Box(false, 2);
  const auto def = BoxDefinition(5, 30, {"item_a", "item_b"});
  int taps = 0;
  for (int32_t state : {0, 1, 2}) {
    SCOPED_TRACE(state);
    third->BindValue(def->rewardItems, 30, state, [&taps](int32_t, int32_t) { ++taps; }, 2);
    EXPECT_EQ(third->icon->spriteName(), std::string("ui_com_baoxiang3") + (state == 1 ? "_2" : state == 2 ? "_3" : ""));
    EXPECT_EQ(CellsShown(third), 2);
    EXPECT_EQ(static_cast<bool>(third->onBtnNimblyClick->onClick), state == 1);
  }
  third->BindValue(def->rewardItems, 30, 1, [&taps](int32_t star, int32_t status) { taps += star == 30 && status == 1; }, 2);
  Tap(BoxPath(false, 2));
  EXPECT_EQ(taps, 1);

}

TEST_F(StarBoxes, EliteChaptersUseTwoBoxesAndBoxesWithoutADefinitionAreNotShown) {
  adjust = [](NimblyMainPBRespExt& r) {
    AddChapter(r, 101, 1, 4, 4, false);
    SetBoxes(r, 101, {1, 0});
    r.sysInfo->daGuanRewards = {BoxDefinition(101, 6, {"item_a"}), BoxDefinition(101, 12, {"item_b"}),
                                BoxDefinition(5, 10, {"item_a"})};
  };
  ASSERT_TRUE(OpenCampaign(plat::ValueArray{plat::Value(101)}));
  EXPECT_TRUE(Active("stars/specialRewardPanel"));
  EXPECT_FALSE(Active("stars/normalRewardPanel"));
  EXPECT_EQ(Box(true, 0)->icon->spriteName(), "ui_com_baoxiang1_2");
  EXPECT_EQ(Box(true, 1)->icon->spriteName(), "ui_com_baoxiang2");
  EXPECT_EQ(Box(true, 1)->starCount->text(), "12");

  // Chapter 5 defines its first box only.
  ASSERT_TRUE(OpenCampaign(plat::ValueArray{plat::Value(5)}));
  EXPECT_TRUE(Active("stars/normalRewardPanel"));
  EXPECT_FALSE(Active("stars/specialRewardPanel"));
  EXPECT_TRUE(Box(false, 0)->sceneObject()->activeSelf());
  EXPECT_FALSE(Box(false, 1)->sceneObject()->activeSelf());
  EXPECT_FALSE(Box(false, 2)->sceneObject()->activeSelf());
  // Chapter 4 defines none.
  ASSERT_TRUE(OpenCampaign(plat::ValueArray{plat::Value(4)}));
  EXPECT_FALSE(Active("stars/normalRewardPanel"));
  EXPECT_FALSE(Active("stars/specialRewardPanel"));
}

TEST_F(StarBoxes, AClaimReportsOnlyGoldGainedShowsTheDefinedRewardsAndRedrawsTheBoxAndTheChapterRow) {
  adjust = [](NimblyMainPBRespExt& r) {
    r.sysInfo->daGuanRewards = {BoxDefinition(5, 10, {"item_a"}), BoxDefinition(5, 20, {"item_b", "item_c"})};
  };
  ServeClaims();
  ASSERT_TRUE(Open());
  struct Case {
    const char* what;
    int32_t goldGained;
  } const cases[] = {
      {"a box that pays gold", 100},
      {"a box that pays no gold", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    host->ClearCalls();
    game.ClearLog();
    // Chapter 5 with its second box claimable; the reply claims it and carries the new gold.
    auto detail = Holder()->pveCache.NimblyGetDaGuanDetail(5);
    detail->info->boxStatusList = {2, 1, 0};
    Holder()->pveCache.daGuans[4]->boxStatusList = {2, 1, 0};
    auto r = std::make_shared<NimblyGetDaguanRewardResp>();
    r->success = true;
    r->daguan = std::make_shared<NimblyDaGuanInfo>(*detail->info);
    r->daguan->boxStatusList = {2, 2, 0};
    r->playerInfo = std::make_shared<NimblyPlayerInfo>(*Holder()->NimblyPlayerInfo());
    const int32_t before = r->playerInfo->gold;
    r->playerInfo->gold += c.goldGained;
    SetReply(r);
    ASSERT_TRUE(OpenCampaign());
    pveNimblyUIManager* w = Pve();
    auto* row = w->daguanList->NimblyFindObjOfVal(w->pveInfo->FindDaGuanIndex(5))->GetComponent<NimblyPVEDaGuanItem>();
    EXPECT_TRUE(row->hint->activeSelf());

    Tap(BoxPath(false, 1));
    ASSERT_TRUE(StepUntil([&] { return w->viewObj.get() != nullptr; }));
    ASSERT_EQ(Claims().size(), 1u);
    EXPECT_EQ(Claims()[0].star, 20);
    // The host hears of gold gained only.
    std::vector<plat::FakeHost::Call> gives;
    for (const auto& call : host->calls())
      if (call.method == "give") gives.push_back(call);
    if (c.goldGained) {
      ASSERT_EQ(gives.size(), 1u);
      const auto& a = gives[0].args;
      // (zone, zone name, account, player id, player name, amount, reason, balance)
      ASSERT_EQ(a.size(), 8u);
      EXPECT_EQ(a[4].AsText(), Holder()->NimblyPlayerInfo()->nickName);
      EXPECT_EQ(a[5].ToInt64(), c.goldGained);
      EXPECT_EQ(a[6].AsText(), "DaGuanReward_5");
      EXPECT_EQ(a[7].ToInt64(), before + c.goldGained);
    } else {
      EXPECT_TRUE(gives.empty());
    }
    // The popup shows the box's defined rewards.
    auto* view = w->viewObj->GetComponent<NimblyReceivedItemView>();
    ASSERT_TRUE(view && view->itemList && view->itemList->NimblyData());
    std::vector<std::string> shown;
    for (const auto& item : *view->itemList->NimblyData())
      if (item && !item->itemName.empty()) shown.push_back(item->itemName);
    EXPECT_EQ(shown, (std::vector<std::string>{"item_b", "item_c"}));
    // The box and the chapter's row take the claimed state.
    EXPECT_EQ(Box(false, 1)->icon->spriteName(), "ui_com_baoxiang2_3");
    EXPECT_FALSE(row->hint->activeSelf());
    EXPECT_EQ(Holder()->NimblyPlayerInfo()->gold, before + c.goldGained);
  }
}

}  // namespace

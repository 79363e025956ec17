// The forge, forging and forge-complete panels against the items content's forge: the material
// slots, the item source and its refresh, the material check, a forge started and counted down in
// simulated time to its claim, and the fast forge whose price is taken again on "sure".
#include <gtest/gtest.h>

#include "ForgeFixture.h"
#include "core/BoxedAction.h"

namespace {

using forge_test::FW;

class ForgePanels : public forge_test::ForgeTest {
 protected:
  std::vector<std::string> Slots(FW* w) {
    std::vector<std::string> out;
    for (const auto& s : w->forgeSlots)
      out.push_back(s && s->sceneObject()->activeSelf() ? s->itemID + " " + s->materialNumLabel->text() : "-");
    return out;
  }
};

TEST_F(ForgePanels, ThreeMaterialsBindThreeSlotsAndTheForgeRunsToItsClaim) {
  EnterForge(nullptr, {{"forge_iron", 1}, {"forge_coal", 1}});
  ASSERT_FALSE(HasFatalFailure());
  items.SetForgeRestAfterForge(4000);
  FW* w = OpenForge("wujiang_sample_1");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Panels(), "attributes forge");
  EXPECT_EQ(Slots(w), (std::vector<std::string>{"forge_iron 1/2", "forge_coal 1/1", "forge_gem 0/1", "-"}));
  // Short of materials: refused here.
  FClick("forge/ForgeBtn");
  EXPECT_EQ(Toast(), "e_tips_materialLack");
  EXPECT_EQ(server.Sent("Forge"), 0u);
  Stock({bag_test::Item("forge_iron", 0, 2), bag_test::Item("forge_coal", 0, 1), bag_test::Item("forge_gem", 0, 1)});
  FClick("forge/ForgeBtn");
  ASSERT_TRUE(Replied("Forge"));
  auto cached = Cached("wujiang_sample_1");
  EXPECT_EQ(cached->weaponState, 2);
  EXPECT_EQ(Holder().NimblyGetPackageItemNum("forge_iron"), 0);
  EXPECT_EQ(FText("success/text"), "e_tips_startForge");
  EXPECT_FALSE(FShown("success/gain")) << "a started forge shows no gain";
  EXPECT_EQ(Panels(), "attributes forging");
  EXPECT_TRUE(w->countingDown);
  EXPECT_EQ(FText("forging/time"), "00:00:04");
  EXPECT_FLOAT_EQ(w->forgingBar->fillAmount(), 4000.0f / 7200000.0f);
  // The session's countdown moves it to state 3 and the window to the claim.
  ASSERT_TRUE(StepUntil([&] { return FShown("complete"); }, 20000));
  EXPECT_EQ(cached->weaponState, 3);
  EXPECT_FALSE(w->countingDown);
  FClick("complete/ForgeCompleteBtn");
  ASSERT_TRUE(Replied("ForgeComplete"));
  EXPECT_EQ(cached->forgeLevel, 2);
  EXPECT_EQ(FText("success/text"), "e_tips_forgeSuccess");
  EXPECT_TRUE(FShown("success/gain"));
  EXPECT_EQ(Panels(), "attributes quenching");
}

TEST_F(ForgePanels, AForgeWithoutMaterialsSendsAndAnEmptyIdHidesTheSlot) {
  EnterForge([](ExclusiveForgeResp& f) {
    for (auto& e : f.forgeMaterials)
      if (e->wujiangName == "wujiang_sample_1") e->itemsInfo.clear();
  });
  ASSERT_FALSE(HasFatalFailure());
  FW* w = OpenForge("wujiang_sample_1");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Slots(w), (std::vector<std::string>{"-", "-", "-", "-"}));
  EXPECT_TRUE(w->CheckIsForgeMaterialsEnough());
  w->forgeSlots[0]->NimblyBindValue("", 3, 4, [](const std::string&, int32_t) {});
  EXPECT_FALSE(w->forgeSlots[0]->sceneObject()->activeSelf());
  EXPECT_FALSE(w->forgeSlots[0]->addClick->onClick);
  FClick("forge/ForgeBtn");
  EXPECT_TRUE(Replied("Forge"));
}

TEST_F(ForgePanels, TheAddButtonOpensTheItemSourceWhoseRefreshRebuildsThePanels) {
  EnterForge(nullptr, {{"forge_iron", 1}});
  ASSERT_FALSE(HasFatalFailure());
  FW* w = OpenForge("wujiang_sample_1");
  ASSERT_NE(w, nullptr);
  plat::SceneObject* add = w->forgeSlots[0]->addClick->sceneObject();
  ASSERT_NE(ui->ClickAt(*ui->ScreenCentreOf(add)), nullptr);
  ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == FW::kItemSourceWindow && !ctrl->isShowingWindow; }));
  RecordingWindow* guide = Recording(FW::kItemSourceWindow);
  ASSERT_NE(guide, nullptr);
  ASSERT_TRUE(guide->lastPars && guide->lastPars->size() >= 3);
  EXPECT_EQ((*guide->lastPars)[0].AsText(), "forge_iron");
  EXPECT_EQ((*guide->lastPars)[1], plat::Value(2));
  // Items gained meanwhile show once the window reports an update.
  SetBag({bag_test::Item("forge_iron", 0, 5)});
  auto refresh = BoxedAction::From((*guide->lastPars)[2]);
  ASSERT_TRUE(refresh);
  refresh();
  EXPECT_EQ(Slots(w)[0], "forge_iron 5/2");
}

TEST_F(ForgePanels, TheFastForgePriceIsTakenAgainOnSure) {
  EnterForge(nullptr, {});
  ASSERT_FALSE(HasFatalFailure());
  FW* w = OpenForge("wujiang_sample_2");
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Panels(), "attributes forging");
  auto cached = Cached("wujiang_sample_2");
  // A forge length of 0 leaves the bar empty.
  EXPECT_GT(w->forgingBar->fillAmount(), 0.0f);
  w->_forgeTotalTime = 0;
  EXPECT_TRUE(StepUntil([&] { return w->forgingBar->fillAmount() == 0.0f; }));
  cached->forgeRestTime = 61000;
  FClick("forging/FastForgeBtn");
  ASSERT_EQ(buyDialogs.size(), 1u);
  EXPECT_EQ(buyDialogs[0], "tip/e_tips_fastForgeTips/10/cancel/sure/ui_com_yuanbao");
  // A minute boundary passes while the dialog is open: 5 gold is checked, not 10.
  cached->forgeRestTime = 60000;
  EXPECT_EQ(w->GetTotalCost(), 5);
  Player().gold = 5;
  ASSERT_TRUE(buySure);
  buySure();
  ASSERT_TRUE(Replied("FastForge"));
  EXPECT_EQ(items.Player()->gold, 1000 - 315) << "the server prices its own time left";
  EXPECT_EQ(cached->weaponState, 3);
  EXPECT_EQ(Toast(), "e_tips_fastForgeSuccess");
  EXPECT_EQ(Panels(), "attributes complete");
  // Short of gold: nothing is sent.
  cached->weaponState = 2;
  cached->forgeRestTime = 120000;
  w->LoadExclusiveWeaponListInfo();
  Player().gold = 9;
  FClick("forging/FastForgeBtn");
  ASSERT_EQ(buyDialogs.size(), 2u);
  EXPECT_EQ(buyDialogs[1], "tip/e_tips_fastForgeTips/10/cancel/sure/ui_com_yuanbao");
  buySure();
  Step(10);
  EXPECT_EQ(server.Sent("FastForge"), 1u);
}

}  // namespace

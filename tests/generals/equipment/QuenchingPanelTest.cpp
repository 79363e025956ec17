// The quenching panel and its material window against the items content's forge: the owned
// materials, the labels and bars, the drag-finished clamp, the confirm refusals in order, the
// quench sent and its reply (the success animation, the next material, the weapon leaving state 0).
#include <gtest/gtest.h>

#include "ForgeFixture.h"
#include "platform/physics/Collider.h"

namespace {

using forge_test::FW;

// Drives the quenching material window through the fixture's simulated clicks and checks labels,
// toasts and the requests the server received. OpenQuenching brings the player to an open material
// window, Drag moves the slider through its release, and Materials reads back the listed item ids.
// The tests share the state on FW: the chosen material, the selected unit count, the limit and the
// current weapon. Some tests write those fields directly to reach combinations the controls would
// not give. OpenQuenching has to come first, and its result must be checked for null before use.
class QuenchingPanel : public forge_test::ForgeTest {
 protected:
  // The quenching weapon wujiang_sample_0 (state 0, 1000 of 3000, 2 units fed of 50) chosen, its
  // material window open.
  FW* OpenQuenching(const std::vector<std::pair<std::string, int32_t>>& bag,
                    const std::function<void(ExclusiveForgeResp&)>& edit = nullptr) {
    EnterForge(edit, bag);
    // A fatal assertion inside EnterForge only leaves EnterForge, so the failure is checked here
    // before going on to open the weapon.
    if (HasFatalFailure()) return nullptr;
    FW* w = OpenForge("wujiang_sample_0");
    if (!w) return nullptr;
    EXPECT_EQ(Panels(), "attributes quenching");
    FClick("quenching/QuenchingBtn");
    return w;
  }
  std::vector<std::string> Materials(FW* w) {
    std::vector<std::string> out;
    // The list may have no data yet; that reads as an empty result rather than a null dereference.
    if (w->materialList->NimblyData())
      for (const auto& m : *w->materialList->NimblyData()) out.push_back(m->itemId);
    return out;
  }
  // A drag of the slider to n units, and its end.
  void Drag(FW* w, int32_t n) {
    // Setting the value only places the slider; the clamp is tied to the end of the drag, which
    // OnUiPress(false) stands for. The count must be above zero, since it is the divisor: with 45
    // usable units, a drag to 40 sets the value to 40/45.
    NimblyForgeInputSlider* s = w->inputSlider.get();
    const int32_t can = w->GetCanInputCount();
    s->SetValue(static_cast<float>(n) / static_cast<float>(can));
    s->OnUiPress(false);
    Step(2);
  }
};

TEST_F(QuenchingPanel, TheDragSnapsBelowTheOverflowAndTheConfirmRefusesItThenSends) {
  FW* w = OpenQuenching({{"quench_stone", 45}});
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(FShown("materialWindow"));
  ASSERT_TRUE(w->selectedCam);
  EXPECT_FALSE(w->selectedCam->activeSelf()) << "the selection camera waits while the window is open";
  ASSERT_TRUE(w->_currentQuenchingMaterial);
  EXPECT_EQ(w->_currentQuenchingMaterial->itemId, "quench_stone");
  // The usable count is the smaller of the units owned and the units left under the limit: 45
  // owned against 50 - 2 = 48 gives 45.
  EXPECT_EQ(w->GetCanInputCount(), 45) << "the bag is below the 48 units left";
  EXPECT_EQ(w->_selectItemInputNum, 1);
  EXPECT_EQ(FText("materialWindow/input"), "1/45");
  EXPECT_EQ(FText("materialWindow/exp"), "100");
  EXPECT_EQ(FText("materialWindow/silver"), "50");
  EXPECT_EQ(FText("materialWindow/already"), "exclusiveForge_tips23/50");
  // 1000 of 3000 is 33.3%, and the coloured part is the gain from the one selected unit: 100 of
  // 3000, cut to 3.3%.
  EXPECT_EQ(FText("quenching/progress"), "33.3%/100%[37E855](3.3%）[-]");
  EXPECT_EQ(FText("quenching/precision"), "exclusiveForge_jingdu");
  // 40 units would pass the requirement by 1000: the drag ends at 30.
  Drag(w, 40);
  // 40 units would give 1000 + 40 * 100 = 5000, which is 2000 past the requirement. The release
  // brings that down to 30 units, or 4000, exactly 1000 past.
  EXPECT_EQ(w->_selectItemInputNum, 30);
  EXPECT_EQ(FText("materialWindow/input"), "30/45");
  EXPECT_FLOAT_EQ(w->inputSlider->value(), 30.0f / 45.0f);
  // 30 units reach 3000 + 1000: refused.
  FClick("materialWindow/ConfirmQuenchingBtn");
  EXPECT_EQ(Toast(), "e_tips_expMaxOverTooMuch");
  EXPECT_EQ(server.Sent("Quenching"), 0u);
  // The drag may end on the 1000 overflow, but the confirm refuses a total that reaches it. One
  // unit fewer gives 1000 + 29 * 100 = 3900, which passes.
  FClick("materialWindow/ReduceBtn");
  EXPECT_EQ(w->_selectItemInputNum, 29);
  const int32_t fightBefore = Holder().NimblyGetWuJiang("wujiang_sample_0")->fight;
  FClick("materialWindow/ConfirmQuenchingBtn");
  ASSERT_TRUE(Replied("Quenching"));
  auto sent = Requests<QuenchingReq>("Quenching");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->wuJiangName, "wujiang_sample_0");
  ASSERT_TRUE(sent[0]->item);
  EXPECT_EQ(sent[0]->item->itemId, "quench_stone");
  EXPECT_EQ(sent[0]->item->count, 29);
  // 3900 of 3000: the weapon left state 0, so the fight gain shows; the forge panel follows.
  auto cached = Cached("wujiang_sample_0");
  EXPECT_EQ(cached->weaponState, 1);
  // The 29 units sent are taken from the 45 owned.
  EXPECT_EQ(Holder().NimblyGetPackageItemNum("quench_stone"), 16);
  EXPECT_EQ(FText("success/text"), "e_tips_quenchingSuccess");
  EXPECT_TRUE(FShown("success/gain"));
  EXPECT_EQ(Holder().NimblyGetWuJiang("wujiang_sample_0")->fight, fightBefore + 100);
  EXPECT_EQ(FText("success/gain/label"), "+100");
  EXPECT_EQ(w->_currentQuenchingMaterial, nullptr);
  EXPECT_EQ(Panels(), "attributes forge");
}

TEST_F(QuenchingPanel, TheConfirmRefusalsComeInTheirOrder) {
  struct Case {
    const char* name;
    int32_t already, limit, units;
    int64_t silver;
    const char* refusal;
  };
  // Rows that break two rules at once pin the order: the limit is checked before silver, and so is
  // the overflow. In the fourth row 2 + 30 units stay within 50, but 1000 + 30 * 100 reaches 4000.
  // In the fifth, 3 units cost 150 against 100 silver.
  const Case cases[] = {
      {"the limit reached", 50, 50, 1, 1000000, "e_tips_inputNumLack"},
      {"past the limit", 48, 50, 3, 1000000, "e_tips_inputNumLack"},
      {"past the limit and short of silver", 48, 50, 3, 0, "e_tips_inputNumLack"},
      {"past the overflow and short of silver", 2, 50, 30, 0, "e_tips_expMaxOverTooMuch"},
      {"silver short", 2, 50, 3, 100, "e_tips_silverLack"},
      {"no units", 2, 50, 0, 1000000, "e_tips_inputNumZero"},
  };
  FW* w = OpenQuenching({{"quench_stone", 40}});
  ASSERT_NE(w, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The fields are written directly so that no slider clamp changes the units first. Every row
    // sets all four, because values from the row before would otherwise carry over.
    w->_currentWeapon->alreadyInputNum = c.already;
    w->_limitNum = c.limit;
    Player().silver = c.silver;
    w->_selectItemInputNum = c.units;
    // Neighbouring rows expect the same toast, so one left from the previous row could hide a
    // missing refusal.
    ClearToast();
    FClick("materialWindow/ConfirmQuenchingBtn");
    EXPECT_EQ(Toast(), c.refusal);
  }
  EXPECT_EQ(server.Sent("Quenching"), 0u);
}

TEST_F(QuenchingPanel, AtTheLimitTheWindowIsInertAndWithoutMaterialsNothingIsChosen) {
  // The weapon starts with 50 of 50 units fed, so none of the 10 stones owned can be used.
  FW* w = OpenQuenching({{"quench_stone", 10}}, [](ExclusiveForgeResp& f) { f.exclusiveWeapons[0]->alreadyInputNum = 50; });
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->_currentQuenchingMaterial);
  EXPECT_EQ(w->GetCanInputCount(), 0);
  EXPECT_EQ(FText("materialWindow/input"), "0/0");
  EXPECT_EQ(FText("materialWindow/exp"), "0");
  EXPECT_EQ(FText("materialWindow/silver"), "0");
  // The text is the key exclusiveForge_tips2 followed directly by 50/50, not a key ending in 250.
  EXPECT_EQ(FText("materialWindow/already"), "exclusiveForge_tips250/50");
  EXPECT_FALSE(w->inputSlider->sceneObject()->GetComponent<plat::Collider>()->enabled());
  FClick("materialWindow/ConfirmQuenchingBtn");
  // With nothing left to feed, the limit refusal wins over the one for zero units.
  EXPECT_EQ(Toast(), "e_tips_inputNumLack");
  // Closing forgets the material; without a material owned nothing is chosen and confirming does
  // nothing.
  FClick("materialWindow/CloseQuenchingMaterialWindowBtn");
  EXPECT_FALSE(FShown("materialWindow"));
  EXPECT_EQ(w->_currentQuenchingMaterial, nullptr);
  SetBag({});
  FClick("quenching/QuenchingBtn");
  EXPECT_EQ(w->_currentQuenchingMaterial, nullptr);
  EXPECT_TRUE(Materials(w).empty());
  EXPECT_EQ(FText("materialWindow/input"), "0/0");
  EXPECT_EQ(FText("materialWindow/exp"), "");
  EXPECT_EQ(FText("materialWindow/already"), "exclusiveForge_tips20/50");
  EXPECT_EQ(w->materialFrame->spriteName(), FW::kEmptyMaterialFrame);
  // With no material chosen, the progress has no gain part after it.
  EXPECT_EQ(FText("quenching/progress"), "33.3%/100%");
  // The limit refusal from the earlier confirm must be gone, or the empty toast below would prove
  // nothing.
  ClearToast();
  FClick("materialWindow/ConfirmQuenchingBtn");
  EXPECT_EQ(Toast(), "");
  // No material kinds at all: the warning.
  FClick("materialWindow/CloseQuenchingMaterialWindowBtn");
  Holder().NimblyGetExclusiveForgeInfo()->quenchingMaterials.clear();
  // Cleared so that the warning can only come from the next opening.
  log().Clear();
  FClick("quenching/QuenchingBtn");
  EXPECT_TRUE(log().Contains(FW::kNoMaterialWarning));
}

TEST_F(QuenchingPanel, TheProgressIsCutToOneDecimal) {
  struct Case {
    int32_t current, require;
    const char* text;
  };
  // The decimals are cut, not rounded: 2 of 3 gives 66.6%, not 66.7%. Whole values show no
  // decimal, and a requirement of 0 reads as 0% instead of dividing by it.
  const Case cases[] = {{1, 3, "33.3%/100%"},       {2, 3, "66.6%/100%"}, {1, 8, "12.5%/100%"},
                        {3000, 3000, "100%/100%"}, {0, 3000, "0%/100%"}, {5, 0, "0%/100%"}};
  // An empty bag leaves no material chosen, so the label holds only the progress being tested.
  FW* w = OpenQuenching({});
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->_currentQuenchingMaterial, nullptr);
  for (const Case& c : cases) {
    w->_currentWeapon->currentQuenchingExp = c.current;
    w->_maxQuenchingExp = c.require;
    w->SetQuenchingSliderInfo(0);
    EXPECT_EQ(FText("quenching/progress"), c.text) << c.current << " of " << c.require;
  }
}

TEST_F(QuenchingPanel, TheLastUnitUsedChoosesTheNextMaterialAndASpentMaterialLeavesTheList) {
  FW* w = OpenQuenching({{"quench_stone", 1}, {"quench_jade", 2}});
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Materials(w), (std::vector<std::string>{"quench_stone", "quench_jade"}));
  ASSERT_EQ(w->_currentQuenchingMaterial->itemId, "quench_stone");
  EXPECT_EQ(w->GetCanInputCount(), 1);
  FClick("materialWindow/ConfirmQuenchingBtn");
  ASSERT_TRUE(Replied("Quenching"));
  // 1100 of 3000: still quenching, so no fight gain.
  EXPECT_EQ(Cached("wujiang_sample_0")->weaponState, 0);
  EXPECT_TRUE(FShown("success"));
  EXPECT_FALSE(FShown("success/gain"));
  ASSERT_TRUE(w->_currentQuenchingMaterial);
  EXPECT_EQ(w->_currentQuenchingMaterial->itemId, "quench_jade");
  EXPECT_EQ(Materials(w), (std::vector<std::string>{"quench_jade"}));
  // The selection starts again at one unit for the new material, out of the 2 owned.
  EXPECT_EQ(FText("materialWindow/input"), "1/2");
  auto* row = w->materialList->NimblyItems()[0]->GetComponent<NimblyExclusiveQuenchingMaterialItem>();
  EXPECT_EQ(row->countLabel->text(), "2");
}

TEST_F(QuenchingPanel, AMaterialWorthNoExperienceNeverDividesByZero) {
  FW* w = OpenQuenching({{"quench_stone", 10}});
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(w->_currentQuenchingMaterial);
  // Already past the cap: the clamp would divide by the material's zero experience.
  w->_currentQuenchingMaterial->expAddition = 0;
  w->_currentWeapon->currentQuenchingExp = 5000;
  Drag(w, 4);
  EXPECT_EQ(w->_selectItemInputNum, 4) << "left as dragged";
  FClick("materialWindow/ConfirmQuenchingBtn");
  // The total stays at 5000 whatever is fed, already beyond the 4000 at which the confirm refuses.
  EXPECT_EQ(Toast(), "e_tips_expMaxOverTooMuch");
}

}  // namespace

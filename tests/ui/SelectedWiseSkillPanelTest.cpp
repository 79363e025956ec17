// The selected-skill panel of the wise-skill window over the sample server's wise skills (the
// fixture of WiseSkillWindowFixture.h): the progress and the parts of each state, full bars for a
// need of 0, the advance preview while the skill's cell is held, and the advance materials with
// their item-source button and the panel's refresh.
#include <gtest/gtest.h>

#include "WiseSkillWindowFixture.h"
#include "platform/widgets/Sprite.h"
#include "ui/BoxedAction.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblySelectedWiseSkillPanel.h"
#include "ui/NimblyWiseSkillAdvanceItem.h"
#include "ui/NimblyWiseSkillDescriptionPanel.h"
#include "ui/NimblyWiseSkillTbl.h"

namespace {

using namespace wiseskill_test;

// Opens the window for each test and then binds states straight into its panel, so a test can show
// any skill state without going through the window's own selection.
class SelectedWiseSkillPanelTest : public WiseSkillWindowTest {
 protected:
  void SetUp() override {
    WiseSkillWindowTest::SetUp();
    // A fatal assertion in the base SetUp only returns from that function, so without this check
    // Open would run on a half-built fixture.
    if (HasFatalFailure()) return;
    w = Open();
    ASSERT_NE(w, nullptr);
    panel = w->_selectedWiseSkillPanel.get();
    ASSERT_NE(panel, nullptr);
  }
  // This asks about the whole parent chain, so a part that is active itself but sits under a
  // hidden parent counts as not shown. The path must exist, because the result of Find is used
  // unchecked.
  bool Shown(const char* path) { return Find(std::string("Window/Selected/") + path)->activeInHierarchy(); }
  std::string Text(const plat::LiveRef<plat::ui::Label>& l) { return l->text(); }
  void Bind(std::shared_ptr<NimblyWiseSkillData> state) { panel->NimblyDoBindValue(NimblyWiseSkillInfo{std::move(state), nullptr}); }

  WiseSkillNimblyUIManager* w = nullptr;
  NimblySelectedWiseSkillPanel* panel = nullptr;
};

using SelectedWiseSkillPanel = SelectedWiseSkillPanelTest;

TEST_F(SelectedWiseSkillPanel, ShowsTheProgressAndThePartsOfEachState) {
  // The three seals are the pieces behind "3/10" in the first case. The single book is kept for
  // the advance cost checked after the loop.
  server.holder->wuJCache.NimblyUpdatePackageItems({Item("wiseskill_stone_seal", 3), Item("book", 1)});
  // Sets the experience on the shared object itself and hands the same object back, which is fine
  // here because every row makes its own state.
  const auto withExp = [](std::shared_ptr<NimblyWiseSkillData> d, int32_t exp) {
    d->exp = exp;
    return d;
  };
  // The fill is the held amount over the need, such as 3 / 10 = 0.3 or 30 / 100 = 0.3. A need of 0
  // gives a full bar, as "7/0" does, and the last level shows a text in place of the fraction. The
  // five flags follow the order of the button, panel and chip checks in the loop.
  const struct {
    const char* what;
    std::shared_ptr<NimblyWiseSkillData> state;
    const char* own;
    const char* fraction;
    float fill;
    bool active, intensify, advance, des, chip;
  } cases[] = {
      {"3 of 10 pieces", State("wiseskill_stone", 0, 0), "3<wiseSkill_fragment>", "3/10", 0.3f,
       true, false, false, true, true},
      {"a skill without a definition needs no pieces", State("wiseskill_none", 0, 0), "0<wiseSkill_fragment>", "0/0",
       1.0f, true, false, false, true, true},
      {"30 of 2 x 50 experience", withExp(State("wiseskill_fire", 1, 3), 30), "3<wiseSkill_level>", "30/100", 0.3f,
       false, true, false, true, false},
      {"a level without a need", withExp(State("wiseskill_fire", 1, 9), 7), "9<wiseSkill_level>", "7/0", 1.0f,
       false, true, false, true, false},
      {"advance", withExp(State("wiseskill_stone", 2, 3), 10), "3<wiseSkill_level>", "10/100", 0.1f,
       false, false, true, false, false},
      {"the last level", State("wiseskill_fire", 3, 10), "10<wiseSkill_level>", "<wiseSkill_maxLevel>", 1.0f,
       false, false, false, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // No case expects a half-filled bar, so a bind that failed to write the fill can't pass on the
    // value left by the case before.
    panel->_front->SetFillAmount(0.5f);
    Bind(c.state);
    EXPECT_EQ(Text(panel->_name), c.state->skillId == "wiseskill_none" ? "" : NimblyWiseSkillTbl::getName(c.state->skillId));
    EXPECT_EQ(Text(panel->_own), c.own);
    EXPECT_EQ(Text(panel->_pencentage), c.fraction);
    EXPECT_FLOAT_EQ(panel->_front->fillAmount(), c.fill);
    EXPECT_EQ(Shown("ActiveBtn"), c.active);
    EXPECT_EQ(Shown("IntensifyBtn"), c.intensify);
    EXPECT_EQ(Shown("AdvancePanel"), c.advance);
    EXPECT_EQ(Shown("AdvancePanel/AdvanceBtn"), c.advance);
    EXPECT_EQ(Shown("Des"), c.des);
    // The preview stays hidden even in the advance state, because binding alone doesn't open it;
    // the cell has to be held.
    EXPECT_FALSE(Shown("AdvanceDes"));
    EXPECT_EQ(Shown("Manager/Chip"), c.chip);
    EXPECT_EQ(Shown("Manager/Exp"), !c.chip);
    EXPECT_EQ(Shown("LevelObj"), c.state->state != 0);
    // The level label is compared only where its object is shown, which is every state but 0.
    if (c.state->state != 0) { EXPECT_EQ(Text(panel->_level), std::to_string(c.state->intensifyLevel)); }
    if (c.des) { EXPECT_EQ(panel->_desPanel->_effectContent->text(), WiseSkillNimblyUIManager::GetWiseSkillDes(*c.state)); }
    EXPECT_EQ(static_cast<int32_t>(panel->_wiseSkillState), c.state->state);
  }
  // The advance case bound its cost; a state number outside the four keeps the last state.
  Bind(State("wiseskill_stone", 2, 3));
  // One book is held of the two needed, and no scroll of the one needed.
  EXPECT_EQ(Text(panel->_advanceItem1->_own), "1/2");
  EXPECT_EQ(Text(panel->_advanceItem2->_own), "0/1");
  // The bind above has put the panel back into the advance state after the loop ended on the last
  // level. That makes the kept state visible: state 7 must leave both the advance value and its
  // panel in place.
  Bind(State("wiseskill_fire", 7, 3));
  EXPECT_EQ(panel->_wiseSkillState, NimblyWiseSkillState::advance);
  EXPECT_TRUE(Shown("AdvancePanel"));
}

TEST_F(SelectedWiseSkillPanel, AnAdvanceWithoutACostLogsAndLeavesTheMaterialsAsTheyWere) {
  server.holder->wuJCache.NimblyUpdatePackageItems({Item("book", 2), Item("scroll", 1)});
  Bind(State("wiseskill_stone", 2, 5));
  ASSERT_EQ(panel->_advanceItem1->_itemId, "book");
  log().Clear();
  // The same skill one advance further has no cost configured, so the bind logs once and the two
  // material slots keep the book and scroll of the previous bind.
  auto advanced = State("wiseskill_stone", 2, 5);
  advanced->advanceLevel = 1;
  Bind(advanced);
  EXPECT_EQ(log().Count("advance consume configure error!!!"), 1u);
  EXPECT_EQ(panel->_advanceItem1->_itemId, "book");
  EXPECT_EQ(Text(panel->_advanceItem1->_own), "2/2");
}

// State 1 is the counterexample: the same press on the same cell must leave the normal parts
// showing. In state 2 the preview replaces them until the release.
TEST_F(SelectedWiseSkillPanel, HoldingTheCellInStateAdvancePreviewsTheAdvanceAndOtherwiseDoesNothing) {
  const std::string cell = std::string("root/") + kWindow + "/Window/Selected/Cell";
  const struct {
    int32_t state;
    bool previews;
  } cases[] = {{1, false}, {2, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.state);
    auto state = State("wiseskill_stone", c.state, 5);
    Bind(state);
    // Press keeps the pointer down, so the preview can be checked a frame later, before Release
    // ends the hold.
    ASSERT_TRUE(ui->Press(cell));
    Step();
    EXPECT_EQ(Shown("AdvanceDes"), c.previews);
    EXPECT_EQ(Shown("Manager"), !c.previews);
    if (c.previews) { EXPECT_EQ(panel->_advanceDesPanel->_effectContent->text(), WiseSkillNimblyUIManager::GetWiseSkillDes(*state)); }
    ui->Release();
    Step();
    EXPECT_FALSE(Shown("AdvanceDes"));
    EXPECT_TRUE(Shown("Manager"));
  }
}

TEST_F(SelectedWiseSkillPanel, AMaterialShowsHeldOverNeededAndItsSourcesRefreshThePanel) {
  // One material is short and the other in surplus, so both looks of the shade are covered by one
  // bind.
  server.holder->wuJCache.NimblyUpdatePackageItems({Item("book", 0), Item("scroll", 3)});
  Bind(State("wiseskill_stone", 2, 5));
  const struct {
    NimblyWiseSkillAdvanceItem* item;
    const char* id;
    const char* own;
    bool shade;
    // The figure is the gap between held and needed on either side: 0 of 2 and 3 of 1 both give 2.
    // It is the shade that tells a shortage from a surplus.
    int32_t lack;
  } materials[] = {{panel->_advanceItem1.get(), "book", "0/2", true, 2},
                   {panel->_advanceItem2.get(), "scroll", "3/1", false, 2}};
  for (const auto& m : materials) {
    SCOPED_TRACE(m.id);
    ASSERT_NE(m.item, nullptr);
    EXPECT_EQ(m.item->_itemId, m.id);
    EXPECT_EQ(Text(m.item->_name), NimblyDropHelper::NimblyDropTitle(m.id));
    EXPECT_EQ(Text(m.item->_own), m.own);
    EXPECT_EQ(m.item->_shade->activeSelf(), m.shade);
    EXPECT_FALSE(m.item->_hint->activeSelf());
    EXPECT_EQ(m.item->_lackCount, m.lack);
  }
  // A wise skill's piece as a material shows the piece mark.
  panel->_advanceItem2->NimblyBindValue("wiseskillChip_wiseskill_stone", 4);
  EXPECT_TRUE(panel->_advanceItem2->_hint->activeSelf());
  EXPECT_EQ(panel->_advanceItem2->_lackCount, 4);
  // The direct bind above put a piece into the second slot; binding the state again restores the
  // scroll and its count.
  Bind(State("wiseskill_stone", 2, 5));

  // The add button: the item sources over the window with the item, the number missing and the
  // panel's refresh, which shows what the bag holds then.
  Step(4);
  plat::SceneObject* add = panel->_advanceItem1->_addBtn.get();
  plat::SceneObject* got = ui->Click(add->Path());
  // Click returns the object that took the click, so this fails with a name if something else lies
  // over the button.
  ASSERT_EQ(got, add) << "went to " << (got ? got->Path() : std::string("nothing"));
  ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == kDropGuide && !ctrl->isShowingWindow; }));
  RecordingWindow* guide = Recording(kDropGuide);
  ASSERT_NE(guide, nullptr);
  ASSERT_TRUE(guide->lastPars.has_value());
  ASSERT_EQ(guide->lastPars->size(), 3u);
  EXPECT_EQ((*guide->lastPars)[0].AsText(), "book");
  // The number missing is 2 because no book is held of the two needed. It is compared as a 32-bit
  // integer value.
  EXPECT_EQ((*guide->lastPars)[1], plat::Value(int32_t{2}));
  std::function<void()> refresh = BoxedAction::From((*guide->lastPars)[2]);
  ASSERT_TRUE(refresh);
  // The bag changes only after the sources window has opened, so the new figures can only come
  // from the refresh reading the bag again. Clearing the log makes the count of 1 belong to that
  // refresh alone.
  server.holder->wuJCache.NimblyUpdatePackageItems({Item("book", 2)});
  log().Clear();
  refresh();
  EXPECT_EQ(log().Count("DoUpdateValue!!!"), 1u);
  EXPECT_EQ(Text(panel->_advanceItem1->_own), "2/2");
  EXPECT_FALSE(panel->_advanceItem1->_shade->activeSelf());
  EXPECT_EQ(panel->_advanceItem1->_lackCount, 0);
}

}  // namespace

/*
 * Tests the helpers around windows on a running engine: panel depth offsets, the dimming shadow,
 * press depths of item cells, and two components that act once on their first frame. Most cases
 * instantiate packed assets through the cache and compare depths, layers or positions with worked
 * numbers. The shadow and item cell cases also start the window controller, since the expected
 * values come from its current window and depth offset. The first-frame components are tested by
 * stepping, changing the input and stepping again.
 */
#include <gtest/gtest.h>

#include <memory>

#include "UiFixture.h"
#include "core/UIDelegate.h"
#include "platform/engine/Layers.h"
#include "platform/media/Animation.h"
#include "platform/widgets/Layout.h"
#include "platform/widgets/Panel.h"
#include "ui/Align.h"
#include "ui/AniSpeed.h"
#include "ui/MarkChangedHelper.h"
#include "ui/NimblyItemBase.h"
#include "ui/NimblyShadow.h"
#include "ui/UiComponents.h"

namespace {

class MarkChangedHelperTest : public UiTest {
 protected:
  // Caches the asset in a group of its own name, waits for the callback, then creates the object.
  // A null result is recorded as a non-fatal failure together with the log, so callers that go on
  // to use the object assert it themselves.
  plat::SceneObject* Instantiate(const std::string& asset) {
    bool done = false;
    cache->CacheAssets(false, asset, nullptr, [&] { done = true; }, {asset});
    EXPECT_TRUE(engine().driver().RunUntil([&] { return done; }, 100));
    plat::SceneObject* o = cache->CreateObject(asset, true, nullptr);
    if (!o) ADD_FAILURE() << asset << " was not created: " << ::testing::PrintToString(log().texts());
    return o;
  }
  static std::vector<int> Depths(plat::SceneObject* o) {
    std::vector<int> d;
    // The true includes inactive objects, so hidden panels are listed too.
    for (auto* p : o->GetComponentsInChildren<plat::ui::Panel>(true)) d.push_back(p->depth);
    return d;
  }
};

TEST_F(MarkChangedHelperTest, TheDepthOffsetIsTheHighestPanelBelowPlusThree) {
  plat::SceneObject* depth = Instantiate("ui_win_depth");  // 0, 5 and an inactive 12
  ASSERT_TRUE(depth);
  plat::SceneObject* bare = Instantiate("ui_win_bare");
  ASSERT_TRUE(bare);
  // The inactive panel counts: 12 + 3 = 15. With no panel above depth 0, or no object at all, the
  // result is 3.
  EXPECT_EQ(MarkChangedHelper::CalcDepthOffset(depth), 15);
  EXPECT_EQ(MarkChangedHelper::CalcDepthOffset(bare), 3);
  EXPECT_EQ(MarkChangedHelper::CalcDepthOffset(nullptr), 3);
  plat::SceneObject* pair = Instantiate("ui_win_pair");
  ASSERT_TRUE(pair);
  MarkChangedHelper::ResetPanelDepth(pair, 15);
  EXPECT_EQ(Depths(pair), (std::vector<int>{15, 17}));
  MarkChangedHelper::ResetPanelDepth(nullptr, 4);
  // the slots point at the routines
  MarkChangedHelper::BindDelegates();
  // BindDelegates has to run before the call through UIDelegate below; every registered slot is
  // checked, so a slot added without a binding fails here by name.
  for (auto* slot : UIDelegate::Registry().slots()) { EXPECT_TRUE(slot->IsSet()) << slot->name(); }
  // The reset above left the pair's highest panel at 17, hence 17 + 3.
  EXPECT_EQ(UIDelegate::CalcDepthOffset(pair), 20);
}

TEST_F(MarkChangedHelperTest, TheShadowSitsTwoBelowTheWindowAndTapsRunTheBoundAction) {
  StartController("ui_win_depth");
  plat::SceneObject* obj = Instantiate("shadow");
  ASSERT_TRUE(obj);
  auto* shadow = obj->AddComponent<NimblyShadow>();
  ASSERT_TRUE(shadow->window);
  plat::SceneObject* dim = shadow->window->sceneObject();
  EXPECT_FALSE(dim->activeSelf());
  shadow->Show(true, 15);
  EXPECT_TRUE(dim->activeSelf());
  // 15 - 2 = 13, which keeps the shadow below the window whose depth was passed in.
  EXPECT_EQ(shadow->window->depth, 13);
  EXPECT_EQ(dim->layer(), plat::Layers::NameToLayer("BeforeUILayer"));
  // a tap with nothing bound does nothing
  EXPECT_EQ(ui->Click("shadow/Dim"), dim);
  std::vector<plat::SceneObject*> taps;
  // The action is bound while the shadow is already showing, and the second Show must keep it;
  // only Hide drops it.
  shadow->BindBackgroundClickAction([&](plat::SceneObject* w) { taps.push_back(w); });
  shadow->Show(false, 20);
  EXPECT_EQ(dim->layer(), plat::Layers::NameToLayer("UILayer"));
  ui->Click("shadow/Dim");
  // The action receives the controller's current window, not the shadow that was tapped.
  EXPECT_EQ(taps, std::vector<plat::SceneObject*>{ctrl->CurrentWindowObject()});
  shadow->Hide();
  EXPECT_FALSE(dim->activeSelf());
  shadow->Show(false, 20);
  ui->Click("shadow/Dim");
  EXPECT_EQ(taps.size(), 1u);  // Hide forgot the action
}

TEST_F(MarkChangedHelperTest, AShadowAssetWithoutAPanelIsLoggedAndShowsNothing) {
  plat::SceneObject* obj = Instantiate("ui_win_bare");
  auto* shadow = obj->AddComponent<NimblyShadow>();
  EXPECT_TRUE(log().Contains("has no panel"));
  // None of these calls may touch the panel that was not found; getting to the end of the test is
  // the check.
  shadow->Show(false, 10);
  shadow->Hide();
  shadow->OnShadowClick();
}

// Records each BindDesc call with the depth the cell holds at that moment, so a later change of
// depth cannot alter earlier entries.
class PressRecorder : public NimblyItemBase {
 public:
  std::vector<std::pair<bool, int32_t>> calls;
  void BindDesc(bool isDown) override { calls.emplace_back(isDown, depth); }
};

TEST_F(MarkChangedHelperTest, AnItemCellsDescriptionDepthIsFixedAtItsFirstPress) {
  StartController("ui_win_depth");
  auto* cell = plat::SceneObject::Create("cell")->AddComponent<PressRecorder>();
  cell->OnUiPress(true);
  cell->OnUiPress(false);
  // Opening a second window raises the controller's offset from 15 to 20, so a cell that
  // recalculated its depth would now report 21 instead of 16.
  ctrl->ShowWindow(nullptr, "ui_win_pair", std::nullopt, false, nullptr);
  ASSERT_TRUE(StepUntilIdle());
  ASSERT_EQ(ctrl->CalcDepthOffset(), 20);
  cell->OnUiPress(true);
  EXPECT_EQ(cell->calls, (std::vector<std::pair<bool, int32_t>>{{true, 16}, {false, 16}, {true, 16}}));
  auto* empty = plat::SceneObject::Create("empty")->AddComponent<PressRecorder>();
  // A cell marked null ignores the press: BindDesc is not called and depth stays at -1.
  empty->isNull = true;
  empty->OnUiPress(true);
  EXPECT_TRUE(empty->calls.empty());
  EXPECT_EQ(empty->depth, -1);
}

TEST_F(MarkChangedHelperTest, AlignMovesTheObjectOnceOnItsFirstFrame) {
  plat::SceneObject* x = plat::SceneObject::Create("x");
  x->SetLocalPosition({100, 7, 0});
  plat::SceneObject* o = plat::SceneObject::Create("o");
  o->SetLocalPosition({1, 2, 3});
  auto* a = o->AddComponent<Align>();
  // Only x is taken from the target, 100 + 5 = 105; y and z keep 2 and 3, although the target's y
  // is 7.
  a->XAlign = x;
  a->xOffset = 5;
  Step();
  EXPECT_EQ(o->localPosition(), (plat::Vec3{105, 2, 3}));
  // Moving the target after the first frame must have no effect, which shows that the alignment
  // does not follow it.
  x->SetLocalPosition({0, 0, 0});
  Step();
  EXPECT_EQ(o->localPosition(), (plat::Vec3{105, 2, 3}));
}

// Every clip state the animation holds on the first frame plays at half speed, a playing one
// included; a clip added later keeps its own speed, and an object without an animation is left be.
TEST_F(MarkChangedHelperTest, AniSpeedHalvesEveryClipStateOnceOnItsFirstFrame) {
  // Registration must come first, because layouts find the component by name in this registry.
  RegisterUiComponents();
  ASSERT_NE(plat::ui::LayoutRegistry::Instance().Find("AniSpeed"), nullptr);
  plat::SceneObject* o = plat::SceneObject::Create("model");
  auto* ani = o->AddComponent<plat::LegacyAnimation>();
  auto clip = std::make_shared<plat::AnimationClipData>();
  clip->length = 10;
  clip->wrapMode = plat::WrapMode::Loop;
  // Both states share one clip, yet speed belongs to the state, so each must be halved separately.
  ani->AddClip(clip, "stand");
  ani->AddClip(clip, "run");
  ASSERT_TRUE(ani->Play("stand"));
  o->AddComponent<AniSpeed>();
  plat::SceneObject::Create("bare")->AddComponent<AniSpeed>();
  Step();
  for (const auto& state : ani->states()) EXPECT_FLOAT_EQ(state->speed, 0.5f) << state->name();
  // The step may already have moved the time, so the advance is measured as a difference: 2
  // seconds at half speed give 1, well inside the clip's length of 10 and thus clear of the loop.
  const float before = ani->State("stand")->time;
  ani->Advance(2);
  EXPECT_FLOAT_EQ(ani->State("stand")->time - before, 1);
  // Added after the component's first frame, so this state keeps speed 1, while "run" stays at 0.5
  // and is not halved again.
  ani->AddClip(clip, "attack");
  Step();
  EXPECT_FLOAT_EQ(ani->State("attack")->speed, 1);
  EXPECT_FLOAT_EQ(ani->State("run")->speed, 0.5f);
}

}  // namespace

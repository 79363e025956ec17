// The bag tab bar against the sample player: the tabs its strip shows by the unlock levels, the
// marked tab, the red dot through a real "useItem" reply, the two tabs' clicks between the bag and
// the horse bag window, and the cache group it releases.
#include <gtest/gtest.h>

#include <algorithm>

#include "BagFixture.h"
#include "generals/equipment/NimblyPackageBottomView.h"
#include "net/NimblyPVECache.h"
#include "resources/ObjectCache.h"
#include "ui/ButtonList.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"

namespace {

using bag_test::Item;
using View = NimblyPackageBottomView;

class PackageBottomView : public bag_test::BagTest {
 protected:
  void Gates(int32_t otherLevel, int32_t otherLevelId, int32_t horseLevel, int32_t horseLevelId) {
    Sys().otherLevel = otherLevel;
    Sys().otherLevelId = otherLevelId;
    Sys().unlockHorseLevel = horseLevel;
    Sys().unlockHorseLevelId = horseLevelId;
  }
  // Makes the bar under the current window for the tab and waits until its strip has laid out.
  View* Show(NimblyEPackageType tab) {
    plat::SceneObject* parent = Window(ctrl->currentWindow);
    View::NimblyShow(parent, tab);
    View* v = nullptr;
    StepUntil([&] {
      for (plat::SceneObject* c : parent->children())
        if (c->name() == View::kAssetName && !c->destroyPending()) v = c->GetComponent<View>();
      return v != nullptr;
    });
    if (!v) { std::string n; for (auto* c : parent->children()) n += c->name() + ","; ADD_FAILURE() << "no bar under " << parent->name() << ": " << n << testing::PrintToString(log().texts()); }
    return v;
  }
  static bool TabShown(const plat::LiveRef<plat::SceneObject>& tab) { return tab && tab->activeSelf(); }
  static bool Dot(View* v) { return v->packageObj->children().front()->activeSelf(); }
  static plat::Color Title(const plat::LiveRef<plat::SceneObject>& tab) {
    return tab->GetComponentInChildren<plat::ui::Label>(true)->color;
  }
};

TEST_F(PackageBottomView, TheStripShowsTheTabsThePlayerHasUnlocked) {
  Enter();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_NE(Open(), nullptr);
  struct Case {
    const char* what;
    int32_t level, stage;
    bool hideSubmit;
    bool package, horse;
  } const cases[] = {
      {"both open", 30, 20, false, true, true},
      {"below the horse level", 19, 20, false, true, false},
      {"below the horse stage", 30, 14, false, true, false},
      {"purchases hidden", 30, 20, true, true, false},
      {"below the bag's level", 9, 20, false, false, false},
      {"below the bag's stage", 30, 4, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Gates(10, 5, 20, 15);
    SetProgress(c.level, c.stage);
    sdk->flags.hideSubmit = c.hideSubmit;
    // Each case is the strip's first check (a later one animates what it newly shows).
    ButtonList::Clear();
    View* v = Show(NimblyEPackageType::Package);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(TabShown(v->packageObj), c.package);
    EXPECT_EQ(TabShown(v->horseObj), c.horse);
    plat::Destroy(v->sceneObject());
    Step();
  }
}

TEST_F(PackageBottomView, TheMarkedTabTakesTheTitleColourAndPlaysItsEffect) {
  Enter();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_NE(Open(), nullptr);
  Gates(1, 0, 1, 0);
  const plat::Color marked{255 / 255.0f, 235 / 255.0f, 156 / 255.0f, 1};
  View* v = Show(NimblyEPackageType::Horse);
  ASSERT_NE(v, nullptr);
  const plat::Color unmarked = Title(v->packageObj);
  EXPECT_EQ(Title(v->horseObj), marked);
  EXPECT_NE(unmarked, marked);
  ASSERT_TRUE(v->fx);
  EXPECT_EQ(v->fx->sceneObject()->parent(), v->horseObj.get());
  EXPECT_TRUE(StepUntil([&] { return v->fx->IsPlaying(); }));
  // Enabled again for the other tab: that tab is marked as well, the first one left as it was.
  v->NimblyShow(NimblyEPackageType::Package);
  ASSERT_TRUE(StepUntil([&] { return v->fx && v->fx->sceneObject()->parent() == v->packageObj.get(); }));
  EXPECT_EQ(Title(v->packageObj), marked);
  EXPECT_EQ(Title(v->horseObj), marked);
}

TEST_F(PackageBottomView, TheRedDotsOfTheTabAndTheFeatureBarGoOutWhenTheLastBoxIsUsed) {
  Enter();
  ASSERT_FALSE(HasFatalFailure());
  SetBag({Item("box_silver", 0, 1), Item("item_2", 1, 3)});
  Gates(1, 0, 1, 0);
  packageNimblyUIManager* w = Open();
  ASSERT_NE(w, nullptr);
  View* v = Show(NimblyEPackageType::Package);
  ASSERT_NE(v, nullptr);
  EXPECT_TRUE(Dot(v));
  ASSERT_TRUE(w->packageHint);
  EXPECT_TRUE(w->packageHint->activeSelf());
  bool answered = false;
  Holder().NimblyuseItem("box_silver", false, [&](std::shared_ptr<NimblyPackageResp>) { answered = true; }, nullptr, 1, "");
  ASSERT_TRUE(StepUntil([&] { return answered; }));
  // The bag's rebuild after an action refreshes the feature bar's dot; the tab's when enabled again.
  w->NimblyUpdateAllList();
  EXPECT_FALSE(w->packageHint->activeSelf());
  v->NimblyShow(NimblyEPackageType::Package);
  EXPECT_TRUE(StepUntil([&] { return !Dot(v); }));
}

TEST_F(PackageBottomView, TheTabsSwitchBetweenTheBagAndTheHorseBagOnceUnlocked) {
  Enter();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_NE(Open(), nullptr);
  Gates(1, 0, 20, 15);
  SetProgress(19, 20);
  View* v = Show(NimblyEPackageType::Package);
  ASSERT_NE(v, nullptr);
  auto tap = [&](const plat::LiveRef<plat::SceneObject>& tab) { tab->GetComponent<OnClickWrapper>()->onClick(tab.get()); };
  const std::string bar = std::string("root/") + kWin + "/" + View::kAssetName + "/bar/";
  // The tab of the window shown does nothing.
  ASSERT_NE(ui->Click(bar + "Package"), nullptr);
  Step(5);
  EXPECT_FALSE(ctrl->isShowingWindow);
  EXPECT_EQ(ctrl->currentWindow, kWin);
  // The strip hides the locked "Horse" tab; its handler still refuses with the level, then the stage.
  EXPECT_FALSE(TabShown(v->horseObj));
  tap(v->horseObj);
  EXPECT_EQ(Toast(), "wangzheClick 20");
  SetProgress(20, 14);
  tap(v->horseObj);
  EXPECT_EQ(Toast(), "hengsaoClickLevelId stage 15");
  Step(5);
  EXPECT_EQ(ctrl->currentWindow, kWin);
  // Unlocked: enabled again, the strip brings the tab in, and it replaces the bag by the horse bag,
  // whose own bar leads back.
  SetProgress(20, 15);
  v->NimblyShow(NimblyEPackageType::Package);
  // It has come in once it stands in its slot drawn fully opaque.
  ASSERT_TRUE(StepUntil([&] {
    return TabShown(v->horseObj) && v->bottomList->toEnable.empty() &&
           v->horseObj->localPosition() == v->bottomList->GetTargetLocalPos(1) &&
           v->horseObj->GetComponent<plat::ui::Sprite>()->alpha() >= 1.0f;
  }));
  ASSERT_NE(ui->Click(bar + "Horse"), nullptr);
  ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == View::kHorseWindow && !ctrl->isShowingWindow; }));
  View* there = Show(NimblyEPackageType::Horse);
  ASSERT_NE(there, nullptr);
  ClearToast();
  tap(there->horseObj);
  Step(5);
  EXPECT_EQ(ctrl->currentWindow, View::kHorseWindow);
  EXPECT_EQ(Toast(), "");
  ASSERT_NE(ui->Click(std::string("root/") + View::kHorseWindow + "/" + View::kAssetName + "/bar/Package"), nullptr);
  ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == kWin && !ctrl->isShowingWindow; }));
  EXPECT_EQ(Stack(), (std::vector<std::string>{"ui_win_a"})) << "each tab replaces the window";
}

TEST_F(PackageBottomView, ItsDestructionReleasesItsCacheGroup) {
  Enter();
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_NE(Open(), nullptr);
  View* v = Show(NimblyEPackageType::Package);
  ASSERT_NE(v, nullptr);
  cache->waitClearGroup.clear();
  plat::Destroy(v->sceneObject());
  Step();
  EXPECT_NE(std::find(cache->waitClearGroup.begin(), cache->waitClearGroup.end(), View::kGroup), cache->waitClearGroup.end());
}

}  // namespace

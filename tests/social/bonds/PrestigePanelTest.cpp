// The prestige level-up on the sworn window: idle without the server's permission, the success
// panel with the old and new values and its animation once, and a refusal that changes nothing.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "BondsFixture.h"
#include "net/NimblyWuJiangCache.h"
#include "records/Bag.h"
#include "social/bonds/PrestigeInfoProp.h"

namespace {

using W = SwornNimblyUIManager;

class PrestigePanel : public bonds_test::BondsTest {
 protected:
  W* Open(bool canLevelUp, int32_t status) {
    // Both values are set before the window opens, because the opening reply carries the
    // permission the window keeps in initSwornResp. A status of 0 lets the level-up through; the
    // refusal test passes 3.
    Shape([&](sample::SampleBonds& b) {
      b.canLevelUpPrestige = canLevelUp;
      b.prestigeStatus = status;
    });
    return OpenSworn("wujiang_sample_0");
  }
};

TEST_F(PrestigePanel, TheButtonIsIdleWithoutTheServersPermission) {
  W* w = Open(false, 0);
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(Shown(w->prestigeHintObj.get()));
  Click("BiographyPage/PrestigeLevelUpBtn");
  Calm();
  EXPECT_EQ(Sent("SureWeiWang"), 0u);
  EXPECT_FALSE(PanelShown(w, 6));
}

TEST_F(PrestigePanel, ALevelUpShowsOldAndNewValuesPlaysOnceAndClearsThePermission) {
  W* w = Open(true, 0);
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(Shown(w->prestigeHintObj.get()));
  // One record goes into both the cache and the window, so the pointer check after the reply can
  // tell a raise in place from a replacement.
  auto held = std::make_shared<PrestigeInfo>();
  held->prestige = 3;
  held->crit = 30;
  held->defCrit = 15;
  Holder()->wuJCache.prestigeInfo = held;
  w->prestigeInfo = held;
  Click("BiographyPage/PrestigeLevelUpBtn");
  ASSERT_TRUE(Answered("SureWeiWang", 1));
  ASSERT_TRUE(Wall([&] { return PanelShown(w, 6); }));
  EXPECT_EQ(w->prestigeInfo, held);  // the cached record, raised in place
  std::string values;
  for (auto i : {W::kPrestigeLabel0, W::kPrestigeLabel1, W::kPrestigeLabel2, W::kPrestigeLabel3, W::kPrestigeLabel4,
                 W::kPrestigeLabel5})
    values += Text(w, i) + " ";
  // Labels 0 to 2 hold the old prestige, crit and defCrit, labels 3 to 5 the new ones: 3, 30, 15
  // become 4, 40, 20. As the record itself is raised, the old three must be taken from it
  // beforehand, or both halves would read 4 40 20.
  EXPECT_EQ(values, "3 30 15 4 40 20 ");
  EXPECT_EQ(w->prestigeProp.get()->prestigeLabel.get()->text(), "Prestige 4");
  EXPECT_EQ(w->uplogSpine.get()->PlayCount("Uplog"), 1);
  EXPECT_FALSE(w->uplogSpine.get()->Loops(0));
  // The window's own copy of the permission is cleared, which is why the second click below leaves
  // the request count at 1.
  EXPECT_FALSE(w->initSwornResp->canLevelUpPrestige);
  EXPECT_FALSE(Shown(w->prestigeHintObj.get()));
  // idle again until the server allows the next level
  Click("LevelUpSuccess/LevelSuccessStretch");
  EXPECT_FALSE(PanelShown(w, 6));
  Click("BiographyPage/PrestigeLevelUpBtn");
  Calm();
  EXPECT_EQ(Sent("SureWeiWang"), 1u);
}

TEST_F(PrestigePanel, ARefusedLevelUpChangesNeitherTheScreenNorTheCachedRecord) {
  W* w = Open(true, 3);
  ASSERT_NE(w, nullptr);
  auto held = std::make_shared<PrestigeInfo>();
  held->prestige = 3;
  Holder()->wuJCache.prestigeInfo = held;
  w->prestigeInfo = held;
  // Draws "Prestige 3" before the click, so the label check below proves that the refusal left the
  // text alone and not that it was never drawn.
  w->prestigeProp.get()->NimblyBindValue(held);
  Click("BiographyPage/PrestigeLevelUpBtn");
  ASSERT_TRUE(Answered("SureWeiWang", 1));
  Calm();
  EXPECT_FALSE(PanelShown(w, 6));
  EXPECT_EQ(held->prestige, 3);
  EXPECT_EQ(w->prestigeProp.get()->prestigeLabel.get()->text(), "Prestige 3");
  // Unlike after a success, the permission survives a refusal.
  EXPECT_TRUE(w->initSwornResp->canLevelUpPrestige);
  EXPECT_EQ(w->uplogSpine.get()->PlayCount("Uplog"), 0);
}

// The explanation shows while the panel is held, above the window.
TEST_F(PrestigePanel, TheExplanationShowsOnlyWhileThePanelIsHeld) {
  // Opened without the level-up permission, since the explanation does not depend on it.
  W* w = Open(false, 0);
  ASSERT_NE(w, nullptr);
  PrestigeInfoProp* p = w->prestigeProp.get();
  ASSERT_NE(p, nullptr);
  auto at = ui->ScreenCentreOf(p->sceneObject());
  ASSERT_TRUE(at.has_value());
  // Pressed and not released, so the step that follows runs with the panel still held; a click
  // would already have let go.
  ui->PressAt(*at);
  Step();
  EXPECT_TRUE(Shown(p->detailPanel.get()));
  EXPECT_GT(p->depth, 0);
  ui->Release();
  Step();
  EXPECT_FALSE(Shown(p->detailPanel.get()));
}

}  // namespace

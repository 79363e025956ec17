// The biography chapters on the sworn window against the sample server's chapters: the statuses,
// the unlock condition and the reward cells of each kind, the preview while a row is held, and
// claiming a chapter.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BondsFixture.h"
#include "platform/widgets/Sprite.h"
#include "social/bonds/BiographyList.h"
#include "ui/NimblyFightSoulHelper.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyStarHelper.h"

namespace {

using bonds_test::BondsTest;
using W = SwornNimblyUIManager;

constexpr const char* kWife = "wujiang_sample_1";

class BiographyList : public BondsTest {
 protected:
  // The row of the chapter with this id.
  static BiographyItem* Row(W* w, int32_t id) {
    ::BiographyList* l = w->biographyList.get();
    if (!l) return nullptr;
    for (BiographyItem* r : l->sceneObject()->GetComponentsInChildren<BiographyItem>(false))
      if (r->NimblyValue() && r->NimblyValue()->id == id) return r;
    return nullptr;
  }
  static bool On(const plat::LiveRef<plat::ui::Sprite>& s) { return s.get() && s.get()->sceneObject()->activeSelf(); }
  static bool On(const plat::LiveRef<plat::SceneObject>& o) { return o.get() && o.get()->activeSelf(); }
  static std::string Name(const plat::LiveRef<plat::ui::Sprite>& s) { return s.get() ? s.get()->spriteName() : "(none)"; }
  static std::string Text(const plat::LiveRef<plat::ui::Label>& l) { return l.get() ? l.get()->text() : "(none)"; }
  // The head frame of a break level, as the star helper draws it.
  static std::string HeadFrame(int32_t breakLevel) {
    plat::SceneObject* o = plat::SceneObject::Create("probe");
    auto* s = o->AddComponent<plat::ui::Sprite>();
    NimblyStarHelper::NimblyBindHeadFrame(s, breakLevel, true);
    std::string name = s->spriteName();
    plat::Destroy(o);
    return name;
  }
  void Tap(BiographyItem* row) {
    ASSERT_NE(row, nullptr);
    auto at = ui->ScreenCentreOf(row->sceneObject());
    ASSERT_TRUE(at.has_value());
    Step(4);
    ui->ClickAt(*at);
  }
};

TEST_F(BiographyList, ChaptersDrawTheirStatusUnlockConditionAndRewardsOfEachKind) {
  W* w = OpenSworn(kWife);
  ASSERT_NE(w, nullptr);
  BiographyItem* claimed = Row(w, 1);
  BiographyItem* claimable = Row(w, 2);
  BiographyItem* locked = Row(w, 3);
  ASSERT_TRUE(claimed && claimable && locked);
  EXPECT_EQ(claimable->index, 1);
  // a wife's second chapter opens at her relation level 2
  EXPECT_EQ(Text(claimable->unlockLabel), "Unlocks at Wife 2");
  EXPECT_EQ(Text(locked->unlockLabel), "Unlocks at Wife 3");
  EXPECT_EQ(Name(claimable->lockSprite), "ui_com_suo1");
  EXPECT_EQ(Name(locked->lockSprite), "ui_com_suo");
  EXPECT_TRUE(On(locked->background) && On(locked->lockSprite));
  EXPECT_TRUE(claimed->isClose);
  EXPECT_FALSE(On(claimed->lockSprite) || On(claimed->background));
  EXPECT_FALSE(claimed->unlockLabel.get()->sceneObject()->activeSelf());

  // a general's soul: the soul mark and the head frame of break level 8
  BiographyRewardItem* soul = claimable->rewards[0].get();
  ASSERT_NE(soul, nullptr);
  EXPECT_TRUE(On(soul->itemGroup) && On(soul->soulMark));
  EXPECT_FALSE(On(soul->jianglingMark) || On(soul->soulGroup) || On(soul->emptyObj));
  EXPECT_EQ(Text(soul->countLabel), "x5");
  EXPECT_EQ(Name(soul->frame), HeadFrame(8));
  // a fight soul: its own group, frame and name
  BiographyRewardItem* fightSoul = claimable->rewards[1].get();
  EXPECT_TRUE(On(fightSoul->soulGroup));
  EXPECT_FALSE(On(fightSoul->itemGroup) || On(fightSoul->skillBookMark));
  EXPECT_EQ(Name(fightSoul->soulFrame), NimblyFightSoulHelper::NimblyfightSoulFrameSpriteName(3));
  EXPECT_EQ(Text(fightSoul->soulCountLabel), "x1");
  // a general: no count, no marks, the frame of break level 0; a general's jiangling its mark
  BiographyRewardItem* general = locked->rewards[0].get();
  EXPECT_EQ(Text(general->countLabel), "");
  EXPECT_FALSE(On(general->soulMark) || On(general->jianglingMark));
  EXPECT_EQ(Name(general->frame), HeadFrame(0));
  BiographyRewardItem* jiangling = locked->rewards[1].get();
  EXPECT_TRUE(On(jiangling->jianglingMark));
  EXPECT_FALSE(On(jiangling->soulMark));
  EXPECT_EQ(Name(jiangling->frame), HeadFrame(14));
  // a skill book its mark; a fight-soul id that does not parse an empty cell; a third reward no cell
  BiographyItem* fourth = Row(w, 4);
  if (fourth) {
    EXPECT_TRUE(On(fourth->rewards[0].get()->skillBookMark));
    EXPECT_TRUE(On(fourth->rewards[1].get()->emptyObj));
    EXPECT_FALSE(On(fourth->rewards[1].get()->soulGroup) || On(fourth->rewards[1].get()->itemGroup));
  }
}

TEST_F(BiographyList, TheRewardPreviewShowsOnlyWhileHeldAndNeverForAClaimedChapter) {
  W* w = OpenSworn(kWife);
  ASSERT_NE(w, nullptr);
  for (int32_t id : {3, 2}) {  // locked, then claimable (the release is a tap that claims it)
    BiographyItem* row = Row(w, id);
    ASSERT_NE(row, nullptr);
    auto at = ui->ScreenCentreOf(row->sceneObject());
    ASSERT_TRUE(at.has_value());
    ui->PressAt(*at);
    Step();
    EXPECT_TRUE(On(row->detailPanel)) << id;
    ui->Release();
    Step();
    EXPECT_FALSE(On(row->detailPanel)) << id;
  }
  BiographyItem* claimed = Row(w, 1);
  claimed->OnPress(true);
  EXPECT_FALSE(On(claimed->detailPanel));
}

TEST_F(BiographyList, ClaimingAChapterShowsItsRewardsAndMarksItClaimed) {
  W* w = OpenSworn(kWife);
  ASSERT_NE(w, nullptr);
  ClearToast();
  Tap(Row(w, 3));  // locked
  EXPECT_EQ(AwaitToast(), "This chapter is still locked.");
  Tap(Row(w, 1));  // claimed
  Calm();
  EXPECT_EQ(Sent("biographyRewards"), 0u);

  Tap(Row(w, 2));
  ASSERT_TRUE(Answered("biographyRewards", 1));
  auto req = Requests<BiographyReq>("biographyRewards");
  ASSERT_EQ(req.size(), 1u);
  EXPECT_EQ(req[0]->wuJiangName, kWife);
  EXPECT_EQ(req[0]->id, 2);
  ASSERT_TRUE(Wall([&] { return w->viewObj.get() && w->viewObj.get()->activeInHierarchy(); }));
  EXPECT_NE(w->viewObj.get()->GetComponent<NimblyReceivedItemView>(), nullptr);
  ASSERT_TRUE(Wall([&] { return Row(w, 2) && Row(w, 2)->isClose; }));
  EXPECT_FALSE(On(Row(w, 2)->lockSprite));
}

}  // namespace

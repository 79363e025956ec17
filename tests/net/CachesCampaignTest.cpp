// The campaign, HengSao and QunXiong caches: chapter and stage merges keep the cached objects,
// stage look-ups stay inside their bounds, and the clears empty or keep what they should.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/NimblyHengSaoCache.h"
#include "net/NimblyPVECache.h"
#include "net/NimblyQunXiongCache.h"

namespace {

std::shared_ptr<NimblyDaGuanInfo> Info(int32_t id, int32_t star = 0, int32_t difficulty = 0) {
  auto i = std::make_shared<NimblyDaGuanInfo>();
  i->id = id;
  i->star = star;
  i->difficulty = difficulty;
  return i;
}

// Stage ids run from 1 in list order, so stage s sits at position s - 1; the tests below rely on
// this when they take xiaoGuans[1] as stage 2.
std::shared_ptr<NimblyDaGuanDetail> Chapter(int32_t id, int stages) {
  auto d = std::make_shared<NimblyDaGuanDetail>();
  d->info = Info(id);
  for (int s = 1; s <= stages; ++s) {
    auto x = std::make_shared<NimblyXiaoGuan>();
    x->daguanID = id;
    x->id = s;
    d->xiaoGuans.push_back(x);
  }
  return d;
}

// The cache holds a chapter in two places: this short entry in daGuans and the full chapter in
// daGuanDetails. Tests that touch both must set up both.
std::shared_ptr<NimblyDaGuanIndex> Index(int32_t id, int32_t difficulty = 0) {
  auto i = std::make_shared<NimblyDaGuanIndex>();
  i->id = id;
  i->difficulty = difficulty;
  return i;
}

TEST(PVECacheTest, StageLookUpsAnswerOnlyStagesOneToTenThatTheChapterHas) {
  NimblyPVECache cache;
  cache.UpdateDaGuanDetails({Chapter(3, 8), Chapter(4, 10)});
  // Chapter 3 has 8 stages, so 9 and 10 miss because of the chapter's own count although they lie
  // within one to ten. Chapter 4 has all ten, which makes 10 the last hit and 11 the first miss.
  // Chapter 5 is not cached at all.
  const struct {
    int32_t daGuan, xiaoGuan;
    bool found;
  } cases[] = {{3, 1, true}, {3, 8, true}, {3, 0, false}, {3, 9, false}, {3, 10, false}, {3, 11, false},
               {3, -1, false}, {4, 10, true}, {4, 11, false}, {5, 1, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.daGuan) + "-" + std::to_string(c.xiaoGuan));
    auto stage = cache.NimblyGetXiaoGuan(c.daGuan, c.xiaoGuan);
    ASSERT_EQ(stage != nullptr, c.found);
    if (stage) {
      EXPECT_EQ(stage->id, c.xiaoGuan);
    }
  }

  auto reply = std::make_shared<NimblyXiaoGuan>();
  reply->daguanID = 3;
  reply->id = 2;
  reply->leaveCount = 4;
  auto cached = cache.NimblyGetXiaoGuan(3, 2);
  // The answer is the cached stage, not the reply: the values are copied into it, so a pointer
  // taken earlier sees leaveCount 4.
  EXPECT_EQ(cache.NimblyUpdateXiaoGuan(reply), cached);
  EXPECT_EQ(cached->leaveCount, 4);
  reply->id = 9;  // outside the chapter's stages
  EXPECT_EQ(cache.NimblyUpdateXiaoGuan(reply), nullptr);
  reply->id = 0;
  EXPECT_EQ(cache.NimblyUpdateXiaoGuan(reply), nullptr);
  // Back to a stage that chapter 3 does have, so the next refusal can only come from the chapter
  // id.
  reply->id = 1;
  reply->daguanID = 7;  // chapter not cached
  EXPECT_EQ(cache.NimblyUpdateXiaoGuan(reply), nullptr);
  EXPECT_EQ(cache.NimblyUpdateXiaoGuan(nullptr), nullptr);
}

TEST(PVECacheTest, AChapterInfoUpdatesTheIndexPartlyAndTheCachedChapterWholly) {
  NimblyPVECache cache;
  cache.daGuans = {Index(1, 0), Index(2, 0)};
  auto chapter = Chapter(1, 3);
  // Taken before the update, to show later that the info object was written into and not replaced.
  auto cachedInfo = chapter->info;
  cache.UpdateDaGuanDetails({chapter});

  // Star 7 and difficulty 2 differ from the zeros on both cached sides, so each check below shows
  // whether that field was copied.
  auto info = Info(1, /*star=*/7, /*difficulty=*/2);
  info->locked = true;
  info->pass = true;
  info->boxStatusList = {1, 2};
  info->unLockLevel = 30;
  EXPECT_EQ(cache.NimblyUpdateDaGuanDetailInfo(info), cachedInfo);
  const auto& index = cache.daGuans[0];
  EXPECT_TRUE(index->locked);
  EXPECT_TRUE(index->pass);
  EXPECT_EQ(index->boxStatusList, (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(index->unLockLevel, 30);
  EXPECT_EQ(index->difficulty, 0);  // the index keeps its difficulty
  EXPECT_EQ(cachedInfo->difficulty, 2);
  EXPECT_EQ(cachedInfo->star, 7);

  // A chapter not cached: the index still moves, the answer is none.
  auto info2 = Info(2);
  info2->pass = true;
  EXPECT_EQ(cache.NimblyUpdateDaGuanDetailInfo(info2), nullptr);
  EXPECT_TRUE(cache.daGuans[1]->pass);
}

TEST(PVECacheTest, TheFirstChapterListIsAppendedAsItComesAndLaterListsMergeAndMoveTheIndex) {
  NimblyPVECache cache;
  cache.daGuans = {Index(1)};
  auto first = Chapter(1, 2);
  first->info->pass = true;
  cache.UpdateDaGuanDetails({first});
  ASSERT_EQ(cache.daGuanDetails.size(), 1u);
  EXPECT_EQ(cache.daGuanDetails[0], first);
  EXPECT_FALSE(cache.daGuans[0]->pass);  // the first list leaves the index alone

  // Again two stages, as in the cached chapter, which is what allows the stage-by-stage copy. The
  // star on stage 2 shows that the copy took place.
  auto again = Chapter(1, 2);
  again->info->pass = true;
  again->xiaoGuans[1]->star = 3;
  auto stage2 = first->xiaoGuans[1];
  auto other = Chapter(2, 1);
  // One list takes both paths: chapter 1 is found by id and merged into the cached object, while
  // chapter 2 is new and its own object is stored.
  cache.UpdateDaGuanDetails({again, other});
  EXPECT_TRUE(cache.daGuans[0]->pass);
  ASSERT_EQ(cache.daGuanDetails.size(), 2u);
  EXPECT_EQ(cache.NimblyGetDaGuanDetail(1), first);
  EXPECT_EQ(first->xiaoGuans[1], stage2);  // same number of stages: copied stage by stage
  EXPECT_EQ(stage2->star, 3);
  EXPECT_EQ(cache.NimblyFindDaGuanDetail(2), other);

  // Three stages against the cached two: the chapter object stays the same, but its stage list is
  // refilled. Nothing here promises that a stage pointer taken before, such as stage2, is still
  // the one in the list.
  auto longer = Chapter(1, 3);
  EXPECT_EQ(cache.NimblyUpdateDaGuanDetail(longer), first);
  EXPECT_EQ(first->xiaoGuans.size(), 3u);
  EXPECT_NE(first->xiaoGuans[0], longer->xiaoGuans[0]);  // refilled with copies

  // Chapter rewards: first list appended, then merged by chapter.
  auto reward = std::make_shared<NimblyPveChapterRewardResp>();
  reward->daGuan = 1;
  cache.UpdatePveChapterRewards({reward});
  auto rewardAgain = std::make_shared<NimblyPveChapterRewardResp>();
  rewardAgain->daGuan = 1;
  rewardAgain->status = 2;
  cache.UpdatePveChapterRewards({rewardAgain});
  EXPECT_EQ(cache.NimblyFindPveChapterReward(1), reward);
  EXPECT_EQ(reward->status, 2);
  EXPECT_EQ(cache.DaGuans().size(), 1u);

  // Set away from zero so that the clear has something to reset.
  cache.currentDaGuanIndex = 3;
  cache.currentXiaoGuanIndex = 4;
  // This clear empties the lists as well as the two positions, unlike NimblyClear of the HengSao
  // cache below, which keeps its chapters.
  cache.NimblyClear();
  EXPECT_EQ(cache.currentDaGuanIndex, 0);
  EXPECT_EQ(cache.currentXiaoGuanIndex, 0);
  EXPECT_TRUE(cache.daGuans.empty());
  EXPECT_TRUE(cache.daGuanDetails.empty());
  EXPECT_TRUE(cache.pveChapterRewardResps.empty());
}

// The tests use leaveCount as a mark to tell which chapter an answer came from, so give the two
// chapters different values.
std::shared_ptr<NimblyHengSaoDaGuanAll> HengSaoChapter(int32_t id, int stages, int32_t leaveCount) {
  auto c = std::make_shared<NimblyHengSaoDaGuanAll>();
  c->info = std::make_shared<NimblyHengSaoDaGuanInfo>();
  c->info->id = id;
  c->info->leaveCount = leaveCount;
  for (int s = 1; s <= stages; ++s) {
    auto x = std::make_shared<NimblyHengSaoXiaoGuanInfo>();
    x->daguanId = id;
    x->id = s;
    c->xiaoguans.push_back(x);
  }
  return c;
}

TEST(HengSaoCacheTest, ChapterOneIsChangbanpoAndEveryOtherIdQixingguan) {
  NimblyHengSaoCache cache;
  auto pb = std::make_shared<NimblyHengSaoInitPB>();
  pb->changbanpo = HengSaoChapter(1, 2, 5);
  pb->qixingguan = HengSaoChapter(2, 3, 6);
  // A new cache already has a changbanpo object. Its pointer must be taken before the update for
  // the identity check to mean anything.
  auto changbanpo = cache.initPb->changbanpo;
  cache.NimblyUpdateAll(pb);
  EXPECT_EQ(cache.initPb->changbanpo, changbanpo);  // copied into the cached chapters

  // Only 1 selects changbanpo. The look-up does not compare other ids with the cached id 2, so
  // even 0 and -1 answer with qixingguan and its count of 6, never with none.
  for (int32_t id : {2, 3, 0, -1}) {
    SCOPED_TRACE(id);
    auto info = cache.NimblyFindDaGuanInfo(id);
    ASSERT_TRUE(info);
    EXPECT_EQ(info->leaveCount, 6);
  }
  EXPECT_EQ(cache.NimblyFindDaGuanInfo(1)->leaveCount, 5);

  auto infoReply = std::make_shared<NimblyHengSaoDaGuanInfo>();
  // Id 5 belongs to neither chapter given above, yet the reply lands in qixingguan by the same
  // rule, and its count goes from 6 to 1.
  infoReply->id = 5;
  infoReply->leaveCount = 1;
  auto cachedInfo = cache.NimblyFindDaGuanInfo(2);
  cache.NimblyUpdateDaGuanInfo(infoReply);
  EXPECT_EQ(cache.NimblyFindDaGuanInfo(2), cachedInfo);
  EXPECT_EQ(cachedInfo->leaveCount, 1);

  auto stageReply = std::make_shared<NimblyHengSaoXiaoGuanInfo>();
  stageReply->daguanId = 1;
  stageReply->id = 2;
  stageReply->canSaoDang = true;
  auto cachedStage = cache.NimblyFindXiaoGuanInfo(1, 2);
  cache.NimblyUpdateXiaoGuanInfo(stageReply);
  EXPECT_TRUE(cachedStage->canSaoDang);
  // Changbanpo has two stages. An unknown stage is dropped and not appended, so the list still has
  // two afterwards.
  stageReply->id = 9;
  cache.NimblyUpdateXiaoGuanInfo(stageReply);  // no such stage: nothing
  EXPECT_EQ(cache.NimblyFindXiaoGuanInfo(1, 9), nullptr);
  EXPECT_EQ(cache.initPb->changbanpo->xiaoguans.size(), 2u);
}

TEST(HengSaoCacheTest, TheResetKeepsTheChaptersAndTheLogoutEmptiesThem) {
  NimblyHengSaoCache cache;
  auto pb = std::make_shared<NimblyHengSaoInitPB>();
  pb->changbanpo = HengSaoChapter(1, 2, 5);
  cache.NimblyUpdateAll(pb);
  cache.NimblyClear();
  EXPECT_EQ(cache.NimblyFindDaGuanInfo(1)->leaveCount, 5);
  EXPECT_TRUE(cache.NimblyFindXiaoGuanInfo(1, 1));

  cache.ClearAtLogout();
  // After the logout the info is still there with its count back at 0 and a formation present, so
  // this look-up can be used without a null check; only the stages are gone.
  EXPECT_EQ(cache.NimblyFindDaGuanInfo(1)->leaveCount, 0);
  EXPECT_EQ(cache.NimblyFindXiaoGuanInfo(1, 1), nullptr);
  ASSERT_TRUE(cache.NimblyFindDaGuanInfo(1)->formation);
}

std::shared_ptr<NimblyQunXiongDaGuanAll> QunXiongChapter(int32_t id, int32_t leaveCount, int stages = 1) {
  auto c = std::make_shared<NimblyQunXiongDaGuanAll>();
  c->info = std::make_shared<NimblyQunXiongDaGuanInfo>();
  c->info->id = id;
  c->info->leaveCount = leaveCount;
  for (int s = 1; s <= stages; ++s) {
    auto x = std::make_shared<NimblyQunXiongXiaoGuanInfo>();
    x->daguanId = id;
    x->id = s;
    c->xiaoguans.push_back(x);
  }
  return c;
}

// The QunXiong cache has three outcomes for a full state: taken whole into an empty list, copied
// in place when the counts are equal, and ignored otherwise. The steps below go through them in
// that order on one cache, each building on the state before it.
TEST(QunXiongCacheTest, StatesMergeByPositionOnlyWhenTheChapterCountsMatch) {
  NimblyQunXiongCache cache;
  auto first = std::make_shared<NimblyQunXiongInitPB>();
  first->daGuans = {QunXiongChapter(1, 5), QunXiongChapter(2, 5)};
  cache.NimblyUpdateAll(first);
  EXPECT_EQ(cache.initPb->daGuans, first->daGuans);  // an empty list takes the given chapters
  auto chapter1 = cache.initPb->daGuans[0];

  // Three chapters against two cached: the whole state is ignored, not merged as far as it fits.
  // Chapter 1 therefore keeps 5 instead of taking 1.
  auto more = std::make_shared<NimblyQunXiongInitPB>();
  more->daGuans = {QunXiongChapter(1, 1), QunXiongChapter(2, 1), QunXiongChapter(3, 1)};
  cache.NimblyUpdateAll(more);
  EXPECT_EQ(cache.initPb->daGuans.size(), 2u);
  EXPECT_EQ(chapter1->info->leaveCount, 5);

  auto same = std::make_shared<NimblyQunXiongInitPB>();
  same->daGuans = {QunXiongChapter(8, 2), QunXiongChapter(9, 3)};  // copied by position whatever the ids
  // The cached objects stay but take over the ids: position 0 turns from chapter 1 into 8,
  // position 1 from 2 into 9. The look-ups below depend on these new ids.
  cache.NimblyUpdateAll(same);
  EXPECT_EQ(cache.initPb->daGuans[0], chapter1);
  EXPECT_EQ(chapter1->info->id, 8);
  EXPECT_EQ(chapter1->info->leaveCount, 2);

  auto infoReply = std::make_shared<NimblyQunXiongDaGuanInfo>();
  infoReply->id = 9;
  infoReply->power = 12;
  cache.NimblyUpdateDaGuanInfo(infoReply);
  EXPECT_EQ(cache.NimblyFindDaGuanInfo(9)->power, 12);
  // Id 1 was cached until the merge above overwrote it with 8, so now it finds nothing.
  infoReply->id = 1;
  cache.NimblyUpdateDaGuanInfo(infoReply);  // not cached: nothing
  EXPECT_EQ(cache.NimblyFindDaGuanInfo(1), nullptr);
  auto stageReply = std::make_shared<NimblyQunXiongXiaoGuanInfo>();
  // Chapter 8 is the object first cached as chapter 1; its single stage is found under the new
  // chapter id.
  stageReply->daguanId = 8;
  stageReply->id = 1;
  stageReply->star = 3;
  cache.NimblyUpdateXiaoGuanInfo(stageReply);
  EXPECT_EQ(cache.NimblyFindXiaoGuanInfo(8, 1)->star, 3);
  EXPECT_EQ(cache.NimblyFindXiaoGuanInfo(7, 1), nullptr);

  cache.Clear();
  EXPECT_EQ(cache.initPb->daGuans.size(), 2u);  // the reset keeps the chapters
  // Needed before another account's state arrives: with two chapters still cached, the three in
  // "more" would be ignored as they were above, and the old chapters would remain.
  cache.ClearAtLogout();
  EXPECT_TRUE(cache.initPb->daGuans.empty());
  cache.NimblyUpdateAll(more);  // the next account's state is taken whole
  EXPECT_EQ(cache.initPb->daGuans.size(), 3u);
}

}  // namespace

// The best-of-three arena record as the arena windows rely on it: the copy a window draws and edits
// (its formations its own, without boss ids, the reward bands shared with the cache), the cache's
// updates that keep the formation objects a window holds when the count stays the same and replace
// them otherwise, and the check that all three formations are set before a challenge.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "net/NimblyWangZheCache.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

namespace {

using Formations = std::vector<std::shared_ptr<NimblyFormation>>;
using Names = std::vector<std::string>;

std::shared_ptr<NimblyFormation> Team(const std::string& name, Names wuJiangs, std::optional<std::string> boss) {
  auto f = std::make_shared<NimblyFormation>();
  f->name = name;
  f->wuJiangs = std::move(wuJiangs);
  f->wiseSkillIds = {"wiseskill_" + name};
  auto d = std::make_shared<NimblyWiseSkillData>();
  d->skillId = "wiseskill_" + name;
  d->intensifyLevel = 2;
  f->wiseSkillDatas = {d};
  f->bossID = std::move(boss);
  return f;
}

Formations Teams(size_t n, const std::string& prefix) {
  Formations out;
  for (size_t i = 0; i < n; ++i)
    out.push_back(Team(prefix + std::to_string(i), {prefix + "_general" + std::to_string(i)}, "therion_qinglong"));
  return out;
}

std::shared_ptr<NimblyWangZhePB> Record(size_t formations, const std::string& prefix) {
  auto r = std::make_shared<NimblyWangZhePB>();
  r->formations = Teams(formations, prefix);
  r->info->leaveCount = 2;
  r->info->rank = 17;
  for (int32_t band = 1; band <= 2; ++band) {
    auto b = std::make_shared<NimblyRewardRecord>();
    b->minRank = band;
    r->records.push_back(b);
  }
  return r;
}

Names NamesOf(const Formations& list) {
  Names out;
  for (const auto& f : list) out.push_back(f ? f->name.value_or("(no name)") : "(null)");
  return out;
}

// The copy a window takes: new formation records with everything but the boss, the counters its
// own, the reward bands the cache's own records.
TEST(WangZheRecords, TheWindowsCopyHasItsOwnFormationsWithoutBossesAndSharesTheRewardBands) {
  NimblyWangZheCache cache;
  cache.NimblyUpdateInfo(Record(3, "t"));
  const std::shared_ptr<NimblyWangZhePB>& cached = cache.wangZheInfo;
  ASSERT_EQ(cached->formations.size(), 3u);
  EXPECT_FALSE(cached->formations[0]->bossID) << "the cache's copies carry no boss either";
  cached->formations[1]->bossID = "therion_baihu";  // as a window fills it from the main formation

  const std::shared_ptr<NimblyWangZhePB> copy = cached->Copied();
  ASSERT_EQ(copy->formations.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    const auto& mine = copy->formations[i];
    const auto& theirs = cached->formations[i];
    EXPECT_NE(mine, theirs) << "a record of the copy's own";
    EXPECT_EQ(mine->name, theirs->name);
    EXPECT_EQ(mine->wuJiangs, theirs->wuJiangs);
    EXPECT_EQ(mine->wiseSkillIds, theirs->wiseSkillIds);
    ASSERT_EQ(mine->wiseSkillDatas.size(), 1u);
    EXPECT_EQ(mine->wiseSkillDatas[0]->intensifyLevel, 2);
    EXPECT_FALSE(mine->bossID) << "copies never carry a boss id";
  }
  EXPECT_NE(copy->info, cached->info);
  EXPECT_EQ(copy->info->rank, 17);
  ASSERT_EQ(copy->records.size(), 2u);
  EXPECT_EQ(copy->records[0], cached->records[0]) << "the reward bands are shared";
  EXPECT_EQ(copy->records[1], cached->records[1]);
  // The window's edits stay in its copy.
  copy->formations[0]->wuJiangs = {"liubei"};
  EXPECT_EQ(cached->formations[0]->wuJiangs, (Names{"t_general0"}));
}

// The cache's two updates of the formations (a whole record from the main sync, a saved list): the
// same count copies into the formation objects held, so a window holding one sees the change;
// another count replaces them with new ones. Either way the boss ids are dropped.
TEST(WangZheRecords, EqualCountsUpdateTheHeldFormationsOtherCountsReplaceThem) {
  struct Case {
    const char* what;
    size_t held, sent;
    bool wholeRecord;
  } cases[] = {
      {"main sync, three over three", 3, 3, true},
      {"main sync, three over two", 2, 3, true},
      {"main sync, none over three", 3, 0, true},
      {"saved list, three over three", 3, 3, false},
      {"saved list, four over three", 3, 4, false},
      {"saved list, three over none", 0, 3, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NimblyWangZheCache cache;
    cache.NimblyUpdateFormation(Teams(c.held, "old"));
    const Formations held = cache.wangZheInfo->formations;
    const Formations sent = Teams(c.sent, "new");
    if (c.wholeRecord) {
      auto r = Record(0, "new");
      r->formations = sent;
      cache.NimblyUpdateInfo(r);
    } else {
      cache.NimblyUpdateFormation(sent);
    }
    const Formations& now = cache.wangZheInfo->formations;
    EXPECT_EQ(NamesOf(now), NamesOf(sent));
    for (size_t i = 0; i < now.size(); ++i) {
      EXPECT_NE(now[i], sent[i]) << "copies, not the records sent";
      EXPECT_FALSE(now[i]->bossID);
    }
    const bool inPlace = c.held == c.sent;
    for (size_t i = 0; i < held.size(); ++i) {
      const bool kept = i < now.size() && now[i] == held[i];
      EXPECT_EQ(kept, inPlace) << "formation " << i;
      if (inPlace) { EXPECT_EQ(held[i]->wuJiangs, sent[i]->wuJiangs) << "the holder sees the change"; }
    }
  }
}

TEST(WangZheRecords, AllFormationedNeedsThreeFormationsEachWithGenerals) {
  struct Case {
    const char* what;
    std::function<void(Formations&)> shape;
    bool want;
  } cases[] = {
      {"three with generals", [](Formations&) {}, true},
      {"a fourth without generals", [](Formations& f) { f.push_back(Team("extra", {}, std::nullopt)); }, true},
      {"two formations", [](Formations& f) { f.pop_back(); }, false},
      {"none", [](Formations& f) { f.clear(); }, false},
      {"a missing formation", [](Formations& f) { f[1] = nullptr; }, false},
      {"an empty general list", [](Formations& f) { f[2]->wuJiangs.clear(); }, false},
      {"the empty one fourth", [](Formations& f) {
         f[2]->wuJiangs.clear();
         f.push_back(Team("extra", {"guanyu"}, std::nullopt));
       }, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NimblyWangZhePB r;
    r.formations = Teams(3, "t");
    c.shape(r.formations);
    EXPECT_EQ(r.allFormationed(), c.want);
  }
}

}  // namespace

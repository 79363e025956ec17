// The model stage's idle-action loop, one test per variant row, on the packed sample content's
// model and clips ("jianshi_stand" loops with a 2 s pass, "jianshi_showstand" with a 5 s pass; the
// show and kneel clips play once), with the engine's random source seeded by the test; and the
// action names each row reads from the tables.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GrowthFixture.h"
#include "generals/growth/ModelStage.h"

namespace {

using growth::IdleLoopRow;

// One model of a row: its action names and what the loop does with them.
struct LoopCase {
  const char* what;
  std::vector<std::string> names;
  // The ids the model plays, in order, repeated: {0} idles only.
  std::vector<int> cycle;
  // The shortest time from the start of the idle to the next flourish (0: no flourish expected).
  float minPause = 0;
  // Bindings that must exist (id -> clip) and ids that must not be bound.
  std::map<int, std::string> bound;
  std::vector<int> unbound;
  // The loop's gate; a gate that is off lets the loop end after the first animation.
  bool gateOn = true;
  bool endsAtOnce = false;
};

class ModelIdleLoop : public GrowthTest {
 protected:
  struct Running {
    const LoopCase* c = nullptr;
    PlayLog log;
    plat::RoutineRef loop;
    std::shared_ptr<bool> gate;
  };

  // Loads one model per case, starts its loop and watches them all until every cycling case has
  // gone round twice, or through its cycle once when the row does not repeat (a generous bound of
  // game time: each turn waits 3 s and a coin toss).
  void RunRow(IdleLoopRow row, const std::vector<LoopCase>& cases, bool repeats = true) {
    ASSERT_TRUE(Open());
    plat::Random::Seed(20240611);
    RoutineHost* host = Host();
    runs.clear();
    runs.reserve(cases.size());
    float x = -6;
    for (const LoopCase& c : cases) {
      Running r;
      r.c = &c;
      r.log.model = LoadModel("wujiang_sample_0", c.names, x += 2);
      ASSERT_TRUE(r.log.model) << c.what;
      r.gate = std::make_shared<bool>(c.gateOn);
      runs.push_back(std::move(r));
    }
    // The loops start together, once every model is there.
    for (Running& r : runs)
      r.loop = host->StartRoutine(growth::IdleLoop(r.log.model, r.c->names, row, [g = r.gate] { return *g; }));
    std::vector<PlayLog*> logs;
    for (Running& r : runs) logs.push_back(&r.log);
    const bool done = Watch(logs, 400, [this, repeats] {
      for (const Running& r : runs) {
        const size_t n = r.c->cycle.size();
        if (n > 1 && r.log.changes.size() < (repeats ? 2 * n + 1 : n)) return false;
      }
      return true;
    });
    EXPECT_TRUE(done) << "a cycling model did not go through its cycle";
    for (const Running& r : runs) Check(r);
  }

  static void Check(const Running& r) {
    const LoopCase& c = *r.c;
    SCOPED_TRACE(c.what);
    const std::vector<int> ids = r.log.Ids();
    ASSERT_FALSE(ids.empty());
    for (size_t i = 0; i < ids.size(); ++i) ASSERT_EQ(ids[i], c.cycle[i % c.cycle.size()]) << "change " << i;
    if (c.minPause > 0) {
      // Each flourish starts at least minPause after the idle began (less a frame of sampling), and
      // only once the idle clip has reached its end: the first idle starts at a random time of its
      // clip, the later ones from the start.
      const auto& ch = r.log.changes;
      for (size_t i = 1; i < ch.size(); ++i) {
        if (ch[i].id != 1) continue;
        EXPECT_TRUE(ch[i - 1].PassDone()) << "flourish " << i << " during the idle clip's pass";
        EXPECT_GE(ch[i].at - ch[i - 1].at, (i == 1 ? growth::kIdlePauseSeconds : c.minPause) - 0.04f) << "flourish " << i;
      }
    }
    AnimationBehaviour* anim = AnimOf(r.log.model.get());
    ASSERT_TRUE(anim);
    for (const auto& [id, clip] : c.bound) {
      ASSERT_TRUE(anim->GetAniInfo(id)) << "id " << id;
      EXPECT_EQ(anim->GetAniInfo(id)->aniName, clip) << "id " << id;
    }
    for (int id : c.unbound) EXPECT_FALSE(anim->HasAni(id)) << "id " << id;
    if (c.endsAtOnce) {
      EXPECT_FALSE(r.loop.Running());
    }
  }

  // The loop of a case ends once its model is inactive or gone, or its gate turns off.
  void EndsWith(size_t index, const std::function<void(Running&)>& what) {
    ASSERT_LT(index, runs.size());
    Running& r = runs[index];
    ASSERT_TRUE(r.loop.Running()) << r.c->what;
    what(r);
    ASSERT_TRUE(StepUntil([&] { return !r.loop.Running(); }, 300)) << r.c->what;
  }

  std::vector<Running> runs;
};

// The rows whose actions are the entrance actions alone (event stage, biography, featured general).
const std::vector<LoopCase>& EntranceCases() {
  static const std::vector<LoopCase> cases = {
      {"one name: idle only", {"jianshi_stand"}, {0}, 0, {{0, "jianshi_stand"}}, {1}},
      {"two names: a flourish at most once per 3 s wait", {"jianshi_stand", "jianshi_win"}, {0, 1}, 3,
       {{1, "jianshi_win"}}, {2}},
      {"two names: never during the idle clip's first pass", {"jianshi_showstand", "jianshi_win"}, {0, 1}, 5,
       {{0, "jianshi_showstand"}}, {2}},
      {"three names: 1, then 2, then idle", {"jianshi_stand", "jianshi_win", "jianshi_win2"}, {0, 1, 2}, 3,
       {{2, "jianshi_win2"}}, {10}},
  };
  return cases;
}

// The rows that add the kneel action (summoning, inheritance).
const std::vector<LoopCase>& KneelCases() {
  static const std::vector<LoopCase> cases = {
      {"no entrance: the kneel as 0 and 10, waits only", {"jianshi_kneel"}, {0}, 0,
       {{0, "jianshi_kneel"}, {10, "jianshi_kneel"}}, {1}},
      {"one entrance: no show step, idle only", {"jianshi_stand", "jianshi_kneel"}, {0}, 0,
       {{0, "jianshi_stand"}, {10, "jianshi_kneel"}}, {1}},
      {"two entrances: the second once, back to idle", {"jianshi_stand", "jianshi_win", "jianshi_kneel"}, {0, 1}, 3,
       {{1, "jianshi_win"}, {10, "jianshi_kneel"}}, {2}},
      {"two entrances: never during the idle clip's first pass", {"jianshi_showstand", "jianshi_win", "jianshi_kneel"},
       {0, 1}, 5, {{0, "jianshi_showstand"}}, {2}},
      {"three entrances: 1, then 2, then idle", {"jianshi_stand", "jianshi_win", "jianshi_win2", "jianshi_kneel"},
       {0, 1, 2}, 3, {{2, "jianshi_win2"}, {10, "jianshi_kneel"}}, {3}},
      {"the gate off: the first action, then the loop ends", {"jianshi_stand", "jianshi_win", "jianshi_kneel"}, {0}, 0,
       {}, {}, false, true},
  };
  return cases;
}

TEST_F(ModelIdleLoop, StageDetailRow) {
  RunRow(IdleLoopRow::StageDetail, EntranceCases());
  if (HasFatalFailure()) return;
  // No gate: the loop of this row ignores one that is off.
  *runs[1].gate = false;
  Step(120);
  EXPECT_TRUE(runs[1].loop.Running());
  EndsWith(1, [](Running& r) { r.log.model->SetActive(false); });
  EndsWith(3, [](Running& r) { plat::Destroy(r.log.model.get()); });
}

TEST_F(ModelIdleLoop, FeaturedRow) { RunRow(IdleLoopRow::Featured, EntranceCases()); }

TEST_F(ModelIdleLoop, SummonRow) {
  RunRow(IdleLoopRow::Summon, KneelCases());
  if (HasFatalFailure()) return;
  EndsWith(2, [](Running& r) { *r.gate = false; });
}

TEST_F(ModelIdleLoop, InheritRow) {
  RunRow(IdleLoopRow::Inherit, KneelCases());
  if (HasFatalFailure()) return;
  EndsWith(4, [](Running& r) { *r.gate = false; });
}

TEST_F(ModelIdleLoop, ShowcaseRow) {
  const std::vector<LoopCase> cases = {
      {"the entrance once, then the idle", {"jianshi_visit", "jianshi_stand"}, {0, 1}, 0,
       {{0, "jianshi_visit"}, {1, "jianshi_stand"}}, {2}},
      {"no entrance: the idle at once", {"", "jianshi_stand"}, {1}, 0, {{1, "jianshi_stand"}}, {0}},
  };
  RunRow(IdleLoopRow::Showcase, cases, false);
  if (HasFatalFailure()) return;
  // The entrance took its clip's time (1.5 s at the clips' half speed) and the idle stays.
  const auto& changes = runs[0].log.changes;
  ASSERT_EQ(changes.size(), 2u);
  EXPECT_TRUE(changes[0].PassDone());
  EXPECT_NEAR(changes[1].at - changes[0].at, 3.0f, 0.1f);
  Watch({&runs[0].log}, 10);
  EXPECT_EQ(runs[0].log.Ids(), (std::vector<int>{0, 1}));
}

// Each row reads its action names from the general's tables; a general without rows gives what
// the row adds even when empty, and a weapon-hand cell that is not a number counts as 0.
TEST_F(ModelIdleLoop, EachRowReadsItsActionNamesFromTheTables) {
  ChangeTables(
      [](const std::string&, nlohmann::json& t) {
        for (auto& row : t["rows"])
          if (row[0] == "wujiang_sample_2") row[1] = "two";
      },
      {"startAni"});
  ASSERT_TRUE(Open());
  using V = std::vector<std::string>;
  struct Case {
    const char* general;
    V entrances, withKneel, showcase;
  };
  const Case cases[] = {
      {"wujiang_sample_0", {"jianshi_stand", "jianshi_win", "jianshi_win2"},
       {"jianshi_stand", "jianshi_win", "jianshi_win2", "jianshi_kneel"}, {"jianshi_visit", "jianshi_stand"}},
      {"wujiang_sample_1", {"jianshi_stand"}, {"jianshi_stand", ""}, {"", ""}},
      {"wujiang_sample_2", {"jianshi_stand", "jianshi_win"}, {"jianshi_stand", "jianshi_win", "jianshi_kneel"},
       {"jianshi_visit", "jianshi_stand"}},
      {"wujiang_zhaoyun", {}, {""}, {"", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.general);
    EXPECT_EQ(growth::IdleLoopActions(IdleLoopRow::StageDetail, c.general), c.entrances);
    EXPECT_EQ(growth::IdleLoopActions(IdleLoopRow::Featured, c.general), c.entrances);
    EXPECT_EQ(growth::IdleLoopActions(IdleLoopRow::Summon, c.general), c.withKneel);
    EXPECT_EQ(growth::IdleLoopActions(IdleLoopRow::Inherit, c.general), c.withKneel);
    EXPECT_EQ(growth::IdleLoopActions(IdleLoopRow::Showcase, c.general), c.showcase);
  }
  const growth::StartAniRow row = growth::ReadStartAniRow("wujiang_sample_2");
  EXPECT_TRUE(row.found);
  EXPECT_EQ(row.weaponHandType, 0);
  growth::ReadStartAniRow("wujiang_sample_2");
  EXPECT_EQ(log->Count("\"two\" of wujiang_sample_2 is not a number"), 1u);
  EXPECT_FALSE(growth::ReadStartAniRow("wujiang_zhaoyun").found);
}

}  // namespace

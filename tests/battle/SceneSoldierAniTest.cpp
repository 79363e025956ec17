// The decorative figures of a scene on the packed sample content's clips in simulated time: an
// enabled scene hands its records to the registry slot (here pointed at the player as start-up
// points it), the player caches the clips in a group of the scene's own and drives the direct
// children of "xiaobing" and "jiangling" that a record names, each figure idling for its drawn time
// of game time and cheering once, until it goes; the group goes with the player.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "BattleTestFixture.h"
#include "battle/AnimationBehaviour.h"
#include "battle/NimblyPlaySceneSoldierAni.h"
#include "battle/SceneSoldierAni.h"
#include "core/CoreDelegate.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "resources/ObjectCache.h"

namespace {

using RecList = SceneSoldierAni::RecList;

std::shared_ptr<SceneSoldierAniRec> Rec(std::string modName, std::string idle, std::string win, float minSec,
                                        float maxSec) {
  auto r = std::make_shared<SceneSoldierAniRec>();
  r->modName = std::move(modName);
  r->idleAniName = std::move(idle);
  r->winAniName = std::move(win);
  r->minIdleSec = minSec;
  r->maxIdleSec = maxSec;
  return r;
}

class SceneSoldierAniTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    if (HasFatalFailure()) return;
    CoreDelegate::playSceneSoldierAni = &NimblyPlaySceneSoldierAni::NimblyPlay;
  }
  void TearDown() override {
    CoreDelegate::playSceneSoldierAni = nullptr;
    clock().SetTimeScale(1);
    BattleTest::TearDown();
  }
  // A scene object, switched off, with the figure objects at these paths ("xiaobing/bing_a"), and
  // the component with the records; Enable switches it on.
  SceneSoldierAni* Scene(const std::vector<std::string>& paths, RecList recs) {
    plat::SceneObject* root = plat::SceneObject::Create("scene_walls");
    root->SetActive(false);
    for (const std::string& path : paths) {
      plat::SceneObject* at = root;
      size_t from = 0;
      while (from <= path.size()) {
        const size_t slash = std::min(path.find('/', from), path.size());
        const std::string name = path.substr(from, slash - from);
        plat::SceneObject* next = nullptr;
        for (plat::SceneObject* c : at->children())
          if (c->name() == name) next = c;
        at = next ? next : plat::SceneObject::Create(name, at);
        from = slash + 1;
      }
    }
    auto* ssa = root->AddComponent<SceneSoldierAni>();
    ssa->ssList = std::move(recs);
    return ssa;
  }
  static AnimationBehaviour* Figure(SceneSoldierAni* s, const std::string& path) {
    plat::SceneObject* o = s->sceneObject()->Find(path);
    return o ? o->GetComponent<AnimationBehaviour>() : nullptr;
  }
  static NimblyPlaySceneSoldierAni* Player(SceneSoldierAni* s) {
    return s->sceneObject()->GetComponent<NimblyPlaySceneSoldierAni>();
  }
  static std::string ClipOf(AnimationBehaviour* mb, int32_t id) {
    auto info = mb ? mb->GetAniInfo(id) : nullptr;
    return info ? info->aniName : std::string();
  }
};

TEST_F(SceneSoldierAniTest, EachEnablingPlaysTheRecordsInAGroupOfItsOwnWhichTheSceneReleasesWhenItGoes) {
  std::vector<std::pair<plat::SceneObject*, size_t>> calls;
  CoreDelegate::playSceneSoldierAni = [&calls](plat::SceneObject* scene, const RecList& list) {
    calls.emplace_back(scene, list.size());
    NimblyPlaySceneSoldierAni::NimblyPlay(scene, list);
  };
  SceneSoldierAni* s = Scene({"xiaobing/bing_a"}, {Rec("bing_a", "daobing_stand", "daobing_win", 5, 9)});
  EXPECT_TRUE(calls.empty()) << "not while it is off";
  s->sceneObject()->SetActive(true);
  ASSERT_EQ(calls.size(), 1u);
  EXPECT_EQ(calls[0], std::make_pair(s->sceneObject(), size_t{1}));
  NimblyPlaySceneSoldierAni* player = Player(s);
  ASSERT_TRUE(player);
  const std::string first = player->groupTag;
  EXPECT_EQ(first.rfind("psa", 0), 0u) << first;
  ASSERT_TRUE(StepUntil([&] { return Figure(s, "xiaobing/bing_a") != nullptr; }, 60)) << "once the clips are cached";
  for (const char* clip : {"daobing_stand", "daobing_win"}) {
    const std::vector<ObjectCacheRec>* recs = world.cache->Records(clip);
    ASSERT_TRUE(recs) << clip;
    EXPECT_TRUE(std::any_of(recs->begin(), recs->end(), [&](const ObjectCacheRec& r) { return r.ModuleNames.count(first); }))
        << clip << " held by the scene's group";
  }

  s->sceneObject()->SetActive(false);
  Step(3);
  s->sceneObject()->SetActive(true);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_EQ(Player(s), player) << "one player per scene";
  EXPECT_NE(player->groupTag, first) << "a new group for each enabling";
  const std::string second = player->groupTag;
  Step(3);

  plat::Destroy(s->sceneObject());
  Step();
  const auto& waiting = world.cache->waitClearGroup;
  EXPECT_NE(std::find(waiting.begin(), waiting.end(), second), waiting.end()) << "released without force";
  EXPECT_EQ(std::find(waiting.begin(), waiting.end(), first), waiting.end()) << "the earlier group is left to the cache";
}

TEST_F(SceneSoldierAniTest, TheRecordsDriveTheDirectChildrenOfTheSoldiersAndOfficersTheyName) {
  SceneSoldierAni* s = Scene({"xiaobing/bing_a", "xiaobing/bing_b", "xiaobing/passer", "props/xiaobing_box",
                              "camp/jiangling/jiang", "camp/jiangling/jiang/bing_a", "bing_a"},
                             {Rec("bing_a", "daobing_stand", "daobing_win", 5, 9),
                              Rec("bing_b", "daobing_stand", "daobing_win", 5, 9),
                              Rec("bing_b", "gongbing_stand", "gongbing_win", 5, 9),
                              Rec("jiang", "jianshi_stand", "jianshi_win", 5, 9)});
  s->sceneObject()->SetActive(true);
  ASSERT_TRUE(StepUntil([&] { return Figure(s, "xiaobing/bing_a") != nullptr; }, 60));
  struct Case {
    const char* path;
    const char* idle;  // null: not driven
    const char* win;
    size_t loops;
  } cases[] = {
      {"xiaobing/bing_a", "daobing_stand", "daobing_win", 1},
      {"xiaobing/bing_b", "gongbing_stand", "gongbing_win", 2},  // two records: the later binding, two loops
      {"camp/jiangling/jiang", "jianshi_stand", "jianshi_win", 1},
      {"xiaobing/passer", nullptr, nullptr, 0},
      {"camp/jiangling/jiang/bing_a", nullptr, nullptr, 0},  // not a direct child
      {"bing_a", nullptr, nullptr, 0},                       // not under a group node
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    AnimationBehaviour* mb = Figure(s, c.path);
    if (!c.idle) {
      EXPECT_EQ(mb, nullptr);
      continue;
    }
    ASSERT_TRUE(mb);
    EXPECT_EQ(ClipOf(mb, NimblyPlaySceneSoldierAni::kIdleId), c.idle);
    EXPECT_EQ(ClipOf(mb, NimblyPlaySceneSoldierAni::kWinId), c.win);
    EXPECT_FLOAT_EQ(mb->GetAniInfo(0)->fadeLength, 0.15f);
    EXPECT_TRUE(mb->IsPlaying(NimblyPlaySceneSoldierAni::kIdleId));
    EXPECT_EQ(mb->RunningRoutineCount(), c.loops);
  }
  // A figure that goes ends its loop; the others go on.
  plat::Destroy(s->sceneObject()->Find("xiaobing/bing_a"));
  Step(2);
  EXPECT_EQ(Figure(s, "xiaobing/bing_b")->RunningRoutineCount(), 2u);
}

// Idle limits drawn in [min, max] of game time: with equal bounds every cycle idles exactly that
// long before its cheer (counted from the idle clip's start, the frame in which the time exceeds it);
// the cheer plays once through, then the idle clip again. A stopped clock holds the idle time.
TEST_F(SceneSoldierAniTest, AFigureIdlesItsDrawnGameTimeBetweenCheers) {
  struct Case {
    const char* name;
    float minSec, maxSec;
  } cases[] = {{"equal bounds", 1, 1}, {"a range", 0.5f, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    plat::Random::Seed(5);
    SceneSoldierAni* s = Scene({"xiaobing/bing"}, {Rec("bing", "daobing_stand", "daobing_win", c.minSec, c.maxSec)});
    s->sceneObject()->SetActive(true);
    ASSERT_TRUE(StepUntil([&] { return Figure(s, "xiaobing/bing") != nullptr; }, 60));
    AnimationBehaviour* mb = Figure(s, "xiaobing/bing");
    // The game time of each change between idling and cheering.
    std::vector<double> idleFrom = {clock().timeD()};
    std::vector<double> cheerFrom;
    bool cheering = false;
    for (int frame = 0; frame < 600 && cheerFrom.size() < 3; ++frame) {
      Step();
      const bool now = mb->IsPlaying(NimblyPlaySceneSoldierAni::kWinId);
      if (now && !cheering) cheerFrom.push_back(clock().timeD());
      if (!now && cheering) {
        EXPECT_TRUE(mb->IsPlaying(NimblyPlaySceneSoldierAni::kIdleId));
        idleFrom.push_back(clock().timeD());
      }
      cheering = now;
    }
    ASSERT_EQ(cheerFrom.size(), 3u);
    std::vector<double> idled;
    for (size_t i = 0; i < cheerFrom.size(); ++i) {
      SCOPED_TRACE(i);
      idled.push_back(cheerFrom[i] - idleFrom[i]);
      EXPECT_GE(idled[i], c.minSec - 1e-6);
      EXPECT_LE(idled[i], c.maxSec + 2.5 / 30);
      if (i > 0) { EXPECT_NEAR(idleFrom[i] - cheerFrom[i - 1], 2, 2.5 / 30) << "the cheer: a 1 s clip at half speed"; }
    }
    if (c.minSec == c.maxSec) { EXPECT_NEAR(idled[1], idled[2], 1e-6) << "every cycle alike"; }
    plat::Destroy(s->sceneObject());
    Step();
  }

  // A stopped clock: no cheer however long, then the rest of the idle time once it runs again.
  plat::Random::Seed(5);
  SceneSoldierAni* s = Scene({"xiaobing/bing"}, {Rec("bing", "daobing_stand", "daobing_win", 1, 1)});
  s->sceneObject()->SetActive(true);
  ASSERT_TRUE(StepUntil([&] { return Figure(s, "xiaobing/bing") != nullptr; }, 60));
  AnimationBehaviour* mb = Figure(s, "xiaobing/bing");
  Step(15);
  clock().SetTimeScale(0);
  Step(300);
  EXPECT_FALSE(mb->IsPlaying(NimblyPlaySceneSoldierAni::kWinId));
  clock().SetTimeScale(1);
  const double from = clock().timeD();
  ASSERT_TRUE(StepUntil([&] { return mb->IsPlaying(NimblyPlaySceneSoldierAni::kWinId); }, 60));
  EXPECT_NEAR(clock().timeD() - from, 0.5, 2.5 / 30);
}

}  // namespace

// The tutorial's rules on guides built in the test: the resume rule of a partly done guide, the
// matching of a step to the current window with its jump and rewind, the merge of a progress reply,
// the choice of the guide that starts on a window, and the progress message.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "meta/tutorial/NimblyNewGuideController.h"
#include "meta/tutorial/NimblyNewGuideHelpler.h"
#include "platform/engine/SceneObject.h"
#include "records/CampaignRequests.h"
#include "support/EngineFixture.h"

namespace {

// A compact description of a guide, one per table row. The constructor defaults everything after
// the windows, so a case spells out its arguments only as far as the last one it needs; the order
// is windows, done, returnSteps, skipReset, skip.
struct Shape {
  Shape(std::vector<std::string> w, std::set<int32_t> d = {}, std::map<int32_t, int32_t> r = {},
        std::set<int32_t> k = {}, bool s = false)
      : windows(std::move(w)), done(std::move(d)), returnSteps(std::move(r)), skipReset(std::move(k)), skip(s) {}
  std::vector<std::string> windows;        // one per step, steps numbered 1, 2, 3 ...
  std::set<int32_t> done;                  // finished step numbers
  std::map<int32_t, int32_t> returnSteps;  // step number -> returnStep
  std::set<int32_t> skipReset;
  bool skip = false;
};

// Builds the guide a Shape describes. isUnlocked and isFinished keep Guide's own defaults, so a
// test that needs either one set does so afterwards.
std::shared_ptr<Guide> Make(const Shape& s, int32_t index = 1) {
  auto g = std::make_shared<Guide>();
  g->index = index;
  g->skipUnFinished = s.skip;
  for (size_t i = 0; i < s.windows.size(); ++i) {
    auto item = std::make_shared<GuideItem>();
    item->step = static_cast<int32_t>(i + 1);
    item->windowName = s.windows[i];
    item->finished = s.done.count(item->step) > 0;
    // A step without an entry keeps GuideItem's default returnStep.
    if (auto it = s.returnSteps.find(item->step); it != s.returnSteps.end()) item->returnStep = it->second;
    item->skipReset = s.skipReset.count(item->step) > 0;
    // A raw back pointer: the guide owns its steps, so a step's parent is good only while the
    // guide is held.
    item->parent = g.get();
    g->steps.push_back(item);
  }
  return g;
}

// The finished step numbers as a set, to be compared as a whole: a flag wrongly set shows up as
// well as one wrongly cleared.
std::set<int32_t> Done(const Guide& g) {
  std::set<int32_t> out;
  for (const auto& s : g.steps)
    if (s->finished) out.insert(s->step);
  return out;
}

// check() is given no window, so these steps can all share one.
const std::vector<std::string> kFour(4, "a");
const std::vector<std::string> kSix(6, "a");

// The returnStep that counts here belongs to the last done step before the first pending one. With
// 1-3 done, step 3 decides: returnStep 2 clears 2 and 3, and returnStep 5 marks 4 as done.
// Completing a skip guide sets isFinished but leaves isUnlocked false, while a jump to the last
// step sets both.
TEST(NimblyNewGuideControllerRules, TheResumeRuleRewindsJumpsOrCompletesAPartlyDoneGuide) {
  const struct {
    const char* what;
    Shape shape;
    bool skipping;
    std::set<int32_t> done;
    bool unlocked, finished;
  } cases[] = {
      {"nothing done: untouched", {kFour, {}, {{1, 1}}}, true, {}, false, false},
      {"a skip guide is completed when skipping is allowed", {kFour, {1}, {}, {}, true}, true, {1, 2, 3, 4}, false, true},
      {"... and resumes when it is not", {kFour, {1}, {}, {}, true}, false, {1}, true, false},
      {"steps 1-3 done, returnStep 2: steps 2 and 3 again", {kFour, {1, 2, 3}, {{3, 2}}}, true, {1}, true, false},
      {"... unless skipReset", {kFour, {1, 2, 3}, {{3, 2}}, {3}}, true, {1, 3}, true, false},
      {"returnStep 5 of 6: step 4 done, resumed at 5", {kSix, {1, 2, 3}, {{3, 5}}}, true, {1, 2, 3, 4}, true, false},
      {"returnStep at the last step: the guide completes", {kSix, {1, 2, 3}, {{3, 6}}}, true, {1, 2, 3, 4, 5, 6}, true, true},
      {"a returnStep that names no step: unchanged", {kSix, {1, 2, 3}, {{3, 9}}}, true, {1, 2, 3}, true, false},
      {"the first step pending: nothing moves", {kFour, {2, 3}, {{1, 3}}}, true, {2, 3}, true, false},
      {"every step done: the guide is not finished here", {kFour, {1, 2, 3, 4}, {{4, 1}}}, true, {1, 2, 3, 4}, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // check() changes the guide in place, so each case needs a fresh one.
    auto g = Make(c.shape);
    NimblyNewGuideController::check(*g, c.skipping);
    EXPECT_EQ(Done(*g), c.done);
    EXPECT_EQ(g->isUnlocked, c.unlocked);
    EXPECT_EQ(g->isFinished, c.finished);
  }
  // a finished guide is never touched
  auto finished = Make({kFour, {1}, {}, {}, true});
  // The same shape and skipping flag complete all four steps in the table above; here isFinished
  // alone keeps step 1 as the only one done.
  finished->isFinished = true;
  NimblyNewGuideController::check(*finished, true);
  EXPECT_EQ(Done(*finished), (std::set<int32_t>{1}));
  EXPECT_FALSE(finished->isUnlocked);
}

class NimblyNewGuideControllerRulesOnAController : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Comes after the base SetUp, which prepares the engine the scene object is created in.
    c = plat::SceneObject::Create("guide")->AddComponent<NimblyNewGuideController>();
  }
  NimblyNewGuideController* c = nullptr;
};

// Unlike check(), checkItem() reads the returnStep of the pending step itself. It is followed only
// on a window change, and only to an existing step on the current window. Going back clears the
// flags from the target on, except skipReset ones; going forward marks the steps before the target
// as done.
TEST_F(NimblyNewGuideControllerRulesOnAController, AStepMatchesItsWindowOrJumpsAndRewindsOnAWindowChange) {
  const struct {
    const char* what;
    Shape shape;
    const char* window;
    bool isChangeWindow;
    // 0 is free to mean none because Make numbers steps from 1.
    int32_t match;  // the step number, 0 for none
    std::set<int32_t> done;
  } cases[] = {
      {"the pending step's own window", {{"a", "b", "a"}, {1}}, "b", true, 2, {1}},
      {"another window, not a window change: it waits", {{"a", "b", "a"}, {1}, {{2, 1}}}, "a", false, 0, {1}},
      {"rewind to the returnStep's window", {{"a", "b", "a"}, {1}, {{2, 1}}}, "a", true, 1, {}},
      {"rewind keeps a skipReset step", {{"a", "b", "a"}, {1}, {{2, 1}}, {1}}, "a", true, 1, {1}},
      {"jump forward", {{"b", "c", "a"}, {}, {{1, 3}}}, "a", true, 3, {1, 2}},
      {"a returnStep at itself", {{"a", "b"}, {}, {{1, 1}}}, "b", true, 0, {}},
      {"a returnStep beyond the steps", {{"a", "b"}, {}, {{1, 3}}}, "b", true, 0, {}},
      {"a returnStep below 1", {{"a", "b"}, {}, {{1, -1}}}, "b", true, 0, {}},
      {"a returnStep for another window", {{"a", "b", "c"}, {}, {{1, 3}}}, "b", true, 0, {}},
      {"every step done", {{"a", "b"}, {1, 2}}, "a", true, 0, {1, 2}},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    c->currentGuide = Make(k.shape);
    auto item = c->checkItem(k.window, k.isChangeWindow);
    EXPECT_EQ(item ? item->step : 0, k.match);
    // Checked for the cases without a match too: a returnStep that leads nowhere must leave the
    // flags as they were.
    EXPECT_EQ(Done(*c->currentGuide), k.done);
  }
  c->currentGuide.reset();
  EXPECT_EQ(c->checkItem("a", true), nullptr) << "no current guide, no step";
}

// An unlock tester that opens the guides listed.
struct Opens : INewGuideHelper {
  std::set<int32_t> open;
  // Only the guide's number decides; the other two arguments are ignored.
  bool checkUnlock(int32_t index, int32_t, int32_t) override { return open.count(index) > 0; }
};

TEST_F(NimblyNewGuideControllerRulesOnAController, AGuideStartsOnItsFirstWindowOrAtItsFirstStepsReturnStep) {
  Opens opens;
  // guide 3 comes first but is locked; guide 4 fits "a" by its first step's returnStep (step 2 is on
  // "a"); guide 2 fits by its first step
  c->guideList = {Make({{"a"}}, 3), Make({{"b", "a", "a"}, {}, {{1, 2}}}, 4), Make({{"a", "b"}}, 2)};
  EXPECT_FALSE(c->isUnlocked(*c->guideList[1])) << "no tester, no guide";
  c->GuideHelper(&opens);
  // Filled after the tester was handed over by pointer, so the controller sees the change at its
  // next question.
  opens.open = {2, 4};
  int finishedCalls = 0;
  // The list is tried in its order 3, 4, 2. Guide 4's step 1 is on "b", but its returnStep 2 is on
  // "a", so the guide starts there with step 1 marked done.
  c->checkUnLock("a", [&] { ++finishedCalls; });
  ASSERT_EQ(c->CurrentGuideID(), 4);
  EXPECT_TRUE(c->currentGuide->isUnlocked);
  EXPECT_EQ(Done(*c->currentGuide), (std::set<int32_t>{1})) << "the steps before the returnStep's are passed";
  EXPECT_EQ(c->checkItem("a", true)->step, 2);
  // a running guide is not replaced; once finished, the next try takes the next fitting one
  EXPECT_TRUE(c->hasUnlockedButUnFinished());
  // Set by hand in place of playing the guide to its end.
  c->currentGuide->isFinished = true;
  EXPECT_FALSE(c->hasUnlockedButUnFinished());
  c->checkUnLock("a", [&] { ++finishedCalls; });
  EXPECT_EQ(c->CurrentGuideID(), 2);
  // nothing left for "a": no current guide, and onFinished all the same
  c->currentGuide->isFinished = true;
  c->checkUnLock("a", [&] { ++finishedCalls; });
  EXPECT_EQ(c->currentGuide, nullptr);
  EXPECT_FALSE(c->canGuide());
  // Two calls started a guide and one found none; each ran its callback once.
  EXPECT_EQ(finishedCalls, 3);
  // with no current guide, a resumed guide in the list becomes the running one
  auto resumed = Make({{"a", "b"}, {1}}, 9);
  // Guide 9 is not among the tester's open ones, so this flag alone makes it eligible.
  resumed->isUnlocked = true;
  c->guideList.push_back(resumed);
  // The query has a side effect: it makes the guide it finds the current one, which the next line
  // relies on.
  EXPECT_TRUE(c->hasUnlockedButUnFinished());
  EXPECT_EQ(c->CurrentGuideID(), 9);
}

TEST_F(NimblyNewGuideControllerRulesOnAController, AProgressReplyIsMergedByNumberAndTheMessageCarriesEverything) {
  c->guideList = {Make({{"a", "b"}, {1}}, 1), Make({{"a"}}, 2)};
  // Guide 2 still appears in the message built next; the flag matters when the reply is merged.
  c->guideList[1]->skilServer = true;
  const auto sent = c->TransToPB();
  ASSERT_EQ(sent->guides.size(), 2u);
  EXPECT_EQ(sent->guides[0]->index, 1);
  ASSERT_EQ(sent->guides[0]->steps.size(), 2u);
  EXPECT_TRUE(sent->guides[0]->steps[0]->finished);
  EXPECT_FALSE(sent->guides[0]->steps[1]->finished);
  EXPECT_EQ(sent->guides[0]->unlockLevel, 0);

  NimblyGuideListPB reply;
  auto guide = [&reply](int32_t index, bool finished, int32_t level, std::vector<std::pair<int32_t, bool>> steps) {
    auto g = std::make_shared<GuidePB>();
    g->index = index;
    g->finished = finished;
    g->unlockLevel = level;
    // Ten times the level, so that swapped fields would show: level 7 gives 70.
    g->unlockLevelId = level * 10;
    for (auto [n, f] : steps) {
      auto s = std::make_shared<GuideItemPB>();
      s->step = n;
      s->finished = f;
      g->steps.push_back(s);
    }
    reply.guides.push_back(g);
  };
  guide(1, false, 7, {{1, false}, {2, true}, {9, true}});  // step 9 is unknown
  guide(2, false, 3, {});                                  // never reported: finished by being named
  guide(42, true, 1, {{1, true}});                         // unknown guide
  // A null entry must be passed over without stopping the merge.
  reply.guides.push_back(nullptr);
  c->MergeProgress(reply);
  // The reply wins in both directions: step 1, done locally, is cleared and step 2 is set, while
  // the unknown step 9 adds nothing.
  EXPECT_EQ(Done(*c->guideList[0]), (std::set<int32_t>{2}));
  EXPECT_EQ(c->guideList[0]->unlockLevel, 7);
  EXPECT_EQ(c->guideList[0]->unlockLevelId, 70);
  EXPECT_TRUE(c->guideList[1]->isFinished);
  // Guide 42 is dropped, since the merge updates loaded guides and adds none.
  EXPECT_EQ(c->guideList.size(), 2u);
}

}  // namespace

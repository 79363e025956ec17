// Starting an expedition: the formation window with as many open slots as the player's VIP level
// gives, its refusals and order, the grade window with its locked grade, and the whole round from
// the idle expedition window through the start, the reveal and the collect back to idle.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ExploreFixture.h"
#include "modes/timed/exploreformationNimblyUIManager.h"
#include "platform/proto/Record.h"
#include "records/ExploreRequests.h"
#include "ui/NimblyReceivedItemView.h"

namespace {

using V = std::vector<std::string>;

class ExploreStartWindows : public ExploreTest {
 protected:
  using Formation = exploreformationNimblyUIManager;
  using Grade = exploregradeNimblyUIManager;

  void SetUp() override {
    ExploreTest::SetUp();
    formats["exploregradehour"] = "{0} h";
    formats["exploregradeunlock"] = "from level {0}";
  }
  // The formation window over the expedition window, opened by its action button.
  Formation* OpenFormation(int32_t vip) {
    if (!OpenExplore()) return nullptr;
    Holder()->NimblyPlayerInfo()->VipLevel = vip;
    Win()->NimblyLoadValue();
    Tap(ExplorePath("ExploreBtn"));
    if (!WaitFor(Formation::kWindowName)) return nullptr;
    return Window<Formation>();
  }
  // Taps the k-th candidate of the formation window's list.
  void TapCandidate(size_t k) {
    Formation* w = Window<Formation>();
    ASSERT_NE(w, nullptr);
    ASSERT_NE(w->list.get(), nullptr);
    ASSERT_LT(k, w->list->items.size());
    TapObject(w->list->items[k]);
  }
  static std::string FormationPath(const std::string& rel) { return Path(Formation::kWindowName, rel); }
  static std::string GradePath(const std::string& rel) { return Path(Grade::kWindowName, rel); }
  V LastStart(int32_t* grade) const {
    const auto seen = game.CommandsNamed("StartExplore");
    if (seen.empty()) return {};
    auto req = plat::proto::Decode<NimblyStartExploreReq>(seen.back().plaintext);
    if (!req) return {};
    if (grade) *grade = req->grade;
    return req->wuJiangs;
  }
};

TEST_F(ExploreStartWindows, OneOpenSlotTakesOneGeneralAndTheOthersAreLocked) {
  Formation* w = OpenFormation(0);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->wuJiangCount, 1);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const std::string slot = "Slot" + std::to_string(i);
    EXPECT_EQ(Shown(FormationPath(slot + "/Lock")), i > 0);
    if (i > 0) {
      EXPECT_EQ(Text(FormationPath(slot + "/Title")), "L(explorelocked)");
    }
  }
  EXPECT_FALSE(w->ShowHint(nullptr));
  // The start button with no general: the floating text, nothing opens.
  w->OnFightBtnNimblyClick(nullptr);
  EXPECT_EQ(NextToast(), "L(exploreselectwujiang)");
  EXPECT_EQ(Current(), Formation::kWindowName);
  TapCandidate(0);
  ASSERT_EQ(w->PlacedNames().size(), 1u);
  EXPECT_TRUE(w->ShowHint(nullptr));
  EXPECT_TRUE(Clickable(FormationPath("FightBtn"))) << "the start button takes taps once one is placed";
  // Full: another candidate is ignored.
  TapCandidate(1);
  EXPECT_EQ(w->PlacedNames().size(), 1u);
  EXPECT_EQ(Shown(FormationPath("Slot1/Lock")), true) << "the locked slot stays locked";
}

TEST_F(ExploreStartWindows, LockedCandidatesComeAfterEveryUnlockedOneWhateverTheirFight) {
  Formation* w = OpenFormation(3);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->wuJiangCount, 2) << "VIP 3 opens two slots";
  auto entry = [](const std::string& name, int64_t fight, bool locked) {
    auto g = std::make_shared<WuJiangBase>();
    g->name = name;
    g->fight = fight;
    auto c = std::make_shared<FormationWuJiangEx>();
    c->wuJiang = g;
    auto e = std::make_shared<FormationWuJiangExt<FormationWuJiangEx>>();
    e->wuJiangEx = c;
    e->isLock = locked;
    return e;
  };
  std::vector<Formation::Entry> entries{entry("a", 100, true), entry("b", 10, false), entry("c", 900, true),
                                        entry("d", 50, false)};
  w->SortWuJiangList(entries);
  V order;
  for (const auto& e : entries) order.push_back(e->wuJiangEx->wuJiang->name);
  EXPECT_EQ(order, (V{"d", "b", "c", "a"}));
  // The list as shown: the candidates by fight, highest first.
  ASSERT_TRUE(w->list->NimblyData());
  int64_t previous = INT64_MAX;
  for (const auto& e : *w->list->NimblyData()) {
    const int64_t f = formation_base::DisplayedFight(*e->wuJiangEx->wuJiang);
    EXPECT_LE(f, previous);
    previous = f;
  }
}

TEST_F(ExploreStartWindows, TheGradeWindowIgnoresALockedGradeAndARefusedStartClosesNothing) {
  Formation* w = OpenFormation(3);
  ASSERT_NE(w, nullptr);
  TapCandidate(0);
  TapCandidate(1);
  const V placed = w->PlacedNames();
  ASSERT_EQ(placed.size(), 2u);
  Tap(FormationPath("FightBtn"));
  ASSERT_TRUE(WaitFor(Grade::kWindowName));
  EXPECT_EQ(Window<Grade>()->wuJiangs, placed);
  // Level 42: grades 1 and 2 open, grade 3 (level 50) locked.
  EXPECT_EQ(Text(GradePath("grade1/desp")), "2 h");
  EXPECT_EQ(Text(GradePath("grade1/title")), "A short journey");
  EXPECT_FALSE(Shown(GradePath("grade1/lock")));
  EXPECT_EQ(Text(GradePath("grade3/title")), "from level 50");
  EXPECT_TRUE(Shown(GradePath("grade3/lock")));
  Tap(GradePath("grade3"));
  EXPECT_EQ(Sent("StartExplore"), 0u);
  explore.RefuseNext("StartExplore");
  Tap(GradePath("grade2"));
  ASSERT_TRUE(StepUntil([&] { return Sent("StartExplore") == 1 && Settled(); }));
  EXPECT_EQ(Current(), Grade::kWindowName) << "a refused start leaves both windows open";
  EXPECT_NE(WindowObject(Formation::kWindowName), nullptr);
  EXPECT_EQ(State().status, 0);
}

// The whole round: idle, the two start windows, the start, back on the expedition window running
// and revealing as the session clock runs, ended, collected, idle.
TEST_F(ExploreStartWindows, AnExpeditionFromTheStartToItsCollect) {
  Formation* w = OpenFormation(3);
  ASSERT_NE(w, nullptr);
  TapCandidate(0);
  TapCandidate(1);
  const V placed = w->PlacedNames();
  Tap(FormationPath("FightBtn"));
  ASSERT_TRUE(WaitFor(Grade::kWindowName));
  Tap(GradePath("grade1"));
  ASSERT_TRUE(WaitFor(Explore::kWindowName)) << "back two windows";
  int32_t grade = 0;
  EXPECT_EQ(LastStart(&grade), placed) << "the names in slot order";
  EXPECT_EQ(grade, 1);
  EXPECT_EQ(WindowObject(Formation::kWindowName), nullptr);
  EXPECT_EQ(NimblyGetExploreState(&State()), NimblyExploreState::Running);
  EXPECT_FALSE(Shown(ExplorePath("ExploreBtn")));
  EXPECT_EQ(Slot(0)->wuJiangName, placed[0]);
  EXPECT_EQ(Slot(1)->wuJiangName, placed[1]);
  // The session clock lowers the time left; the events due come one per second.
  State().leaveTime -= 62 * 1000;
  RunClock();
  ASSERT_TRUE(StepUntil([&] { return ShownEvents().size() == 3; }, 900));
  EXPECT_EQ(ShownEvents(), (V{placed[0] + "@0", placed[0] + "@60", placed[1] + "@60"}));
  EXPECT_EQ(Text(ExplorePath("silver")), "500");
  EXPECT_EQ(Text(ExplorePath("exp")), "200");
  // The time runs out: the ended state, then the collect.
  explore.ShapeExplore([](NimblyInitExploreResp& r) { r.resp->leaveTime = 0; });
  State().leaveTime = 1000;
  ASSERT_TRUE(StepUntil([&] { return Text(ExplorePath("ExploreBtn/label")) == "L(explorereward)"; }, 900));
  EXPECT_EQ(ShownEvents().size(), 7u);
  Tap(ExplorePath("ExploreBtn"));
  ASSERT_TRUE(StepUntil([&] { return Win()->viewObj.get() != nullptr && Settled(); }));
  auto* view = Win()->viewObj->GetComponent<NimblyReceivedItemView>();
  ASSERT_NE(view, nullptr);
  bool toldApart = false;
  for (const auto& s : view->lastShowcase)
    if (s && s->itemName == sample::ExploreContent::kNewGeneral) toldApart = s->isNew;
  EXPECT_TRUE(toldApart);
  EXPECT_EQ(NimblyGetExploreState(&State()), NimblyExploreState::Idle);
  EXPECT_EQ(Text(ExplorePath("ExploreBtn/label")), "L(explorestart)");
  EXPECT_EQ(Slot(0)->wuJiangName, "");
}

}  // namespace

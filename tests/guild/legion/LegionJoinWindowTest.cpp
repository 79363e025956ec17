// The join window of a player without a legion, opened by the main window's legion button over the
// sample server's join list: the countdown, the search by id or name, one "legionDetail" per
// legion, applying and withdrawing, the replies' statuses, a direct join ending on the legion
// window, and the way to the founding window.
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "LegionFixture.h"
#include "guild/legion/NimblyLegionItem.h"
#include "guild/legion/addLegionNimblyUIManager.h"
#include "hub/mainNimblyUIManager.h"

namespace {

using W = addLegionNimblyUIManager;
constexpr const char* kDesc = "ui_win_LuaUILegionDesc";
constexpr const char* kMain = mainNimblyUIManager::kWindowName;

class LegionJoinWindow : public LegionTest {
 protected:
  void SetUp() override {
    LegionTest::SetUp();
    formats["legionNeedLevel"] = "Lv.{0}";
    formats["addStatus_1"] = "wait, Lv.{0}";
  }
  // The main window's legion button for a player outside any legion; the description window that
  // opens over the join window is closed. True once the join window is current.
  bool OpenJoin() {
    legion.SetMember(false);
    if (!Ready()) return false;
    if (Current() != kMain && !ShowMain()) return false;
    Tap(Path(kMain, "entries/Legion"));
    if (!WaitFor(kDesc)) return false;
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    warnings.clear();
    alerts.clear();
    return WaitFor(W::kWindowName);
  }
  // The join window opened in place of the stack with the sample join list and the wait given;
  // true once the description window is over it (when waiting).
  bool OpenWith(int64_t remaining, bool wait = true) {
    if (!Ready()) return false;
    Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), W::kWindowName,
                         plat::ValueArray{plat::Value(legion.JoinList()), plat::Value(remaining), plat::Value()}, false,
                         nullptr);
    return !wait || WaitFor(kDesc);
  }
  W* Join() const { return Window<W>(); }
  std::string At(const std::string& rel) const { return Path(W::kWindowName, "window/" + rel); }
  NimblyLegionPtr Shown(int32_t id) const {
    for (const auto& l : Join()->legions)
      if (l->id == id) return l;
    return nullptr;
  }
  std::vector<int32_t> ShownIds() const {
    std::vector<int32_t> ids;
    for (const auto& l : Join()->legions) ids.push_back(l->id);
    return ids;
  }
  // Taps the legion's row as the player does and lets its detail arrive.
  void Choose(int32_t id) {
    NimblyLegionPtr l = Shown(id);
    ASSERT_NE(l, nullptr) << id;
    plat::SceneObject* o = Join()->legionList->NimblyFindObjOfVal(l);
    ASSERT_NE(o, nullptr);
    auto* row = o->GetComponent<NimblyLegionItem>();
    ASSERT_TRUE(row && row->onDetailNimblyClick);
    TapOn(row->onDetailNimblyClick->sceneObject());
  }
  void Search(const std::string& text) {
    Join()->searchInput->SetValue(text);
    Tap(At("Search"));
    ASSERT_TRUE(Idle());
  }
  std::string AddLook() const {
    const auto* s = Join()->addBtn ? Join()->addBtn->GetComponent<plat::ui::Sprite>() : nullptr;
    return s ? s->spriteName() : "(none)";
  }
};

TEST_F(LegionJoinWindow, TheCountdownStepsDownASecondAtATimeAndHidesAfterZero) {
  ASSERT_TRUE(Ready());
  OpenWith(5000, false);
  // Every text the countdown shows, from the window's opening until it hides.
  std::vector<std::string> seen;
  bool started = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        W* w = Window<W>();
        if (!w || !w->timeObj) return false;
        const std::string t = Text(w->timeLabel);
        if (!t.empty() && (seen.empty() || t != seen.back())) seen.push_back(t);
        if (w->timeObj->activeSelf()) started = true;
        return started && !w->timeObj->activeSelf();
      },
      5000));
  EXPECT_EQ(seen, (std::vector<std::string>{"00:00:04", "00:00:03", "00:00:02", "00:00:01", "00:00:00"}));
  // No wait, or a negative one, shows no countdown; a wait past a day shows the hours of the day.
  const struct {
    int64_t ms;
    bool shown;
    const char* text;
  } cases[] = {{0, false, ""}, {-5000, false, ""}, {(25 * 3600 + 61) * 1000LL, true, "01:01:00"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.ms);
    ASSERT_TRUE(OpenWith(c.ms));
    EXPECT_EQ(Window<W>()->timeObj->activeSelf(), c.shown);
    if (c.shown) {
      EXPECT_EQ(Text(Window<W>()->timeLabel), c.text);
    }
  }
}

TEST_F(LegionJoinWindow, ASearchMatchesIdsAndNamesAndAnEmptyFieldEndsIt) {
  ASSERT_TRUE(OpenJoin());
  EXPECT_EQ(ShownIds(), (std::vector<int32_t>{11, 12, 13}));
  EXPECT_EQ(Text(Join()->applied), "[FFE17F]1[-][E5D4C7]/3[-]");
  EXPECT_EQ(AddLook(), "ui_com_anniu2") << "no legion chosen";
  EXPECT_EQ(Text(Join()->needLevel), "Lv.70");
  const struct {
    const char* text;
    std::vector<int32_t> found;
  } cases[] = {
      {"Silk", {13}},  {"1", {11, 12, 13}}, {"12", {12}}, {"  Iron ", {12}},
      {"jade", {}},    {"Gate", {11}},      {"99", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Search(c.text);
    EXPECT_EQ(ShownIds(), c.found);
    if (c.found.empty()) {
      EXPECT_EQ(AddLook(), "ui_com_anniu2");
      EXPECT_EQ(Text(Join()->needLevel), "Lv.70");
      EXPECT_EQ(Text(Join()->cond), "L(legioncond_0)");
      EXPECT_TRUE(Join()->emptyMark->activeSelf());
    } else {
      ASSERT_TRUE(StepUntil([&] { return Join()->detail && Join()->detail->legion->id == c.found.front(); }));
      EXPECT_EQ(AddLook(), "ui_com_anniu1");
    }
  }
  Join()->searchInput->SetValue("");
  EXPECT_EQ(ShownIds(), (std::vector<int32_t>{11, 12, 13})) << "without pressing the search button";
  EXPECT_FALSE(Join()->searchLegions);
}

TEST_F(LegionJoinWindow, ADetailIsFetchedOnceAndAnAppliedLegionIsWithdrawn) {
  ASSERT_TRUE(OpenJoin());
  Choose(12);
  Choose(11);
  Choose(12);
  EXPECT_EQ(Sent("legionDetail"), 2u) << "12 was fetched once";
  EXPECT_EQ(Text(Join()->needLevel), "Lv.20");
  EXPECT_EQ(Text(Join()->cond), "L(legioncond_0)");
  EXPECT_EQ(Text(Join()->addTitle), "L(cancelLegion)");
  Tap(At("detail/Add"));
  ASSERT_TRUE(Idle());
  ASSERT_EQ(Sent("cancelAddLegion"), 1u);
  EXPECT_EQ(LastSent<LegionAddReq>("cancelAddLegion")->legionId, 12);
  EXPECT_EQ(Text(Join()->addTitle), "L(addLegion)");
  EXPECT_EQ(Text(Join()->applied), "[FFE17F]0[-][E5D4C7]/3[-]");
  // Applied again: waiting for approval, shown with the needed level.
  Tap(At("detail/Add"));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(warnings, std::vector<std::string>{"wait, Lv.20"});
  EXPECT_EQ(Text(Join()->addTitle), "L(cancelLegion)");
  Confirm();
}

TEST_F(LegionJoinWindow, RefusalsAndVanishedLegions) {
  const struct {
    const char* what;
    int32_t legion;
    int32_t refusal;  // -1: the sample server's own answer
    bool dropDetail;
    std::vector<std::string> warned;
    std::vector<int32_t> left;
  } cases[] = {
      {"a closed legion", 13, -1, false, {"L(addStatus_4)"}, {11, 12, 13}},
      {"a legion that no longer exists", 13, 7, false, {"L(addStatus_7)"}, {11, 12}},
      {"a legion without a detail", 13, -1, true, {}, {11, 12}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(OpenJoin());
    if (c.dropDetail) legion.DropMemberNext("legionDetail");
    Choose(c.legion);
    if (!c.dropDetail) {
      if (c.refusal >= 0) legion.RefuseNext("addLegion", c.refusal);
      Tap(At("detail/Add"));
      ASSERT_TRUE(Idle());
    }
    EXPECT_EQ(warnings, c.warned);
    EXPECT_EQ(ShownIds(), c.left);
    if (!warnings.empty()) Confirm();
    EXPECT_EQ(Current(), W::kWindowName);
  }
  // The player joined a legion meanwhile: the detail's reply says so and the window is left.
  ASSERT_TRUE(OpenJoin());
  legion.SetMember(true);
  Choose(11);
  EXPECT_EQ(warnings, std::vector<std::string>{"L(hasAddLegion)"});
  Confirm();
  EXPECT_NE(Current(), W::kWindowName);
}

TEST_F(LegionJoinWindow, AJoinAtOnceEndsOnTheLegionWindow) {
  ASSERT_TRUE(OpenJoin());
  Tap(At("detail/Add"));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(warnings, std::vector<std::string>{"L(NoLegion)"}) << "no legion chosen";
  Confirm();
  Choose(11);
  const size_t inits = Sent("InitLegion");
  Tap(At("detail/Add"));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(warnings.back(), "L(addStatus_0)");
  ASSERT_EQ(legionChanges.size(), 1u);
  EXPECT_EQ(legionChanges[0], "11");
  Confirm();
  ASSERT_TRUE(WaitFor(kLegionWindow));
  EXPECT_EQ(Sent("InitLegion"), inits + 1);
}

TEST_F(LegionJoinWindow, FoundingAsksForGoldOrOpensTheFoundingWindowWithThePrice) {
  const struct {
    int32_t gold;
    const char* window;
  } cases[] = {{499, "ui_win_pay"}, {500, "ui_win_createLegion"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gold);
    ASSERT_TRUE(OpenJoin());
    Holder()->NimblyPlayerInfo()->gold = c.gold;
    Tap(At("Create"));
    ASSERT_TRUE(Idle());
    if (c.gold < 500) {
      ASSERT_EQ(alerts.size(), 1u);
      EXPECT_EQ(alerts[0].content, "L(buy_gold)");
      Confirm();
    }
    ASSERT_TRUE(WaitFor(c.window));
  }
}

// The search over the ids written in decimal (every length, negative ones, the least id) and the
// names, on the records alone.
TEST(LegionJoinSearch, IdsOfEveryLengthAndNames) {
  std::vector<NimblyLegionPtr> all;
  const std::pair<int32_t, const char*> legions[] = {{0, "Zero"},       {7, "Seven gates"}, {10, "Ten"},
                                                     {99, "Ninety"},    {100, "Hundred"},   {123456789, "Long"},
                                                     {-45, "Below"},    {INT32_MIN, "Least"}};
  for (const auto& [id, name] : legions) {
    auto l = std::make_shared<NimblyLegion>();
    l->id = id;
    l->name = name;
    all.push_back(l);
  }
  all.push_back(nullptr);
  const struct {
    const char* text;
    std::vector<int32_t> found;
  } cases[] = {
      {"0", {0, 10, 100}},
      {"7", {7, 123456789, INT32_MIN}},
      {"99", {99}},
      {"100", {100}},
      {"3456", {123456789}},
      {"-4", {-45}},
      {"-2147483648", {INT32_MIN}},
      {"21474836480", {}},
      {"e", {0, 7, 10, 99, 100, -45, INT32_MIN}},
      {"Ten", {10}},
      {"", {0, 7, 10, 99, 100, 123456789, -45, INT32_MIN}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<int32_t> ids;
    for (const auto& l : addLegionNimblyUIManager::Search(all, c.text)) ids.push_back(l->id);
    EXPECT_EQ(ids, c.found);
  }
}

}  // namespace

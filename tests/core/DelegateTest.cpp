/*
 * Checks the callback slots through which code calls functions that are filled in elsewhere:
 * registration, filling, replacing, emptying and calling while empty. The slots are static members
 * grouped under one registry per delegate class, so they are shared by all tests, and resetting a
 * registry empties its slots. A slot also keeps a count of the callbacks set and reports a call
 * made while it is empty.
 */
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>

#include "core/CoreDelegate.h"
#include "core/GlobalDelegate.h"
#include "core/SocialMetaDelegate.h"
#include "core/SysDelegate.h"
#include "core/UIDelegate.h"
#include "platform/engine/Log.h"

namespace {

// Tests store lambdas that capture their locals by reference. Resetting after each test keeps such
// a callback from outliving those locals and gives the next test empty slots.
class DelegateTest : public ::testing::Test {
 protected:
  void TearDown() override {
    SysDelegate::Reset();
    GlobalDelegate::Reset();
    UIDelegate::Reset();
    CoreDelegate::Reset();
    SocialMetaDelegate::Reset();
  }
};

TEST_F(DelegateTest, RegistriesHoldTheirSlotsInDeclarationOrderAndAllStartEmpty) {
  // The counts and the first and last names are fixed here, so adding, removing or reordering
  // slots at either end means changing this table.
  struct Case {
    DelegateRegistry& registry;
    size_t count;
    const char *first, *last;
  } cases[] = {
      {SysDelegate::Registry(), 64, "SysDelegate.hideFloatHint", "SysDelegate.HitHttpTag"},
      {GlobalDelegate::Registry(), 7, "GlobalDelegate.debate", "GlobalDelegate.getPixelScale"},
      {UIDelegate::Registry(), 11, "UIDelegate.MarkChanged", "UIDelegate.ResetPanelDepth"},
      {CoreDelegate::Registry(), 2, "CoreDelegate.playSceneSoldierAni", "CoreDelegate.luaMemoryKiB"},
      {SocialMetaDelegate::Registry(), 4, "SocialMetaDelegate.beforeSwornStage",
       "SocialMetaDelegate.selectJiangLiEntry"},
  };
  for (const auto& c : cases) {
    const auto& slots = c.registry.slots();
    // ASSERT guards the front() and back() calls below, which need a non-empty list.
    ASSERT_EQ(slots.size(), c.count) << c.registry.owner();
    EXPECT_STREQ(slots.front()->name(), c.first);
    EXPECT_STREQ(slots.back()->name(), c.last);
    std::set<std::string> names;
    for (auto* s : slots) {
      EXPECT_FALSE(s->IsSet()) << s->name();
      names.insert(s->name());
    }
    // The set drops duplicates, so a repeated name would make it smaller than the slot count.
    EXPECT_EQ(names.size(), c.count) << "slot names are unique";
  }
}

TEST_F(DelegateTest, PresenceSettingReplacingAndEmptying) {
  EXPECT_FALSE(SysDelegate::hideFloatHint);
  int first = 0, second = 0;
  SysDelegate::hideFloatHint = [&] { ++first; };
  ASSERT_TRUE(SysDelegate::hideFloatHint);
  SysDelegate::hideFloatHint();
  SysDelegate::hideFloatHint = [&] { ++second; };  // setting a slot replaces its callback
  SysDelegate::hideFloatHint();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  SysDelegate::hideFloatHint = nullptr;  // what the logout reset does
  EXPECT_FALSE(SysDelegate::hideFloatHint);

  // Joining the arguments shows that they arrive in order, and the result that the return value is
  // passed back.
  SysDelegate::calcSign = [](const std::string& s, const std::string& z, const std::string& k) { return s + z + k; };
  EXPECT_EQ(SysDelegate::calcSign("c", "z", "k"), "czk");
  UIDelegate::CalcDepthOffset = [](plat::SceneObject*) { return int32_t{40}; };
  EXPECT_EQ(UIDelegate::CalcDepthOffset(nullptr), 40);

  SysDelegate::Reset();
  for (auto* s : SysDelegate::Registry().slots()) { EXPECT_FALSE(s->IsSet()) << s->name(); }
}

// The fill count shows a slot filled twice (two owners) or never: it counts the callbacks set
// since the slot was last emptied, whichever way it was emptied.
TEST_F(DelegateTest, TheFillCountCountsTheCallbacksSetSinceTheSlotWasLastEmptied) {
  // This is a reference to the static slot itself, so emptying it by name in the table below is
  // seen here.
  DelegateSlot<void()>& slot = SysDelegate::hideFloatHint;
  EXPECT_EQ(slot.fills(), 0);
  slot = [] {};
  slot = [] {};
  EXPECT_EQ(slot.fills(), 2);
  const struct {
    const char* how;
    std::function<void()> empty;
  } empties[] = {
      {"Reset", [] { SysDelegate::hideFloatHint.Reset(); }},
      {"nullptr", [] { SysDelegate::hideFloatHint = nullptr; }},
      {"an empty function", [] { SysDelegate::hideFloatHint = std::function<void()>(); }},
      {"the registry's reset", [] { SysDelegate::Reset(); }},
  };
  // Each round starts with fills left over: the first goes 2, 3, then 0 on emptying and 1 after
  // refilling; the later ones go 1, 2, 0, 1. Every way of emptying must therefore clear the count,
  // not just lower it.
  for (const auto& e : empties) {
    SCOPED_TRACE(e.how);
    slot = [] {};
    e.empty();
    EXPECT_FALSE(slot);
    EXPECT_EQ(slot.fills(), 0);
    slot = [] {};
    EXPECT_EQ(slot.fills(), 1);
  }
  // forgetting the count keeps the callback
  int called = 0;
  slot = [&called] { ++called; };
  // Unlike the ways of emptying above, this clears only the count.
  slot.ForgetFills();
  EXPECT_EQ(slot.fills(), 0);
  slot();
  EXPECT_EQ(called, 1);
}

// Calling a slot that start-up has not filled is a start-up order fault: it must not crash, and the
// log says which slot it was, once.
TEST_F(DelegateTest, CallingAnEmptySlotLogsOnceAndGivesTheEmptyResult) {
  // The capture must exist before the first empty call, or that slot's single report would be
  // missed.
  plat::LogCapture log;
  EXPECT_EQ(SysDelegate::getLocalStr("key"), "");
  EXPECT_EQ(SysDelegate::getLocalStr("key"), "");
  EXPECT_FALSE(SysDelegate::showAuditWindow());
  EXPECT_EQ(SysDelegate::wwwPost("u", plat::Bytes{1}, {}), nullptr);
  EXPECT_TRUE(SysDelegate::privacy().empty());
  EXPECT_FALSE(SysDelegate::playLocalFx("fx", nullptr, nullptr, nullptr, nullptr));
  EXPECT_EQ(GlobalDelegate::getPixelScale(), 0.0f);
  SysDelegate::showLoading();
  EXPECT_EQ(log.Count("SysDelegate.getLocalStr"), 1u);
  // Seven different slots were called, and the second getLocalStr call added no line.
  EXPECT_EQ(log.Count("called before it was set"), 7u);
  // once set and emptied again, a new fault is reported again
  SysDelegate::showLoading = [] {};
  SysDelegate::showLoading.Reset();
  SysDelegate::showLoading();
  // The capture covers the whole test: one line from the call before the slot was set, and one
  // from the call after it was emptied.
  EXPECT_EQ(log.Count("SysDelegate.showLoading"), 2u);
}

}  // namespace

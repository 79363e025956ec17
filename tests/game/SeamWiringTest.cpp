// The client's start-up fills each callback slot of the core's registries in one place, once: the
// client started as it starts (game::WireStartUp, then both stages of the scene initialisation),
// every slot holds exactly one fill, or is one of the few that stay empty because their owner is
// not built. A slot filled twice has two owners (the later silently replaces the earlier); after the
// logout reset, the second stage fills again exactly the slots the reset emptied.
#include <map>
#include <set>
#include <string>
#include <vector>

#include "InitSceneFixture.h"
#include "core/BattleDelegate.h"
#include "core/CampaignDelegate.h"
#include "core/LegionDelegate.h"

namespace {

// The slots no part of this start-up fills, each with the reason.
const std::map<std::string, std::string> kStayEmpty = {
    {"SysDelegate.ShowChatWindow", "the chat bar is not built (a stand-in)"},
    {"SysDelegate.HideChatWindow", "the chat bar is not built (a stand-in)"},
    {"SysDelegate.privacy", "the login window fills it from its privacy texts; the first window here is a plain one"},
    {"GlobalDelegate.getPixelScale", "nothing attaches the screen-fitting manager to its object yet"},
    {"PresentationDelegate.bookTechDropIcon", "the book technique table's drop icons are not built"},
    {"PresentationDelegate.swornGiftIcon", "the gift table is not built"},
    {"PresentationDelegate.enableConquerMapMove", "the conquest map window is not built"},
};

std::vector<DelegateSlotBase*> CoreSlots() {
  std::vector<DelegateSlotBase*> out;
  for (DelegateRegistry* r : {&SysDelegate::Registry(), &GlobalDelegate::Registry(), &CoreDelegate::Registry(),
                              &UIDelegate::Registry(), &ResDelegate::Registry(), &PresentationDelegate::Registry(),
                              &BattleDelegate::Registry(), &CampaignDelegate::Registry(),
                              &LegionDelegate::Registry()})
    out.insert(out.end(), r->slots().begin(), r->slots().end());
  return out;
}

class SeamWiring : public InitSceneTest {
 protected:
  // Every slot starts empty, whatever an earlier suite of this program left in it.
  void SetUp() override {
    ResetAll();
    InitSceneTest::SetUp();
  }
  void TearDown() override {
    InitSceneTest::TearDown();
    ResetAll();
  }
  static void ResetAll() {
    for (DelegateSlotBase* slot : CoreSlots()) slot->Reset();
  }
  // Every slot filled exactly once, or empty and listed with its reason.
  static void ExpectEachFilledOnce() {
    for (DelegateSlotBase* slot : CoreSlots()) {
      auto empty = kStayEmpty.find(slot->name());
      if (empty != kStayEmpty.end()) {
        EXPECT_EQ(slot->fills(), 0) << slot->name() << " is listed as empty: " << empty->second;
        EXPECT_FALSE(slot->IsSet()) << slot->name();
      } else {
        EXPECT_EQ(slot->fills(), 1) << slot->name();
        EXPECT_TRUE(slot->IsSet()) << slot->name();
      }
    }
  }
  static std::set<std::string> EmptySlots() {
    std::set<std::string> out;
    for (DelegateSlotBase* slot : CoreSlots())
      if (!slot->IsSet()) out.insert(slot->name());
    return out;
  }
};

TEST_F(SeamWiring, AfterStartUpEverySlotIsFilledOnceOrListedAsEmptyWithItsReason) {
  // the list names real slots
  std::set<std::string> names;
  for (DelegateSlotBase* slot : CoreSlots()) names.insert(slot->name());
  for (const auto& [name, reason] : kStayEmpty) { EXPECT_EQ(names.count(name), 1u) << name << " is no slot"; }

  StartGame();
  ASSERT_TRUE(Stage1Ready());
  ASSERT_TRUE(Stage2Ready());
  ExpectEachFilledOnce();
}

TEST_F(SeamWiring, TheNextSecondStageFillsOnceAgainExactlyTheSlotsTheLogoutResetEmptied) {
  StartGame();
  ASSERT_TRUE(Stage1Ready());
  ASSERT_TRUE(Stage2Ready());
  const std::set<std::string> emptyAtStart = EmptySlots();
  SysDelegate::clearStatus();
  Step();
  std::set<std::string> emptied;
  for (const std::string& name : EmptySlots())
    if (!emptyAtStart.count(name)) emptied.insert(name);
  // the slots aimed at the second stage's objects (a sample of them)
  for (const char* name : {"SysDelegate.showMainScene", "SysDelegate.hideFloatHint", "SysDelegate.ShowTopWindowContent",
                           "SysDelegate.onBattleLoading", "SysDelegate.clearHudText", "GlobalDelegate.debate"})
    EXPECT_EQ(emptied.count(name), 1u) << name;

  ASSERT_TRUE(Stage2Ready());
  EXPECT_EQ(EmptySlots(), emptyAtStart);
  // a slot the stage filled though the reset had left it would count two fills here
  ExpectEachFilledOnce();
}

}  // namespace

// The client's start-up fills each callback slot of the core's registries in one place, once: the
// client started as it starts (game::WireStartUp, then both stages of the scene initialisation),
// every slot holds exactly one fill, or is one of the few that stay empty, each with its reason. A
// slot filled twice has two owners (the later silently replaces the earlier); after the logout
// reset, the second stage fills again exactly the slots the reset emptied.
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "InitSceneFixture.h"
#include "core/BattleDelegate.h"
#include "core/CampaignDelegate.h"
#include "core/LegionDelegate.h"
#include "core/RankDelegate.h"
#include "core/SocialMetaDelegate.h"
#include "hub/mainNimblyUIManager.h"
#include "ui/BaseNimblyUIManager.h"

namespace {

// The slots no part of this start-up fills, each with the reason.
const std::map<std::string, std::string> kStayEmpty = {
    {"SysDelegate.ShowChatWindow", "no part of the client sets or calls it (kept for scripts)"},
    {"SysDelegate.privacy", "the login window fills it from its privacy texts; the first window here is a plain one"},
    {"GlobalDelegate.getPixelScale", "nothing attaches the screen-fitting manager to its object yet"},
};

// The seams of the main window and the navigation bar: filled by the start-up wiring, or left
// empty, each with its reason, or reached unset (the window calls the landed owner itself while
// the seam is unset; a test may put a stand-in there).
enum class Seam { Filled, Empty, ReachedUnset };
struct WindowSeam {
  const char* name;
  std::function<bool()> isSet;
  Seam expected;
  const char* why;
};
std::vector<WindowSeam> WindowSeams() {
  const MainWindowSeams& m = MainWindowSeams::Current();
  const NavigationSeams& n = NavigationSeams::Current();
  auto set = [](const auto& f) { return [&f] { return static_cast<bool>(f); }; };
  return {
      {"MainWindowSeams.debate", set(m.debate), Seam::ReachedUnset, "NimblyUIDialog::Debate"},
      {"MainWindowSeams.battleLoadingShow", set(m.battleLoadingShow), Seam::Filled, ""},
      {"MainWindowSeams.battleLoadingHide", set(m.battleLoadingHide), Seam::Filled, ""},
      {"MainWindowSeams.initChatInfo", set(m.initChatInfo), Seam::Filled, ""},
      {"MainWindowSeams.freePowerOpen", set(m.freePowerOpen), Seam::Filled, ""},
      {"MainWindowSeams.limitBossOpen", set(m.limitBossOpen), Seam::Filled, ""},
      {"MainWindowSeams.checkAddSilver", set(m.checkAddSilver), Seam::Filled, ""},
      {"MainWindowSeams.conquerConfig", set(m.conquerConfig), Seam::Filled, ""},
      {"MainWindowSeams.activityPve", set(m.activityPve), Seam::Filled, ""},
      {"MainWindowSeams.initLegion", set(m.initLegion), Seam::Filled, ""},
      {"MainWindowSeams.canGuide", set(m.canGuide), Seam::Filled, ""},
      {"MainWindowSeams.slideInBottom", set(m.slideInBottom), Seam::ReachedUnset, "ButtonList::DirectSlideIn"},
      {"MainWindowSeams.createModel", set(m.createModel), Seam::ReachedUnset, "ModelWrapper::CreateModel3D"},
      {"MainWindowSeams.guideHinting", set(m.guideHinting), Seam::Filled, ""},
      {"MainWindowSeams.chatIsMain", set(m.chatIsMain), Seam::Filled, ""},
      {"MainWindowSeams.chatFloatClicked", set(m.chatFloatClicked), Seam::Filled, ""},
      {"NavigationSeams.foreachEnable", set(n.foreachEnable), Seam::ReachedUnset, "ButtonList::ForeachEnable"},
      {"NavigationSeams.isHinting", set(n.isHinting), Seam::Filled, ""},
      {"NavigationSeams.currentGuideID", set(n.currentGuideID), Seam::Filled, ""},
      {"NavigationSeams.levelTitle", set(n.levelTitle), Seam::Filled, ""},
      {"NavigationSeams.sendExclusiveForgeReq", set(n.sendExclusiveForgeReq), Seam::Filled, ""},
      {"NavigationSeams.checkWiseSkillResp", set(n.checkWiseSkillResp), Seam::Filled, ""},
  };
}

std::vector<DelegateSlotBase*> CoreSlots() {
  std::vector<DelegateSlotBase*> out;
  for (DelegateRegistry* r : {&SysDelegate::Registry(), &GlobalDelegate::Registry(), &CoreDelegate::Registry(),
                              &UIDelegate::Registry(), &ResDelegate::Registry(), &PresentationDelegate::Registry(),
                              &BattleDelegate::Registry(), &CampaignDelegate::Registry(),
                              &LegionDelegate::Registry(), &SocialMetaDelegate::Registry(),
                              &RankDelegate::Registry()})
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
    MainWindowSeams::Reset();
    NavigationSeams::Reset();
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
  for (const WindowSeam& s : WindowSeams()) {
    SCOPED_TRACE(std::string(s.name) + (*s.why ? std::string(": ") + s.why : std::string()));
    EXPECT_EQ(s.isSet(), s.expected == Seam::Filled);
  }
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

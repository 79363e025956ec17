// The talent state of the horse panel: entering, the slots, the locks and their prices, through the
// real panel in the detail window against the sample server.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HorsePanelFixture.h"
#include "core/CampaignDelegate.h"
#include "generals/horses/HorseTalentItems.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "records/SessionCore.h"

namespace horse_test {
namespace {

using Items = sample::ItemsContent;
constexpr const char* kTalentTab = "Main/horseMain/talentBtn";
constexpr const char* kConciseTab = "Main/horseMain/consiceBtn";

std::string Slot(int i) { return "Main/horseMain/horseTalentPanel/slot" + std::to_string(i) + "/lock"; }

std::shared_ptr<HorseTalentLockInfo> LockRow(int32_t lockNum, int32_t refresh, int32_t lock, int32_t vip) {
  auto r = std::make_shared<HorseTalentLockInfo>();
  r->lockNum = lockNum;
  r->refreshCost = refresh;
  r->lockCost = lock;
  r->VIPLimit = vip;
  return r;
}

std::shared_ptr<NimblyHorseTalentInfo> Talent(int32_t pos, const std::string& name) {
  auto t = std::make_shared<NimblyHorseTalentInfo>();
  t->talentId = 100 + pos;
  t->talentName = name;
  t->talentLevel = 4;
  t->isGet = !name.empty();
  t->pos = pos;
  return t;
}

class HorseTalentTab : public HorsePanelTest {
 protected:
  void SetUp() override {
    HorsePanelTest::SetUp();
    if (HasFatalFailure()) return;
    CampaignDelegate::checkRefreshLockCount = &NimblyCheckStatusHelper::NimblyCheckRefreshLockCount;
    auto base = SysDelegate::getLocalStr.function();
    SysDelegate::getLocalStr = [base](const std::string& key) {
      if (key == "horseTalent_unlockTips") return key + " {0} {1}";
      return key == "package_haveCount" ? key + " {0}" : base(key);
    };
  }
  void TearDown() override {
    CampaignDelegate::Reset();
    HorsePanelTest::TearDown();
  }
  // The window open with the lock table (0: 10 + 0; 1: 20 + 5; 2: 30 + 15 from VIP 3), the given
  // VIP level and scrolls, and a horse whose talents are the given names (an empty name an
  // unopened slot).
  void Prepare(int32_t vip, int32_t scrolls, const std::vector<std::string>& talents) {
    OpenWindow();
    if (HasFatalFailure()) return;
    Sys().horseLockInfos = {LockRow(0, 10, 0, 0), LockRow(1, 20, 5, 0), LockRow(2, 30, 15, 3)};
    Sys().unlockTalentHorseLevel = 5;
    Sys().unlockTalentPlayerLevel = 1;
    Player().VipLevel = vip;
    Player().Level = 10;
    RideBoth(10, 0, false, "", 1);
    for (size_t i = 0; i < talents.size(); ++i)
      g->horse->horseTalent.push_back(Talent(static_cast<int32_t>(i), talents[i]));
    items.SetGeneral(*g);
    Bag(Items::kTalentScroll, scrolls);
  }
  // The panel opened and put in the talent state.
  Panel* Enter(int32_t vip, int32_t scrolls, const std::vector<std::string>& talents = {"a", "b", "c", ""}) {
    Prepare(vip, scrolls, talents);
    if (HasFatalFailure()) return nullptr;
    Panel* p = OpenPanel();
    if (!p || !InputFree()) return nullptr;
    PanelClick(kTalentTab);
    EXPECT_EQ(Status(p), S::Talent);
    return p;
  }
  void Lock(int i) {
    EXPECT_TRUE(InputFree());
    PanelClick(Slot(i));
  }
  static bool Locked(Panel* p, size_t i) {
    HorseTalentInitProp* v = p->horseTalentInitItems[i].get();
    return v && v->isSelected && v->lockSprite && v->lockSprite->spriteName() == HorseTalentRow::kLocked;
  }
};

TEST_F(HorseTalentTab, EnteringNeedsAHorseAndTheUnlockLevels) {
  struct Case {
    const char* what;
    bool ride;
    int32_t horseLevel, playerLevel;
    bool enters;
  };
  const Case cases[] = {
      {"no horse", false, 10, 10, false},
      {"the horse below its level", true, 4, 10, false},
      {"the player below his level", true, 10, 7, false},
      {"both at their levels", true, 5, 8, true},
  };
  Prepare(0, 0, {"a", "b"});
  ASSERT_FALSE(HasFatalFailure());
  const std::shared_ptr<NimblyHorseDetailPB> horse = g->horse;
  Sys().unlockTalentPlayerLevel = 8;
  Panel* p = OpenPanel();
  ASSERT_NE(p, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Player().Level = c.playerLevel;
    horse->level = c.horseLevel;
    g->horse = c.ride ? horse : std::make_shared<NimblyHorseDetailPB>();
    ASSERT_TRUE(InputFree());
    ClearToast();
    PanelClick(kTalentTab);
    EXPECT_EQ(Status(p) == S::Talent, c.enters);
    EXPECT_EQ(p->horseTalentPanel->activeSelf(), c.enters);
    if (!c.ride) {
      EXPECT_EQ(Toast(), "horseTalent_unEquipHorseTips");
    } else if (!c.enters) {
      EXPECT_EQ(Toast(), "horseTalent_unlockTips 8 5");
    }
  }
  // Only positions 0 and 1 exist: the other two slots are empty and nothing is read past the list.
  EXPECT_TRUE(p->refreshBtnsObj->activeSelf());
  EXPECT_FALSE(p->horseTalentRefreshObj->activeSelf());
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(p->horseTalentInitItems[i]->isNull, i >= 2) << "slot " << i;
}

TEST_F(HorseTalentTab, LocksFollowTheTableAndTheVipLevelAndSetThePrice) {
  struct Case {
    const char* what;
    int32_t vip;
    std::vector<int> taps;  // slots tapped in order
    std::vector<int32_t> locked;  // selectedTalentIds afterwards
    std::string gold;  // the gold label
    int32_t refresh, lock;
    std::string prompt;  // the localised key of the prompt shown, empty for none
  };
  const Case cases[] = {
      {"no lock: the first row", 0, {}, {}, "10", 10, 0, ""},
      {"one lock: the row for 1", 0, {1}, {1}, "25", 20, 5, ""},
      {"a second lock needs VIP 3", 0, {1, 0}, {1}, "25", 20, 5, "horseTalentRefreshLockCountNotEnough"},
      {"two locks at VIP 3", 3, {1, 0}, {1, 0}, "45", 30, 15, ""},
      {"a third lock is past the table", 3, {1, 0, 2}, {1, 0}, "45", 30, 15, "horseTalent_lockMaxTips"},
      {"an unlock goes back to the row for 1", 3, {1, 0, 1}, {0}, "25", 20, 5, ""},
      {"a tap on an empty slot is ignored", 3, {3}, {}, "10", 10, 0, ""},
  };
  Panel* p = Enter(0, 0);
  ASSERT_NE(p, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    p->NimblyClearHorseTalentChooseStatus();
    p->NimblyUpdateTalentCostInfo();
    Player().VipLevel = c.vip;
    warnings.clear();
    alerts.clear();
    ClearToast();
    for (int i : c.taps) Lock(i);
    EXPECT_EQ(p->selectedTalentIds, c.locked);
    EXPECT_EQ(T(p->goldCostL), c.gold);
    EXPECT_EQ(p->goldRefreshCost, c.refresh);
    EXPECT_EQ(p->goldLockCost, c.lock);
    EXPECT_TRUE(p->goldCostObj->activeSelf());
    EXPECT_FALSE(p->lockCostObj->activeSelf()) << "no lock cost without scrolls";
    for (size_t i = 0; i < 3; ++i) {
      const bool want = std::find(c.locked.begin(), c.locked.end(), static_cast<int32_t>(i)) != c.locked.end();
      EXPECT_EQ(Locked(p, i), want) << "slot " << i;
    }
    std::string shown = Toast();
    for (const std::string& w : warnings) shown += "|" + w;
    for (const std::string& a : alerts) shown += "|" + a;
    if (c.prompt.empty()) {
      EXPECT_EQ(shown, "");
    } else {
      EXPECT_NE(shown.find(c.prompt), std::string::npos) << shown;
    }
  }
}

TEST_F(HorseTalentTab, WithScrollsTheLockCostShowsAloneAndAMissingLockRowShowsNoPrice) {
  Panel* p = Enter(3, 2);
  ASSERT_NE(p, nullptr);
  EXPECT_FALSE(p->goldCostObj->activeSelf());
  EXPECT_TRUE(p->scrollCostObj->activeSelf());
  EXPECT_FALSE(p->lockCostObj->activeSelf()) << "no locks";
  EXPECT_EQ(T(p->scrollCountL), "package_haveCount 2");
  Lock(0);
  EXPECT_TRUE(p->lockCostObj->activeSelf());
  EXPECT_EQ(T(p->lockCostL), "5");
  // A table without the row for two locks: the price cannot be told.
  Sys().horseLockInfos.pop_back();
  Sys().horseLockInfos.push_back(LockRow(3, 40, 25, 0));
  Lock(1);
  EXPECT_EQ(p->selectedTalentIds, (std::vector<int32_t>{0, 1}));
  EXPECT_FALSE(p->talentPriceKnown);
  EXPECT_EQ(T(p->lockCostL), Panel::kNoPrice);
  Lock(1);
  EXPECT_TRUE(p->talentPriceKnown);
  EXPECT_EQ(T(p->lockCostL), "5");
}

TEST_F(HorseTalentTab, LocksStayAcrossTheStatesOfOneOpeningAndCloseClearsThem) {
  Panel* p = Enter(3, 0);
  ASSERT_NE(p, nullptr);
  Lock(0);
  Lock(1);
  ASSERT_EQ(p->selectedTalentIds, (std::vector<int32_t>{0, 1}));
  ASSERT_TRUE(InputFree());
  PanelClick(kConciseTab);
  ASSERT_EQ(Status(p), S::Consice);
  ASSERT_TRUE(InputFree());
  PanelClick(kTalentTab);
  ASSERT_EQ(Status(p), S::Talent);
  EXPECT_TRUE(Locked(p, 0));
  EXPECT_TRUE(Locked(p, 1));
  EXPECT_FALSE(Locked(p, 2));
  // Entering again prices the refresh by the first row and the locks by the row for 2.
  EXPECT_EQ(p->goldLockCost, 15);
  EXPECT_EQ(T(p->goldCostL), "25");

  PanelClick("Main/CloseBtn");
  EXPECT_TRUE(p->selectedTalentIds.empty());
  EXPECT_FALSE(Locked(p, 0));
  EXPECT_FALSE(Locked(p, 1));
}

}  // namespace
}  // namespace horse_test

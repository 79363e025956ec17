#pragma once
// The horse panel in its talent state, against the sample server's horse state: the lock table,
// the rider's talents, scrolls and gold on both sides, the alerts with their buttons and the
// effects played.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HorsePanelFixture.h"
#include "core/CampaignDelegate.h"
#include "generals/horses/HorseTalentItems.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "records/SessionCore.h"
#include "ui/UI3DFX.h"

namespace horse_test {

using Items = sample::ItemsContent;
constexpr const char* kTalentTab = "Main/horseMain/talentBtn";
constexpr const char* kConciseTab = "Main/horseMain/consiceBtn";

inline std::string Slot(int i) { return "Main/horseMain/horseTalentPanel/slot" + std::to_string(i) + "/lock"; }

inline std::shared_ptr<HorseTalentLockInfo> LockRow(int32_t lockNum, int32_t refresh, int32_t lock, int32_t vip) {
  auto r = std::make_shared<HorseTalentLockInfo>();
  r->lockNum = lockNum;
  r->refreshCost = refresh;
  r->lockCost = lock;
  r->VIPLimit = vip;
  return r;
}

inline std::shared_ptr<NimblyHorseTalentInfo> Talent(int32_t pos, const std::string& name) {
  auto t = std::make_shared<NimblyHorseTalentInfo>();
  t->talentId = 100 + pos;
  t->talentName = name;
  t->talentLevel = 4;
  t->isGet = !name.empty();
  t->pos = pos;
  return t;
}

class HorseTalentTest : public HorsePanelTest {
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
  // The window open with the sample lock table (0: 10 + 0; 1: 20 + 5; 2: 30 + 15 from VIP 3), the given
  // VIP level and scrolls, and a horse whose talents are the given names (an empty name an
  // unopened slot).
  void Prepare(int32_t vip, int32_t scrolls, const std::vector<std::string>& talents) {
    OpenWindow();
    if (HasFatalFailure()) return;
    Sys().horseLockInfos = Items::SampleHorseLockInfos();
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
  // The last alert with its two buttons, left then right.
  struct Alert {
    std::string text, left, right;
    SysDelegate::Action onLeft, onRight;
  };
  void RecordAlerts() {
    SysDelegate::showAlertView = [this](const std::string& t, const std::string& c, const std::string& left,
                                        SysDelegate::Action onLeft, const std::string& right,
                                        SysDelegate::Action onRight, bool, bool, bool, SysDelegate::Action) {
      alerts.push_back(t + "/" + c);
      alert = Alert{c, left, right, std::move(onLeft), std::move(onRight)};
    };
  }
  // The talent tab entered with the refresh served from the horse state, gold on both sides.
  Panel* EnterServed(int32_t vip, int32_t scrolls, int32_t gold,
                     const std::vector<std::string>& talents = {"a", "b", "c", ""}) {
    RecordAlerts();
    SysDelegate::playLocalFx = [this](const std::string& name, plat::SceneObject*, auto, auto, SysDelegate::Action) {
      fxPlays.push_back(name);
      return plat::LiveRef<plat::SceneObject>();
    };
    Panel* p = Enter(vip, scrolls, talents);
    if (!p) return nullptr;
    items.ServeHorseTalents(server.game());
    items.SetBagItem(Items::kTalentScroll, scrolls);
    Gold(gold);
    return p;
  }
  void Gold(int32_t gold) {
    Player().gold = gold;
    NimblyPlayerInfo onServer = *items.Player();
    onServer.gold = gold;
    items.SetPlayer(onServer);
  }
  // A button of the talent pane pressed; for refresh and continue, until the reply is handled.
  void Press(const std::string& button) {
    ASSERT_TRUE(InputFree());
    PanelClick("Main/horseMain/horseTalentPanel/" + button);
  }
  void Refresh(const std::string& button = "refreshBtnsObj/refreshBtn") {
    const size_t before = Requests<NimblyHorseTalentRefreshReq>("refreshHorseTalent").size();
    Press(button);
    ASSERT_TRUE(Answered("refreshHorseTalent", before + 1));
  }
  // What outcome view i shows ("-" when hidden), and whether slot view i shows its texts.
  static std::string Outcome(Panel* p, size_t i) {
    HorseTalentRefreshItem* cell = p->horseTalentRefreshItems[i].get();
    if (!cell || !cell->sceneObject()->activeSelf()) return "-";
    return cell->talent ? cell->talent->talentName : "(empty)";
  }
  static bool SlotTexts(Panel* p, size_t i) { return !p->horseTalentInitItems[i]->isInRefresh; }
  Alert alert;
  std::vector<std::string> fxPlays;
  void Lock(int i) {
    EXPECT_TRUE(InputFree());
    PanelClick(Slot(i));
  }
  static bool Locked(Panel* p, size_t i) {
    HorseTalentInitProp* v = p->horseTalentInitItems[i].get();
    return v && v->isSelected && v->lockSprite && v->lockSprite->spriteName() == HorseTalentRow::kLocked;
  }
};

}  // namespace horse_test

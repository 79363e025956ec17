// The country-war windows around a battle over the client's real start-up and the sample server:
// the encounter (its cells, a reply that starts no battle, giving up), the battle end window (its
// rows from the general cache, its reward and the loss panel) and the fight boxes (the rows the bag
// holds, the open button, the opening with and without rewards).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CountryWarWindowFixture.h"
#include "guild/countrywar/CountryWarBattleEndNimblyUIManager.h"
#include "guild/countrywar/CountryWarEncounterNimblyUIManager.h"
#include "guild/countrywar/CountryWarFightRewardNimblyUIManager.h"
#include "battle/windows/NimblyBattleEndLists.h"
#include "generals/WuJiangItem.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/physics/Collider.h"
#include "records/Bag.h"
#include "records/Generals.h"
#include "ui/NimblyReceivedItemScrollList.h"

namespace {

using H = CountryWarHelper;
using C = sample::CountryContent;
using Encounter = CountryWarEncounterNimblyUIManager;
using BattleEnd = CountryWarBattleEndNimblyUIManager;
using Boxes = CountryWarFightRewardNimblyUIManager;

template <class T>
size_t RowCount(const T* list) {
  return list && list->dataValues ? list->dataValues->size() : 0;
}

class CountryWarBattleWindowsTest : public CountryWarWindowTest {
 protected:
  void SetUp() override {
    CountryWarWindowTest::SetUp();
    formats["countryWar_strikeResultMyLose"] = "lost {0}";
    formats["countryWar_strikeResultEnemyLose"] = "killed {0}";
  }
  // Boots and puts the sample map's teams into the model.
  bool Boot() {
    if (!Holder() && !Open()) return false;
    if (!teams->empty()) return true;
    const auto map = C::SampleMap();
    for (const auto& t : map->myFormations) teams->push_back(t);
    H::CountryWarFormationList(teams);
    H::CountryWarPersonEvent(map->personEvent);
    return true;
  }
  std::shared_ptr<CountryWarFormation> EncounterTeam() const {
    for (const auto& t : *teams)
      if (t->formation && t->formation->name == C::kEncounterTeam) return t;
    return nullptr;
  }
  std::shared_ptr<CountryWarPersonEvent> EventWith(size_t generals) const {
    auto e = std::make_shared<CountryWarPersonEvent>();
    e->eventId = 1;
    e->leaveTime = 1000;
    e->npcNickName = "Bandit";
    for (size_t i = 0; i < generals; ++i) {
      auto g = std::make_shared<CountryWarNPCWuJiang>();
      g->name = "npc" + std::to_string(i);
      g->level = 10 + static_cast<int32_t>(i);
      g->star = 2;
      e->npcWuJiangs.push_back(g);
    }
    auto reward = std::make_shared<NimblyRewardItem>();
    reward->itemName = "item_reward_a";
    reward->count = 1;
    e->rewardItems.push_back(reward);
    return e;
  }
  bool OpenEncounter(size_t generals) {
    return Boot() && OpenSub(Encounter::kWindowName,
                             plat::ValueArray{plat::Value(EventWith(generals)), plat::Value(EncounterTeam())});
  }
  static bool ColliderOn(plat::SceneObject* o) {
    auto* c = o ? o->GetComponentInChildren<plat::Collider>(true) : nullptr;
    return c && c->enabled();
  }

  std::shared_ptr<CountryWarHelper::FormationList> teams = std::make_shared<CountryWarHelper::FormationList>();
};

class CountryWarEncounter : public CountryWarBattleWindowsTest {};
class CountryWarBattleEndWindow : public CountryWarBattleWindowsTest {};
class CountryWarFightBoxes : public CountryWarBattleWindowsTest {};

// Five cells: the enemy's generals first (their levels), then empty cells (no level, the add marker); a sixth
// general is not shown. The rewards are the event's.
TEST_F(CountryWarEncounter, TheCellsShowAtMostFiveGenerals) {
  struct Case {
    size_t generals, named;
  };
  for (const Case c : {Case{3, 3}, Case{0, 0}, Case{6, 5}}) {
    SCOPED_TRACE(c.generals);
    ASSERT_TRUE(OpenEncounter(c.generals));
    Encounter* w = Window<Encounter>();
    ASSERT_EQ(w->m_WuJiangs.size(), Encounter::kCells);
    for (size_t i = 0; i < Encounter::kCells; ++i) {
      SCOPED_TRACE(i);
      WuJiangItem* cell = w->m_WuJiangs[i].get();
      ASSERT_NE(cell, nullptr);
      EXPECT_EQ(Text(cell->wujiangLevel), i < c.named ? std::to_string(10 + i) : "");
      EXPECT_EQ(Shown(cell->add.get()), i >= c.named) << "an empty cell shows the add marker";
    }
    EXPECT_EQ(RowCount(w->m_RewardList.get()), 1u);
    // Leaving asks first; cancelling keeps the window.
    alerts.clear();
    w->OnCloseBtnNimblyClick(nullptr);
    ASSERT_TRUE(StepUntil([&] { return !alerts.empty(); }));
    EXPECT_EQ(alerts.back().content, "L(countryWar_encounterGiveUpTips)");
    ClickAlert(false);
    Step(10);
    EXPECT_EQ(Current(), Encounter::kWindowName);
    EXPECT_EQ(Sent("CountryWarStartPersonEvent"), 0u);
    Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), kPlain, std::nullopt, false, nullptr);
    ASSERT_TRUE(WaitFor(kPlain));
  }
}

// A fight answered with status 0 starts no battle: the window goes back to the map, the reply's
// event (over) and team are merged and the status floats. The request carries the team's
// generals' names only inside the client.
TEST_F(CountryWarEncounter, AReplyOfZeroClosesTheWindow) {
  ASSERT_TRUE(OpenEncounter(3));
  EncounterTeam()->formation->wuJiangs = {"g1", "g2"};
  ClearToast();
  Window<Encounter>()->OnFightBtnNimblyClick(nullptr);
  EXPECT_EQ(NextToast(), "L(countryWar_encounterFightTips0)");
  ASSERT_TRUE(WaitFor(kPlain));
  auto req = plat::proto::Decode<CountryWarStartPersonEventReq>(game.CommandsNamed("CountryWarStartPersonEvent")[0].plaintext);
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->formationName, C::kEncounterTeam);
  EXPECT_FALSE(req->isCancel);
  EXPECT_TRUE(req->wuJiangs.empty()) << "the generals are never sent";
  EXPECT_EQ(H::CountryWarPersonEvent()->eventId, 0) << "the reply's event merged";
  EXPECT_TRUE(H::State().m_IsEnabelMapMove);
}

// Giving up from the background: confirmed, the cancel is sent and the window goes back.
TEST_F(CountryWarEncounter, GivingUpSendsTheCancel) {
  ASSERT_TRUE(OpenEncounter(2));
  alerts.clear();
  Window<Encounter>()->OnGiveUpBtnNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([&] { return !alerts.empty(); }));
  ClickAlert(true);
  ASSERT_TRUE(Replied("CountryWarStartPersonEvent"));
  ASSERT_TRUE(WaitFor(kPlain));
  auto req = plat::proto::Decode<CountryWarStartPersonEventReq>(game.CommandsNamed("CountryWarStartPersonEvent")[0].plaintext);
  ASSERT_NE(req, nullptr);
  EXPECT_TRUE(req->isCancel);
  EXPECT_EQ(req->formationName, C::kEncounterTeam);
  EXPECT_EQ(H::CountryWarPersonEvent()->eventId, 0);
}

// The end window by (win, losses, reward): its panels, one row per cached general (an id the
// cache lacks has none), the reward row and the loss panel hidden when both losses are below 1.
TEST_F(CountryWarBattleEndWindow, PanelsRowsAndLosses) {
  struct Case {
    bool win;
    int32_t myLose, enemyLose;
    bool reward, lossShown;
    const char *myText, *enemyText;
  };
  const Case cases[] = {
      {true, 0, 0, true, false, nullptr, nullptr},
      {false, 0, 3, false, true, "lost 0", "killed 3"},
      {true, 5, 0, false, true, "lost 5", "killed 0"},
  };
  ASSERT_TRUE(Boot());
  const std::vector<std::string> owned = Holder()->GetAllWuJiangNames();
  ASSERT_FALSE(owned.empty());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.myLose * 10 + c.enemyLose);
    auto reply = std::make_shared<CountryWarBattleEndResp>();
    reply->isWin = c.win;
    reply->myLoseForce = c.myLose;
    reply->enemyLoseForce = c.enemyLose;
    if (c.reward) {
      reply->reward = std::make_shared<NimblyRewardItem>();
      reply->reward->itemName = "item_reward_b";
      reply->reward->count = 4;
    }
    plat::ValueArray ids{plat::Value(owned[0]), plat::Value(std::string("not_owned"))};
    ASSERT_TRUE(OpenSub(BattleEnd::kWindowName,
                        plat::ValueArray{plat::Value(plat::ValueArray{}), plat::Value(std::move(ids)), plat::Value(reply)}));
    BattleEnd* w = Window<BattleEnd>();
    EXPECT_EQ(Shown(w->m_WinPanel.get()), c.win);
    EXPECT_EQ(Shown(w->m_LosePanel.get()), !c.win);
    ASSERT_EQ(RowCount(w->m_WuJiangList.get()), 1u);
    const auto& row = (*w->m_WuJiangList->dataValues)[0];
    EXPECT_EQ(row->name, owned[0]);
    EXPECT_EQ(row->oldLevel, row->newLevel);
    EXPECT_EQ(RowCount(w->m_ItemList.get()), c.reward ? 1u : 0u);
    EXPECT_EQ(Shown(w->m_LoseForcePanel.get()), c.lossShown);
    if (c.lossShown) {
      EXPECT_EQ(Text(w->m_MyLose), c.myText);
      EXPECT_EQ(Text(w->m_EnemyLose), c.enemyText);
    }
    Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), kPlain, std::nullopt, false, nullptr);
    ASSERT_TRUE(WaitFor(kPlain));
  }
}

// The boxes the bag holds in box-id order (an id it lacks, or holds none of, has no row); the open
// button reacts only with one. Opening with rewards shows them and draws the emptied bag; an
// opening without rewards floats its tip.
TEST_F(CountryWarFightBoxes, TheBagDecidesTheRowsAndTheButton) {
  ASSERT_TRUE(Boot());
  auto item = [](const char* id, int32_t count) {
    auto i = std::make_shared<NimblyPackageItemInfo>();
    i->itemId = id;
    i->count = count;
    return i;
  };
  Holder()->NimblyUpdatePackageItem(item(C::kFightBox1, 2));
  Holder()->NimblyUpdatePackageItem(item(C::kFightBox2, 0));
  const plat::ValueArray ids{plat::Value(std::string("box_unknown")), plat::Value(std::string(C::kFightBox2)),
                             plat::Value(std::string(C::kFightBox1))};

  // No box: nothing to open.
  ASSERT_TRUE(OpenSub(Boxes::kWindowName, plat::ValueArray{plat::Value(plat::ValueArray{})}));
  EXPECT_EQ(RowCount(Window<Boxes>()->m_RewardList.get()), 0u);
  EXPECT_FALSE(ColliderOn(Window<Boxes>()->m_OpenBtn.get()));
  Window<Boxes>()->OnCloseBtnNimblyClick(nullptr);
  ASSERT_TRUE(WaitFor(kPlain));

  // Nothing given: the tip, the rows as they were.
  game.Replace("CountryWarOpenFightBox", C::OpenFightBoxHandler(false));
  ASSERT_TRUE(OpenSub(Boxes::kWindowName, plat::ValueArray{plat::Value(ids)}));
  Boxes* w = Window<Boxes>();
  ASSERT_EQ(RowCount(w->m_RewardList.get()), 1u);
  EXPECT_EQ((*w->m_RewardList->dataValues)[0]->itemName, C::kFightBox1);
  EXPECT_EQ((*w->m_RewardList->dataValues)[0]->count, 2);
  EXPECT_TRUE(ColliderOn(w->m_OpenBtn.get()));
  ClearToast();
  TapOn(w->m_OpenBtn.get());
  EXPECT_EQ(NextToast(), "L(countryWar_openFightBoxTips)");
  ASSERT_TRUE(Replied("CountryWarOpenFightBox"));
  EXPECT_EQ(Popup(w->m_ViewObj), nullptr);

  // Rewards: the popup, and the bag's emptied boxes leave no row.
  Holder()->NimblyUpdatePackageItem(item(C::kFightBox1, 2));
  game.Replace("CountryWarOpenFightBox", C::OpenFightBoxHandler(true));
  w->OnOpenBtnNimblyClick(nullptr);
  ASSERT_TRUE(Replied("CountryWarOpenFightBox", 2));
  ASSERT_TRUE(StepUntil([&] { return Popup(w->m_ViewObj) != nullptr; })) << "the received-items popup";
  EXPECT_EQ(RowCount(w->m_RewardList.get()), 0u);
  EXPECT_FALSE(ColliderOn(w->m_OpenBtn.get()));
  EXPECT_EQ(Sent("CountryWarOpenFightBox"), 2u);
}

}  // namespace

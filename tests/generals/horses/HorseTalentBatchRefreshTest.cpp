// The talent batch refresh window, opened from the horse panel's talent state: its prices, the locks
// it shares with the panel, ten refreshes in one request, keeping one result with the fight change
// and dropping them, against the sample server's horse state.
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include "HorseTalentFixture.h"
#include "generals/WuJiangFight.h"
#include "generals/FightGain.h"
#include "generals/horses/HorseTalentBatchRefreshNimblyUIManager.h"

namespace horse_test {
namespace {

using Batch = HorseTalentBatchRefreshNimblyUIManager;

class HorseTalentBatchRefresh : public HorseTalentTest {
 protected:
  // The panel in its talent state and the batch window opened from it on top.
  Batch* OpenBatch(int32_t vip, int32_t scrolls, int32_t gold) {
    panel = EnterServed(vip, scrolls, gold);
    if (!panel) return nullptr;
    Press("refreshBtnsObj/batchRefreshBtn");
    if (!StepUntil([&] { return ctrl->currentWindow == Batch::kAsset && !ctrl->isShowingWindow; })) {
      ADD_FAILURE() << "the batch window is not current: " << ctrl->currentWindow;
      return nullptr;
    }
    Batch* b = Window(Batch::kAsset)->GetComponent<Batch>();
    if (b && !InputFree()) return nullptr;
    return b;
  }
  std::string B(const std::string& p) const { return std::string("root/") + Batch::kAsset + "/" + p; }
  void BatchClick(const std::string& p) {
    ASSERT_TRUE(InputFree());
    ASSERT_NE(ui->Click(B(p)), nullptr) << p;
    Step(4);
  }
  void BatchRefresh() {
    const size_t before = server.game().CommandsNamed("refreshHorseTalent").size();
    BatchClick("btn1/RefreshBtn");
    ASSERT_TRUE(Answered("refreshHorseTalent", before + 1));
  }
  // The result rows in use, in list order.
  std::vector<HorseTalentRefreshResultItem*> Rows(Batch* b) {
    std::vector<HorseTalentRefreshResultItem*> out;
    if (HorseTalentRefreshResultList* list = b->refreshResultList.get())
      for (plat::SceneObject* o : list->NimblyItems())
        if (auto* r = o->GetComponent<HorseTalentRefreshResultItem>(); r && o->activeSelf() && r->NimblyValue())
          out.push_back(r);
    return out;
  }
  // A result row chosen by a click on it.
  void Choose(HorseTalentRefreshResultItem* row) {
    ASSERT_TRUE(InputFree());
    const auto at = ui->ScreenCentreOf(row->sceneObject());
    ASSERT_TRUE(at.has_value());
    ASSERT_NE(ui->ClickAt(*at), nullptr) << at->x << "," << at->y;
    Step(4);
  }
  static std::string Cell(HorseTalentRefreshResultItem* row, size_t j) {
    HorseTalentRefreshItem* c = row->cells[j].get();
    return c && c->talent ? c->talent->talentName : "(none)";
  }
  Panel* panel = nullptr;
};

TEST_F(HorseTalentBatchRefresh, ThePricesFollowTheScrollsHeldAndTheLocksAndTheLocksAreThePanels) {
  struct Case {
    int32_t scrolls;
    std::string scrollLabel, goldLabel;
  };
  // The first row's refresh of 10 gold for each refresh no scroll pays; no lock.
  const Case cases[] = {{0, "0", "100"}, {3, "3", "70"}, {10, "10", "0"}, {12, "12", "0"}};
  Batch* b = OpenBatch(3, 0, 1000);
  ASSERT_NE(b, nullptr);
  EXPECT_TRUE(b->btn1->activeSelf());
  EXPECT_FALSE(b->btn2->activeSelf());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scrolls);
    Bag(Items::kTalentScroll, c.scrolls);
    b->NimblyBindInfo();
    EXPECT_EQ(T(b->juanZhouPrice), c.scrollLabel);
    EXPECT_EQ(T(b->goldPrice), c.goldLabel);
  }
  // Two locks at VIP 3: ten times the row for 2's lock cost is added; the panel's slots follow.
  Bag(Items::kTalentScroll, 0);
  b->NimblyBindInfo();
  BatchClick("own0/lock");
  BatchClick("own2/lock");
  EXPECT_EQ(b->selectedTalentIds(), (std::vector<int32_t>{0, 2}));
  EXPECT_EQ(panel->selectedTalentIds, (std::vector<int32_t>{0, 2}));
  EXPECT_EQ(T(b->goldPrice), "250");
  EXPECT_TRUE(Locked(panel, 0));
  EXPECT_TRUE(Locked(panel, 2));
  EXPECT_EQ(b->ownTalentItems[0]->lockSprite->spriteName(), HorseTalentRow::kLocked);
  // A tap on the unopened slot is ignored; an unlock needs no check.
  BatchClick("own3/lock");
  BatchClick("own0/lock");
  EXPECT_EQ(panel->selectedTalentIds, (std::vector<int32_t>{2}));
  EXPECT_EQ(T(b->goldPrice), "150");
  EXPECT_FALSE(Locked(panel, 0));
}

TEST_F(HorseTalentBatchRefresh, TenRefreshesListTheirResultsOverTheOwnTalentsAndHoldLocksAndClose) {
  Batch* b = OpenBatch(0, 0, 1000);
  ASSERT_NE(b, nullptr);
  BatchClick("own1/lock");
  BatchRefresh();
  const auto sent = Requests<NimblyHorseTalentRefreshReq>("refreshHorseTalent");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->refreshCount, 10);
  EXPECT_EQ(sent[0]->lockTalentIds, (std::vector<int32_t>{1}));
  EXPECT_EQ(sent[0]->wuJiang, g->name);
  EXPECT_TRUE(b->isInRefresh);
  EXPECT_FALSE(b->btn1->activeSelf());
  EXPECT_TRUE(b->btn2->activeSelf());
  ASSERT_TRUE(b->refreshResultList->dataValues.has_value());
  EXPECT_EQ(b->refreshResultList->dataValues->size(), 10u);
  const auto rows = Rows(b);
  ASSERT_GE(rows.size(), 2u);
  // Each result names slots 0 and 2 only: the locked slot and the unopened one show the own talents.
  EXPECT_EQ(Cell(rows[0], 0), "talent_swift");
  EXPECT_EQ(Cell(rows[0], 1), "b");
  EXPECT_EQ(Cell(rows[0], 2), "talent_iron");
  EXPECT_EQ(Cell(rows[0], 3), "");
  EXPECT_EQ(Cell(rows[1], 0), "talent_fury");
  EXPECT_EQ(Cell(rows[1], 1), "b");

  // Pending: lock taps do nothing and the window will not close.
  BatchClick("own2/lock");
  EXPECT_EQ(panel->selectedTalentIds, (std::vector<int32_t>{1}));
  warnings.clear();
  BatchClick("CloseBtn");
  EXPECT_EQ(warnings, (std::vector<std::string>{"tip/horseTalent_saveTips/sure"}));
  EXPECT_EQ(ctrl->currentWindow, Batch::kAsset);
  // Keeping needs a chosen result.
  ClearToast();
  alerts.clear();
  BatchClick("btn2/SureBtn");
  EXPECT_EQ(Toast(), "horseTalent_batchRefreshSelectTips");
  EXPECT_TRUE(alerts.empty());

  // Dropping sends nothing and makes the window idle again; then it closes.
  BatchClick("btn2/CancelBtn");
  ASSERT_EQ(alerts, (std::vector<std::string>{"tip/horseTalent_RefreshCancelTips"}));
  ASSERT_TRUE(alert.onRight);
  alert.onRight();
  EXPECT_FALSE(b->isInRefresh);
  EXPECT_TRUE(b->btn1->activeSelf());
  EXPECT_TRUE(Rows(b).empty());
  EXPECT_TRUE(Requests<NimblyHorseTalentRefreshSureReq>("sureTalent").empty());
  // (The closed window takes the clicked button with it.)
  ASSERT_TRUE(InputFree());
  ui->Click(B("CloseBtn"));
  EXPECT_TRUE(StepUntil([&] { return ctrl->currentWindow != Batch::kAsset && !ctrl->isShowingWindow; }));
  EXPECT_EQ(panel->selectedTalentIds, (std::vector<int32_t>{1})) << "the locks outlive the window";
}

TEST_F(HorseTalentBatchRefresh, KeepingAResultShowsTheFightChangeSignedAndReloadsThePanel) {
  struct Case {
    const char* what;
    int sign;  // of the chosen result's talent levels against the horse's own
  };
  const Case cases[] = {{"a rise", 1}, {"a fall", -1}, {"no change", 0}};
  Batch* b = OpenBatch(0, 0, 100000);
  ASSERT_NE(b, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(StepUntil([&] { return !b->fightAddPanel->activeSelf(); }));
    BatchRefresh();
    // The first result whose levels move the fight the asked way.
    HorseTalentRefreshResultItem* chosen = nullptr;
    for (HorseTalentRefreshResultItem* row : Rows(b)) {
      int32_t change = 0;
      for (size_t j = 0; j < 4; ++j) {
        const auto& t = row->NimblyValue()->talentInfos[j];
        const auto& own = g->horse->horseTalent[j];
        if (t && own) change += t->talentLevel - own->talentLevel;
      }
      if ((change > 0) - (change < 0) == c.sign) {
        chosen = row;
        break;
      }
    }
    ASSERT_NE(chosen, nullptr);
    const int32_t resultId = chosen->NimblyValue()->talentResultId;
    const std::string slot0 = Cell(chosen, 0);
    Choose(chosen);
    ASSERT_EQ(b->refreshResultList->checkedValue, chosen->NimblyValue());
    const int32_t before = generals::Fight(*g);
    alerts.clear();
    BatchClick("btn2/SureBtn");
    ASSERT_EQ(alerts, (std::vector<std::string>{"tip/horseTalent_RefreshReplaceTips"}));
    ASSERT_TRUE(alert.onRight);
    const size_t kept = server.game().CommandsNamed("sureTalent").size();
    alert.onRight();
    ASSERT_TRUE(Answered("sureTalent", kept + 1));
    EXPECT_EQ(Requests<NimblyHorseTalentRefreshSureReq>("sureTalent").back()->talentResultId, resultId);
    const int32_t after = generals::Fight(*g);
    EXPECT_EQ((after > before) - (after < before), c.sign);
    EXPECT_EQ(b->fightAddPanel->activeSelf(), c.sign != 0);
    if (c.sign != 0) {
      EXPECT_EQ(T(b->fightAdd), generals_detail::FightGainText(before, after));
    }
    if (c.sign < 0) {
      EXPECT_EQ(T(b->fightAdd).find('+'), std::string::npos);
    }
    // Idle again, and the panel drew the kept talents.
    EXPECT_FALSE(b->isInRefresh);
    EXPECT_TRUE(Rows(b).empty());
    EXPECT_EQ(b->refreshResultList->checkedValue, nullptr);
    EXPECT_EQ(g->horse->horseTalent[0]->talentName, slot0);
    EXPECT_EQ(panel->horseTalentInitItems[0]->talent->talentName, slot0);
    EXPECT_EQ(b->ownTalentItems[0]->talent->talentName, slot0);
  }
  // The display ends on its own and the next one starts from the new value.
  ASSERT_TRUE(StepUntil([&] { return !b->fightAddPanel->activeSelf(); }));
  EXPECT_EQ(b->oldFightVal, generals::Fight(*g));
}

TEST_F(HorseTalentBatchRefresh, ARefusedOrEmptyBatchKeepsTheWindowIdleAndShortGoldSendsNothing) {
  Batch* b = OpenBatch(0, 0, 99);
  ASSERT_NE(b, nullptr);
  // 100 gold asked for ten refreshes without scrolls.
  alerts.clear();
  BatchClick("btn1/RefreshBtn");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(alerts, (std::vector<std::string>{"BuyTitle/buy_gold"}));
  EXPECT_TRUE(server.game().CommandsNamed("refreshHorseTalent").empty());

  Gold(1000);
  items.ForceStatus("refreshHorseTalent", 3);
  ClearToast();
  BatchRefresh();
  EXPECT_EQ(Toast(), "horseTalent_refreshResultTipsStatus3");
  EXPECT_FALSE(b->isInRefresh);
  EXPECT_TRUE(b->btn1->activeSelf());
  items.ForceStatus("refreshHorseTalent", std::nullopt);

  auto served = server.game().Replace("refreshHorseTalent", [](const sample::GameServer::Command&) {
    return sample::GameServer::Answer::Ok(NimblyHorseTalentRefreshResp());
  });
  BatchRefresh();
  EXPECT_FALSE(b->isInRefresh) << "nothing to keep";
  EXPECT_TRUE(Rows(b).empty());
  server.game().Replace("refreshHorseTalent", std::move(served));
}

TEST_F(HorseTalentBatchRefresh, WithoutALockRowThePriceIsUnknownAndNothingIsSentAndARefusedKeepChangesNothing) {
  Batch* b = OpenBatch(3, 0, 1000);
  ASSERT_NE(b, nullptr);
  // The table loses its row for one lock (VIP 3 still allows two): the price cannot be told.
  Sys().horseLockInfos.erase(Sys().horseLockInfos.begin() + 1);
  BatchClick("own0/lock");
  EXPECT_FALSE(b->priceKnown);
  EXPECT_EQ(T(b->goldPrice), Panel::kNoPrice);
  ClearToast();
  BatchClick("btn1/RefreshBtn");
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Toast(), "horseTalent_lockMaxTips");
  EXPECT_TRUE(server.game().CommandsNamed("refreshHorseTalent").empty());

  // Unlocked again: a batch, then a keep the server refuses leaves the results as they were.
  BatchClick("own0/lock");
  EXPECT_TRUE(b->priceKnown);
  BatchRefresh();
  ASSERT_TRUE(b->isInRefresh);
  auto rows = Rows(b);
  ASSERT_FALSE(rows.empty());
  Choose(rows[0]);
  items.ForceStatus("sureTalent", 1);
  BatchClick("btn2/SureBtn");
  ASSERT_TRUE(alert.onRight);
  alert.onRight();
  ASSERT_TRUE(Answered("sureTalent"));
  EXPECT_TRUE(b->isInRefresh);
  EXPECT_TRUE(b->btn2->activeSelf());
  EXPECT_EQ(b->refreshResultList->dataValues->size(), 10u);
  EXPECT_EQ(g->horse->horseTalent[0]->talentName, "a");
  EXPECT_FALSE(b->fightAddPanel->activeSelf());
}

}  // namespace
}  // namespace horse_test

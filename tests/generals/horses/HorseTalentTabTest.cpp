// The talent state of the horse panel: entering, the slots, the locks and their prices, through the
// real panel in the detail window against the sample server.
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "HorseTalentFixture.h"

namespace horse_test {
namespace {

using HorseTalentTab = HorseTalentTest;

// One panel serves the four cases, so the case that enters comes last: the refusals leave the
// state unchanged, and each later click still starts from outside the talent state. The slot
// checks after the loop depend on that last entry.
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
  // Holds the prepared horse while g->horse is swapped, so that a later case can put the same
  // object back with its talents.
  const std::shared_ptr<NimblyHorseDetailPB> horse = g->horse;
  Sys().unlockTalentPlayerLevel = 8;
  Panel* p = OpenPanel();
  ASSERT_NE(p, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Player().Level = c.playerLevel;
    horse->level = c.horseLevel;
    // Having no horse is stood for by an empty record, not by a null pointer.
    g->horse = c.ride ? horse : std::make_shared<NimblyHorseDetailPB>();
    ASSERT_TRUE(InputFree());
    ClearToast();
    PanelClick(kTalentTab);
    EXPECT_EQ(Status(p) == S::Talent, c.enters);
    EXPECT_EQ(p->horseTalentPanel->activeSelf(), c.enters);
    if (!c.ride) {
      EXPECT_EQ(Toast(), "horseTalent_unEquipHorseTips");
    } else if (!c.enters) {
      // Either level falling short gives the same text, which names both thresholds: the player's
      // 8 first, then the horse's 5.
      EXPECT_EQ(Toast(), "horseTalent_unlockTips 8 5");
    }
  }
  // Only positions 0 and 1 exist: the other two slots are empty and nothing is read past the list.
  EXPECT_TRUE(p->refreshBtnsObj->activeSelf());
  EXPECT_FALSE(p->horseTalentRefreshObj->activeSelf());
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(p->horseTalentInitItems[i]->isNull, i >= 2) << "slot " << i;
}

// The gold label is the sum of the refresh and lock prices of the row for the number of locks: 20
// + 5 = 25 for one, 30 + 15 = 45 for two. The ids keep the order of the taps, so tapping 1 then 0
// gives {1, 0}.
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
    // Locks carry over from case to case on the shared panel. They are cleared before the price is
    // worked out again, because the row is chosen by the number of locks.
    p->NimblyClearHorseTalentChooseStatus();
    p->NimblyUpdateTalentCostInfo();
    Player().VipLevel = c.vip;
    warnings.clear();
    alerts.clear();
    ClearToast();
    // A second tap on a locked slot unlocks it: 1, 0, 1 locks both and then frees slot 1, leaving
    // {0}.
    for (int i : c.taps) Lock(i);
    EXPECT_EQ(p->selectedTalentIds, c.locked);
    EXPECT_EQ(T(p->goldCostL), c.gold);
    EXPECT_EQ(p->goldRefreshCost, c.refresh);
    EXPECT_EQ(p->goldLockCost, c.lock);
    EXPECT_TRUE(p->goldCostObj->activeSelf());
    EXPECT_FALSE(p->lockCostObj->activeSelf()) << "no lock cost without scrolls";
    for (size_t i = 0; i < 3; ++i) {
      // The ids are slot indexes, so the lock shown on a slot has to agree with the list.
      const bool want = std::find(c.locked.begin(), c.locked.end(), static_cast<int32_t>(i)) != c.locked.end();
      EXPECT_EQ(Locked(p, i), want) << "slot " << i;
    }
    // A prompt may come as a toast, a warning or an alert. The three are joined so that a case
    // needs to name just its key, and an empty prompt means that none of them spoke.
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

// Holding scrolls swaps the gold cost for the scroll cost; the gold asked for locks then has its
// own label, shown once a slot is locked.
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
  // A row for 3 takes the place of the row for 2, leaving a gap inside the table instead of a
  // shorter table. The second lock is therefore still accepted, but no row gives its price.
  Sys().horseLockInfos.push_back(LockRow(3, 40, 25, 0));
  Lock(1);
  EXPECT_EQ(p->selectedTalentIds, (std::vector<int32_t>{0, 1}));
  EXPECT_FALSE(p->talentPriceKnown);
  EXPECT_EQ(T(p->lockCostL), Panel::kNoPrice);
  // Unlocking slot 1 returns to one lock, whose row is still there, so the price is known again.
  Lock(1);
  EXPECT_TRUE(p->talentPriceKnown);
  EXPECT_EQ(T(p->lockCostL), "5");
}

// VIP 3 is needed here because the second lock is refused below it.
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
  // Entering again prices the refresh and the locks by the row for 2, as the lock presses did.
  EXPECT_EQ(p->goldLockCost, 15);
  EXPECT_EQ(p->goldRefreshCost, 30);
  EXPECT_EQ(T(p->goldCostL), "45");

  // The panel is still read through p after the close, so its object has to outlive the closing.
  PanelClick("Main/CloseBtn");
  EXPECT_TRUE(p->selectedTalentIds.empty());
  EXPECT_FALSE(Locked(p, 0));
  EXPECT_FALSE(Locked(p, 1));
}

// Follows one outcome from the request to the horse: slot 1 is locked, slots 0 and 2 draw, leaving
// is held back, and the confirmed keep writes the drawn talents into the horse's own list.
TEST_F(HorseTalentTab, ARefreshShowsItsOutcomeOverTheSlotsInForceAndKeepingItMakesItTheHorses) {
  Panel* p = EnterServed(0, 0, 1000);
  ASSERT_NE(p, nullptr);
  Lock(1);
  Refresh();
  const auto sent = Requests<NimblyHorseTalentRefreshReq>("refreshHorseTalent");
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0]->wuJiang, g->name);
  EXPECT_EQ(sent[0]->lockTalentIds, (std::vector<int32_t>{1}));
  EXPECT_EQ(sent[0]->refreshCount, 1);
  EXPECT_EQ(Player().gold, 1000 - 25) << "the reply's player merged";
  EXPECT_TRUE(p->isInHorseTalentRefresh);
  EXPECT_FALSE(p->refreshBtnsObj->activeSelf());
  EXPECT_TRUE(p->horseTalentRefreshObj->activeSelf());
  // The unlocked slots in force drew new talents; the locked one shows its own; the unopened slot
  // keeps its texts and gets no outcome view.
  const std::string outcomes[] = {"talent_swift", "b", "talent_iron", "-"};
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Outcome(p, i), outcomes[i]);
    // A slot shows either its own texts or an outcome view. Slot 3 has no talent, so it alone
    // keeps its texts.
    EXPECT_EQ(SlotTexts(p, i), i == 3);
  }
  // The two drawn talents play their effect; the horse's own talent plays none.
  EXPECT_TRUE(StepUntil([&] { return fxPlays.size() >= 2; }));
  EXPECT_EQ(fxPlays, (std::vector<std::string>{"fx_ui_horsetalent", "fx_ui_horsetalent"}));
  EXPECT_FALSE(p->horseTalentRefreshItems[1]->fx->isPlayed);

  // Lock taps are ignored while the outcome is shown; the leave check holds the state.
  Lock(0);
  EXPECT_EQ(p->selectedTalentIds, (std::vector<int32_t>{1}));
  alerts.clear();
  warnings.clear();
  PanelClick(kConciseTab);
  EXPECT_EQ(Status(p), S::Talent);
  EXPECT_EQ(warnings, (std::vector<std::string>{"tip/horseTalent_saveTips/sure"}));

  alerts.clear();
  Press("horseTalentRefreshObj/sureBtn");
  ASSERT_EQ(alerts, (std::vector<std::string>{"tip/horseTalent_RefreshReplaceTips"}));
  // Here the right button confirms and the left one cancels; the prompt for continuing past an
  // Ultima outcome has them the other way round.
  EXPECT_EQ(alert.left, "cancel");
  ASSERT_TRUE(alert.onRight);
  alert.onRight();
  ASSERT_TRUE(Answered("sureTalent"));
  const auto kept = Requests<NimblyHorseTalentRefreshSureReq>("sureTalent");
  ASSERT_EQ(kept.size(), 1u);
  // The keep names the outcome by its result id and does not send the talents back; the first
  // refresh has id 1.
  EXPECT_EQ(kept[0]->talentResultId, 1);
  EXPECT_FALSE(p->isInHorseTalentRefresh);
  EXPECT_EQ(p->horseTalentRefreshResp, nullptr);
  EXPECT_TRUE(p->refreshBtnsObj->activeSelf());
  EXPECT_FALSE(p->horseTalentRefreshObj->activeSelf());
  ASSERT_GE(p->wuJiang->horse->horseTalent.size(), 3u);
  EXPECT_EQ(p->wuJiang->horse->horseTalent[0]->talentName, "talent_swift");
  EXPECT_EQ(p->wuJiang->horse->horseTalent[1]->talentName, "b");
  EXPECT_EQ(p->horseTalentInitItems[2]->talent->talentName, "talent_iron") << "the slots drawn again";
  EXPECT_EQ(p->selectedTalentIds, (std::vector<int32_t>{1})) << "the locks stay";
  EXPECT_TRUE(Locked(p, 1));
  for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Outcome(p, i), "-") << i;
}

// With one lock the refresh costs 20 and the lock 5. Without a scroll 25 gold passes and 24 does
// not; with a scroll the limit is the lock's 5, so 4 fails.
TEST_F(HorseTalentTab, TheGoldCheckAsksForTheRefreshAndTheLocksOrWithAScrollTheLocksAlone) {
  struct Case {
    const char* what;
    int32_t scrolls, gold;
    bool sent;
    int32_t scrollsAfter, goldAfter;
  };
  // One lock: 20 + 5 after the press.
  const Case cases[] = {
      {"gold pays the refresh and the lock", 0, 25, true, 0, 0},
      {"a gold short of both", 0, 24, false, 0, 24},
      {"a scroll held: gold short of the lock", 2, 4, false, 2, 4},
      {"a scroll held: gold for the lock alone is enough", 2, 5, true, 1, 0},
      {"a scroll held: the scroll pays, gold the lock", 2, 25, true, 1, 20},
  };
  Panel* p = EnterServed(0, 0, 0);
  ASSERT_NE(p, nullptr);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Locked anew: the prices of the row for 1.
    p->NimblyClearHorseTalentChooseStatus();
    // Without the clear above, this tap would unlock slot 1 from the second case on, since locks
    // outlive a refresh.
    Lock(1);
    Bag(Items::kTalentScroll, c.scrolls);
    items.SetBagItem(Items::kTalentScroll, c.scrolls);
    Gold(c.gold);
    alerts.clear();
    // The request log grows over the cases, so each case compares against its own starting count.
    const size_t before = Requests<NimblyHorseTalentRefreshReq>("refreshHorseTalent").size();
    if (c.sent) {
      Refresh();
    } else {
      // A refused press sends no request, so there is no reply to wait for.
      Press("refreshBtnsObj/refreshBtn");
      ASSERT_TRUE(Settle());
      EXPECT_EQ(alerts, (std::vector<std::string>{"BuyTitle/buy_gold"}));
    }
    EXPECT_EQ(Requests<NimblyHorseTalentRefreshReq>("refreshHorseTalent").size(), before + (c.sent ? 1 : 0));
    EXPECT_EQ(p->isInHorseTalentRefresh, c.sent);
    EXPECT_EQ(Player().gold, c.goldAfter);
    EXPECT_EQ(server.holder->NimblyGetPackageItemNum(Items::kTalentScroll), c.scrollsAfter);
    // A refused case has no outcome on show, so there is nothing to drop.
    if (!c.sent) continue;
    // Dropped again for the next case: nothing is sent.
    alerts.clear();
    Press("horseTalentRefreshObj/cancelBtn");
    ASSERT_EQ(alerts, (std::vector<std::string>{"tip/horseTalent_RefreshCancelTips"}));
    ASSERT_TRUE(alert.onRight);
    alert.onRight();
    EXPECT_FALSE(p->isInHorseTalentRefresh);
    EXPECT_TRUE(p->refreshBtnsObj->activeSelf());
    for (size_t i = 0; i < 4; ++i) EXPECT_TRUE(SlotTexts(p, i)) << i;
    for (size_t i = 0; i < 4; ++i) EXPECT_EQ(Outcome(p, i), "-") << i;
  }
  EXPECT_TRUE(Requests<NimblyHorseTalentRefreshSureReq>("sureTalent").empty());
}

TEST_F(HorseTalentTab, AnUltimaOutcomeAsksBeforeContinuingAndAnUltimaTalentReplacedWarnsOnKeeping) {
  Panel* p = EnterServed(0, 0, 1000);
  ASSERT_NE(p, nullptr);
  // Makes the first outcome hold a level 6 talent, the level that counts as Ultima here.
  items.SetTalentUltimaStep(1);
  Refresh();
  ASSERT_TRUE(p->isInHorseTalentRefresh);
  ASSERT_EQ(p->horseTalentRefreshResp->talentInfos.at(0)->talentLevel, 6);
  alerts.clear();
  Press("horseTalentRefreshObj/continueBtn");
  ASSERT_EQ(alerts, (std::vector<std::string>{"tip/horseTalent_ContinueRefreshTips"}));
  EXPECT_EQ(alert.left, "sure");
  EXPECT_EQ(alert.right, "cancel");
  EXPECT_FALSE(alert.onRight) << "cancel only closes";
  ASSERT_TRUE(alert.onLeft);
  alert.onLeft();
  // The first refresh has already been answered once, hence the 2.
  ASSERT_TRUE(Answered("refreshHorseTalent", 2));
  // The second outcome drawn over the same views: the fourth and first talents of the sequence.
  EXPECT_EQ(Outcome(p, 0), "talent_guard");
  // With no locks the first refresh used up three talents, so this one takes the fourth and wraps
  // round to the first and second.
  EXPECT_EQ(Outcome(p, 1), "talent_swift");
  EXPECT_EQ(Outcome(p, 2), "talent_iron");
  EXPECT_EQ(Outcome(p, 3), "-");
  EXPECT_EQ(p->horseTalentRefreshResp->talentResultId, 2);
  // No Ultima in this one: continuing sends at once.
  alerts.clear();
  Refresh("horseTalentRefreshObj/continueBtn");
  EXPECT_TRUE(alerts.empty());

  struct Case {
    const char* what;
    std::vector<int> locks;
    const char* text;
  };
  const Case cases[] = {
      {"the Ultima talent would be replaced", {}, "horseTalent_RefreshReplaceTipshorseTalentContainsUltima"},
      {"the Ultima talent is locked", {2}, "horseTalent_RefreshReplaceTips"},
  };
  // The warning on keeping looks at the horse's own talents that would be lost, not at the drawn
  // ones, so the level is raised on the horse.
  g->horse->horseTalent[2]->talentLevel = 6;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The ids are written directly because lock taps are ignored while an outcome is shown.
    p->selectedTalentIds.assign(c.locks.begin(), c.locks.end());
    alerts.clear();
    // The prompt is left unanswered, so no keep is sent and the next case meets the same outcome.
    Press("horseTalentRefreshObj/sureBtn");
    EXPECT_EQ(alerts, (std::vector<std::string>{std::string("tip/") + c.text}));
  }
}

TEST_F(HorseTalentTab, RefusalsAndOddRepliesLeaveTheShownStateAndNeverReadOutsideTheSlots) {
  Panel* p = EnterServed(0, 0, 1000);
  ASSERT_NE(p, nullptr);
  // A refused refresh floats its status with no separator.
  items.ForceStatus("refreshHorseTalent", 3);
  ClearToast();
  Refresh();
  EXPECT_EQ(Toast(), "horseTalent_refreshResultTipsStatus3");
  EXPECT_FALSE(p->isInHorseTalentRefresh);
  EXPECT_TRUE(p->refreshBtnsObj->activeSelf());
  // Lifts the forced status, so that the replies below are judged by their own contents.
  items.ForceStatus("refreshHorseTalent", std::nullopt);

  // A granted reply without an outcome shows nothing.
  auto served = server.game().Replace("refreshHorseTalent", [](const sample::GameServer::Command&) {
    return sample::GameServer::Answer::Ok(NimblyHorseTalentRefreshResp());
  });
  Refresh();
  EXPECT_FALSE(p->isInHorseTalentRefresh);
  EXPECT_EQ(p->horseTalentRefreshResp, nullptr);

  // An outcome naming a position outside the slots: only the slots' own positions are read.
  Reply<NimblyHorseTalentRefreshResp>("refreshHorseTalent", [](const sample::GameServer::Command&) {
    NimblyHorseTalentRefreshResp r;
    auto outcome = std::make_shared<NimblyHorseTalentRefreshResult>();
    outcome->talentResultId = 9;
    // Talents are matched by position, not by their place in the list: the third entry names
    // position 2 and fills slot 2, while 7 and -1 match no slot.
    outcome->talentInfos = {Talent(7, "far"), Talent(-1, "before"), Talent(2, "near")};
    r.refreshResults = {outcome};
    return r;
  });
  Refresh();
  ASSERT_TRUE(p->isInHorseTalentRefresh);
  // The outcome has no entry for position 0, so the slot shows the horse's own talent.
  EXPECT_EQ(Outcome(p, 0), "a");
  EXPECT_EQ(Outcome(p, 2), "near");
  EXPECT_EQ(Outcome(p, 3), "-");

  // A keep the server refuses changes nothing: the outcome stays.
  items.ForceStatus("sureTalent", 1);
  Press("horseTalentRefreshObj/sureBtn");
  ASSERT_TRUE(alert.onRight);
  alert.onRight();
  ASSERT_TRUE(Answered("sureTalent"));
  EXPECT_TRUE(p->isInHorseTalentRefresh);
  EXPECT_TRUE(p->horseTalentRefreshObj->activeSelf());
  // The horse is changed by a granted keep, not by the outcome shown: slot 2 displays "near" while
  // the horse still has "c".
  EXPECT_EQ(g->horse->horseTalent[2]->talentName, "c");
  // Puts back the handler taken out above.
  server.game().Replace("refreshHorseTalent", std::move(served));
}

TEST_F(HorseTalentTab, WithoutALockRowNeitherRefreshNorKeepIsSent) {
  Panel* p = EnterServed(3, 0, 1000);
  ASSERT_NE(p, nullptr);
  // An outcome has to be on show first, as both buttons tried below belong to its view.
  Refresh();
  ASSERT_TRUE(p->isInHorseTalentRefresh);
  // The table loses its row for no lock: the price is unknown.
  Sys().horseLockInfos.erase(Sys().horseLockInfos.begin());
  // Editing the table does not reprice by itself; this call looks for the row for no lock and
  // finds none.
  p->NimblyUpdateTalentCostInfo();
  ASSERT_FALSE(p->talentPriceKnown);
  struct Case {
    const char* button;
    const char* command;
  };
  const Case cases[] = {{"horseTalentRefreshObj/continueBtn", "refreshHorseTalent"},
                        {"horseTalentRefreshObj/sureBtn", "sureTalent"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    const size_t before = server.game().CommandsNamed(c.command).size();
    alerts.clear();
    ClearToast();
    Press(c.button);
    ASSERT_TRUE(Settle());
    EXPECT_EQ(Toast(), "horseTalent_lockMaxTips");
    // The unknown price stops the press before a prompt opens, so the keep does not even ask for
    // confirmation.
    EXPECT_TRUE(alerts.empty());
    EXPECT_EQ(server.game().CommandsNamed(c.command).size(), before);
  }
}

}  // namespace
}  // namespace horse_test

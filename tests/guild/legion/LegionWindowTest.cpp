// The legion window on the sample legion: the legion's information at a level below the top and at
// the top, the tab buttons by the player's duty, the log asked for on every show, the settings
// panel and the mail page bound from their tabs, the member detail with the only-member flag, the
// feature entries' gates, and records that arrive incomplete or odd.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "LegionWindowFixture.h"
#include "StoreTables.h"
#include "guild/legion/BoxedUpdateInfoAction.h"
#include "guild/legion/NimblyLegionLogList.h"
#include "guild/legion/legionmemberdetailNimblyUIManager.h"
#include "guild/legion/legionsetNimblyUIManager.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Slider.h"
#include "records/BossForgeWiseRequests.h"
#include "ui/EscapeMarkup.h"

namespace {

using Detail = legionmemberdetailNimblyUIManager;

// Adds nothing to the fixture but a suite name of its own; gtest builds a fresh object of it for
// each TEST_F.
class LegionWindow : public LegionWindowTest {};

// Below the top the bar is current over next: 120 / 500 = 0.24. At the top the next step is 0 and
// gives no quotient, so the bar is expected full and the text hidden.
TEST_F(LegionWindow, TheLegionShowsItsExperienceBelowTheTopAndAFullBarAtIt) {
  const struct {
    const char* name;
    int32_t level, maxLevel, current, next;
    bool expShown;
    std::string expText;
    float bar;
  } cases[] = {
      {"below the top", 3, 10, 120, 500, true, "120/500", 0.24f},
      {"at the top", 10, 10, 900, 0, false, "", 1.0f},
  };
  // Both cases run in one fixture, so the legion is shaped again before each opening and the
  // window is read only after it.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    legion.Shape([&](NimblyInitLegionInfo& l) {
      l.legionInfo->level = c.level;
      l.legionInfo->maxLevel = c.maxLevel;
      l.legionInfo->currentExp = c.current;
      l.legionInfo->nextExp = c.next;
      // The bracketed part has the form of a colour markup. The label must hold the escaped name,
      // so that the brackets are shown and do not colour the rest.
      l.legionInfo->name = "Red [ff0000]Cliff";
      l.legionInfo->declaration = "";
    });
    ASSERT_TRUE(OpenWindow());
    Win* w = Legion();
    EXPECT_EQ(Shown(w->exp->sceneObject()), c.expShown);
    // At the top expText stays unused, as a hidden label's text is not checked.
    if (c.expShown) {
      EXPECT_EQ(Text(w->exp), c.expText);
    }
    EXPECT_NEAR(w->expSlider->value(), c.bar, 1e-4);
    EXPECT_EQ(Text(w->legionName), EscapeMarkup("Red [ff0000]Cliff"));
    EXPECT_EQ(Text(w->legionId), std::to_string(sample::LegionContent::kLegionId));
    EXPECT_EQ(Text(w->memberCount), "5/30");
    // The empty declaration set above has to come out as the localized placeholder, not as a blank
    // label.
    EXPECT_EQ(Text(w->declaration), "L(Legion_NoDeclaration)");
    EXPECT_EQ(Rows(), 5u);
  }
}

// The duty is set before each opening. A chief and a subchief get all three buttons, a soldier
// none of them.
TEST_F(LegionWindow, TheTabButtonsFollowThePlayersDuty) {
  const struct {
    std::string duty;
    bool apply, set, mail;
  } cases[] = {
      {NimblyMemberType::DUTY_CHIEF, true, true, true},
      {NimblyMemberType::DUTY_SUBCHIEF, true, true, true},
      {NimblyMemberType::DUTY_SOLDIER, false, false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.duty);
    legion.SetRole(c.duty);
    ASSERT_TRUE(OpenWindow());
    Win* w = Legion();
    EXPECT_EQ(Shown(w->applyTabBtn.get()), c.apply);
    EXPECT_EQ(Shown(w->setTabBtn.get()), c.set);
    EXPECT_EQ(Shown(w->mailTabBtn.get()), c.mail);
    // The application hint is checked only for duties that show its button; the member hint below
    // must show for every duty in the table.
    if (c.apply) {
      EXPECT_TRUE(Shown(w->applyHint.get())) << "the sample legion has applications waiting";
    }
    EXPECT_TRUE(Shown(w->memberHint.get())) << "a member offers red packets";
  }
}

// The log is shown three times. The first two shows bring the request count to 2, the third is
// refused and must leave the three lines of the earlier answers in place.
TEST_F(LegionWindow, TheLogIsAskedForOnEveryShowAndARefusalWarns) {
  ASSERT_TRUE(OpenWindow());
  ShowTab("log");
  // The reply comes some steps after the tab is shown, so the test waits for both the records and
  // the list items made from them.
  ASSERT_TRUE(StepUntil([&] { return Legion()->logs.size() == 3 && !Legion()->logList->items.empty(); }));
  auto req = LastSent<NimblyLegionLogReq>("CheckLegionLog");
  ASSERT_TRUE(req);
  EXPECT_EQ(req->playerId, OwnId());
  EXPECT_EQ(req->armyId, sample::LegionContent::kLegionId);
  // The info tab goes in between, so that the log tab is left and shown anew. The second request
  // is expected although three lines are already held.
  ShowTab("info");
  ShowTab("log");
  EXPECT_EQ(Sent("CheckLegionLog"), 2u);

  // Armed before the tab changes, because showing the log tab is what sends the command.
  legion.RefuseNext("CheckLegionLog", 1);
  ShowTab("info");
  ShowTab("log");
  ASSERT_TRUE(StepUntil([&] { return !warnings.empty(); }));
  EXPECT_EQ(warnings.back(), "L(hasLogoutLegion)");
  EXPECT_EQ(Legion()->logs.size(), 3u) << "the lines shown stay";
  Confirm();
  EXPECT_EQ(Current(), kLegionWindow);
}

// The three lines cover both fields empty, a content of 100000 characters and a date of the same
// length.
TEST_F(LegionWindow, LogLinesOfAnyLengthAreListed) {
  ASSERT_TRUE(OpenWindow());
  const std::string huge(100000, 'x');
  // Replaced before the log tab is shown, since that sends the request. The handler captures huge
  // by reference, so the string has to live as long as the command may be answered.
  game.Replace("CheckLegionLog", [&](const sample::GameServer::Command&) {
    NimblyLegionLogResp reply;
    reply.success = true;
    // The strings are spelled out so that each pair deduces the same type; a bare "20:15" would
    // make a pair with a char pointer, and the braced list could not be deduced.
    for (const auto& [date, content] : {std::pair{std::string(), std::string()}, std::pair{std::string("20:15"), huge},
                                        std::pair{huge, std::string()}}) {
      auto line = std::make_shared<NimblyLegionLogVal>();
      line->date = date;
      line->content = content;
      reply.logs.push_back(line);
    }
    return sample::GameServer::Answer::Ok(reply);
  });
  ShowTab("log");
  ASSERT_TRUE(StepUntil([&] { return Legion()->logList->items.size() == 3 && Settled(); }));
  // The record keeps its whole content, whatever the list draws of it.
  EXPECT_EQ(Legion()->logs[1]->content.size(), huge.size());
  EXPECT_EQ(Current(), kLegionWindow);
}

TEST_F(LegionWindow, TheSettingsAndMailTabsBindTheirPanelsWithTheLegion) {
  std::vector<std::shared_ptr<NimblyLegionInfo>> mailBound;
  // Start-up fills the seam with the mail panel; the test's recorder takes its place afterwards.
  ASSERT_TRUE(OpenWindow());
  // The recorder checks that the page, the standing and the player are the window's own objects,
  // and keeps the legion record to count and compare the calls. It refers to locals of this test.
  Win::seams().bindMail = [&](plat::SceneObject* page, const std::shared_ptr<NimblyLegionInfo>& info,
                              const std::shared_ptr<NimblySelfInfo>& self, const Win::PlayerPtr& me, Win::LegionUpdate) {
    EXPECT_EQ(page, Legion()->mailObj.get());
    EXPECT_EQ(self, Legion()->selfInfo);
    EXPECT_EQ(me, Legion()->myInfo);
    mailBound.push_back(info);
  };
  ShowTab("set");
  // The settings panel is looked up as a component of the tab's object, after the tab has been
  // shown.
  auto* panel = Legion()->setObj->GetComponent<legionsetNimblyUIManager>();
  ASSERT_NE(panel, nullptr);
  ASSERT_TRUE(panel->legionInfo);
  EXPECT_EQ(panel->legionInfo->id, sample::LegionContent::kLegionId);
  ShowTab("mail");
  ASSERT_EQ(mailBound.size(), 1u);
  EXPECT_EQ(mailBound[0], Legion()->legionInfo);
  // Without the mail panel's binding the page shows as it is.
  Win::ResetSeams();
  // Mail is still the current tab, so another one is shown first. The count staying at 1
  // afterwards proves that the recorder is no longer called.
  ShowTab("info");
  ShowTab("mail");
  EXPECT_EQ(Legion()->index, Win::kMailTab);
  EXPECT_EQ(mailBound.size(), 1u);
}

// The order of the cases matters: the second one removes members from the same legion, so the case
// with members has to run first.
TEST_F(LegionWindow, TheMemberDetailKnowsWhetherThePlayerIsTheOnlyMember) {
  const struct {
    const char* name;
    bool alone;
  } cases[] = {{"a chief with members", false}, {"the lone chief", true}};
  ASSERT_TRUE(Ready());
  const std::string own = OwnId();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.alone)
      legion.Shape([&](NimblyInitLegionInfo& l) {
        // Removes everyone but the player, whose own record must stay for the detail to open on
        // it.
        std::erase_if(l.members, [&](const Member& m) { return m->playerId != own; });
      });
    ASSERT_TRUE(OpenWindow());
    TapDetail(OwnId());
    ASSERT_TRUE(WaitFor(Detail::kWindowName));
    Detail* d = Window<Detail>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->onlySelf, c.alone);
    ASSERT_TRUE(d->member);
    EXPECT_EQ(d->member->playerId, own);
    // Going back to the legion window gives the next round the same starting point.
    d->NimblyReturnBack(d->sceneObject(), nullptr);
    ASSERT_TRUE(WaitFor(kLegionWindow));
  }
}

// Each gate is tried shut first. The toast alone would not prove a refusal, so the request count
// must also stay at 0. The boss entry refuses with an unlock level of 5 and opens with 3.
TEST_F(LegionWindow, TheBossAndWarEntriesAreGatedAndOpenTheirWindowsWithTheReplies) {
  ASSERT_TRUE(OpenWindow());
  Holder()->NimblySysInfo()->unlockLegionBossLevel = 5;
  ClearToast();
  Tap(At("pages/info/LegionPVE"));
  EXPECT_EQ(Toast(), "L(legionboss_leveltoolow)");
  EXPECT_EQ(Sent("InitLegionBoss"), 0u);
  // Changed on the record the open window holds, so the gate has to read it at the tap.
  Legion()->selfInfo->enableBattle = false;
  Tap(At("pages/info/LegionPVP"));
  EXPECT_EQ(Toast(), "L(lockedLegionFunc)");
  EXPECT_EQ(Sent("InitLegionWar"), 0u);
  // The handler is called with an entry made here, so the test does not depend on a row of the
  // activity list.
  Legion()->OnActivityNimblyClick(NimblyLegionActivity{1, "legionActivity_1", 0, ""});
  EXPECT_EQ(Toast(), "L(legionAction_disable)");

  Holder()->NimblySysInfo()->unlockLegionBossLevel = 3;
  Tap(At("pages/info/LegionPVE"));
  ASSERT_TRUE(WaitFor("ui_win_legionboss"));
  const plat::ValueArray& boss = KeptWindow::opened["ui_win_legionboss"];
  ASSERT_EQ(boss.size(), 3u);
  EXPECT_TRUE(boss[0].Is<NimblyLegionBoss>());
  // These compare pointers: the boss window must get the very records the legion window was opened
  // with, not copies.
  EXPECT_EQ(boss[1].As<NimblyLegionInfo>(), records->legionInfo);
  EXPECT_EQ(boss[2].As<NimblySelfInfo>(), records->selfInfo);
}

TEST_F(LegionWindow, TheButtonsOpenTheirWindowsWithTheLegionsRecords) {
  // The window stack finds a window's class by name, ui_win_donate by donateNimblyUIManager. The
  // recording class under these names keeps the parameters each window is opened with.
  for (const char* c : {"donateNimblyUIManager", "legionActivityNimblyUIManager", "storeNimblyUIManager"})
    plat::TypeRegistry::Instance().Register<KeptWindow>(c);
  ASSERT_TRUE(OpenWindow());
  for (const char* c : {"donateNimblyUIManager", "legionActivityNimblyUIManager", "storeNimblyUIManager"})
    plat::TypeRegistry::Instance().Register<KeptWindow>(c);
  const struct {
    const char* button;
    const char* window;
    bool legionStays;  // the legion window stays in the stack under the new one
    // Null where the parameters are not checked. Checks that read Legion() suit only rows whose
    // legion window stays in the stack.
    std::function<void(const plat::ValueArray&)> check;
  } cases[] = {
      {"pages/info/DonateBtn", "ui_win_donate", true,
       [&](const plat::ValueArray& p) {
         ASSERT_EQ(p.size(), 3u);
         EXPECT_EQ(p[0].As<NimblyLegionInfo>(), Legion()->legionInfo);
         EXPECT_EQ(p[1].As<NimblySelfInfo>(), Legion()->selfInfo);
         EXPECT_TRUE(BoxedUpdateInfoAction::From(p[2]));
       }},
      {"pages/info/LegionActivity", "ui_win_legionActivity", true,
       [&](const plat::ValueArray& p) {
         ASSERT_EQ(p.size(), 2u);
         EXPECT_EQ(p[0].As<NimblyLegionInfo>(), Legion()->legionInfo);
       }},
      {"pages/info/LegionTec", "ui_win_legiontech", true,
       [&](const plat::ValueArray& p) {
         ASSERT_EQ(p.size(), 2u);
         auto techs = p[0].As<NimblyLegionTechResp>();
         ASSERT_TRUE(techs);
         EXPECT_EQ(techs->techs.size(), 12u);
       }},
      {"pages/info/LegionStore", "ui_win_store", true,
       [](const plat::ValueArray& p) {
         ASSERT_EQ(p.size(), 1u);
         EXPECT_EQ(p[0].AsText(), "jt");
       }},
      {"pages/info/Store", "ui_win_store", false, nullptr},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.button);
    // A row that replaces the legion window leaves another one current after the way back, so it
    // is opened again when needed.
    if (Current() != kLegionWindow) {
      ASSERT_TRUE(OpenWindow());
    }
    // Two rows open ui_win_store; without clearing, the second could find the parameters of the
    // first.
    KeptWindow::opened.clear();
    Tap(At(c.button));
    ASSERT_TRUE(WaitFor(c.window));
    EXPECT_EQ(WindowObject(kLegionWindow) != nullptr, c.legionStays);
    if (c.check) {
      // An ASSERT inside a check ends only that check, and the loop goes on. A window that kept
      // nothing yields an empty array here and fails on its size.
      c.check(KeptWindow::opened[c.window]);
    }
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(Idle());
  }
  // The registry is shared by the whole process, so the recording classes must not outlast this
  // test.
  for (const char* c : {"donateNimblyUIManager", "legionActivityNimblyUIManager", "storeNimblyUIManager"})
    plat::TypeRegistry::Instance().Unregister(c);
}

TEST_F(LegionWindow, TheExperienceButtonShowsTheDaysLimitAndTheDonation) {
  // The day's limit fills {0} and {2}, the donation {1}: 2000, 150 and 2000.
  formats["LegionExpGZ"] = "{0} a day, {1} of {2} given";
  ASSERT_TRUE(OpenWindow());
  Legion()->selfInfo->todayDonate = 150;
  Tap(At("pages/info/Exp"));
  ASSERT_FALSE(warnings.empty());
  EXPECT_EQ(warnings.back(), "2000 a day, 150 of 2000 given");
}

// Records that arrive incomplete or odd are shown as far as they go; nothing breaks.
TEST_F(LegionWindow, IncompleteOrOddRecordsOpenTheWindowAllTheSame) {
  ASSERT_TRUE(Ready());
  const struct {
    const char* name;
    std::function<void(NimblyInitLegionInfo&)> shape;
    size_t rows;
  } cases[] = {
      {"no legion record", [](NimblyInitLegionInfo& l) { l.legionInfo = nullptr; }, 5},
      {"no standing", [](NimblyInitLegionInfo& l) { l.selfInfo = nullptr; }, 5},
      {"no own summary", [](NimblyInitLegionInfo& l) { l.myInfo = nullptr; }, 5},
      {"a member twice", [](NimblyInitLegionInfo& l) { l.members.push_back(plat::proto::Clone(*l.members[1])); }, 6},
      {"a member with a huge packet list",
       [](NimblyInitLegionInfo& l) {
         for (int32_t i = 0; i < 20000; ++i) {
           auto p = std::make_shared<NimblyPacket>();
           p->id = 5000 + i;
           l.members[3]->packets.push_back(p);
         }
       },
       5},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    records = legion.Legion();
    c.shape(*records);
    // The window of the case before is left first; otherwise the wait below would be met by it at
    // once.
    if (Current() == kLegionWindow) {
      Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), "ui_win_bare", std::nullopt, false, nullptr);
      ASSERT_TRUE(WaitFor("ui_win_bare"));
    }
    // Opened directly, so that the shaped records are exactly what the window is handed.
    Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), kLegionWindow, plat::ValueArray{plat::Value(records), plat::Value()},
                         false, nullptr);
    ASSERT_TRUE(WaitFor(kLegionWindow));
    // The repeated member counts as a row of its own, 5 + 1 = 6, while 20000 packets of one member
    // add none.
    ASSERT_TRUE(StepUntil([&] { return Rows() == c.rows; }));
    // A record that was missing must have been filled in by the window, as none of the three may
    // be null.
    EXPECT_TRUE(Legion()->legionInfo && Legion()->selfInfo && Legion()->myInfo);
    ShowTab("log");
    ShowTab("info");
    EXPECT_EQ(Current(), kLegionWindow);
  }
}

TEST_F(LegionWindow, ActivityRowsWhoseIdsAreNoNumbersAreLeftOutAndLoggedOnce) {
  StoreTables tables;
  const struct {
    const char* name;
    std::vector<std::vector<std::string>> rows;
    std::vector<int32_t> ids;
    // Rows expected in the log. "x1" and "7b" both count as odd: digits at the end or the start
    // are not enough.
    size_t reported;
  } cases[] = {
      {"an empty table", {}, {}, 0},
      {"good rows", {{"1", "a", "1", "legion_activity_boss"}, {"2", "b", "0", "legion_activity_war"}}, {1, 2}, 0},
      {"odd ids", {{"x1", "a", "1", "t"}, {"3", "c", "1", ""}, {"7b", "e", "1", "t"}}, {3}, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    tables.Put(Win::kActivityTable, {"activityID", "activityName", "activityStatus", "Texture"}, c.rows);
    // Forgets the rows already reported, which would otherwise stay silent in this case.
    Win::ResetReported();
    const size_t logged = log->Count("has no number for its id");
    std::vector<int32_t> ids;
    for (const auto& a : Win::ReadActivities()) ids.push_back(a.activityID);
    // The second reading must log nothing more: two odd rows give 2 entries, not 4.
    Win::ReadActivities();
    EXPECT_EQ(ids, c.ids);
    EXPECT_EQ(log->Count("has no number for its id") - logged, c.reported) << "once per row, not per reading";
    tables.Clear();
  }
}

}  // namespace

// The escort's other windows as a player meets them from the escort window, over the sample
// server's escort state: the running escort's detail (its earnings, generals and countdown), the
// search dialog (the target, its 60 seconds, a search again and a refused one, bad replies), the
// robbery list with its revenge search, the robbery's end window by result, and the robbery end to
// end through the real launcher, battle and battle window.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "EscortFixture.h"
#include "LadderBattleContent.h"
#include "battle/windows/BattleTempNimblyUIManager.h"
#include "battle/windows/NimblyBattleLoading.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "generals/WuJiangItem.h"
#include "modes/stages/pveformationNimblyUIManager.h"
#include "modes/timed/NimblyHuBaoRobRecordList.h"
#include "modes/timed/NimblyHuBaoTbl.h"
#include "modes/timed/hubaobattleendNimblyUIManager.h"
#include "modes/timed/hubaoitemdetailNimblyUIManager.h"
#include "modes/timed/hubaorobrecordNimblyUIManager.h"
#include "modes/timed/hubaosearchNimblyUIManager.h"
#include "records/BattleStarts.h"
#include "records/EscortTower.h"
#include "ui/NimblyStarHelper.h"
#include "ui/WiseSkillNimblyUIManager.h"

namespace {

using V = plat::Value;
using Detail = hubaoitemdetailNimblyUIManager;
using Search = hubaosearchNimblyUIManager;
using Records = hubaorobrecordNimblyUIManager;
using End = hubaobattleendNimblyUIManager;
using Names = std::vector<std::string>;

// Shared base of the suites below. It opens each window by taps that start at the escort window,
// and reads the results from labels, sprites, the cached state and the recorded requests. The
// helpers that open a window return false on failure, so a test must assert them before it uses
// the window.
class EscortWindowsTest : public EscortTest {
 protected:
  // This has to happen in the constructor: EscortTest::SetUp hands the list to Keep, so a change
  // made after that call would come too late. With only the store left in the list, the detail,
  // search, robbery list and battle windows run for real.
  EscortWindowsTest() { keptWindows = {"storeNimblyUIManager"}; }
  void SetUp() override {
    EscortTest::SetUp();
    std::string why;
    // Comes after the base SetUp and adds the robbery's battle setup to the same sample content.
    // If the setup file can't be loaded, the assertion prints the reason and ends SetUp here.
    ASSERT_TRUE(timed.LoadRobbery(std::string(NIMBLY_PROJECT_DIR) + "/" + sample::LadderBattleContent::kPvpSetupFile,
                                  &why))
        << why;
    // Texts with a format show their arguments instead of "L(key)", so a test can check what was
    // passed in. The search title for the player Target reads "Target's escort", and a row's
    // description reads as its time and escort name with a bar between.
    formats["hubaorobtime"] = "{0}";
    formats["hubaosearchtitle_1"] = "{0}'s escort";
    formats["hubaorobdesp"] = "{0}|{1}";
    // One text holds both outcomes, split at the underscore: a robbery list row shows "held" or
    // "robbed".
    formats["PVP_resultBattle"] = "held_robbed";
  }

  static std::string DetailPath(const std::string& rel) { return Path(Detail::kWindowName, rel); }
  static std::string SearchPath(const std::string& rel) { return Path(Search::kWindowName, rel); }
  static std::string EndPath(const std::string& rel) { return Path(End::kWindowName, rel); }
  // The general cells that show a general (their add marker hidden), of five.
  size_t FilledCells(const std::string& window) const {
    // A cell counts when its add marker is not shown, so the number means something only while the
    // window is open; the tests wait for the window first.
    size_t n = 0;
    for (int i = 0; i < 5; ++i)
      if (!Shown(Path(window, "cells/c" + std::to_string(i) + "/add"))) ++n;
    return n;
  }
  std::string SpriteOf(const std::string& path) const {
    auto* o = ui->Find(path);
    auto* s = o ? o->GetComponent<plat::ui::Sprite>() : nullptr;
    // "(none)" tells a missing object or sprite component apart from a sprite whose name is empty.
    return s ? s->spriteName() : std::string("(none)");
  }
  bool OpenSearch() {
    if (!OpenEscort()) return false;
    Tap(EscortPath("Search"));
    return WaitFor(Search::kWindowName);
  }
  bool OpenRecords() {
    if (!OpenEscort()) return false;
    Tap(EscortPath("RobRecord"));
    // The window can be current before its records have arrived, and the tests read resp directly,
    // so this also waits for the reply.
    return WaitFor(Records::kWindowName) && StepUntil([&] { return Window<Records>()->resp != nullptr; });
  }
  NimblyHuBaoRobRecordItem* Row(size_t i) const {
    Records* w = Window<Records>();
    if (!w || !w->resp || i >= w->resp->robRecords.size()) return nullptr;
    // The row is looked up by its record and not by its place in the scene, so index i is the
    // server's order. The result is null when the window is not there, the index is past the end
    // or the record has no row.
    plat::SceneObject* o = w->recordList->NimblyFindObjOfVal(w->resp->robRecords[i]);
    return o ? o->GetComponent<NimblyHuBaoRobRecordItem>() : nullptr;
  }
  // Reads only the object's own active flag, not whether its parents are shown; an empty reference
  // counts as off.
  static bool On(const plat::LiveRef<plat::SceneObject>& o) { return o.get() && o->activeSelf(); }
  // Filters all calls the host has recorded so far, so the count grows over a test and does not
  // start afresh with each case.
  std::vector<plat::FakeHost::Call> Gives() const {
    std::vector<plat::FakeHost::Call> out;
    for (const auto& call : host->calls())
      if (call.method == "give") out.push_back(call);
    return out;
  }
  std::vector<std::string> StackNames() const {
    std::vector<std::string> names;
    for (const auto& w : Ctrl()->Windows) names.push_back(w.windowName);
    // The current window is added last, after the controller's own list, so InStack finds a window
    // whether it is in front or waiting behind.
    names.push_back(Current());
    return names;
  }
  bool InStack(const std::string& window) const {
    const Names names = StackNames();
    return std::find(names.begin(), names.end(), window) != names.end();
  }
  // The buy dialog's asks, recorded; its "sure" is kept to be pressed by the test.
  struct Ask {
    std::string title, content;
    int32_t cost = 0;
    std::string icon;
    SysDelegate::Action onSure;
  };
  // Replaces the buy dialog's hook, so no dialog opens and the purchase waits until the test calls
  // onSure itself. That lets a test check what has been sent before and after the player agrees.
  void RecordAsks() {
    SysDelegate::showBuyCountAlertView = [this](const std::string& title, const std::string& content, int32_t cost,
                                                const std::string&, SysDelegate::Action, const std::string&,
                                                SysDelegate::Action onSure, bool, const std::string& icon,
                                                const std::string&) {
      asks.push_back({title, content, cost, icon, std::move(onSure)});
    };
  }
  // One entry for each dialog asked for, oldest first, never cleared: the second revenge tap of a
  // test is asks[1].
  std::vector<Ask> asks;
};

// ---- the running escort's detail ----

class EscortDetail : public EscortWindowsTest {
 protected:
  bool OpenDetail() {
    if (!OpenEscort()) return false;
    Tap(SlotPath(0));
    return WaitFor(Detail::kWindowName);
  }
  // Returns the cache's own object, so a change made through the pointer is what the detail window
  // reads when it next opens. The first match wins; null means there is no offer of that kind and
  // grade.
  NimblyHuSongItem* Offer(int32_t type, int32_t grade) const {
    for (const auto& o : Holder()->huBaoCache.huSongItems)
      if (o && o->type == type && o->grade == grade) return o.get();
    return nullptr;
  }
};

// The hourly figure is the slot's total divided by the hours of the offer with the same kind and
// grade. The cases therefore edit the offer and the slot's generals in the cache, then open the
// window again for each.
TEST_F(EscortDetail, ShowsTheEscortsKindFightGeneralsAndEarningsByTheOffersHours) {
  // Slot 0: the silver escort of the high grade (8 hours), 3000 silver, two generals.
  ASSERT_TRUE(OpenDetail());
  Detail* w = Window<Detail>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->currentItem, State().items[0]) << "the cached slot itself";
  EXPECT_EQ(Text(DetailPath("title")), "L(hubaotitle_0)");
  EXPECT_EQ(Text(DetailPath("total/val")), "3000");
  EXPECT_EQ(SpriteOf(DetailPath("perHour/icon")), NimblyHuBaoTbl::Key_Silver);
  EXPECT_EQ(SpriteOf(DetailPath("total/icon")), NimblyHuBaoTbl::Key_Silver);
  // The fight: the generals' fight times the wise skills' coefficient, in single precision.
  const NimblyFormation& f = *CachedSlot(0).formation;
  const int64_t sum = Holder()->NimblyGetFormationFight(f);
  // With a sum of zero the label would read 0 whatever the coefficient, and the check below would
  // prove nothing.
  ASSERT_GT(sum, 0);
  const float coefficient = WiseSkillNimblyUIManager::GetWiseskillFightAddCoefficient(f.wiseSkillIds);
  // The casts repeat the window's arithmetic exactly: the sum is rounded to float, multiplied,
  // then cut to a whole number. Doubles could differ in the last digits, since a float can't hold
  // every integer above 16777216; 16777217, for one, becomes 16777216.
  EXPECT_EQ(Text(DetailPath("fight")), std::to_string(static_cast<int64_t>(static_cast<float>(sum) * coefficient)));
  Tap(DetailPath("CloseBtn"));
  ASSERT_TRUE(WaitFor(Escort::kWindowName));

  // The total stays 3000 throughout: 3000 / 8 is 375, and 3000 / 7 is 428.57, shown as 428. Zero
  // hours or no matching offer gives 0, not a division by zero.
  struct Case {
    const char* what;
    int32_t hours;  // of the slot's offer; -1: no such offer
    Names generals;
    std::string perHour;
    size_t filled;
  } const cases[] = {
      {"eight hours", 8, {"wujiang_sample_5", "wujiang_sample_6"}, "375", 2},
      {"a fraction is dropped", 7, {"wujiang_sample_5"}, "428", 1},
      {"no hours earn nothing an hour", 0, {"wujiang_sample_0", "wujiang_sample_1", "wujiang_sample_3"}, "0", 3},
      {"no offer of the kind and grade", -1, {"wujiang_sample_0", "", "wujiang_sample_3"}, "0", 2},
      {"an unknown general is an empty cell", 8, {"wujiang_nobody", "wujiang_sample_1"}, "375", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NimblyHuSongItem* offer = Offer(0, 2);
    ASSERT_NE(offer, nullptr);
    // Moving the offer to grade 9 leaves the slot, still kind 0 and grade 2, without a matching
    // offer.
    if (c.hours < 0)
      offer->grade = 9;
    else
      offer->hour = c.hours;
    // Set before the tap, because the window fills its cells from the cached slot as it opens. An
    // empty name leaves its cell empty, so three entries with a blank in the middle fill two
    // cells.
    CachedSlot(0).formation->wuJiangs = c.generals;
    Tap(SlotPath(0));
    ASSERT_TRUE(WaitFor(Detail::kWindowName));
    EXPECT_EQ(Text(DetailPath("perHour/val")), c.perHour);
    EXPECT_EQ(FilledCells(Detail::kWindowName), c.filled);
    // The grade must go back, or Offer(0, 2) finds nothing in the next round and the test stops.
    // The hours need no restoring: each case either sets its own or hides the offer.
    offer->grade = 2;
    Tap(DetailPath("CloseBtn"));
    ASSERT_TRUE(WaitFor(Escort::kWindowName));
  }
}

TEST_F(EscortDetail, CountsDownWithTheCachedSlotToDone) {
  // The time is in milliseconds, so 3500 leaves about three seconds. It is shaped before the
  // window opens because the main sync is what carries it to the client.
  ShapeSlots([](NimblyHuBaoResp& r) { r.items[0]->leaveTime = 3500; });
  ASSERT_TRUE(OpenDetail());
  // The countdown starts only now, with the detail window already open; otherwise the short time
  // could run out while the windows load.
  RunClock();
  EXPECT_TRUE(Shown(DetailPath("timeObj")));
  // Only hours and minutes are compared, as the seconds depend on how many steps have already run.
  EXPECT_EQ(Text(DetailPath("time")).substr(0, 6), "00:00:");
  ASSERT_TRUE(StepUntil([&] { return Text(DetailPath("time")) == "L(hubaodone)"; }, 3000));
  EXPECT_FALSE(Shown(DetailPath("timeObj"))) << "the time caption hides";
  EXPECT_TRUE(Shown(DetailPath("time")));
  EXPECT_EQ(CachedSlot(0).status, 2) << "the slot is finished at the same time";
  Tap(DetailPath("CloseBtn"));
  ASSERT_TRUE(WaitFor(Escort::kWindowName));
  EXPECT_TRUE(Playing(Prop(0)->doneFx.get())) << "the escort window's slot shows it done";
}

// ---- the search dialog ----

class EscortSearchDialog : public EscortWindowsTest {};

// Follows one dialog through its whole life, so the order of the steps matters: the request counts
// add up from the search that opened it, and each search raises the price shown for the next, from
// 3000 to 4000.
TEST_F(EscortSearchDialog, ShowsTheTargetAndGivesSixtySecondsThatASearchAgainRestarts) {
  ASSERT_TRUE(OpenSearch());
  Search* w = Window<Search>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->backLevel, 2);
  EXPECT_EQ(w->robPlayerId, "");
  EXPECT_EQ(w->hubaoResp, EscortCache().resp);
  EXPECT_EQ(Text(SearchPath("title")), "Target's escort");
  EXPECT_EQ(Text(SearchPath("level")), NimblyStarHelper::NimblyLevelFormat(40));
  EXPECT_EQ(Text(SearchPath("fight")), "15000") << "the sum of the five generals' fight";
  EXPECT_EQ(Text(SearchPath("robVal/val")), "600");
  EXPECT_EQ(SpriteOf(SearchPath("robVal/icon")), NimblyHuBaoTbl::Key_Exp);
  EXPECT_EQ(Text(SearchPath("Search/cost")), "3000") << "the price of the next search";
  EXPECT_EQ(FilledCells(Search::kWindowName), 5u);
  EXPECT_TRUE(Shown(SearchPath("wise/my0")));
  EXPECT_TRUE(Shown(SearchPath("wise/my1")));
  EXPECT_FALSE(Shown(SearchPath("wise/my2")));
  EXPECT_EQ(Text(SearchPath("time")), "01:00");
  EXPECT_TRUE(TakesTaps(SearchPath("Rob")));

  // 60 seconds later the rob button is off and the time hidden.
  ASSERT_TRUE(StepUntil([&] { return !Shown(SearchPath("time")); }, 6000));
  EXPECT_LT(w->endTime, 1);
  EXPECT_FALSE(Clickable(SearchPath("Rob")));

  // A search again: a new target and another 60 seconds.
  const auto before = w->myResp;
  Tap(SearchPath("Search"));
  ASSERT_TRUE(StepUntil([&] { return w->myResp != before; }));
  EXPECT_EQ(Sent("HuBaoSearch"), 2u);
  EXPECT_EQ(LastSent<NimblyHuBaoSearchReq>("HuBaoSearch")->playerId, "");
  EXPECT_EQ(Text(SearchPath("time")), "01:00");
  EXPECT_TRUE(Shown(SearchPath("time")));
  EXPECT_TRUE(TakesTaps(SearchPath("Rob")));
  EXPECT_EQ(Text(SearchPath("Search/cost")), "4000");

  // A refused search again says so and keeps the target and its time.
  ASSERT_TRUE(StepUntil([&] { return w->endTime <= 58000; }));
  const auto kept = w->myResp;
  const int64_t left = w->endTime;
  timed.RefuseNext("HuBaoSearch");
  // Drops earlier messages, so that NextToast can only return the one this refusal causes.
  ClearToast();
  Tap(SearchPath("Search"));
  EXPECT_EQ(NextToast(), "L(hubaosearchfail)");
  // The refused request was still sent, hence 3; the search without silver further down must leave
  // the count there, because the client stops it before sending.
  EXPECT_EQ(Sent("HuBaoSearch"), 3u);
  EXPECT_EQ(w->myResp, kept);
  EXPECT_LE(w->endTime, left) << "the time runs on, not afresh";
  EXPECT_TRUE(TakesTaps(SearchPath("Rob")));

  // Without the silver of a search nothing is sent.
  Holder()->NimblyPlayerInfo()->silver = 0;
  Tap(SearchPath("Search"));
  EXPECT_EQ(Sent("HuBaoSearch"), 3u);
}

// Opens the dialog directly with replies made by hand, since the cases need contents that a normal
// search would not bring.
TEST_F(EscortSearchDialog, BadRepliesShowWhatTheyHoldAndARobNeedsATarget) {
  ASSERT_TRUE(OpenEscort());
  auto seven = std::make_shared<NimblyPlayerBaseInfo>();
  seven->playerName = "Seven";
  // Seven generals of fight 10 for five cells: the cells stop at five, but the fight still adds up
  // all seven, giving 70 and not 50.
  for (int i = 0; i < 7; ++i) {
    auto g = std::make_shared<NimblyPlayerWuJiangInfo>();
    g->wuJiangName = "wujiang_sample_" + std::to_string(i);
    g->fight = 10;
    seven->wuJiangs.push_back(g);
  }
  struct Case {
    const char* what;
    std::shared_ptr<NimblyPlayerBaseInfo> opp;
    int32_t canRobVal, searchMoney;
    size_t filled;
    std::string fight, robVal, cost;
    bool robs;
  } const cases[] = {
      {"no target", nullptr, 600, 2000, 0, "", "600", "2000", false},
      {"more than five generals", seven, 600, 2000, 5, "70", "600", "2000", true},
      {"negative amounts", seven, -5, -7, 5, "70", "0", "0", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto reply = std::make_shared<NimblyHuBaoSearchResp>();
    reply->success = true;
    reply->type = 1;
    reply->oppInfo = c.opp;
    reply->canRobVal = c.canRobVal;
    reply->searchMoney = c.searchMoney;
    // The parameters go by position: the search reply, the escort state and the back level. A
    // level of 2 is what a search from the escort window uses.
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), Search::kWindowName,
                       plat::ValueArray{V(reply), V(EscortCache().resp), V(int32_t{2})}, true, nullptr);
    ASSERT_TRUE(WaitFor(Search::kWindowName));
    EXPECT_EQ(FilledCells(Search::kWindowName), c.filled);
    EXPECT_EQ(Text(SearchPath("fight")), c.fight);
    EXPECT_EQ(Text(SearchPath("robVal/val")), c.robVal);
    EXPECT_EQ(Text(SearchPath("Search/cost")), c.cost);
    EXPECT_EQ(Clickable(SearchPath("Rob")), c.robs);
    // Calls the handler directly, because a tap would not reach a button whose collider is off.
    // This shows that the handler itself also refuses to start a robbery without a target.
    Window<Search>()->OnRobNimblyClick(nullptr);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Current(), c.robs ? pveformationNimblyUIManager::kWindowName : Search::kWindowName);
    // Closing the formation editor returns to the dialog, so both outcomes continue from the same
    // window.
    if (c.robs) Tap("root/ui_win_pveformation/CloseBtn");
    ASSERT_TRUE(WaitFor(Search::kWindowName));
    Tap(SearchPath("CloseBtn"));
    ASSERT_TRUE(WaitFor(Escort::kWindowName));
  }
}

// ---- the robbery list ----

class EscortRobRecords : public EscortWindowsTest {};

// The three sample records cover the three looks of a row: robbed with a revenge still open, held,
// and robbed with the revenge button gone.
TEST_F(EscortRobRecords, AsksForTenAndDrawsHeldRobbedAndAvengedRows) {
  ASSERT_TRUE(OpenRecords());
  auto asked = LastSent<NimblyRobRecordReq>("GetRobRecords");
  ASSERT_NE(asked, nullptr);
  EXPECT_EQ(asked->count, 10);
  ASSERT_EQ(Window<Records>()->resp->robRecords.size(), 3u) << "fewer than ten, as they come";
  EXPECT_EQ(Window<Records>()->recordList->NimblyItems().size(), 3u);
  struct Case {
    size_t row;
    bool held;
    std::string result, gold, val, icon;
    bool revenge;
  } const cases[] = {
      {0, false, "robbed", "5", "500", NimblyHuBaoTbl::Key_Silver, true},
      {1, true, "held", "", "", "", true},
      {2, false, "robbed", "5", "1500", NimblyHuBaoTbl::Key_Item, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    NimblyHuBaoRobRecordItem* row = Row(c.row);
    ASSERT_NE(row, nullptr);
    const NimblyRobRecord& r = *row->val;
    EXPECT_EQ(On(row->winObj), c.held);
    EXPECT_EQ(On(row->loseObj), !c.held) << "the gold and value show only with the loss";
    EXPECT_EQ(row->result->text(), c.result);
    EXPECT_EQ(row->goldLabel->text(), c.gold);
    EXPECT_EQ(row->valLabel->text(), c.val);
    // A held row hides the whole loss part, so whatever its icon holds is not checked.
    if (!c.held) { EXPECT_EQ(row->valIcon->spriteName(), c.icon); }
    EXPECT_EQ(row->nickName->text(), r.nickName);
    EXPECT_EQ(row->level->text(), NimblyStarHelper::NimblyLevelFormat(r.level));
    // The description pairs the record's time with the escort's name, looked up in the table under
    // kind and grade, for example "0_2".
    EXPECT_EQ(row->desp->text(), r.time + "|" + NimblyHuBaoTbl::Cell(NimblyHuBaoTbl::GetKey(r.type, r.grade), "name"));
    EXPECT_EQ(On(row->revengeObj), c.revenge);
  }
}

// Runs the revenge twice from the same row, first refused and then accepted, which also shows that
// a failure leaves the list usable.
TEST_F(EscortRobRecords, ARevengeAsksThenSearchesTheRobberWhomASearchAgainKeeps) {
  ASSERT_TRUE(OpenRecords());
  RecordAsks();
  // A refused revenge search floats the failure and opens nothing.
  TapObject(Row(0)->revengeObj.get());
  ASSERT_EQ(asks.size(), 1u);
  EXPECT_EQ(asks[0].title, "L(tip)");
  EXPECT_EQ(asks[0].content, "L(hubaorevengesearch)");
  EXPECT_EQ(asks[0].cost, 2000);
  EXPECT_EQ(asks[0].icon, "ui_com_yinbi1");
  // The tap only asks. The request leaves when onSure is called, so the refusal set up next
  // applies to that request.
  EXPECT_EQ(Sent("HuBaoSearch"), 0u) << "nothing before the player agrees";
  timed.RefuseNext("HuBaoSearch");
  ClearToast();
  asks[0].onSure();
  EXPECT_EQ(NextToast(), "L(hubaosearchfail)");
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Current(), Records::kWindowName);

  TapObject(Row(0)->revengeObj.get());
  ASSERT_EQ(asks.size(), 2u);
  asks[1].onSure();
  ASSERT_TRUE(WaitFor(Search::kWindowName));
  EXPECT_EQ(LastSent<NimblyHuBaoSearchReq>("HuBaoSearch")->playerId, "robber-0");
  Search* w = Window<Search>();
  // One level more than a plain search, because the robbery list lies between the escort window
  // and the dialog.
  EXPECT_EQ(w->backLevel, 3);
  EXPECT_EQ(w->robPlayerId, "robber-0");
  EXPECT_EQ(w->myResp->oppInfo->playerID, "robber-0");
  // Two rounds, so that the robber's id is shown to last beyond the first repeat. A plain search
  // sends an empty id instead and may bring anyone.
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    const auto before = w->myResp;
    Tap(SearchPath("Search"));
    ASSERT_TRUE(StepUntil([&] { return w->myResp != before; }));
    EXPECT_EQ(LastSent<NimblyHuBaoSearchReq>("HuBaoSearch")->playerId, "robber-0");
    EXPECT_EQ(w->myResp->oppInfo->playerID, "robber-0") << "the same player again";
  }
}

// ---- the robbery's end window ----

class EscortBattleEnd : public EscortWindowsTest {
 protected:
  // The battle's end carries the request that started it, and the end window takes the robbed
  // player's id for its report from there.
  static std::shared_ptr<BattleEndInfo> EndOf(bool win, bool skip) {
    auto e = std::make_shared<BattleEndInfo>();
    auto req = std::make_shared<NimblyHuBaoBattleReq>();
    req->playerId = sample::TimedModesContent::kTargetId;
    e->info = V(req);
    e->isWin = win;
    e->bSkip = skip;
    return e;
  }
};

// The report and gift counts run on over the cases: the win and the loss each send a report,
// making 2, and the skipped fight leaves it at 2. Only the win brings gold, so the gift count
// stays at 1.
TEST_F(EscortBattleEnd, ReportsTheFightAndShowsTheBootyOfAWinOnly) {
  ASSERT_TRUE(OpenEscort());
  struct Case {
    const char* what;
    bool win, skip;
    size_t reports;
    bool winShown;
    std::string booty, gold;
    size_t gives;
  } const cases[] = {
      {"a won robbery", true, false, 1, true, "x600", "x20", 1},
      {"a lost robbery", false, false, 2, false, "", "", 1},
      {"a skipped fight", false, true, 2, false, "", "", 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Read before the end window opens, since the reply to its report lowers the value in the
    // cache.
    const int32_t power = State().robPower;
    End* w = OpenEnd<End>(EndOf(c.win, c.skip));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Shown(EndPath(c.winShown ? "win" : "lose")); }));
    EXPECT_EQ(Sent("HuBaoBattleEnd"), c.reports);
    EXPECT_FLOAT_EQ(w->FromPos().y, 50);
    if (!c.skip) {
      auto sent = LastSent<NimblyHuBaoBattleEndReq>("HuBaoBattleEnd");
      EXPECT_EQ(sent->playerId, sample::TimedModesContent::kTargetId);
      EXPECT_EQ(sent->isWin, c.win);
      EXPECT_EQ(State().robPower, power - 1) << "the new stamina reached the cache";
    }
    // The booty labels stay empty in a loss or a skipped fight, so these checks hold for hidden
    // labels too.
    EXPECT_EQ(Text(EndPath("win/booty/val")), c.booty);
    EXPECT_EQ(Text(EndPath("win/booty/gold")), c.gold);
    if (c.winShown) {
      EXPECT_EQ(SpriteOf(EndPath("win/booty/icon")), NimblyHuBaoTbl::Key_Exp);
      EXPECT_EQ(w->battleEndRespInfo->wuJiangs.size(), State().formation->wuJiangs.size())
          << "the robbing generals";
    }
    const auto gives = Gives();
    ASSERT_EQ(gives.size(), c.gives) << "a gold gain only";
    const auto& a = gives.back().args;
    // (zone, zone name, account, player id, player name, amount, reason, balance)
    ASSERT_EQ(a.size(), 8u);
    // In the second and third case the last gift is still the one from the win, so the amount
    // stays 20.
    EXPECT_EQ(a[5].ToInt64(), 20);
    EXPECT_EQ(a[6].AsText(), "HuBaoBattleEnd");
    // Goes back to the escort window, so each case opens its end window from the same place.
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(WaitFor(Escort::kWindowName));
  }
}

// ---- the robbery end to end ----

class EscortRobbery : public EscortWindowsTest {
 protected:
  bool Boot() {
    if (!Ready()) return false;
    // The battle window's type must be registered before a robbery starts, or the launcher would
    // have no window to open.
    BattleTempNimblyUIManager::RegisterWindowType();
    return true;
  }
  // From the dialog's rob through the editor to the battle window.
  bool RobToBattle() {
    Tap(SearchPath("Rob"));
    if (!WaitFor(pveformationNimblyUIManager::kWindowName)) return false;
    Tap("root/ui_win_pveformation/FightBtn");
    // Loading the battle takes far longer than changing a window, hence the larger step limit;
    // Settled is also asked for, so the battle isn't touched halfway through opening.
    return StepUntil([&] { return Current() == BattleTempNimblyUIManager::kPvpBattleWindow && Settled(); }, 30 * 60);
  }
  // Decides the fight by killing one side and then lets the real battle code find the result,
  // report it and open the end window.
  bool FinishBattle(bool win) {
    LevelBehaviour* d = LevelBehaviour::instance();
    if (!d) return false;
    if (!d->IsGaming()) d->DoStartBattle();
    return StepUntil(
        [&] {
          // Runs again at every step, so soldiers that join later fall too. The level is fetched
          // afresh each time because it can go away once the battle ends.
          if (LevelBehaviour* l = LevelBehaviour::instance())
            for (auto& s : win ? l->activeEnemy : l->player)
              if (Soldier* u = s.get(); u && Soldier::Alive(u)) Kill(u);
          return Current() == End::kWindowName && Settled();
        },
        30 * 120);
  }
};

TEST_F(EscortRobbery, FromTheEscortWindowThroughTheBattleToTheBootyAndBack) {
  ASSERT_TRUE(Boot());
  ASSERT_TRUE(OpenEscort());
  Tap(EscortPath("Search"));
  ASSERT_TRUE(WaitFor(Search::kWindowName));
  ASSERT_TRUE(RobToBattle());
  ASSERT_EQ(Sent("HuBaoBattle"), 1u);
  auto start = LastSent<NimblyHuBaoBattleReq>("HuBaoBattle");
  ASSERT_NE(start, nullptr);
  EXPECT_EQ(start->playerId, sample::TimedModesContent::kTargetId);
  Names chosen;
  // Empty places in the formation are sent as empty names, so they are dropped before comparing
  // with the three chosen generals.
  for (const std::string& n : start->wuJiangs)
    if (!n.empty()) chosen.push_back(n);
  EXPECT_EQ(chosen, (Names{"wujiang_sample_0", "wujiang_sample_1", "wujiang_sample_2"})) << "the robbery formation";
  // The rob goes back two levels, which removes the dialog but keeps the escort window to return
  // to after the battle.
  EXPECT_FALSE(InStack(Search::kWindowName));
  EXPECT_TRUE(InStack(Escort::kWindowName));

  ASSERT_TRUE(FinishBattle(true));
  // The end window can be current before the server's reply has filled in the booty, so the text
  // is waited for.
  ASSERT_TRUE(StepUntil([&] { return Text(EndPath("win/booty/val")) == "x600"; }));
  EXPECT_EQ(Sent("HuBaoBattleEnd"), 1u);
  EXPECT_TRUE(LastSent<NimblyHuBaoBattleEndReq>("HuBaoBattleEnd")->isWin);
  EXPECT_EQ(Text(EndPath("win/booty/gold")), "x20");
  Tap(EndPath("win/btns/Sure"));
  ASSERT_TRUE(WaitFor(Escort::kWindowName));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Text(EscortPath("power")), "[ff5a00]1[-][ffe5d2]/5[-]") << "the new stamina";
}

// Three levels back must remove both the dialog and the robbery list, while the escort window
// stays.
TEST_F(EscortRobbery, ARevengeGoesBackThreeAndASkippedOneSendsNoEnd) {
  ASSERT_TRUE(Boot());
  ASSERT_TRUE(OpenRecords());
  RecordAsks();
  TapObject(Row(0)->revengeObj.get());
  ASSERT_EQ(asks.size(), 1u);
  asks[0].onSure();
  ASSERT_TRUE(WaitFor(Search::kWindowName));
  ASSERT_TRUE(RobToBattle());
  EXPECT_EQ(LastSent<NimblyHuBaoBattleReq>("HuBaoBattle")->playerId, "robber-0");
  EXPECT_FALSE(InStack(Records::kWindowName)) << "the robbery list went with the dialog";
  EXPECT_FALSE(InStack(Search::kWindowName));
  EXPECT_TRUE(InStack(Escort::kWindowName));

  // The battle skipped: the battle window leaves, and nothing is reported.
  auto end = std::make_shared<BattleEndInfo>();
  // Reuses the request that was really sent, so the message matches the running battle; only the
  // skip flag sets it apart from a normal end.
  end->info = V(LastSent<NimblyHuBaoBattleReq>("HuBaoBattle"));
  end->bSkip = true;
  MsgCenter::instance()->Broadcast(MsgDef::Notify_BattleEnd, V(end));
  ASSERT_TRUE(StepUntil([&] { return Current() != BattleTempNimblyUIManager::kPvpBattleWindow && Settled(); }));
  // Gives a late report or end window time to appear before the checks that there is none.
  Step(30);
  EXPECT_EQ(Sent("HuBaoBattleEnd"), 0u);
  EXPECT_EQ(WindowObject(End::kWindowName), nullptr);
}

}  // namespace

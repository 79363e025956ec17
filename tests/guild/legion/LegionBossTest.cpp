// The legion's activities and its boss on the client's real start-up against the sample server's
// legion and bosses (LegionContent): the activities window over the real legion window, the boss
// records and table, the boss window with its rows, summons, fight hand-off and countdowns (in
// simulated time), and the boss fight's end window opened as the boss battle window opens it.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "BattleStartContent.h"
#include "LegionFixture.h"
#include "StoreTables.h"
#include "battle/windows/BattleTempNimblyUIManager.h"
#include "battle/windows/NimblyBattleLoading.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "guild/legion/LegionActivityNimblyUIManager.h"
#include "guild/legion/NimblyLegionBossRows.h"
#include "guild/legion/NimblyLegionBossTbl.h"
#include "guild/legion/legionNimblyUIManager.h"
#include "guild/legion/legionbossNimblyUIManager.h"
#include "guild/legion/legionbossbattleendNimblyUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/proto/Record.h"
#include "records/BattleEnd.h"
#include "records/BattleStarts.h"
#include "records/Generals.h"
#include "records/Legion.h"
#include "records/TimedModes.h"
#include "net/NimblyEWeekActivities.h"
#include "platform/media/Camera.h"
#include "ui/NimblyRewardItemProp.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/UI3DFX.h"

namespace {

using Boss = std::shared_ptr<NimblyLegionBossItem>;
using Content = sample::LegionContent;

// The openers share one pattern: Boot first, then a window through the fixture's Show or a tap,
// then frames stepped until the window's own request has been answered and drawn. Request counts
// are read before the step that sends, so a wait can't end on an earlier request or miss its own.
class LegionBossTest : public LegionTest {
 protected:
  using Activity = LegionActivityNimblyUIManager;
  using BossWin = legionbossNimblyUIManager;
  using EndWin = legionbossbattleendNimblyUIManager;
  static constexpr const char* kHunting = "ui_win_LuaUILegionHunting";
  // These class names are bound to KeptWindow by Boot and released by TearDown. A window opened
  // under one of them leaves its parameters in KeptWindow::opened, which is how the tests read
  // what was handed over.
  static constexpr const char* kKept[] = {"LuaUILegionHuntingNimblyUIManager", "legionWarNimblyUIManager",
                                          "rankrewardNimblyUIManager"};

  // The formats are short on purpose, so that expected texts show the figures directly: a life of
  // "50.00" is read back as "50.00%", a wait of "01" and "30" as "01:30", and a level limit of 5
  // as "level 5". The boss table is reset so that nothing read by an earlier test remains.
  void SetUp() override {
    LegionTest::SetUp();
    NimblyLegionBossTbl::Reset();
    formats["legionboss_life"] = "{0}%";
    formats["legionboss_activetime"] = "{0}:{1}";
    formats["legionboss_killedbyother"] = "by {0}";
    formats["legionboss_leveltoolow"] = "level {0}";
  }
  // Undoes what Boot and Seconds changed outside the fixture: the kept class names, the simulated
  // frame length and the boss table's state. The base tear-down comes last because the engine and
  // its clock are still used here.
  void TearDown() override {
    for (const char* c : kKept) plat::TypeRegistry::Instance().Unregister(c);
    // A set-up that failed before the engine was made leaves none to reset.
    if (plat::Engine::Exists())
      plat::Engine::Current().clock().SetSimulatedFrameSeconds(plat::Clock::kDefaultFrameSeconds);
    NimblyLegionBossTbl::Reset();
    LegionTest::TearDown();
  }
  // Registers the kept windows only once the start-up has succeeded. Tests that open the boss
  // window in a loop come through here again for each case, so both steps have to bear repeating.
  bool Boot() {
    if (!Ready()) return false;
    for (const char* c : kKept) plat::TypeRegistry::Instance().Register<KeptWindow>(c);
    return true;
  }

  // The legion window, then its activities window; true once the rows are drawn.
  bool OpenActivities() {
    if (!Boot() || !OpenLegion()) return false;
    Tap(Path(kLegionWindow, "pages/info/LegionActivity"));
    // The window becomes current before its list has rows, so the wait also covers the rows;
    // ActivityRow would otherwise return null to a test that taps at once.
    return WaitFor(Activity::kWindowName) &&
           StepUntil([this] { return Activities() && Activities()->activityList && !Activities()->activityList->items.empty(); });
  }
  Activity* Activities() const { return Window<Activity>(); }
  // Null stands for a missing window, a list not yet made or an index past the last row, so tests
  // check the result before they tap it.
  NimblyLegionActivityItem* ActivityRow(size_t i) const {
    Activity* w = Activities();
    if (!w || !w->activityList || i >= w->activityList->items.size()) return nullptr;
    return w->activityList->items[i]->GetComponent<NimblyLegionActivityItem>();
  }

  // The boss window over the main window with the sample bosses (or the given ones), as the
  // activities window opens it; true once the first boss's reload has been drawn.
  bool OpenBoss(std::shared_ptr<NimblyLegionBoss> bosses = nullptr) {
    if (!Boot()) return false;
    records = legion.Legion();
    // Taken before Show, because opening the window with bosses already sends the reload for the
    // first one. Counted afterwards, the wait below would look for a second reload that opening
    // does not send.
    const size_t reloads = Sent("ReloadLegionBossItem");
    // The order of the parameters matters: the bosses, the legion's record, then the player's own
    // record, whose duty decides about summoning. Records are fetched anew at each opening, so a
    // role set on the server before this call takes effect.
    if (!Show(BossWin::kWindowName, plat::ValueArray{plat::Value(bosses ? bosses : legion.Bosses()),
                                                      plat::Value(records->legionInfo), plat::Value(records->selfInfo)}))
      return false;
    // With an empty boss list no reload is sent, so waiting for one would run out; the opening
    // counts as done at once. A null Boss_() takes the same way, which is why tests check the
    // window themselves.
    const bool any = Boss_() && !Boss_()->legionBoss->bosses.empty();
    return !any || StepUntil([&] { return Sent("ReloadLegionBossItem") > reloads && Settled(); });
  }
  BossWin* Boss_() const { return Window<BossWin>(); }
  ::Boss Listed(size_t i) const {
    BossWin* w = Boss_();
    return w && i < w->legionBoss->bosses.size() ? w->legionBoss->bosses[i] : nullptr;
  }
  // Taps the boss's row and waits for its reload.
  void Choose(size_t i) {
    // The row is found by the boss object itself and not by its index on screen. A failed ASSERT
    // in this helper ends only the helper, and the calling test goes on with its next line.
    BossWin* w = Boss_();
    ASSERT_NE(w, nullptr);
    ::Boss b = Listed(i);
    plat::SceneObject* o = b ? w->bossList->NimblyFindObjOfVal(b) : nullptr;
    ASSERT_NE(o, nullptr);
    auto* row = o->GetComponent<NimblyLegionBossItemProp>();
    ASSERT_TRUE(row && row->onDetailNimblyClick);
    const size_t reloads = Sent("ReloadLegionBossItem");
    TapOn(row->onDetailNimblyClick->sceneObject());
    ASSERT_TRUE(StepUntil([&] { return Sent("ReloadLegionBossItem") > reloads && Settled(); }));
    // Compares pointers: the reload may refresh the figures, but the chosen boss must still be the
    // same object that stands in the window's list.
    ASSERT_EQ(w->currentBoss, b);
  }
  // Gives the indexes of the visible reward cells in ascending order, so a test checks both how
  // many are lit and that they fill from the first; two rewards give {0, 1}.
  std::vector<size_t> ShownRewards() const {
    std::vector<size_t> shown;
    if (BossWin* w = Boss_())
      for (size_t k = 0; k < w->rewards.size(); ++k)
        if (w->rewards[k] && Shown(w->rewards[k]->sceneObject())) shown.push_back(k);
    return shown;
  }
  // One frame this many seconds after the last.
  void Seconds(double s) {
    // The long frame is a single one: the default length is put back at once, so that later
    // StepUntil calls don't run the countdowns down by the same large step.
    plat::Engine::Current().clock().SetSimulatedFrameSeconds(s);
    Step(1);
    plat::Engine::Current().clock().SetSimulatedFrameSeconds(plat::Clock::kDefaultFrameSeconds);
  }
};

// These classes add nothing to the fixture; they only give the tests separate suite names, so that
// one area can be run by a filter.
class LegionBossRecordsTable : public LegionBossTest {};
class LegionActivityWindow : public LegionBossTest {};
class LegionBossWindow : public LegionBossTest {};
class LegionBossCountdowns : public LegionBossTest {};

// ===== records and rows =====

TEST_F(LegionBossRecordsTable, TheTableIsKeyedByTheIdAndTheLevelWithoutASeparatorAndItsSharedKeysAreLoggedOnce) {
  // The id and level are joined directly: "caocao" and 12 give "caocao12". Lookups take the joined
  // key, and CheckKeys returns how many keys are shared by more than one row, none in the table
  // loaded here.
  ASSERT_TRUE(Boot());
  EXPECT_EQ(NimblyLegionBossTbl::Key("caocao", 12), "caocao12");
  EXPECT_EQ(NimblyLegionBossTbl::getTitle("caocao12"), "Cao Cao");
  EXPECT_EQ(NimblyLegionBossTbl::getBreakLevel("caocao12"), 3);
  EXPECT_FLOAT_EQ(NimblyLegionBossTbl::getSize("caocao12").y, 1.2f);
  // An unknown boss: no title, scale 1, break level -1.
  EXPECT_EQ(NimblyLegionBossTbl::getTitle("nobody1"), "");
  EXPECT_EQ(NimblyLegionBossTbl::getBreakLevel("nobody1"), -1);
  EXPECT_FLOAT_EQ(NimblyLegionBossTbl::getSize("nobody1").x, 1.0f);
  EXPECT_EQ(NimblyLegionBossTbl::CheckKeys(), 0u);

  StoreTables tables;
  // Id "x1" at level 12 and id "x11" at level 2 both come to "x112", while "y3" has one row. One
  // shared key is therefore expected, although two rows hold it.
  tables.Put(NimblyLegionBossTbl::tblName, {"id", "title", "star", "level", "breakLevel", "size"},
             {{"x112", "x1 at 12", "1", "12", "1", "1"}, {"x112", "x11 at 2", "1", "2", "1", "1"}, {"y3", "y", "1", "3", "1", "2"}});
  // The log is compared with its state before the check. The two lookups afterwards, one of them
  // of the shared key itself, must not add a second line.
  const size_t before = log->Count("is held by 2 rows");
  EXPECT_EQ(NimblyLegionBossTbl::CheckKeys(), 1u);
  NimblyLegionBossTbl::getTitle("y3");
  NimblyLegionBossTbl::getTitle("x112");
  EXPECT_EQ(log->Count("is held by 2 rows") - before, 1u) << "once, at the first reading";
}

// ===== the activities window =====

TEST_F(LegionActivityWindow, TheActivitiesRowsAreTintedByTheirStateAndAClosedRowOpensTheHuntingWindowWhateverItsId) {
  StoreTables tables;
  // The third column is the status that the tint and the tap depend on. Ids 1 and 2 stand at 0,
  // ids 3 and 9 at 1, so each status is tried with two different ids.
  tables.Put(legionNimblyUIManager::kActivityTable, {"activityID", "activityName", "activityStatus", "Texture"},
             {{"1", "boss", "0", "legion_activity_boss"},
              {"2", "war", "0", "legion_activity_war"},
              {"3", "hunting", "1", "legion_activity_hunting"},
              {"9", "later", "1", "legion_activity_war"}});
  ASSERT_TRUE(OpenActivities());
  // The closed rows are multiplied down to 195 of 255, about 0.765, on the colour channels; open
  // rows keep 1.0. Red and blue are both compared, so a tint on one channel alone would fail.
  const float grey = 195.0f / 255.0f;
  // Status 0 leads to the hunting window for the boss and the war alike. With status 1 the id
  // decides: 3 opens hunting, while 9 has no window and leaves the activities window current.
  const struct {
    size_t row;
    const char* name;
    float shade;
    bool opensHunting;
  } cases[] = {{0, "boss", grey, true}, {1, "war", grey, true}, {2, "hunting", 1.0f, true}, {3, "later", 1.0f, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A case that opened the hunting window leaves it on top, so the next one goes back first. In
    // the first case the activities window is already current and there is nothing to leave.
    if (Current() != Activity::kWindowName) {
      Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
      ASSERT_TRUE(WaitFor(Activity::kWindowName));
    }
    NimblyLegionActivityItem* row = ActivityRow(c.row);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(Text(row->name), c.name);
    ASSERT_TRUE(row->texture);
    EXPECT_FLOAT_EQ(row->texture->color.r, c.shade);
    EXPECT_FLOAT_EQ(row->texture->color.b, c.shade);
    // Cleared before each tap, so that the parameters found below come from this tap and not from
    // the case before, which opened the same window.
    KeptWindow::opened.clear();
    TapOn(row->onDetailNimblyClick->sceneObject());
    if (c.opensHunting) {
      ASSERT_TRUE(WaitFor(kHunting));
      const plat::ValueArray& p = KeptWindow::opened[kHunting];
      ASSERT_EQ(p.size(), 1u);
      EXPECT_EQ(p[0].AsInt32(), Content::kLegionId);
    } else {
      EXPECT_EQ(Current(), Activity::kWindowName);
    }
  }
  // Summed over all four taps: a closed boss or war row must divert before its own request is
  // sent.
  EXPECT_EQ(Sent("InitLegionBoss") + Sent("InitLegionWar"), 0u);
}

TEST_F(LegionActivityWindow, TheBossAndWarEntriesAreGatedAndTheBackgroundCloses) {
  ASSERT_TRUE(OpenActivities());
  Activity* w = Activities();
  ASSERT_NE(w, nullptr);
  // Below the boss level: a float and nothing sent.
  Holder()->NimblySysInfo()->unlockLegionBossLevel = 5;
  // The toast is cleared before each refused tap, so that a text left from an earlier one can't
  // satisfy the check.
  ClearToast();
  TapOn(ActivityRow(0)->onDetailNimblyClick->sceneObject());
  EXPECT_EQ(Toast(), "level 5");
  EXPECT_EQ(Sent("InitLegionBoss"), 0u);
  // Without the battle right: "lockedLegionFunc" and nothing sent.
  w->selfInfo->enableBattle = false;
  ClearToast();
  TapOn(ActivityRow(1)->onDetailNimblyClick->sceneObject());
  EXPECT_EQ(Toast(), "L(lockedLegionFunc)");
  EXPECT_EQ(Sent("InitLegionWar"), 0u);
  // With the level the boss window opens over it with the others hidden.
  Holder()->NimblySysInfo()->unlockLegionBossLevel = 3;
  // The battle right is still off from the step above, so this tap also shows that the boss entry
  // depends on the level and not on that right. The same row that was refused at a limit of 5 now
  // sends one InitLegionBoss.
  TapOn(ActivityRow(0)->onDetailNimblyClick->sceneObject());
  ASSERT_TRUE(WaitFor(BossWin::kWindowName));
  EXPECT_EQ(Sent("InitLegionBoss"), 1u);
  ASSERT_NE(Boss_(), nullptr);
  EXPECT_EQ(Boss_()->legionInfo, w->legionInfo);
  EXPECT_EQ(Boss_()->legionBoss->bosses.size(), 4u);
  // Hidden, not closed: going back shows the same activities window again. Only the tap on the
  // shadow below removes it, after which its object is null.
  EXPECT_FALSE(Shown(WindowObject(Activity::kWindowName)));
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(WaitFor(Activity::kWindowName));
  TapShadow();
  ASSERT_TRUE(WaitFor(kLegionWindow));
  EXPECT_EQ(WindowObject(Activity::kWindowName), nullptr);
}

// ===== the boss window =====

TEST_F(LegionBossWindow, LifeWaitAndDutyAsTheWindowDrawsThem) {
  using W = BossWin;
  // Equal figures give "100" without decimals, 0 of 0 included; other values get two decimals, so
  // 1 of 3 is "33.33". A total of 0 must not be divided by: 5 of 0 gives "0.00". The bar follows
  // its own rules: it is empty for 0 of 0 and stops at 0 for -5 of 100, while the text keeps
  // "-5.00".
  const struct {
    int64_t leave, total;
    const char* percent;
    float fill;
  } lives[] = {{2000, 2000, "100", 1.0f}, {1000, 2000, "50.00", 0.5f}, {1, 3, "33.33", 1.0f / 3},
               {0, 0, "100", 0.0f}, {5, 0, "0.00", 0.0f}, {-5, 100, "-5.00", 0.0f}};
  for (const auto& c : lives) {
    SCOPED_TRACE(std::to_string(c.leave) + "/" + std::to_string(c.total));
    EXPECT_EQ(W::LifePercent(c.leave, c.total), c.percent);
    EXPECT_FLOAT_EQ(W::LifeFill(c.leave, c.total), c.fill);
  }
  // Hours and minutes are cut, not rounded: 7540 seconds give "02" and "05" and the last 40
  // seconds are dropped. Hours run past a day, so 26 hours stay "26", and a wait already over
  // gives "00" and "00" instead of negative figures.
  const struct {
    int64_t ms;
    const char* hours;
    const char* minutes;
  } waits[] = {{(2 * 3600 + 5 * 60 + 40) * 1000LL, "02", "05"},
               {26 * 3600 * 1000LL, "26", "00"},
               {90 * 60 * 1000LL, "01", "30"},
               {59 * 1000LL, "00", "00"},
               {-4000, "00", "00"}};
  for (const auto& c : waits) {
    SCOPED_TRACE(c.ms);
    const auto [h, m] = W::WaitFigures(c.ms);
    EXPECT_EQ(h, c.hours);
    EXPECT_EQ(m, c.minutes);
  }
  EXPECT_TRUE(W::MaySummon("Chief"));
  EXPECT_TRUE(W::MaySummon("SubChief"));
  EXPECT_FALSE(W::MaySummon("Soldier"));
  EXPECT_FALSE(W::MaySummon(""));
}

TEST_F(LegionBossWindow, AnActiveBossShowsItsLifeRankingRewardsAndFights) {
  ASSERT_TRUE(OpenBoss());
  BossWin* w = Boss_();
  ASSERT_NE(w, nullptr);
  // No row has been tapped yet: the window chooses the first boss on opening and asks for its
  // reload itself.
  auto reload = LastSent<NimblyReloadLegionBossItemReq>("ReloadLegionBossItem");
  ASSERT_TRUE(reload);
  EXPECT_EQ(reload->legionId, Content::kLegionId);
  EXPECT_EQ(reload->bossId, Content::kActiveBoss);
  EXPECT_EQ(Text(w->title), "Cao Cao");
  EXPECT_EQ(Text(w->life), "50.00%");
  EXPECT_FLOAT_EQ(w->progress->fillAmount(), 0.5f);
  EXPECT_EQ(Text(w->myRank), "2");
  EXPECT_EQ(Text(w->myHurt), "300000");
  EXPECT_EQ(Text(w->leaveCount), "3");
  EXPECT_TRUE(Shown(w->fightObj.get()) && Shown(w->rankObj.get()) && Shown(w->lifeObj.get()));
  EXPECT_FALSE(Shown(w->activeObj.get()));
  EXPECT_TRUE(Clickable(w->fightBtn.get()));
  EXPECT_EQ(ShownRewards(), (std::vector<size_t>{0, 1})) << "two rewards light two cells";
  // Three ranking rows: three medals, no numbers.
  std::vector<std::string> medals;
  size_t numbers = 0;
  for (plat::SceneObject* o : w->rankList->items) {
    // List objects that are switched off or carry no rank row are passed over. Medal and number
    // are counted separately, so a row that showed both would be noticed.
    auto* row = o->GetComponent<NimblyHurtRankItem>();
    if (!row || !o->activeSelf()) continue;
    if (Shown(row->icon->sceneObject())) medals.push_back(row->icon->spriteName());
    if (Shown(row->rank->sceneObject())) ++numbers;
  }
  EXPECT_EQ(medals, (std::vector<std::string>{"ui_paihangbang_xiao1", "ui_paihangbang_xiao2", "ui_paihangbang_xiao3"}));
  EXPECT_EQ(numbers, 0u);
  // The rewards button hands the bands and the player's rank over.
  KeptWindow::opened.clear();
  Tap(Path(BossWin::kWindowName, "Reward"));
  ASSERT_TRUE(WaitFor("ui_win_rankreward"));
  auto bands = KeptWindow::opened["ui_win_rankreward"].at(0).As<NimblyCheckRewardResp>();
  ASSERT_TRUE(bands);
  EXPECT_EQ(bands->records.size(), 2u);
  EXPECT_EQ(bands->myRank, 2);
}

TEST_F(LegionBossWindow, TheServersFiguresDrawTheFightPanelByTheRules) {
  // Each case changes the server's first boss before the window is opened, because the figures
  // drawn are those the server hands out at opening and in the reload that follows.
  const struct {
    const char* name;
    std::function<void(NimblyLegionBossItem&)> shape;
    std::function<void(BossWin&)> check;
  } cases[] = {
      {"full life", [](NimblyLegionBossItem& b) { b.leaveLife = b.totalLife; },
       [](BossWin& w) { EXPECT_EQ(Text(w.life), "100%"); }},
      {"no fights left", [](NimblyLegionBossItem& b) { b.leaveCount = 0; },
       [](BossWin& w) {
         EXPECT_FALSE(Clickable(w.fightBtn.get()));
         // SpriteOf gives the atlas and the sprite joined by a slash, and only the sprite's part
         // is compared. Without a slash, find returns npos and npos + 1 wraps to 0, so the whole
         // text would be compared.
         EXPECT_EQ(SpriteOf(w.fightBtn->GetComponentInChildren<plat::ui::Sprite>()).substr(
                       SpriteOf(w.fightBtn->GetComponentInChildren<plat::ui::Sprite>()).find('/') + 1),
                   "ui_zd_btn02");
       }},
      {"not ranked", [](NimblyLegionBossItem& b) { b.myRank = 0; },
       [](BossWin& w) { EXPECT_EQ(Text(w.myRank), "L(unladder)"); }},
      {"no full life", [](NimblyLegionBossItem& b) { b.totalLife = 0; b.leaveLife = 10; },
       [](BossWin& w) {
         // A total of 0 with 10 left takes the rule for a missing total: "0.00" and an empty bar,
         // not a division by zero.
         EXPECT_EQ(Text(w.life), "0.00%");
         EXPECT_FLOAT_EQ(w.progress->fillAmount(), 0.0f);
       }},
      {"six rewards and a doubled rank", [](NimblyLegionBossItem& b) {
         // Fills the rewards up to six with the first one, of which only the four cells 0 to 3 can
         // show. The cloned player brings three ranking rows to four, so two players of equal rank
         // each keep a row of their own.
         b.rewards.resize(6, b.rewards[0]);
         b.players.push_back(plat::proto::Clone(*b.players[0]));
       },
       [this](BossWin& w) {
         EXPECT_EQ(ShownRewards(), (std::vector<size_t>{0, 1, 2, 3}));
         EXPECT_EQ(w.rankList->items.size(), 4u);
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    legion.ShapeBosses([&](NimblyLegionBoss& all) { c.shape(*all.bosses[0]); });
    ASSERT_TRUE(OpenBoss());
    ASSERT_NE(Boss_(), nullptr);
    c.check(*Boss_());
    // Puts fresh sample bosses back, so that the change of one case doesn't run on into the next.
    // Closing the window below makes the next OpenBoss build a new one.
    legion.ShapeBosses([](NimblyLegionBoss& all) { all = *sample::LegionContent().Bosses(); });
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(Idle());
  }
}

TEST_F(LegionBossWindow, ABossReplyWithoutBossesShowsNothingToPressAndAnUnknownBossHasNoTitle) {
  ASSERT_TRUE(OpenBoss(std::make_shared<NimblyLegionBoss>()));
  BossWin* w = Boss_();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->currentBoss, nullptr);
  for (plat::SceneObject* panel : {w->activeObj.get(), w->fightObj.get(), w->rankObj.get()}) EXPECT_FALSE(Shown(panel));
  EXPECT_TRUE(ShownRewards().empty());
  // The handlers are called directly because their panels are hidden and can't be tapped. With no
  // current boss each must return without a request; the ten frames leave time for a late one to
  // show up in the counts.
  w->OnactivebtnNimblyClick(nullptr);
  w->OnfightbtnNimblyClick(nullptr);
  w->DoStartFightClick({});
  Step(10);
  EXPECT_EQ(Sent("ReloadLegionBossItem") + Sent("ActiveLegionBoss"), 0u);
  EXPECT_EQ(Current(), BossWin::kWindowName);
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(Idle());

  auto odd = legion.Bosses();
  odd->bosses[0]->bossId = "nobody";
  // A null entry between real bosses must not keep the window from opening. The unknown id in
  // front of it is the chosen boss, and its missing table row leaves the title empty.
  odd->bosses.insert(odd->bosses.begin() + 1, nullptr);
  ASSERT_TRUE(OpenBoss(odd));
  EXPECT_EQ(Text(Boss_()->title), "");
}

TEST_F(LegionBossWindow, AWaitingBossShowsItsWaitAndASummonableOneAnswersByDuty) {
  ASSERT_TRUE(OpenBoss());
  BossWin* w = Boss_();
  ASSERT_NE(w, nullptr);
  // Waiting: the countdown, no hit area on the summon button.
  Choose(1);
  EXPECT_TRUE(Shown(w->activeObj.get()));
  EXPECT_FALSE(Shown(w->fightObj.get()));
  EXPECT_TRUE(Shown(w->timeObj.get()));
  EXPECT_FALSE(Clickable(w->activeBtn.get()));
  // The wait's text is written by the countdown and can come after the choice itself, so the test
  // steps until there is a text before comparing it.
  ASSERT_TRUE(StepUntil([&] { return !Text(w->nextActiveTime).empty(); }));
  EXPECT_EQ(Text(w->nextActiveTime), "01:30") << "90 minutes as the reload brought them";
  // Summonable for the chief: usable, no countdown.
  Choose(2);
  EXPECT_FALSE(Shown(w->timeObj.get()));
  EXPECT_TRUE(Clickable(w->activeBtn.get()));

  // A soldier: greyed but pressable, and told why without a request.
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(Idle());
  // The role is changed while the window is closed; OpenBoss then fetches the player's record
  // again. The old window is gone, so w has to be taken anew.
  legion.SetRole("Soldier");
  ASSERT_TRUE(OpenBoss());
  w = Boss_();
  Choose(2);
  EXPECT_TRUE(Clickable(w->activeBtn.get()));
  EXPECT_EQ(SpriteOf(w->activeBtn->GetComponentInChildren<plat::ui::Sprite>()).substr(
                SpriteOf(w->activeBtn->GetComponentInChildren<plat::ui::Sprite>()).find('/') + 1),
            "ui_com_anniu2");
  warnings.clear();
  TapOn(w->activeBtn.get());
  ASSERT_TRUE(StepUntil([&] { return !warnings.empty(); }));
  // The client raises this status text itself: the count below shows that no request went out,
  // although the button accepted the tap.
  EXPECT_EQ(warnings.back(), "L(legionboss_summonstatus_5)");
  EXPECT_EQ(Sent("ActiveLegionBoss"), 0u);
}

TEST_F(LegionBossWindow, ASummonsCopiesTheBossShowsItsStatusAndStatus3ClosesTheWindowOnceConfirmed) {
  // Three ways a summons can end. With the server's own answer the reply's boss makes the chosen
  // one active; with status 4 and no boss in the reply the chosen one must stay as it was; with
  // status 3 the window closes, but only after the dialog.
  const struct {
    const char* name;
    int32_t refuse;  // -1: the server's own answer
    bool dropBoss;
    int32_t status;
    bool active;      // the chosen boss afterwards
    bool closes;
  } cases[] = {
      {"summoned", -1, false, 0, true, false},
      {"refused, no boss in the reply", 4, true, 4, false, false},
      {"the legion left", 3, false, 3, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenBoss());
    BossWin* w = Boss_();
    Choose(2);
    if (c.refuse >= 0) legion.RefuseNext("ActiveLegionBoss", c.refuse);
    if (c.dropBoss) legion.DropMemberNext("ActiveLegionBoss");
    warnings.clear();
    const size_t sent = Sent("ActiveLegionBoss");
    TapOn(w->activeBtn.get());
    // The dialog is the last visible result of the answer, so once it is up the boss's state and
    // the panels can be compared.
    ASSERT_TRUE(StepUntil([&] { return !warnings.empty(); }));
    EXPECT_EQ(Sent("ActiveLegionBoss"), sent + 1);
    auto req = LastSent<NimblyActiveLegionBossReq>("ActiveLegionBoss");
    ASSERT_TRUE(req);
    EXPECT_EQ(req->bossId, Content::kSummonableBoss);
    EXPECT_EQ(warnings.back(), "L(legionboss_summonstatus_" + std::to_string(c.status) + ")");
    EXPECT_EQ(w->currentBoss->isActive, c.active);
    EXPECT_EQ(Shown(w->fightObj.get()), c.active);
    EXPECT_EQ(Current(), BossWin::kWindowName) << "nothing closes before the dialog is confirmed";
    Confirm();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(WindowObject(BossWin::kWindowName) == nullptr, c.closes);
    // After status 3 the confirmation has already closed the boss window; going back once more
    // would act on whatever lies beneath it.
    if (!c.closes) {
      Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
      ASSERT_TRUE(Idle());
    }
    // The first case leaves the boss active on the server. Fresh sample bosses make the one at
    // index 2 summonable again for the next case.
    legion.ShapeBosses([](NimblyLegionBoss& all) { all = *sample::LegionContent().Bosses(); });
  }
}

TEST_F(LegionBossWindow, APreparedFormationGoesBackBehindTheLoadingScreenAndStartsTheFight) {
  ASSERT_TRUE(OpenBoss());
  BossWin* w = Boss_();
  ASSERT_NE(w, nullptr);
  // No general placed: the float, nothing else.
  ClearToast();
  w->OnFormationFight({plat::Value(plat::ValueArray{plat::Value("")}), plat::Value(plat::ValueArray{})});
  EXPECT_EQ(Toast(), "L(chooseformationwujiang)");
  // The formation window stands on the boss window; its fight action runs.
  ASSERT_TRUE(Show("ui_win_bare", {}));
  KeptWindow::opened.clear();
  w->OnFormationFight({plat::Value(plat::ValueArray{plat::Value("liubei"), plat::Value("guanyu")}),
                       plat::Value(plat::ValueArray{plat::Value("wise1")})});
  ASSERT_TRUE(WaitFor(legionbossNimblyUIManager::kLauncherWindow));
  EXPECT_EQ(WindowObject("ui_win_bare"), nullptr) << "the formation window went first";
  const plat::ValueArray& p = KeptWindow::opened[legionbossNimblyUIManager::kLauncherWindow];
  ASSERT_EQ(p.size(), 2u);
  EXPECT_TRUE(p[1].AsBool());
  auto req = p[0].As<NimblyStartLegionBossReq>();
  ASSERT_TRUE(req);
  EXPECT_EQ(req->legionId, Content::kLegionId);
  EXPECT_EQ(req->bossId, Content::kActiveBoss);
  EXPECT_EQ(req->level, Content::kActiveBossLevel);
  EXPECT_EQ(req->wuJiangs, (std::vector<std::string>{"liubei", "guanyu"}));
  EXPECT_EQ(req->wiseskillIds, (std::vector<std::string>{"wise1"}));
  const auto& f = Holder()->BattleFormation();
  // bossID is a different field from bossId: the latter names the chosen boss, the former is
  // copied from the battle formation and is empty when the formation or its value is missing.
  EXPECT_EQ(req->bossID, f && f->bossID ? *f->bossID : std::string());
  // The test takes the loading screen down itself before it looks at the windows again.
  if (NimblyBattleLoading* l = NimblyBattleLoading::instance()) l->NimblyHide();
  // Hidden behind the launcher its camera is off; shown again it is back on.
  EXPECT_FALSE(Shown(w->cfwCam.get()));
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(WaitFor(BossWin::kWindowName));
  EXPECT_TRUE(Shown(w->cfwCam.get()));
}

// Between the fight's start and the launcher's opening the loading screen has to come up, and the
// window can vanish in that gap. The step that follows must notice this, take the screen down and
// open nothing.
TEST_F(LegionBossWindow, AWindowGoneWhenTheLoadingScreenIsUpHidesItAndStartsNothing) {
  ASSERT_TRUE(OpenBoss());
  BossWin* w = Boss_();
  NimblyBattleLoading* loading = NimblyBattleLoading::instance();
  ASSERT_NE(loading, nullptr);
  KeptWindow::opened.clear();
  w->OnFormationFight({plat::Value(plat::ValueArray{plat::Value("liubei")}), plat::Value(plat::ValueArray{})});
  ASSERT_TRUE(StepUntil([&] { return loading->NimblyisShowing(); }));
  plat::Destroy(w);
  Step(1);
  ASSERT_TRUE(StepUntil([&] { return !loading->NimblyisShowing(); }));
  // Once the loading screen is down, 30 more frames give a delayed launch the chance to appear
  // before its absence is checked.
  Step(30);
  EXPECT_EQ(KeptWindow::opened.count(legionbossNimblyUIManager::kLauncherWindow), 0u);
}

TEST_F(LegionBossWindow, ItsSceneAndCameraStandWhileItIsShownAndGoWithIt) {
  ASSERT_TRUE(OpenBoss());
  BossWin* w = Boss_();
  ASSERT_NE(w, nullptr);
  plat::SceneObject* cam = w->cfwCam.get();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->name(), "LegionBossCam");
  auto* c = cam->GetComponent<plat::Camera>();
  ASSERT_NE(c, nullptr);
  EXPECT_FLOAT_EQ(c->fieldOfView, 35.0f);
  EXPECT_FLOAT_EQ(c->depth, 2.0f);
  EXPECT_FLOAT_EQ(c->farClipPlane, 300.0f);
  EXPECT_FLOAT_EQ(cam->localPosition().x, 2.8f);
  plat::SceneObject* root = NimblyUI3DHelper::instance() ? NimblyUI3DHelper::instance()->Root() : nullptr;
  ASSERT_NE(root, nullptr);
  // Looks among the direct children of the shared 3D root for the scene by name, and counts it
  // only while it is switched on.
  auto sceneShown = [&] {
    for (plat::SceneObject* o : root->children())
      if (o->name() == "scene_worldboss" && o->activeSelf()) return true;
    return false;
  };
  EXPECT_TRUE(sceneShown());
  // A live reference reads as null once its object is destroyed; the plain pointer taken above
  // would dangle and can't be tested after the window has closed.
  plat::LiveRef<plat::SceneObject> camRef(cam);
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(WaitFor("ui_win_main"));
  Step(2);
  EXPECT_FALSE(camRef.get()) << "the camera goes with the window";
}

TEST_F(LegionBossWindow, TheLauncherStartsTheBossFightWithTheSampleSetUp) {
  sample::BattleStartContent setup;
  std::string why;
  ASSERT_TRUE(setup.Load(SourceDir() + "/" + sample::BattleStartContent::kPveLevelFile, &why)) << why;
  // The server's boss takes the level of the loaded set-up before the window opens, so that the
  // level sent with the start request belongs to the set-up it is answered with.
  legion.SetBossLevel(setup.pveLevel());
  ASSERT_TRUE(Boot());
  // With the launcher's own window type registered the start request really goes to the server,
  // whereas the formation test only reads the parameters given to a kept window.
  BattleTempNimblyUIManager::RegisterWindowType();
  ASSERT_TRUE(OpenBoss());
  Boss_()->DoStartFightClick({plat::Value(plat::ValueArray{plat::Value("liubei")}), plat::Value(plat::ValueArray{})});
  ASSERT_TRUE(StepUntil([&] { return Sent("StartLegionBoss") == 1u; }));
  auto req = LastSent<NimblyStartLegionBossReq>("StartLegionBoss");
  ASSERT_TRUE(req);
  EXPECT_EQ(req->bossId, Content::kActiveBoss);
  EXPECT_EQ(req->wuJiangs, (std::vector<std::string>{"liubei"}));
  // The server answered with the set-up: the fight is taken from the boss's fights.
  ASSERT_TRUE(StepUntil([&] { return legion.Bosses()->bosses[0]->leaveCount == Content::kBossFights - 1; }));
  // The message may call front() because a streamed message is evaluated only when the expectation
  // fails, and then there is at least one alert.
  EXPECT_TRUE(alerts.empty()) << alerts.front().content;
}

// ===== the countdowns =====

TEST_F(LegionBossCountdowns, EveryWaitingBossLosesTheWholeSecondsOfRealTimeAndTheFractionCarries) {
  ASSERT_TRUE(OpenBoss());
  BossWin* w = Boss_();
  ASSERT_NE(w, nullptr);
  // Starts the countdown afresh just before the start values are read, so that the fractions in
  // the frames below add up from a known point.
  w->StartRefreshActiveTime();
  std::vector<int64_t> start;
  for (const auto& b : w->legionBoss->bosses) start.push_back(b->leaveTime);
  // active, waiting, summonable, the waiting twin: only the two waiting ones run down.
  const struct {
    double seconds;
    // The expected values are totals since the start. The first 2.7 seconds take off 2000 ms and
    // carry 0.7; 0.2 more makes 0.9, still no whole second; another 0.2 makes 1.1, so one more
    // second goes and the total is 3000.
    std::vector<int64_t> lowered;
  } frames[] = {{2.7, {0, 2000, 0, 2000}}, {0.2, {0, 2000, 0, 2000}}, {0.2, {0, 3000, 0, 3000}}};
  for (const auto& f : frames) {
    SCOPED_TRACE(f.seconds);
    Seconds(f.seconds);
    std::vector<int64_t> lowered;
    for (size_t i = 0; i < start.size(); ++i) lowered.push_back(start[i] - w->legionBoss->bosses[i]->leaveTime);
    EXPECT_EQ(lowered, f.lowered);
  }
}

TEST_F(LegionBossCountdowns, AWaitThatRunsOutWhileShownStopsTheCountdownAndLetsTheChiefSummon) {
  // 1500 ms outlast the first whole second but not the second: 1500, 500, then -500. The three
  // frames of 1.1 seconds below add up to 3.3, enough for that to happen.
  legion.ShapeBosses([](NimblyLegionBoss& all) { all.bosses[1]->leaveTime = 1500; });
  ASSERT_TRUE(OpenBoss());
  BossWin* w = Boss_();
  Choose(1);
  EXPECT_FALSE(Clickable(w->activeBtn.get()));
  EXPECT_TRUE(Shown(w->timeObj.get()));
  const size_t reloads = Sent("ReloadLegionBossItem");
  for (int i = 0; i < 3; ++i) Seconds(1.1);
  ASSERT_TRUE(StepUntil([&] { return Clickable(w->activeBtn.get()); }, 120));
  // Only whole seconds are taken off, so the wait can end below zero instead of exactly on it. The
  // counts below show that the button was freed by the client alone, without a new reload.
  EXPECT_LE(w->currentBoss->leaveTime, 0);
  EXPECT_FALSE(Shown(w->timeObj.get()));
  EXPECT_EQ(Sent("ReloadLegionBossItem"), reloads);
  EXPECT_EQ(Sent("ActiveLegionBoss"), 0u);
}

// ===== the end window =====

class LegionBossBattleEnd : public LegionBossTest {
 protected:
  // The boss window over the main window, two windows over it (the launcher's and the battle's
  // places), then the end window with the fight's end record.
  bool OpenEnd(std::vector<int64_t> damages, bool won = false) {
    // The stack underneath must be complete first, since the confirm button goes back across it to
    // the boss window. The wait then covers the report's answer, as the result is drawn from
    // battleEndResp.
    if (!OpenUnderEnd()) return false;
    const size_t sent = Sent("LegionBossBattleEnd");
    return Show(EndWin::kWindowName, plat::ValueArray{plat::Value(EndInfo(std::move(damages), won)), plat::Value()}) &&
           StepUntil([&] { return Sent("LegionBossBattleEnd") > sent && End() && End()->battleEndResp; });
  }
  bool OpenUnderEnd() { return OpenBoss() && Show("ui_win_bare", {}) && Show("ui_win_rankreward", {}); }
  // The fight's end record of the active boss with the damage of each of the player's generals.
  static std::shared_ptr<BattleEndInfo> EndInfo(std::vector<int64_t> damages, bool won = false) {
    auto end = std::make_shared<BattleEndInfo>();
    auto start = std::make_shared<NimblyStartLegionBossReq>();
    start->legionId = Content::kLegionId;
    start->bossId = Content::kActiveBoss;
    // The end record carries the request the fight was started with; the report takes its legion
    // and boss ids from there, not from the boss window.
    end->info = plat::Value(start);
    end->isWin = won;
    for (int64_t d : damages) {
      auto p = std::make_shared<PlayerInfoOnBattleEnd>();
      p->totalDam = d;
      end->playerInfo.push_back(p);
    }
    return end;
  }
  EndWin* End() const { return Window<EndWin>(); }
};

TEST_F(LegionBossBattleEnd, ItReportsTheGeneralsDamageAndShowsTheResultByStatus) {
  // The damage reported is the sum over the player's generals. In the second case 2147483648 +
  // 1000 = 2147484648 no longer fits a signed 32-bit number, so the sum has to be kept in 64 bits.
  // The third case drops a member of the reply, and the killer's name must still be shown.
  const struct {
    const char* name;
    int32_t status;
    std::vector<int64_t> damages;
    bool dropPlayer;
    int64_t hurt;  // reported
    bool counted;
    const char* kill;  // "" for a hidden kill panel
    bool money;
  } cases[] = {
      {"no damage", 0, {0, 0}, false, 0, true, "", false},
      {"killed", 1, {int64_t{1} << 31, 1000}, false, (int64_t{1} << 31) + 1000, true, "L(legionboss_killed)", true},
      {"killed by another", 2, {30000}, true, 30000, true, "by Zhang Liao", false},
      {"the legion left", 3, {100}, false, 100, true, "", false},
      {"an unknown status", 9, {100}, false, 100, false, "", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    legion.RefuseNext("LegionBossBattleEnd", c.status);
    if (c.dropPlayer) legion.DropMemberNext("LegionBossBattleEnd");
    ASSERT_TRUE(OpenEnd(c.damages));
    auto req = LastSent<NimblyLegionBossBattleEndReq>("LegionBossBattleEnd");
    ASSERT_TRUE(req);
    EXPECT_EQ(req->hurt, c.hurt);
    EXPECT_EQ(req->legionId, Content::kLegionId);
    EXPECT_EQ(req->bossId, Content::kActiveBoss);
    EndWin* w = End();
    const auto r = w->battleEndResp;
    ASSERT_EQ(r->status, c.status);
    // An unknown status leaves both figures at 0 even though the reply carries values; for
    // statuses 0 to 3 the reply's totals are shown.
    const std::string hurt = c.counted ? std::to_string(r->totalHurt) : "0";
    const std::string silver = c.counted ? std::to_string(r->silver) : "0";
    // The figures needn't be final in the first frame, so the test steps until both have reached
    // their values; on a timeout the message gives what was shown instead.
    ASSERT_TRUE(StepUntil([&] { return Text(w->hurt) == hurt && Text(w->silver) == silver; }))
        << Text(w->hurt) << " " << Text(w->silver);
    EXPECT_TRUE(Shown(w->winWindow.get())) << "the win panel whatever the fight's outcome";
    EXPECT_EQ(Shown(w->killObj.get()), std::string(c.kill) != "");
    EXPECT_EQ(Text(w->kill), c.kill);
    EXPECT_EQ(Shown(w->moneyObj.get()), c.money);
    if (c.money) {
      ASSERT_TRUE(StepUntil([&] { return Text(w->money) == std::to_string(Content::kBossJt); }));
    }
    EXPECT_FALSE(Shown(w->weekActivity.get()));
    Ctrl()->ReturnHome(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(Idle());
  }
}

// A refused report leaves the result window unopened once its alert is confirmed: the window
// under it stays current and takes the next window; a report that goes through shows the result.
TEST_F(LegionBossBattleEnd, ARefusedReportEndsTheOpeningOnTheWindowBefore) {
  ASSERT_TRUE(OpenUnderEnd());
  const std::string before = Current();
  // This local count of the warnings hides the fixture's member of the same name inside this test.
  const size_t alerts = warnings.size();
  game.InjectFault("LegionBossBattleEnd", sample::PostFault::Code(950));
  // The window is requested directly, without the fixture's Show, because it is not going to open
  // and there is nothing to wait for except the warning.
  Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), EndWin::kWindowName,
                     plat::ValueArray{plat::Value(EndInfo({500})), plat::Value()}, false, nullptr);
  ASSERT_TRUE(StepUntil([&] { return warnings.size() > alerts; }));
  EXPECT_NE(warnings.back().find("950"), std::string::npos) << warnings.back();
  NimblyAlertView* alert = NimblyAlertView::instance();
  ASSERT_TRUE(alert && alert->sureBtn);
  TapOn(alert->sureBtn.get());
  // An opening that never reports its end would keep the stack busy, and every later window would
  // wait behind it. The step back and the second OpenEnd below check that both directions work
  // again.
  ASSERT_TRUE(Idle()) << "the refused report still holds the window stack";
  EXPECT_EQ(Current(), before);
  EXPECT_EQ(End(), nullptr);
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(WaitFor("ui_win_bare")) << "the stack goes back: current " << Current();
  Ctrl()->ReturnHome(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(Idle());
  ASSERT_TRUE(OpenEnd({500}));
}

TEST_F(LegionBossBattleEnd, TheWeekEventMarkFollowsTheLegionBossEventAndPlaysItsEffect) {
  for (bool week : {false, true}) {
    SCOPED_TRACE(week);
    ASSERT_TRUE(Boot());
    // The flags are read by the event's index, so the list is made just long enough to hold that
    // index, with all other events off.
    Holder()->weekActivities.assign(NimblyEWeekActivities::LegionBoss + 1, false);
    Holder()->weekActivities[NimblyEWeekActivities::LegionBoss] = week;
    ASSERT_TRUE(OpenEnd({10}));
    EndWin* w = End();
    ASSERT_TRUE(StepUntil([&] { return Text(w->hurt) == std::to_string(w->battleEndResp->totalHurt); }));
    EXPECT_EQ(Shown(w->weekActivity.get()), week);
    // The argument true includes inactive objects; without it the effect would not be found in the
    // case where the mark is hidden.
    auto* fx = w->weekActivity->GetComponentInChildren<UI3DFX>(true);
    ASSERT_NE(fx, nullptr);
    if (week) {
      EXPECT_TRUE(StepUntil([&] { return FxOn(fx); }, 300)) << "the mark's effect plays";
    } else {
      Step(10);
      EXPECT_FALSE(FxOn(fx));
    }
    Ctrl()->ReturnHome(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(Idle());
  }
}

TEST_F(LegionBossBattleEnd, ConfirmGoesHomeAfterStatus3AndBackToTheReloadedBossOtherwise) {
  ASSERT_TRUE(Boot());
  int restarts = 0;
  // The subscription is identified by its owner and name, so the Unsubscribe at the end matches it
  // without the callback. It has to be removed before the test returns, because the lambda refers
  // to the local counter.
  MsgCenter::instance()->Subscribe(NimblyWorkMsg::Notify_RestartLegion,
                                   MsgAction::Named(this, "restart", [&](const plat::Value&) { ++restarts; }));
  // Status 0 leads back to the boss window with one reload and no restart. Status 3 leads to the
  // legion window after one restart message and one InitLegion, with no boss reload.
  const struct {
    int32_t status;
    const char* shown;
    int restarts;
    size_t reloads;
  } cases[] = {{0, BossWin::kWindowName, 0, 1}, {3, kLegionWindow, 1, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.status);
    restarts = 0;
    legion.RefuseNext("LegionBossBattleEnd", c.status);
    ASSERT_TRUE(OpenEnd({500}));
    ASSERT_TRUE(Idle());
    const size_t reloads = Sent("ReloadLegionBossItem");
    // The win panel moves in before its button can be pressed.
    const std::optional<plat::Vec2> sure = StillCentreOf(Path(EndWin::kWindowName, "win/btns/Sure"));
    ASSERT_TRUE(sure) << "the win panel's button";
    ui->ClickAt(*sure);
    const size_t inits = Sent("InitLegion");
    // After status 3 the main window shown at the bottom loads the legion again and opens it.
    ASSERT_TRUE(WaitFor(c.shown)) << Current();
    EXPECT_EQ(Sent("InitLegion") - inits, static_cast<size_t>(c.restarts));
    // The wait accepts the expected count or more, and the exact comparison after it catches one
    // reload too many. With none expected it only waits until the requests have settled.
    ASSERT_TRUE(StepUntil([&] { return Sent("ReloadLegionBossItem") >= reloads + c.reloads && Settled(); }));
    EXPECT_EQ(Sent("ReloadLegionBossItem"), reloads + c.reloads);
    EXPECT_EQ(restarts, c.restarts);
    if (c.status != 3) {
      Ctrl()->ReturnHome(Ctrl()->CurrentWindowObject(), nullptr);
      ASSERT_TRUE(WaitFor("ui_win_main"));
    }
  }
  MsgCenter::instance()->Unsubscribe(NimblyWorkMsg::Notify_RestartLegion, MsgAction::Named(this, "restart", nullptr));
}

}  // namespace

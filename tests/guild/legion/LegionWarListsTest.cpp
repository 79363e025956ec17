// The legion war's lists and their windows on the client's real start-up against the sample war:
// the records of the ranking, fight records, situation and battle end on the wire; the fight
// records split by lane and kind; the rank and fight-record windows opened by the war window's
// buttons (the server asked), the record detail from a record row, the lane teams and the
// situation window (which asks the server itself), tabs and rows tapped as the player does.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "LegionWarContent.h"
#include "LegionWarFixture.h"
#include "RecordTags.h"
#include "guild/legion/LegionWarRecordWindows.h"
#include "guild/legion/NimblyLegionWarCells.h"
#include "guild/legion/NimblyLegionWarListRows.h"
#include "guild/legion/legionWarNimblyUIManager.h"
#include "guild/legion/legionWarSetTeamNimblyUIManager.h"
#include "platform/proto/Record.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/LegionWar.h"

namespace {

using Names = std::vector<std::string>;
using War = legionWarNimblyUIManager;
using Content = sample::LegionWarContent;
using Record = std::shared_ptr<NimblyLegionWarFightRecord>;

// Builds a record with just the fields the lane split and the lists look at. The enemy can be
// named straight away because a fresh record already holds both sides; the own side stays at its
// defaults.
Record Fight(bool attack, int32_t pos, const std::string& enemy) {
  auto r = std::make_shared<NimblyLegionWarFightRecord>();
  r->isAttack = attack;
  r->pos = pos;
  r->enemy->nickName = enemy;
  return r;
}

// Names the records by their enemy, in order, so a list can be compared in one line. Each entry is
// dereferenced, so pass only lists without null entries, such as those of the split.
Names Enemies(const std::vector<Record>& records) {
  Names out;
  for (const auto& r : records) out.push_back(r->enemy->nickName);
  return out;
}

// Checks the records in two ways: the field names in tag order against the expected lists, then
// one reply encoded and decoded again. The lists are compared whole, so an added, dropped or
// reordered field fails its case.
TEST(LegionWarLists, TheListsRecordsKeepTheServersTags) {
  struct Case {
    const char* record;
    const plat::proto::RecordInfo& info;
    Names names;
  };
  const Case cases[] = {
      {"rank row", LegionWarRankItem::Schema(), {"zone", "legionId", "legionName", "icon", "winCount", "rank"}},
      {"rank reply", NimblyLegionWarRankResp::Schema(), {"items"}},
      {"record side", NimblyLegionWarFightRecordPlayer::Schema(),
       {"nickName", "headTexture", "level", "vipLevel", "wuJiangs"}},
      {"record", NimblyLegionWarFightRecord::Schema(), {"isAttack", "pos", "isWin", "time", "player", "enemy"}},
      {"record reply", NimblyLegionWarFightRecordResp::Schema(), {"records"}},
      {"situation row", NimblyLegionWarRewardItem::Schema(),
       {"isOurTeam", "playerId", "nickName", "headTexture", "killCount", "aliveCount", "expectedRewards"}},
      {"situation reply", NimblyLegionWarRewardResp::Schema(), {"items"}},
      {"end reply", NimblyLegionWarBattleEndResp::Schema(), {"status", "isWin", "wuJiangs", "enemies"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    EXPECT_EQ(NamesByTag(c.info), c.names);
  }
  // Both teams after the fight now come through instead of being skipped.
  NimblyLegionWarBattleEndResp sent;
  sent.status = NimblyLegionWarBattleEndStatus::AlreadyDead;
  auto g = std::make_shared<NimblyLegionWarTeamWuJiang>();
  g->name = "caocao";
  // Larger than 32 bits can hold (at most 4294967295): a life cut to 32 bits would come back as
  // 705032704.
  g->life = 5000000000;
  sent.enemies = {g};
  auto got = plat::proto::Decode<NimblyLegionWarBattleEndResp>(plat::proto::Encode(sent));
  ASSERT_TRUE(got);
  // Sent by its enum name and compared with the bare number, which pins the value that goes over
  // the wire.
  EXPECT_EQ(got->status, 3);
  ASSERT_EQ(got->enemies.size(), 1u);
  EXPECT_EQ(got->enemies[0]->life, 5000000000);
  // The own team was never filled, so it must stay empty; a mix-up of the two team lists would
  // show up here.
  EXPECT_TRUE(got->wuJiangs.empty());
  // A fresh record holds both sides.
  NimblyLegionWarFightRecord fresh;
  EXPECT_TRUE(fresh.player && fresh.enemy);
  // A general's log text.
  NimblyLegionWarBattleWuJiang w;
  w.name = "xuchu";
  w.bloodLoss = 120;
  // The text is name, dead flag and blood loss joined by "--", with the flag written as a
  // capitalised word. The flag was not set yet, so this also checks that a general starts alive.
  EXPECT_EQ(w.ToString(), "xuchu--False--120");
  w.isDead = true;
  EXPECT_EQ(w.ToString(), "xuchu--True--120");
}

// Lanes 1, 2 and 3 are top, middle and bottom. The input mixes them with lanes 0, 4 and -1 and a
// null entry, which must all be left out without disturbing the others.
TEST(LegionWarLists, RecordsSplitByLaneAndKindInTheirOrder) {
  const std::vector<Record> all = {Fight(true, 2, "a"),  Fight(false, 2, "b"), Fight(true, 0, "lane0"),
                                   Fight(true, 2, "c"),  Fight(false, 4, "lane4"), nullptr,
                                   Fight(false, 1, "d"), Fight(true, 3, "e"),  Fight(true, -1, "none")};
  const NimblySetRecords split(all);
  EXPECT_EQ(Enemies(split.TopAttackTeam()), Names{});
  // "b", a defence of the same lane, stands between these two in the input, so the list must skip
  // it and still keep "a" before "c".
  EXPECT_EQ(Enemies(split.MidAttackTeam()), (Names{"a", "c"}));
  EXPECT_EQ(Enemies(split.BotAttackTeam()), Names{"e"});
  EXPECT_EQ(Enemies(split.TopDefenseTeam()), Names{"d"});
  EXPECT_EQ(Enemies(split.MidDefenseTeam()), Names{"b"});
  EXPECT_EQ(Enemies(split.BotDefenseTeam()), Names{});
  // View gives null for a lane outside 1 to 3, not an empty list. The input does hold an attack
  // with lane 0 and a defence with lane 4, so these two calls ask for exactly the records that
  // were left out.
  EXPECT_EQ(split.View(0, true), nullptr);
  EXPECT_EQ(split.View(4, false), nullptr);
  ASSERT_NE(split.View(2, false), nullptr);
  EXPECT_EQ(Enemies(*split.View(2, false)), Names{"b"});
}

class LegionWarRecordWindows : public LegionWarTest {
 protected:
  void SetUp() override {
    LegionWarTest::SetUp();
    // These formats make the filled labels readable, as "2 of 4" or "Lv30"; the expected texts
    // below depend on them.
    formats["legionwar_leaveTeam"] = "{0} of {1}";
    formats["legionwar_record_playerLevel"] = "Lv{0}";
  }
  // Returned by reference, so a step, shape or refusal set through it changes the war that the
  // sample server answers from.
  Content& war() { return legion.War(); }
  // The arguments are the two totals first, then the two counts left, attack before defence in
  // each pair. Lane(1, 4, 3, 2, 1) therefore reads "2 of 4" for attack and "1 of 3" for defence.
  static std::shared_ptr<NimblyLegionWarPosDetail> Lane(int32_t pos, int32_t totalA, int32_t totalD, int32_t leftA,
                                                       int32_t leftD) {
    auto d = std::make_shared<NimblyLegionWarPosDetail>();
    d->pos = pos;
    d->totalAttackCount = totalA;
    d->totalDefenseCount = totalD;
    d->leaveAttackCount = leftA;
    d->leaveDefenseCount = leftD;
    return d;
  }
  // The war window over the main window in the fight step, matched with the enemy legion; the own
  // legion has lanes 1 and 2, the enemy lane 1.
  bool OpenWar() {
    // The war is shaped before the window is shown, because the window is handed the war as it
    // stands then. It also fills the shared records, which later checks read for the legion's
    // name.
    if (!Ready()) return false;
    war().SetStep(NimblyLegionWarStep::Fight, 1000000000);
    war().Shape([&](NimblyInitLegionWarResp& w) {
      // The rank window shows this number as the player's own figure.
      w.winCount = 6;
      w.matched = true;
      w.myLegionDetail->posDetails = {Lane(1, 4, 3, 2, 1), Lane(2, 5, 6, 5, 0)};
      w.enemyLegionDetail = std::make_shared<NimblyLegionWarLegionDetail>();
      w.enemyLegionDetail->zone = Content::kEnemyZone;
      w.enemyLegionDetail->legionName = Content::kEnemyLegion;
      w.enemyLegionDetail->posDetails = {Lane(1, 7, 8, 3, 4)};
    });
    records = legion.Legion();
    return Show(War::kWindowName,
                {plat::Value(records->legionInfo), plat::Value(records->selfInfo), plat::Value(war().War())});
  }
  // Collects the row components of a list in the open window, in the list's order; the list is
  // given as a pointer to the window's member. An absent window or list gives an empty result, so
  // check the size before indexing.
  template <class Row, class W, class L>
  std::vector<Row*> Rows(const plat::LiveRef<L> W::*list) const {
    std::vector<Row*> out;
    W* w = Window<W>();
    if (!w || !(w->*list)) return out;
    // Inactive entries and those without the row component are passed over, so just the rows the
    // player can see are counted.
    for (plat::SceneObject* o : (w->*list)->items)
      if (auto* r = o && o->activeSelf() ? o->GetComponent<Row>() : nullptr) out.push_back(r);
    return out;
  }
  std::vector<NimblylegionwarBattleRecordItem*> RecordRows() const {
    return Rows<NimblylegionwarBattleRecordItem>(&legionWarBattleRecordNimblyUIManager::recordList);
  }
  // Reads the names from the labels on screen, unlike Enemies, which reads them from the records.
  Names RecordEnemies() const {
    Names out;
    for (auto* r : RecordRows()) out.push_back(Text(r->enemyName));
    return out;
  }
};

TEST_F(LegionWarRecordWindows, TheRankButtonAsksAndMarksOnlyTheOwnZonesLegion) {
  ASSERT_TRUE(OpenWar());
  // Set before the tap, as the window's own legion key is made of this zone and the legion id:
  // "12" and 7 give "12#7". The first row is also of zone 12 but is another legion, so the zone
  // alone must not mark it.
  Holder()->NimblyserverDbName = "12";
  Tap(Path(War::kWindowName, "RankBtn"));
  ASSERT_EQ(game.CommandsNamed("LegionWarRank").size(), 1u);
  ASSERT_TRUE(WaitFor(LegionWarRankNimblyUIManager::kWindowName));
  auto* w = Window<LegionWarRankNimblyUIManager>();
  ASSERT_NE(w, nullptr);
  // This is the win count given in OpenWar, not the place of the own legion, which is third in the
  // list.
  EXPECT_EQ(Text(w->myRankLbl), "6");
  EXPECT_EQ(w->rankList->myLegionID, "12#7");
  const auto rows = Rows<NimblylegionWarRankItem>(&LegionWarRankNimblyUIManager::rankList);
  ASSERT_EQ(rows.size(), 5u);
  const struct {
    const char* medal;  // empty: the number
    const char* place;
    const char* name;
    bool marked;
  } expect[] = {{"ui_paihangbang_xiao1", "", "12|Shu Vanguard", false},
                {"ui_paihangbang_xiao2", "", "13|Wu Tide", false},
                {"ui_paihangbang_xiao3", "", "12|Red Cliff", true},
                {"", "4", "S2|Wei Guard", false},
                {"", "5", "|Nameless", false}};
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    // An empty medal text means the place is shown as a number. Exactly one of the two objects may
    // be visible in a row.
    const bool medal = *expect[i].medal != 0;
    EXPECT_EQ(Shown(rows[i]->top3Obj.get()), medal);
    EXPECT_EQ(Shown(rows[i]->normalObj.get()), !medal);
    if (medal) EXPECT_EQ(rows[i]->rankSprite->spriteName(), expect[i].medal);
    else EXPECT_EQ(Text(rows[i]->rankLbl), expect[i].place);
    EXPECT_EQ(Text(rows[i]->legionNameLbl), expect[i].name);
    EXPECT_EQ(Shown(rows[i]->selectObj.get()), expect[i].marked);
  }
  Tap(Path(LegionWarRankNimblyUIManager::kWindowName, "CloseBtn"));
  EXPECT_TRUE(WaitFor(War::kWindowName));
}

TEST_F(LegionWarRecordWindows, FightRecordsByLaneAndKindWithTheTeamsLeft) {
  ASSERT_TRUE(OpenWar());
  Tap(Path(War::kWindowName, "WarRecordBtn"));
  auto sent = LastSent<NimblyLegionWarReq>("LegionWarFightRecord");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->legionId, sample::LegionContent::kLegionId);
  using R = legionWarBattleRecordNimblyUIManager;
  ASSERT_TRUE(WaitFor(R::kWindowName));
  R* w = Window<R>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Text(w->myLegionName), records->legionInfo->name);

  // The enemy's name goes through the zone and name format, while the own name above is shown as
  // it is.
  EXPECT_EQ(Text(w->enemyLegionName), "S2|Wei Guard");
  EXPECT_FALSE(Shown(w->myLegionLevel ? w->myLegionLevel->sceneObject() : nullptr));
  EXPECT_FALSE(Shown(w->enemyLegionLevel ? w->enemyLegionLevel->sceneObject() : nullptr));
  // The tabs in the order the player taps them: attack shows the own attack and the enemy's
  // defence figures, defence the other way round; a lane the enemy lacks reads 0 of 0.
  const struct {
    // In lane 1 the own counts are 4, 3, 2, 1 and the enemy's 7, 8, 3, 4. Attack thus reads "2 of
    // 4" against the enemy's defence "4 of 8", and defence "1 of 3" against the enemy's attack "3
    // of 7".
    const char* tab;  // empty: as opened
    Names rows;
    const char* mine;
    const char* theirs;
  } steps[] = {{"", {"e1"}, "2 of 4", "4 of 8"},
               {"typeTabs/tab2", {}, "1 of 3", "3 of 7"},
               {"posTabs/tab2", {"e3"}, "0 of 6", "0 of 0"},
               {"typeTabs/tab1", {"e2"}, "5 of 5", "0 of 0"},
               {"posTabs/tab3", {}, "0 of 0", "0 of 0"}};
  // Each step builds on the one before, so their order matters: a lane tab keeps the chosen kind
  // and a kind tab keeps the lane. The third step is lane 2 still on defence, the fourth lane 2
  // back on attack.
  for (const auto& s : steps) {
    SCOPED_TRACE(s.tab);
    if (*s.tab) Tap(Path(R::kWindowName, s.tab));
    EXPECT_EQ(RecordEnemies(), s.rows);
    EXPECT_EQ(Text(w->myLegionLeaveTeam), s.mine);
    EXPECT_EQ(Text(w->enemyLegionLeaveTeam), s.theirs);
  }
}

TEST_F(LegionWarRecordWindows, ARecordRowOpensItsDetail) {
  ASSERT_TRUE(OpenWar());
  Tap(Path(War::kWindowName, "WarRecordBtn"));
  using R = legionWarBattleRecordNimblyUIManager;
  ASSERT_TRUE(WaitFor(R::kWindowName));
  // Lane 2's lost attack, then lane 1's won one.
  const struct {
    const char* lane;
    bool won;
    const char* result;
  } cases[] = {{"posTabs/tab2", false, "ui_jt_shibai"}, {"posTabs/tab1", true, "ui_jt_shengli"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lane);
    Tap(Path(R::kWindowName, c.lane));
    // Read again after every lane tap, since the tap changes which rows the list shows.
    auto rows = RecordRows();
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(Text(rows[0]->myName), "self");
    // The row puts the level through the "Lv{0}" format; the detail window below shows the bare
    // number, "30".
    EXPECT_EQ(Text(rows[0]->myLevel), "Lv30");
    EXPECT_EQ(Text(rows[0]->enemyLevel), "Lv28");
    EXPECT_EQ(rows[0]->result->spriteName(), c.result);
    TapOn(plat::ui::ObjectAt(rows[0]->sceneObject(), "clicks", 0));
    using D = LegionwarRecordDetailNimblyUIManager;
    ASSERT_TRUE(WaitFor(D::kWindowName));
    D* d = Window<D>();
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(Text(d->friendNameLbl), "self");
    EXPECT_EQ(Text(d->friendLevelLbl), "30");
    EXPECT_EQ(Text(d->enemyVipLevel), "VIP5");
    EXPECT_EQ(Shown(d->win->sceneObject()), c.won);
    EXPECT_EQ(Shown(d->lose->sceneObject()), !c.won);
    // The enemy's two generals (dead after a lost fight), the other cells empty.
    ASSERT_EQ(d->enemyWuJiangs.size(), 5u);
    EXPECT_EQ(Shown(d->enemyWuJiangs[0]->dead.get()), !c.won);
    EXPECT_EQ(Text(d->enemyWuJiangs[1]->level), "20");
    EXPECT_EQ(Text(d->enemyWuJiangs[2]->level), "");
    // The next lane's tab belongs to the records window, so the loop can go on only once closing
    // the detail has brought it back.
    Tap(Path(D::kWindowName, "CloseBtn"));
    ASSERT_TRUE(WaitFor(R::kWindowName));
  }
}

TEST_F(LegionWarRecordWindows, WithoutAnEnemyLegionItsSideReadsEmpty) {
  // The war window offers the records only with a known enemy; the window itself copes without.
  ASSERT_TRUE(Ready());
  auto state = war().War();
  state->enemyLegionDetail = nullptr;
  auto reply = std::make_shared<NimblyLegionWarFightRecordResp>();
  // The reply is built by hand and passed to the window, so no request is involved. Its record is
  // a lane 1 attack, the view the window opens with, and so it shows without a tap.
  reply->records = {Fight(true, 1, "e1")};
  using R = legionWarBattleRecordNimblyUIManager;
  ASSERT_TRUE(Show(R::kWindowName, {plat::Value(reply), plat::Value(state)}));
  R* w = Window<R>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Text(w->enemyLegionName), "");
  EXPECT_EQ(Text(w->enemyLegionLeaveTeam), "0 of 0");
  EXPECT_EQ(w->enemyLegionIcon->spriteName(), "");
  // The missing enemy legion must empty only its own side; the fight records are still listed.
  EXPECT_EQ(RecordEnemies(), Names{"e1"});
}

TEST_F(LegionWarRecordWindows, LaneTeamsStrongestFirst) {
  ASSERT_TRUE(Ready());
  NimblyLegionWarAllTeamManager manager;
  // The team totals are 9000, 12000 and 10500, given out of order so that an unsorted list fails.
  // Comparing the totals as text would fail too, as "9000" sorts above "12000".
  manager.middleLegionTeam = {Member("nine", 2, {4000, 5000}), Member("twelve", 2, {12000}),
                              Member("ten and a half", 2, {500, 10000})};
  manager.topLegionTeam = {Member("top", 1, {1})};
  using M = LegionWarMemberTeamNimblyUIManager;
  // The first value is the lane to open with, here 2, so the middle teams are expected before any
  // tab is tapped.
  ASSERT_TRUE(Show(M::kWindowName, {plat::Value(2), plat::Value(std::make_shared<BoxedLegionWarTeams>(manager))}));
  // Reads the list each time it is called, so the same helper serves after every tab tap.
  auto names = [this] {
    Names out;
    for (auto* r : Rows<NimblyLegionWarMemberTeamItem>(&M::teamList)) out.push_back(Text(r->nickName));
    return out;
  };
  EXPECT_EQ(names(), (Names{"twelve", "ten and a half", "nine"}));
  Tap(Path(M::kWindowName, "Tabs/tab1"));
  EXPECT_EQ(names(), Names{"top"});
  // The bottom lane was given no teams, so the row left from the top lane must disappear.
  Tap(Path(M::kWindowName, "Tabs/tab3"));
  EXPECT_EQ(names(), Names{});
}

TEST_F(LegionWarRecordWindows, TheSituationAsksForTheLegionAndMarksTheEnemy) {
  ASSERT_TRUE(Ready());
  // OpenWar is not used here, so the records have to be fetched before their legion info can be
  // passed on.
  records = legion.Legion();
  using S = legionWarSituationNimblyUIManager;
  ASSERT_TRUE(Show(S::kWindowName, {plat::Value(records->legionInfo)}));
  auto sent = LastSent<NimblyLegionWarReq>("LegionWarReward");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->legionId, sample::LegionContent::kLegionId);
  const auto rows = Rows<NimblylegionwarSituationItem>(&S::situationList);
  ASSERT_EQ(rows.size(), 3u);
  const struct {
    // The enemy's row is the marked one, and its label must read "-1" rather than a blank or 0.
    bool enemy;
    const char* name;
    const char* kills;
  } expect[] = {{false, "self", "3"}, {false, Content::kMemberNickName, "1"}, {true, "e1", "-1"}};
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(Shown(rows[i]->enemyObj.get()), expect[i].enemy);
    EXPECT_EQ(Text(rows[i]->nameLbl), expect[i].name);
    EXPECT_EQ(Text(rows[i]->killLbl), expect[i].kills);
  }
}

TEST_F(LegionWarRecordWindows, ARefusedSituationOpensEmptyAfterTheError) {
  ASSERT_TRUE(Ready());
  records = legion.Legion();
  // The refusal is set up before the window is asked for, because opening it is what sends the
  // request.
  war().RefuseNext("LegionWarReward", 905);
  using S = legionWarSituationNimblyUIManager;
  // The controller is called directly because the window does not come up at once: the error alert
  // appears first, and the window follows after it is confirmed.
  Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), S::kWindowName, plat::ValueArray{plat::Value(records->legionInfo)},
                     false, nullptr);
  ASSERT_TRUE(StepUntil([this] { return AlertOpen(); }));
  EXPECT_NE(Current(), S::kWindowName);
  Confirm();
  ASSERT_TRUE(WaitFor(S::kWindowName));
  // Rows is also empty when the window is absent, so this check means something only after the
  // wait above has found the window open.
  EXPECT_TRUE(Rows<NimblylegionwarSituationItem>(&S::situationList).empty());
  Tap(Path(S::kWindowName, "CloseBtn"));
  EXPECT_NE(Current(), S::kWindowName);
}

}  // namespace

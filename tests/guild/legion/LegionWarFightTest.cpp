// The legion war's fights on the client's real start-up against the sample war's field of battle
// teams: the enemy-selection window opened by the war window's fight button (the map, the battle
// panel, the lock, the challenge and its refusals, the reload after a fight), the result window,
// and a whole fight through the real launcher, director and PVP battle window.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "LegionWarContent.h"
#include "LegionWarFixture.h"
#include "battle/LevelBehaviour.h"
#include "battle/Soldier.h"
#include "battle/windows/BattleTempNimblyUIManager.h"
#include "battle/windows/pvpbattleNimblyUIManager.h"
#include "guild/legion/NimblyLegionWarCells.h"
#include "guild/legion/NimblyLegionWarTeamList.h"
#include "guild/legion/legionWarNimblyUIManager.h"
#include "guild/legion/legionwarbattleendNimblyUIManager.h"
#include "guild/legion/legionwarselectNimblyUIManager.h"
#include "platform/proto/Record.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/BattleStarts.h"
#include "records/LegionWar.h"
#include "ui/NimblyButtonHelper.h"

namespace {

using Names = std::vector<std::string>;
using War = legionWarNimblyUIManager;
using Sel = legionwarselectNimblyUIManager;
using End = legionwarbattleendNimblyUIManager;
using Content = sample::LegionWarContent;

class LegionWarFightTest : public LegionWarTest {
 protected:
  void SetUp() override {
    LegionWarTest::SetUp();
    formats["legionwar_leavefighttime"] = "{0} {1}";
    formats["legionwar_teamName"] = "team of {0}";
    std::string why;
    ASSERT_TRUE(war().Load(SourceDir() + "/content/battles/pvp.json", &why)) << why;
    war().SetBattleField(true);
  }
  Content& war() { return legion.War(); }
  static std::shared_ptr<NimblyLegionWarPosDetail> Lane(int32_t pos, int32_t attack) {
    auto d = std::make_shared<NimblyLegionWarPosDetail>();
    d->pos = pos;
    d->totalAttackCount = attack;
    return d;
  }
  // The war window in the open fight step, the own legion's attack teams by lane as given; then
  // the fight button.
  bool OpenSelect(std::vector<std::shared_ptr<NimblyLegionWarPosDetail>> lanes = {Lane(1, 2), Lane(2, 1)}) {
    if (!Ready()) return false;
    war().SetStep(NimblyLegionWarStep::Fight, 1000000000);
    war().Shape([&](NimblyInitLegionWarResp& w) {
      w.registered = true;
      w.matched = true;
      w.canFight = true;
      w.myLegionDetail->posDetails = lanes;
      w.enemyLegionDetail = std::make_shared<NimblyLegionWarLegionDetail>();
      w.enemyLegionDetail->zone = Content::kEnemyZone;
      w.enemyLegionDetail->legionName = Content::kEnemyLegion;
    });
    records = legion.Legion();
    if (!Show(War::kWindowName, {plat::Value(records->legionInfo), plat::Value(records->selfInfo), plat::Value(war().War())}))
      return false;
    Tap(Path(War::kWindowName, "mutilFunctionBtn"));
    if (WaitFor(Sel::kWindowName)) return true;
    ADD_FAILURE() << "no selection: current " << Current() << ", battle teams asked " << Sent("LegionWarGetBattleTeam")
                  << ", toast " << Toast() << ", object " << (WindowObject(Sel::kWindowName) != nullptr) << ", showing "
                  << Ctrl()->isShowingWindow << ", class " << (Select() != nullptr);
    return false;
  }
  Sel* Select() const { return Window<Sel>(); }
  static const char* LaneName(int32_t lane) { return lane == 1 ? "up" : lane == 2 ? "middle" : "down"; }
  // The map's items of a lane that show, by title.
  Names MapTitles(int32_t lane) const {
    Names out;
    for (size_t i = 0; i < Sel::kTeamsPerLane; ++i) {
      NimblyLegionWarTeamItem* item = Select()->enemyItems[(lane - 1) * Sel::kTeamsPerLane + i].get();
      if (item && Shown(item->sceneObject())) out.push_back(Text(item->title));
    }
    return out;
  }
  void TapEnemy(int32_t lane, int32_t k) {
    Tap(Path(Sel::kWindowName, std::string("map/") + LaneName(lane) + "/team" + std::to_string(k) + "/detail"));
  }
  // The own-team rows, by title.
  std::vector<NimblyLegionWarTeamItem*> OwnRows() const {
    std::vector<NimblyLegionWarTeamItem*> out;
    if (Select() && Select()->myTeamList)
      for (plat::SceneObject* o : Select()->myTeamList->items)
        if (auto* r = o && o->activeSelf() ? o->GetComponent<NimblyLegionWarTeamItem>() : nullptr) out.push_back(r);
    return out;
  }
  Names OwnTitles() const {
    Names out;
    for (auto* r : OwnRows()) out.push_back(Text(r->title));
    return out;
  }
  bool ChallengeDrawnEnabled() const {
    const auto* s = Select()->tiaozhanBtn ? Select()->tiaozhanBtn->GetComponent<plat::ui::Sprite>() : nullptr;
    return s && s->spriteName() == NimblyButtonHelper::kEnableSprite;
  }
};

using LegionWarSelectWindow = LegionWarFightTest;
using LegionWarFight = LegionWarFightTest;
using LegionWarBattleEndWindow = LegionWarFightTest;

TEST_F(LegionWarSelectWindow, TheMapShowsLivingEnemiesAndTheAllDeadMarkers) {
  // Lane 2's enemies have all fallen; its marker depends on the own legion's attack teams there.
  const struct {
    const char* what;
    std::vector<std::shared_ptr<NimblyLegionWarPosDetail>> lanes;
    bool marker;
  } cases[] = {{"own attack teams on lane 2", {Lane(1, 2), Lane(2, 1)}, true},
               {"no own attack team there", {Lane(1, 2), Lane(2, 0)}, false},
               {"lane 2 missing from the own figures", {Lane(1, 2)}, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(OpenSelect(c.lanes));
    // Four living teams on lane 1 show three (the hidden one as "???"); none on lane 2.
    EXPECT_EQ(MapTitles(1), (Names{"e1", "e2", "???"}));
    EXPECT_EQ(MapTitles(2), Names{});
    EXPECT_EQ(MapTitles(3), Names{"e5"});
    EXPECT_EQ(Shown(Select()->allDeadObjs[1].get()), c.marker);
    EXPECT_FALSE(Shown(Select()->allDeadObjs[0].get()));
    EXPECT_EQ(Sel::pos(), 2) << "the panel's lane starts in the middle";
    // The window goes at once (no back animation): tapped by its place.
    TapOn(ui->Find(Path(Sel::kWindowName, "CloseBtn")));
    ASSERT_TRUE(WaitFor(War::kWindowName));
    ASSERT_TRUE(StepUntil([&] { return !Window<War>()->Refreshing(); }));
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(Idle());
  }
}

TEST_F(LegionWarSelectWindow, TheBattlePanelPairsTheLanesOwnTeams) {
  ASSERT_TRUE(OpenSelect());
  // A fallen 9,000 after a living 100; the living one chosen.
  TapEnemy(1, 0);
  ASSERT_TRUE(Shown(Select()->battleObj.get()));
  EXPECT_EQ(OwnTitles(), (Names{"alive100", "dead9000"}));
  ASSERT_TRUE(Select()->myTeam);
  EXPECT_EQ(Select()->myTeam->formationName, "alive100");
  EXPECT_EQ(Text(Select()->posLbl), "L(legionwar_pos_1)");
  EXPECT_EQ(Text(Select()->myFight), "100");
  EXPECT_EQ(Text(Select()->enemyFight), "4000");
  EXPECT_TRUE(ChallengeDrawnEnabled());
  EXPECT_TRUE(Shown(Select()->myFormationObj.get()));
  // The fallen team's row takes no tap.
  auto rows = OwnRows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_TRUE(Shown(rows[1]->allDeadObj.get()));
  TapOn(plat::ui::ObjectAt(rows[1]->sceneObject(), "clicks", 0));
  EXPECT_EQ(Select()->myTeam->formationName, "alive100");
  // A lane without own teams: the enemy side only, no challenge.
  TapEnemy(3, 0);
  EXPECT_EQ(Sel::pos(), 3);
  EXPECT_FALSE(Select()->myTeam);
  EXPECT_FALSE(Shown(Select()->myFormationObj.get()));
  EXPECT_FALSE(Clickable(Select()->tiaozhanBtn.get()));
  EXPECT_EQ(Text(Select()->enemyFight), "2000");
  EXPECT_EQ(Sent("StartLegionWar"), 0u);
}

TEST_F(LegionWarSelectWindow, AHiddenEnemyShowsNothingOfItsTeam) {
  ASSERT_TRUE(OpenSelect());
  TapEnemy(1, 2);
  ASSERT_TRUE(Select()->enemyTeam);
  EXPECT_EQ(Select()->enemyTeam->formationName, "e3");
  EXPECT_EQ(Text(Select()->enemyFight), "???");
  for (const auto& c : Select()->enemyWuJiangs) {
    ASSERT_TRUE(c);
    EXPECT_EQ(c->headFrame->spriteName(), NimblyLegionWarBattleWuJiangProp::kHiddenFrame);
    EXPECT_EQ(Text(c->name), "");
  }
  // Its boss is not shown (the sample team has one).
  EXPECT_FALSE(Shown(Select()->enemyBossItem.get()));
}

TEST_F(LegionWarSelectWindow, ALockedEnemyCountsDownAndExplainsTheRefusal) {
  ASSERT_TRUE(OpenSelect());
  TapEnemy(1, 1);
  ASSERT_TRUE(Select()->enemyTeam);
  EXPECT_EQ(Text(Select()->lockLbl), "Zhang He 01:30");
  EXPECT_FALSE(ChallengeDrawnEnabled());
  EXPECT_TRUE(Clickable(Select()->tiaozhanBtn.get())) << "drawn disabled, still tappable";
  ClearToast();
  Tap(Path(Sel::kWindowName, "battle/TiaoZhan"));
  EXPECT_EQ(Toast(), "L(legionwar_startLegionWarStatus)2");
  EXPECT_EQ(Sent("StartLegionWar"), 0u);
  // The window's clock lowers the lock (frames of 0.35 s, so no second falls on a frame's end).
  plat::Engine::Current().clock().SetSimulatedFrameSeconds(0.35);
  ASSERT_TRUE(StepUntil([&] { return Text(Select()->lockLbl) == "Zhang He 01:25"; }, 200));
  plat::Engine::Current().clock().SetSimulatedFrameSeconds(plat::Clock::kDefaultFrameSeconds);
}

TEST_F(LegionWarSelectWindow, TheChallengeByTheServersAnswer) {
  ASSERT_TRUE(OpenSelect());
  // 2: its text, the map drawn again from the reply's teams, the panel put away.
  war().RefuseNext("StartLegionWar", NimblyStartLegionWarStatus::Locked);
  TapEnemy(1, 0);
  ClearToast();
  Tap(Path(Sel::kWindowName, "battle/TiaoZhan"));
  ASSERT_TRUE(Idle());
  auto start = LastSent<NimblyStartLegionWarReq>("StartLegionWar");
  ASSERT_TRUE(start);
  EXPECT_EQ(start->legionId, sample::LegionContent::kLegionId);
  EXPECT_EQ(start->myFormationName, "alive100");
  EXPECT_EQ(start->enemyPlayerId, "e1");
  EXPECT_EQ(start->enemyFormationName, "e1");
  EXPECT_EQ(Toast(), "L(legionwar_startLegionWarStatus)2");
  EXPECT_FALSE(Shown(Select()->battleObj.get()));
  EXPECT_EQ(Current(), Sel::kWindowName);
  EXPECT_EQ(MapTitles(1), (Names{"e1", "e2", "???"}));
  // 4: back to the war window, which asks anew.
  const size_t polls = Sent("InitLegionWar");
  war().RefuseNext("StartLegionWar", NimblyStartLegionWarStatus::WrongDate);
  TapEnemy(1, 0);
  Tap(Path(Sel::kWindowName, "battle/TiaoZhan"));
  ASSERT_TRUE(WaitFor(War::kWindowName));
  EXPECT_TRUE(StepUntil([&] { return Sent("InitLegionWar") == polls + 1; }));
}

TEST_F(LegionWarSelectWindow, AReloadTakesTheTeamsOrClosesWithoutThem) {
  ASSERT_TRUE(OpenSelect());
  war().Shape([](NimblyInitLegionWarResp& w) { w.myLegionDetail->score = 99; });
  Select()->NimblyReloadValue();
  ASSERT_TRUE(StepUntil([&] { return Sent("RefreshLegionDetail") == 1 && Settled(); }));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Select()->legionWarResp->myLegionDetail->score, 99);
  EXPECT_EQ(Text(Select()->topWindow->myScore), "99");
  EXPECT_EQ(MapTitles(1), (Names{"e1", "e2", "???"}));
  war().WithoutTeamsNext();
  Select()->NimblyReloadValue();
  ASSERT_TRUE(WaitFor(War::kWindowName));
}

TEST_F(LegionWarSelectWindow, OddTeamsAreDrawnAsTheRulesSay) {
  ASSERT_TRUE(Ready());
  records = legion.Legion();
  auto teams = war().BattleTeams();
  auto none = std::make_shared<NimblyLegionWarTeam>();  // no generals: fallen
  none->pos = 3;
  none->playerId = none->nickName = "empty";
  auto stray = std::make_shared<NimblyLegionWarTeam>(*teams->enemyTeams.front());
  stray->pos = 7;  // on no lane
  stray->nickName = "stray";
  auto few = std::make_shared<NimblyLegionWarTeam>(*teams->enemyTeams.back());
  few->wuJiangs.resize(2);
  few->nickName = "few";
  teams->enemyTeams = {none, stray, few, nullptr};
  teams->myTeams.push_back(nullptr);
  ASSERT_TRUE(Show(Sel::kWindowName, {plat::Value(records->legionInfo), plat::Value(teams), plat::Value(war().War())}));
  EXPECT_EQ(MapTitles(1), Names{});
  EXPECT_EQ(MapTitles(3), Names{"few"});
  // Cells beyond the team's two generals are bound empty.
  TapEnemy(3, 0);
  ASSERT_EQ(Select()->enemyWuJiangs.size(), 5u);
  EXPECT_EQ(Text(Select()->enemyWuJiangs[1]->level), "30");
  EXPECT_EQ(Text(Select()->enemyWuJiangs[2]->level), "");
}

TEST_F(LegionWarBattleEndWindow, TheLosePanelWithBothTeamsAfterTheFight) {
  ASSERT_TRUE(OpenSelect());
  auto reply = std::make_shared<NimblyLegionWarBattleEndResp>();
  reply->isWin = false;
  auto general = [](bool dead, int64_t life) {
    auto g = std::make_shared<NimblyLegionWarTeamWuJiang>();
    g->name = "caocao";
    g->isDead = dead;
    g->life = life;
    g->totalLife = 1000;
    return g;
  };
  reply->enemies = {general(false, 250), general(true, 0)};
  reply->wuJiangs = {general(true, 0), general(true, 0), general(true, 0), general(true, 0), general(true, 0),
                     general(true, 0)};
  ASSERT_TRUE(Show(End::kWindowName, {plat::Value(plat::ValueArray{}), plat::Value(reply)}));
  End* w = Window<End>();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(Shown(w->winObj.get()));
  EXPECT_TRUE(Shown(w->loseObj.get()));
  ASSERT_EQ(w->enemyWuJiangs.size(), 5u);
  EXPECT_FLOAT_EQ(w->enemyWuJiangs[0]->blood->fillAmount(), 0.25f);
  EXPECT_FALSE(Shown(w->enemyWuJiangs[0]->dead.get()));
  EXPECT_TRUE(Shown(w->enemyWuJiangs[1]->dead.get()));
  EXPECT_FLOAT_EQ(w->enemyWuJiangs[1]->blood->fillAmount(), 0.f);
  EXPECT_EQ(Text(w->enemyWuJiangs[2]->name), "") << "no third enemy general";
  EXPECT_TRUE(Shown(w->myWuJiangs[4]->dead.get()));
}

// A whole fight: the challenge, the loading screen, the real launcher with the sample set-up, the
// PVP battle window in its legion-war mode, the report, the result window and back.
TEST_F(LegionWarFight, FromTheChallengeThroughTheBattleBackToTheSelection) {
  ASSERT_TRUE(OpenSelect());
  BattleTempNimblyUIManager::RegisterWindowType();
  TapEnemy(1, 0);
  Tap(Path(Sel::kWindowName, "battle/TiaoZhan"));
  constexpr const char* kBattle = BattleTempNimblyUIManager::kPvpBattleWindow;
  ASSERT_TRUE(StepUntil([&] { return Current() == kBattle && Settled(); }, 30 * 60));
  auto* battle = Window<pvpbattleNimblyUIManager>();
  ASSERT_NE(battle, nullptr);
  EXPECT_TRUE(battle->isLegionWar);
  // Every enemy falls, as the battle plays it otherwise.
  LevelBehaviour* director = LevelBehaviour::instance();
  ASSERT_NE(director, nullptr);
  if (!director->IsGaming()) director->DoStartBattle();
  ASSERT_TRUE(StepUntil(
      [&] {
        if (LevelBehaviour* d = LevelBehaviour::instance())
          for (auto& s : d->activeEnemy)
            if (Soldier* u = s.get(); u && Soldier::Alive(u)) u->DecHp(1e15f, Soldier::HitDamType::Normal, nullptr);
        return Current() == End::kWindowName && Settled();
      },
      30 * 120));
  ASSERT_EQ(Sent("LegionWarBattleEnd"), 1u);
  auto report = LastSent<NimblyLegionWarBattleEndReq>("LegionWarBattleEnd");
  ASSERT_TRUE(report && report->startReq);
  EXPECT_TRUE(report->isWin);
  EXPECT_EQ(report->startReq->enemyPlayerId, "e1");
  // One entry per unit result: the fallen with zeros, the survivors with what they lost.
  ASSERT_FALSE(report->wuJiangs.empty());
  size_t alive = 0;
  for (const auto& w : report->wuJiangs) {
    ASSERT_TRUE(w);
    if (!w->isDead) {
      ++alive;
      EXPECT_GE(w->bloodLoss, 0) << w->ToString();
      continue;
    }
    EXPECT_EQ(w->bloodLoss, 0) << w->ToString();
    EXPECT_EQ(w->anger, 0.f) << w->ToString();
  }
  EXPECT_GE(alive, 1u);
  ASSERT_FALSE(report->enemies.empty());
  // The enemies took far more than 2^31 damage: a loss is held to the 32-bit range, never wrapped.
  for (const auto& e : report->enemies) {
    ASSERT_TRUE(e);
    EXPECT_TRUE(e->isDead ? e->bloodLoss == 0 : e->bloodLoss == std::numeric_limits<int32_t>::max()) << e->ToString();
  }
  // The result window shows the server's answer: the win and the enemy's fallen generals.
  End* end = Window<End>();
  ASSERT_NE(end, nullptr);
  EXPECT_TRUE(Shown(end->winObj.get()));
  ASSERT_TRUE(end->enemyWuJiangs[0]);
  EXPECT_EQ(Shown(end->enemyWuJiangs[0]->dead.get()), report->enemies[0]->isDead);
  // Confirming goes back three windows and reloads the selection.
  TapOn(ui->Find(Path(End::kWindowName, "Sure")));
  ASSERT_TRUE(WaitFor(Sel::kWindowName));
  EXPECT_TRUE(StepUntil([&] { return Sent("RefreshLegionDetail") == 1u && Settled(); }));
}

}  // namespace

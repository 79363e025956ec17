// The conquest barrier fight from the city window to its end window and back: the road through the
// stage detail's challenge and through the formation window's fight button (the real launcher, a
// real battle over the committed set-up with the outcome forced, "reqZlzyBattleEnd" with the kill
// list and the duration, "sure" going back three windows and the barriers reloaded), and the end
// window itself over the city window: what a win and a loss show, the showcase rule, the centred
// cards, the buttons after the kill effects, and the way out of a refused report.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "ConquestCityFixture.h"
#include "battle/LevelBehaviour.h"
#include "battle/Soldier.h"
#include "battle/windows/BattleTempNimblyUIManager.h"
#include "battle/windows/NimblyBattleEndLists.h"
#include "battle/windows/battleNimblyUIManager.h"
#include "core/BoxedAction.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "modes/conquest/ConquerBattleendNimblyUIManager.h"
#include "modes/stages/ActivityPvebattleendNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/widgets/Grid.h"
#include "records/BattleEnd.h"
#include "records/BattleStarts.h"
#include "records/CampaignRequests.h"
#include "records/Generals.h"
#include "sample-server/GameServer.h"
#include "ui/NimblyAlertView.h"
#include "ui/NimblyReceivedItemView.h"

namespace {

using V = plat::Value;
using End = ConquerBattleendNimblyUIManager;
using Names = std::vector<std::string>;
constexpr const char* kEnd = "root/ui_win_ConquerBattleend/";
constexpr const char* kDestinyWindow = "ui_win_destinyunlock";

// The showcase as a window that keeps its parameters.
struct KeptShowcase : UIManager {
  static inline plat::ValueArray pars;
  void NimblyDoInitShow(const Pars& p, InitShowDone done) override {
    pars = p.value_or(plat::ValueArray{});
    done();
  }
};

class ConquestEndTest : public ConquestCityTest {
 protected:
  void SetUp() override {
    ConquestCityTest::SetUp();
    KeptShowcase::pars.clear();
    battleNimblyUIManager::ResetStatics();
  }
  void TearDown() override {
    plat::TypeRegistry::Instance().Unregister("showwujiangNimblyUIManager");
    KeptShowcase::pars.clear();
    battleNimblyUIManager::ResetStatics();
    ConquestCityTest::TearDown();
  }
  // The city window over the map with barrier 182 open, the showcase kept.
  bool CityReady(bool realLauncher = false, bool realDetail = false) {
    ShapeStatuses({true, false});
    if (!OpenCity(realLauncher, realDetail)) return false;
    plat::TypeRegistry::Instance().Register<KeptShowcase>("showwujiangNimblyUIManager");
    return true;
  }
  // An end record of a fight for barrier 182 with one own general per name (kills 3, 5, ...).
  static std::shared_ptr<BattleEndInfo> Info(bool isWin, const Names& names) {
    auto info = std::make_shared<BattleEndInfo>();
    info->url = "reqZlzyBattleBegin";
    info->isWin = isWin;
    auto req = std::make_shared<NimblyreqConquerBattleBegin>();
    req->stateId = Content::kUnlocked;
    req->citySid = kCity;
    req->barrierSid = 182;
    info->info = V(req);
    int32_t kills = 3;
    for (const std::string& n : names) {
      auto p = std::make_shared<PlayerInfoOnBattleEnd>();
      p->name = n;
      p->killCnt = kills;
      kills += 2;
      info->playerInfo.push_back(std::move(p));
    }
    info->alivePlayerCnt = static_cast<int32_t>(names.size());
    return info;
  }
  Names Owned(size_t n) const {
    Names all = Holder()->GetAllWuJiangNames();
    all.resize(std::min(n, all.size()));
    return all;
  }
  // Opens the end window over two plain windows above the city (the battle window and the launcher
  // stand there in a real fight), as the battle routing opens it.
  void OpenEnd(std::shared_ptr<BattleEndInfo> info, int32_t duration = 42) {
    UIController* c = Ctrl();
    for (const char* w : {"ui_win_a", "ui_win_b"}) {
      c->ShowWindow(c->CurrentWindowObject(), w, std::nullopt, false, nullptr);
      ASSERT_TRUE(WaitFor(w));
    }
    c->ShowWindow(c->CurrentWindowObject(), End::kWindowName,
                  plat::ValueArray{V(std::move(info)), V(duration), V(plat::ValueArray{})}, false, nullptr);
  }
  bool Opened() {
    return StepUntil([this] { return E() && E()->battleEndRespInfo && Settled(); }, 600);
  }
  End* E() const {
    if (!Ctrl()) return nullptr;
    for (plat::SceneObject* c : Ctrl()->UIRoot()->children())
      if (c->name() == End::kWindowName && !c->destroyPending()) return c->GetComponent<End>();
    return nullptr;
  }
  bool Active(const std::string& path) const {
    plat::SceneObject* o = ui->Find(kEnd + path);
    return o && o->activeInHierarchy();
  }
  // Closes the destinies' popup when the new general completed one (it opens over the showcase).
  void CloseDestinies() {
    ASSERT_TRUE(Idle());
    if (Current() != kDestinyWindow) return;
    plat::SceneObject* o = Ctrl()->CurrentWindowObject();
    o->GetComponent<UIManager>()->NimblyReturnBack(o, nullptr);
    ASSERT_TRUE(StepUntil([this] { return Current() != kDestinyWindow && Settled(); }));
  }
  // Closes the kept showcase as its close button does (back, then its action), once the kill
  // effects are over.
  void CloseShowcase() {
    ASSERT_TRUE(StepUntil([this] { return Active("win/btns/Sure"); }, 600));
    CloseDestinies();
    ASSERT_TRUE(StepUntil([this] { return Current() == End::kShowWuJiangWindow && Settled(); }));
    plat::SceneObject* o = Ctrl()->CurrentWindowObject();
    o->GetComponent<UIManager>()->NimblyReturnBack(o, nullptr);
    ASSERT_TRUE(WaitFor(End::kWindowName));
    BoxedAction::From(KeptShowcase::pars.at(1))();
  }
  // Taps a panel's "sure" once the panel has moved in (the press closes the window within its own
  // frame, so no object is left to report the click: the click count tells it landed).
  void PressSure(const std::string& rel) {
    const std::string path = kEnd + rel;
    std::optional<plat::Vec2> last;
    int still = 0;
    ASSERT_TRUE(StepUntil([&] {
      plat::SceneObject* b = ui->Find(path);
      std::optional<plat::Vec2> at = b && b->activeInHierarchy() ? ui->ScreenCentreOf(b) : std::nullopt;
      still = at && last && at->x == last->x && at->y == last->y ? still + 1 : 0;
      last = at;
      return still >= 10;
    })) << path;
    const uint64_t clicks = ui->ui().clickCount();
    Step(4);
    ui->ClickAt(*last);
    ASSERT_EQ(ui->ui().clickCount(), clicks + 1);
  }
  // "sure" of the win panel, then the city current with its barriers asked for again.
  void SureBackToTheCity() {
    const size_t asked = Sent("reqZlzyCityBarriers");
    ASSERT_TRUE(StepUntil([this] { return Active("win/btns/Sure"); }, 600));
    CloseDestinies();
    ASSERT_EQ(Current(), End::kWindowName);
    PressSure("win/btns/Sure");
    ASSERT_TRUE(WaitFor(City::kWindowName)) << Current();
    ASSERT_TRUE(StepUntil([&] { return Sent("reqZlzyCityBarriers") == asked + 1 && Settled(); }));
  }
};

using ConquestBattleEnd = ConquestEndTest;

TEST_F(ConquestBattleEnd, TheReportCarriesTheStartRecordTheSurvivorsTheKillsAndTheDuration) {
  ASSERT_TRUE(CityReady());
  struct Case {
    const char* what;
    bool isWin;
  };
  for (const Case& c : {Case{"a win", true}, Case{"a loss", false}}) {
    SCOPED_TRACE(c.what);
    game.ClearLog();
    KeptShowcase::pars.clear();
    ASSERT_NO_FATAL_FAILURE(OpenEnd(Info(c.isWin, Owned(2)), 77));
    EXPECT_FALSE(Active("win/btns/Sure")) << "hidden until the result is shown";
    ASSERT_TRUE(Opened());
    ASSERT_EQ(Sent("reqZlzyBattleEnd"), 1u);
    auto req = LastSent<NimblyReqConquerBattleEnd>("reqZlzyBattleEnd");
    ASSERT_TRUE(req);
    EXPECT_EQ(req->stateId, Content::kUnlocked);
    EXPECT_EQ(req->citySid, kCity);
    EXPECT_EQ(req->barrierSid, 182);
    EXPECT_EQ(req->isWin, c.isWin);
    EXPECT_EQ(req->actionPlayerCount, 2);
    EXPECT_EQ(req->duration, 77);
    ASSERT_EQ(req->killWuJiangs.size(), 2u);
    EXPECT_EQ(req->killWuJiangs[0]->wuJiang, Owned(2)[0]);
    EXPECT_EQ(req->killWuJiangs[0]->killCount, 3);
    EXPECT_EQ(req->killWuJiangs[1]->killCount, 5);
    EXPECT_EQ(Active("win"), c.isWin);
    EXPECT_EQ(Active("lose"), !c.isWin);
    if (c.isWin) {
      CloseShowcase();
      SureBackToTheCity();
      EXPECT_TRUE(Slot(1)->status && Slot(1)->status->isPass) << "the reloaded barriers show the win";
    } else {
      EXPECT_TRUE(KeptShowcase::pars.empty());
      PressSure("lose/btns/Sure");
      ASSERT_TRUE(WaitFor(City::kWindowName)) << Current();
    }
  }
}

TEST_F(ConquestBattleEnd, AWinShowsItsGainsTheShowcaseRuleAndTheButtonsOnlyAfterTheKillEffects) {
  ASSERT_TRUE(CityReady());
  const Names owned = Holder()->GetAllWuJiangNames();
  ASSERT_EQ(std::count(owned.begin(), owned.end(), Content::kNewGeneral), 0) << "the sample's new general";
  ASSERT_NO_FATAL_FAILURE(OpenEnd(Info(true, Owned(2))));
  ASSERT_TRUE(Opened());
  End* w = E();
  EXPECT_FALSE(Active("win/btns/Sure"));
  EXPECT_FALSE(Active("win/btns/HurtInfoBtn"));
  EXPECT_FALSE(Active("win/activity"));
  EXPECT_FALSE(Active("win/soulWeek"));
  // moneyAdd 0 and playerExpAdd 25.
  EXPECT_FALSE(Active("win/money/goldIcon"));
  EXPECT_FALSE(Active("win/money/goldAdd"));
  EXPECT_TRUE(Active("win/money/expIcon"));
  EXPECT_EQ(ui->LabelText(std::string(kEnd) + "win/money/expAdd"), "+25");
  EXPECT_EQ(battleNimblyUIManager::statics().star, 3);
  EXPECT_EQ(w->itemList->items.size(), 4u);
  // The showcase: every general drop, new only for the first of a name the player did not own when
  // the window opened (the reply's summaries made it owned since).
  ASSERT_TRUE(StepUntil([] { return KeptShowcase::pars.size() == 2u; }));
  EXPECT_TRUE(w->showWuJiang);
  std::vector<std::pair<std::string, bool>> got;
  for (const V& e : KeptShowcase::pars[0].AsArray())
    got.emplace_back(e.As<NimblyShowWuJiangItem>()->itemName, e.As<NimblyShowWuJiangItem>()->isNew);
  const std::vector<std::pair<std::string, bool>> want = {
      {Content::kNewGeneral, true}, {Content::kNewGeneral, false}, {Content::kOwnedGeneral, false}};
  EXPECT_EQ(got, want);
  EXPECT_EQ(ActivityPvebattleendNimblyUIManager::NewGenerals(*w->battleEndRespInfo, w->allWuJiangNames),
            (Names{Content::kNewGeneral, Content::kNewGeneral}))
      << "the owned general stays out of the destiny check";
  // The buttons come with the end of the kill effects.
  ASSERT_TRUE(StepUntil([this] { return Active("win/btns/Sure"); }, 600));
  EXPECT_TRUE(Active("win/btns/HurtInfoBtn"));
  CloseShowcase();
  EXPECT_FALSE(w->showWuJiang);
}

TEST_F(ConquestBattleEnd, AWinWithoutAGeneralDropOpensNoShowcaseAndTheCardsAreCentred) {
  ASSERT_TRUE(CityReady());
  auto items = std::make_shared<Names>(Names{"item_tongqian"});
  game.Replace("reqZlzyBattleEnd", [items](const sample::GameServer::Command& cmd) {
    auto req = cmd.Decode<NimblyReqConquerBattleEnd>();
    NimblyRespConquerBattleEnd r;
    r.battleEndResp = std::make_shared<NimblyBattleEndRespExt>();
    r.battleEndResp->resp = std::make_shared<NimblyBattleEndResp>();
    r.battleEndResp->resp->isWin = true;
    for (const auto& k : req->killWuJiangs) {
      auto card = std::make_shared<NimblyBattleEndWuJiang>();
      card->name = k->wuJiang;
      r.battleEndResp->resp->wuJiangs.push_back(card);
    }
    for (const std::string& n : *items) {
      auto d = std::make_shared<BattleDropItem>();
      d->name = n;
      d->count = 1;
      r.battleEndResp->resp->items.push_back(d);
    }
    return sample::GameServer::Answer::Ok(r);
  });
  struct Case {
    size_t generals;
    float cells;  // the list's x in cell widths
  };
  for (const Case& c : {Case{5, -2.0f}, Case{1, 0.0f}}) {
    SCOPED_TRACE(c.generals);
    ASSERT_NO_FATAL_FAILURE(OpenEnd(Info(true, Owned(c.generals))));
    ASSERT_TRUE(Opened());
    End* w = E();
    ASSERT_EQ(w->wujiangList->items.size(), c.generals);
    EXPECT_FLOAT_EQ(w->wujiangList->sceneObject()->localPosition().x, c.cells * w->wujiangList->grid->cellWidth);
    EXPECT_FALSE(w->showWuJiang);
    SureBackToTheCity();
    EXPECT_TRUE(KeptShowcase::pars.empty());
    EXPECT_EQ(Current(), City::kWindowName);
  }
}

// A refused report: the request path's alert, then the battle's own result with "sure" and no
// rewards; "sure" leaves as usual.
TEST_F(ConquestBattleEnd, ARefusedReportStillShowsTheResultAndAWayOut) {
  ASSERT_TRUE(CityReady());
  campaign->SetEndRefused(true);
  ASSERT_NO_FATAL_FAILURE(OpenEnd(Info(true, Owned(2))));
  NimblyAlertView* alert = NimblyAlertView::instance();
  ASSERT_TRUE(StepUntil([&] { return alert->NimblyOpened(); }, 600));
  Step(4);
  ClickAlert(true);
  ASSERT_TRUE(Opened());
  EXPECT_TRUE(Active("win"));
  EXPECT_TRUE(E()->itemList->items.empty());
  EXPECT_FALSE(Active("win/money/expAdd"));
  EXPECT_FALSE(E()->showWuJiang);
  EXPECT_TRUE(KeptShowcase::pars.empty());
  campaign->SetEndRefused(false);
  SureBackToTheCity();
}

// ---- the road ----

class ConquestFightRoad : public ConquestEndTest {
 protected:
  void SetUp() override {
    ConquestEndTest::SetUp();
    std::string why;
    ASSERT_TRUE(campaign->LoadBattle(std::string(NIMBLY_PROJECT_DIR) + "/" + Content::kBarrierBattleFile, &why)) << why;
  }
  // From the launcher's start on: the battle window, the battle won by force, the end window's
  // report; the end record.
  void TearDown() override {
    if (auto* bus = MsgCenter::instance()) bus->Unsubscribe(MsgDef::Notify_BattleEnd, Listener());
    ConquestEndTest::TearDown();
  }
  MsgAction Listener() {
    return MsgAction::Named(this, "battleEnd", [this](const V& v) { ended = v.As<BattleEndInfo>(); });
  }
  std::shared_ptr<BattleEndInfo> WinTheFight() {
    MsgCenter::instance()->Subscribe(MsgDef::Notify_BattleEnd, Listener());
    EXPECT_TRUE(StepUntil([this] { return Current() == BattleTempNimblyUIManager::kBattleWindow && Settled(); }, 900))
        << Current();
    LevelBehaviour* director = LevelBehaviour::instance();
    if (!director->IsGaming()) director->DoStartBattle();
    EXPECT_TRUE(director->IsGaming());
    EXPECT_TRUE(StepUntil(
        [&] {
          for (auto& e : director->activeEnemy)
            if (Soldier* s = e.get(); s && Soldier::Alive(s)) s->DecHp(1e15f, Soldier::HitDamType::Normal, nullptr);
          return ended != nullptr;
        },
        3000));
    EXPECT_TRUE(StepUntil([&] { return Sent("reqZlzyBattleEnd") == 1u && E() && E()->battleEndRespInfo && Settled(); }, 900));
    return ended;
  }
  void CheckReport(const BattleEndInfo& end) {
    auto report = LastSent<NimblyReqConquerBattleEnd>("reqZlzyBattleEnd");
    ASSERT_TRUE(report);
    EXPECT_EQ(report->barrierSid, 182);
    EXPECT_EQ(report->citySid, kCity);
    EXPECT_TRUE(report->isWin);
    EXPECT_EQ(report->actionPlayerCount, end.alivePlayerCnt);
    ASSERT_EQ(report->killWuJiangs.size(), end.playerInfo.size());
    for (size_t i = 0; i < end.playerInfo.size(); ++i) {
      EXPECT_EQ(report->killWuJiangs[i]->wuJiang, end.playerInfo[i]->name);
      EXPECT_EQ(report->killWuJiangs[i]->killCount, end.playerInfo[i]->killCnt);
    }
    EXPECT_GE(report->duration, 0);
  }
  // The city with the real launcher and detail (the main formation with a boss), the open
  // barrier's detail, then one of its buttons.
  void PressOnTheDetail(const char* handler) {
    ASSERT_TRUE(Ready());
    Holder()->BattleFormation()->bossID = "boss-main";
    ASSERT_TRUE(CityReady(true, true));
    Slot(1)->NimblyDoClick();
    ASSERT_TRUE(WaitFor(City::kDetailWindow));
    plat::SceneObject* detail = Ctrl()->CurrentWindowObject();
    ASSERT_TRUE(detail->GetComponent<UIManager>()->Invoke(detail, handler));
  }
  std::shared_ptr<BattleEndInfo> ended;
};

TEST_F(ConquestFightRoad, FromTheChallengeThroughARealBattleBackToTheReloadedCity) {
  ASSERT_NO_FATAL_FAILURE(PressOnTheDetail("OnTiaoZhanNimblyClick"));
  ASSERT_TRUE(WinTheFight());
  ASSERT_EQ(Sent("reqZlzyBattleBegin"), 1u);
  auto start = LastSent<NimblyreqConquerBattleBegin>("reqZlzyBattleBegin");
  ASSERT_TRUE(start);
  EXPECT_EQ(start->barrierSid, 182);
  EXPECT_EQ(start->wuJiangs, Holder()->BattleFormation()->wuJiangs);
  EXPECT_EQ(start->bossID, "boss-main");
  ASSERT_TRUE(ended->info.Is<NimblyreqConquerBattleBegin>());
  CheckReport(*ended);
  CloseShowcase();
  SureBackToTheCity();
  EXPECT_TRUE(Slot(1)->status && Slot(1)->status->isPass);
}

TEST_F(ConquestFightRoad, ThroughTheFormationWindowsFightButtonWithTheMainFormationsBoss) {
  ASSERT_NO_FATAL_FAILURE(PressOnTheDetail("OnZhenRongNimblyClick"));
  ASSERT_TRUE(WaitFor("ui_win_pveformation"));
  Step(4);
  ASSERT_TRUE(ui->Click("root/ui_win_pveformation/FightBtn"));
  ASSERT_TRUE(WinTheFight());
  auto start = LastSent<NimblyreqConquerBattleBegin>("reqZlzyBattleBegin");
  ASSERT_TRUE(start);
  EXPECT_EQ(start->wuJiangs, Holder()->BattleFormation()->wuJiangs) << "the formation's generals";
  EXPECT_EQ(start->bossID, "boss-main");
  CheckReport(*ended);
  CloseShowcase();
  SureBackToTheCity();
}

}  // namespace

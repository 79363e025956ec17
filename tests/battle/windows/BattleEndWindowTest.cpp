// The end windows on the client's real start-up against the sample server: the stage modes' end
// window "ui_win_battleend" opened on top of the main window as the battle routing opens it, its
// end commands (or none), its panels, buttons and count-ups in simulated time; the loss panel's
// gauges and layout; the end lists' rows; and the main road from a real battle of the sample
// content to its end.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "BattleStartContent.h"
#include "HubFixture.h"
#include "battle/LevelBehaviour.h"
#include "battle/Soldier.h"
#include "battle/windows/BattleTempNimblyUIManager.h"
#include "battle/windows/NimblyBattleEndLists.h"
#include "battle/windows/NimblyBattleLoading.h"
#include "battle/windows/NimblyBattleendLoseWindow.h"
#include "battle/windows/battleNimblyUIManager.h"
#include "battle/windows/battleendNimblyUIManager.h"
#include "core/BoxedAction.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "records/ArenaRequests.h"
#include "records/BattleEnd.h"
#include "records/BattleStarts.h"
#include "records/CampaignRequests.h"
#include "records/Challenge.h"
#include "records/ChallengeRequests.h"
#include "records/Generals.h"
#include "records/LevelInfo.h"
#include "records/SessionCore.h"
#include "ui/NimblyAlertView.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/OverlayDelegate.h"
#include "ui/UIController.h"

namespace {

using V = plat::Value;
// Ends in a slash so that the tests can append a path relative to the end window, as in
// "win/btns/Sure". Window() spells the same object without the slash, so renaming the window means
// changing both.
constexpr const char* kEnd = "root/ui_win_battleend/";

// Shared by the four test groups below. A test calls Ready() first, then builds an end record with
// End() and hands it to Open(); after that it reads the live window through Window(), Active() and
// the label helpers. Requests are judged by the sample server's log, notices by the events
// recorded in Ready().
class BattleEndTest : public HubTest {
 protected:
  // The base set-up comes first because the battle content is registered with the sample server it
  // prepares. A level file that fails to load stops the test here with the loader's reason.
  void SetUp() override {
    HubTest::SetUp();
    std::string why;
    ASSERT_TRUE(battles.Load(std::string(NIMBLY_PROJECT_DIR) + "/" + sample::BattleStartContent::kPveLevelFile, &why))
        << why;
    battles.Register(game);
    // Battle results such as the star count live in statics that outlast a window, so they are
    // cleared before each test as well as after it. Tests that expect a star count of 2 would
    // otherwise be able to pass on a leftover.
    battleNimblyUIManager::ResetStatics();
  }
  void TearDown() override {
    // The seam installed by Ready() captures this fixture, so it has to be dropped before the
    // fixture goes away. The base tear-down runs last, mirroring the order of SetUp().
    battleendNimblyUIManager::ResetSeams();
    battleNimblyUIManager::ResetStatics();
    HubTest::TearDown();
  }
  // Every test that opens the window asserts this first. The seams and hooks are replaced only
  // after the main window is open, because start-up wires its own and would overwrite anything set
  // earlier.
  bool Ready() {
    if (!OpenMain()) return false;
    Quiet();
    // The campaign window's cursor, as start-up wired it, counted instead.
    battleendNimblyUIManager::seams().backXiaoGuan = [this] { ++backXiaoGuans; };
    // Two keys keep a placeholder so that numbers show up in the labels: 7 added kills read "+7".
    // Any other key comes back wrapped, so a test can recognise "L(warning_not_enough_leaveCount)"
    // without depending on a translation.
    SysDelegate::getLocalStr = [](const std::string& key) -> std::string {
      if (key == "battleend_killNum") return "kills {0}";
      if (key == "battleend_addNum") return "+{0}";
      return "L(" + key + ")";
    };
    auto* bus = MsgCenter::instance();
    // One handler per notice, each with its id in its name, so the two subscriptions of this
    // fixture stay distinct.
    for (int32_t id : {MsgDef::Notify_Player_LevelUp, SysMsgDef::Notify_Battle_Recyle})
      bus->Subscribe(id, MsgAction::Named(this, "end" + std::to_string(id), [this, id](const V&) {
                       // The game time is stored along with the id, which lets the level-up test
                       // measure the delay and not only the arrival.
                       events.push_back({id, plat::Engine::Current().clock().timeD()});
                     }));
    return true;
  }
  // Counts since the last events.clear(). A test that repeats a scenario clears the list first,
  // otherwise the expected single recycle would add up over the passes.
  size_t Events(int32_t id) const {
    size_t n = 0;
    for (const auto& e : events) n += e.first == id;
    return n;
  }
  // The sample player's generals.
  std::vector<std::string> Generals() const {
    // The names are in the cache's order, and tests take the first one or two as generals the
    // player is known to own.
    std::vector<std::string> out;
    for (const auto& w : Holder()->NimblyGetAllWuJiangs()) out.push_back(w->name);
    return out;
  }
  // An end record of a battle of the request, with the survivors and kills of two generals.
  std::shared_ptr<BattleEndInfo> End(V request, bool isWin, bool skip = false) {
    auto info = std::make_shared<BattleEndInfo>();
    // The url stays "PVEBattle" whatever request is passed in. The tests vary the mode through the
    // type of the request alone.
    info->url = "PVEBattle";
    info->isWin = isWin;
    info->bSkip = skip;
    info->info = std::move(request);
    for (const char* name : {"guanyu", "liubei"}) {
      auto p = std::make_shared<PlayerInfoOnBattleEnd>();
      p->name = name;
      // The first letter tells the two apart: "guanyu" has 7 kills and survives, "liubei" has 3
      // and has fallen. The single survivor set below agrees with this, and the tests look for
      // exactly these numbers in the request that is sent.
      p->killCnt = name[0] == 'g' ? 7 : 3;
      p->alive = name[0] == 'g';
      info->playerInfo.push_back(std::move(p));
    }
    info->alivePlayerCnt = 1;
    return info;
  }
  // Chapter 1, stage 2 must exist in the sample battle content, and the same pair is expected back
  // in the end request. Each call makes a new object, so a test that starts the battle on the
  // server keeps the pointer and uses it for the end as well.
  std::shared_ptr<NimblyStartPVEPB> Campaign() {
    auto r = std::make_shared<NimblyStartPVEPB>();
    r->daguanID = 1;
    r->xiaoguanID = 2;
    return r;
  }
  // Answers "PVEBattle" once, as the start of the battle whose end follows.
  void StartedOnServer(const std::shared_ptr<NimblyStartPVEPB>& r) {
    // The count is taken before the start, so a start sent earlier in the same test cannot satisfy
    // the wait. That matters in the tests that run several cases in a loop.
    const size_t before = Sent("PVEBattle");
    Holder()->NimblyStartLevel("PVEBattle", r);
    StepUntil([this, before] { return Sent("PVEBattle") > before && Settled(); });
  }
  // Only the names are filled in; the loss panel takes from these records which generals fought.
  // One call makes the record of one fight, so a general who fought twice is written as two calls
  // with the same name.
  std::shared_ptr<NimblyHurtRecord> Hurts(std::vector<std::string> names) {
    auto r = std::make_shared<NimblyHurtRecord>();
    for (auto& n : names) {
      auto e = std::make_shared<NimblyHurtRecordItem>();
      e->wuJiangName = n;
      r->myHurts.push_back(std::move(e));
    }
    return r;
  }
  // The mode window and the battle window under the end window ("sure" returns three levels).
  bool PushUnder() {
    // Pushes only from the main window. When something else is already on top, as after a real
    // battle, the stack is left alone, so Open() can be called in either situation.
    if (Current() != mainNimblyUIManager::kWindowName) return true;
    UIController* c = Ctrl();
    for (const char* w : {"ui_win_a", "ui_win_b"}) {
      c->ShowWindow(c->CurrentWindowObject(), w, std::nullopt, false, nullptr);
      // Each window has to be current and settled before the next is shown, since the next one is
      // opened from the current window's object. With both in place, three levels back from the
      // end window is the main window.
      if (!StepUntil([&] { return Current() == w && Settled(); }, 300)) return false;
    }
    return true;
  }
  // Opens the end window on top of the current window, as the battle routing does.
  bool Open(std::shared_ptr<BattleEndInfo> info, int32_t duration = 42,
            std::vector<std::shared_ptr<NimblyHurtRecord>> records = {}) {
    // The records travel as a list of values, and the window receives three parameters in a fixed
    // order: the end record, the duration in seconds, the damage records.
    plat::ValueArray list;
    for (auto& r : records) list.emplace_back(r);
    UIController* c = Ctrl();
    if (!PushUnder()) return false;
    c->ShowWindow(c->CurrentWindowObject(), battleendNimblyUIManager::kWindowName,
                  plat::ValueArray{V(std::move(info)), V(duration), V(std::move(list))}, false, nullptr);
    // Waiting for the result object, and not just for the window, means that the server's reply or
    // the local result has arrived when this returns true. Callers may therefore read
    // battleEndRespInfo straight away.
    return StepUntil([this] { return Window() && Window()->battleEndRespInfo && Settled(); }, 600);
  }
  // Looked up afresh on each call, and null while the window does not exist. A pointer kept from
  // it is good only as long as that window stays open.
  battleendNimblyUIManager* Window() const {
    plat::SceneObject* o = ui->Find("root/ui_win_battleend");
    return o ? o->GetComponent<battleendNimblyUIManager>() : nullptr;
  }
  // False for a missing object as well as a hidden one, and also when just a parent is hidden. A
  // negative check is therefore worth most after a positive one on a neighbour has shown that the
  // panel is up.
  bool Active(const std::string& path) const {
    plat::SceneObject* o = ui->Find(kEnd + path);
    return o && o->activeInHierarchy();
  }
  double GameTime() const { return plat::Engine::Current().clock().timeD(); }
  // Waits by the game clock, with a limit on the steps: 5 seconds allow 5 * 40 + 10 = 210 of them.
  // If the clock has not got there by then the result is false.
  bool StepGame(double seconds) {
    const double until = GameTime() + seconds;
    return StepUntil([&] { return GameTime() >= until; }, static_cast<int>(seconds * 40) + 10);
  }

  // Kept as a member so that the content registered with the server lives as long as the test.
  sample::BattleStartContent battles;
  // Raised by the replaced seam each time the window asks for the campaign cursor to move back. A
  // test with several cases sets it to zero before each.
  int backXiaoGuans = 0;
  // Notice id and game time of arrival, in the order received.
  std::vector<std::pair<int32_t, double>> events;
};

// The derived fixtures add nothing; they only sort the tests into named groups.
class BattleEndManagerTest : public BattleEndTest {};

// The showcase as a window that keeps its parameters.
struct Showcase : UIManager {
  // Static because the window system creates the object itself and the test has no pointer to it.
  // It holds the parameters of the latest showing.
  static inline plat::ValueArray pars;
  void NimblyDoInitShow(const Pars& p, InitShowDone done) override {
    pars = p.value_or(plat::ValueArray{});
    // Reports the window as shown at once; there is nothing to load, and the opening cannot finish
    // without this call.
    done();
  }
};
class BattleEndWindowTest : public BattleEndTest {};
class BattleEndLosePanelTest : public BattleEndTest {};
class BattleEndListsTest : public BattleEndTest {};

// ---- the end window base ----

TEST_F(BattleEndManagerTest, LocalResultsTheAutoFightSeriesAndTheRecycleOnClose) {
  ASSERT_TRUE(Ready());
  // The local result of a mode without one: cached generals only, at their cached level.
  const std::vector<std::string> owned = Generals();
  ASSERT_FALSE(owned.empty());
  // Of three names, the empty one and the one the cache lacks are dropped, which leaves a single
  // entry. Old and new level are equal because a local result grants no experience.
  auto local = BattleEndManager::GetBattleEndResp(false, {"", "nobody", owned[0]});
  EXPECT_FALSE(local->isWin);
  ASSERT_EQ(local->wuJiangs.size(), 1u);
  EXPECT_EQ(local->wuJiangs[0]->name, owned[0]);
  EXPECT_EQ(local->wuJiangs[0]->oldLevel, Holder()->NimblyGetWuJiang(owned[0])->level);
  EXPECT_EQ(local->wuJiangs[0]->newLevel, local->wuJiangs[0]->oldLevel);
  EXPECT_TRUE(BattleEndManager::GetBattleEndResp(true, {"", "nobody"})->wuJiangs.empty());

  // Auto-fight series: a request of no reporting mode gets a local result with the battle's flag.
  struct Case {
    // The flags are set on the holder before the window opens. The last two fields are what the
    // holder should contain afterwards: only a win raises the count, and only a loss with the
    // condition selected asks the series to stop.
    const char* name;
    bool isWin;
    bool conditionSelected;
    int wins;
    bool stopped;
  };
  const Case cases[] = {
      {"a win adds to the series", true, true, 1, false},
      {"a loss with the condition set stops it", false, true, 0, true},
      {"a loss without the condition goes on", false, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    events.clear();
    // All four values are written in every pass, since the holder outlives the window and the case
    // before has changed them.
    Holder()->InHostingFight = true;
    Holder()->FightConditionSelected = c.conditionSelected;
    Holder()->StopHostingFight = false;
    Holder()->HostingWinCount = 0;
    // An empty request belongs to no reporting mode, so the result is made locally from the
    // record's own flag, and no end command may go out.
    ASSERT_TRUE(Open(End(V(), c.isWin)));
    EXPECT_EQ(Active("win"), c.isWin);
    EXPECT_EQ(Active("lose"), !c.isWin);
    EXPECT_EQ(Holder()->HostingWinCount, c.wins);
    EXPECT_EQ(Holder()->StopHostingFight, c.stopped);
    EXPECT_EQ(Sent("PVEBattleEnd"), 0u);
    // The window presses "sure" itself a second later; leaving it recycles the battle once.
    const double shown = GameTime();
    ASSERT_TRUE(StepUntil([this] { return Current() != battleendNimblyUIManager::kWindowName; }, 200));
    // Slightly under one second, to leave room for the rounding of accumulated frame times.
    EXPECT_GE(GameTime() - shown, 0.99);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Events(SysMsgDef::Notify_Battle_Recyle), 1u);
    // Back at the main window, the next Open() builds the full stack again; from any other window
    // it would skip the two underneath.
    ASSERT_TRUE(ShowMain());
  }
  Holder()->InHostingFight = false;
  // Without a series the window stays until "sure" is clicked.
  events.clear();
  ASSERT_TRUE(Open(End(V(), false)));
  // With the series switched off, these frames give an automatic press the chance to happen, so
  // that its absence means something.
  Step(90);
  EXPECT_EQ(Current(), battleendNimblyUIManager::kWindowName);
  EXPECT_EQ(Events(SysMsgDef::Notify_Battle_Recyle), 0u);
  ui->Click(std::string(kEnd) + "lose/btns/Sure");  // closes the window it lands on
  ASSERT_TRUE(StepUntil([this] { return Current() != battleendNimblyUIManager::kWindowName && Settled(); }));
  EXPECT_EQ(Events(SysMsgDef::Notify_Battle_Recyle), 1u);
}

TEST_F(BattleEndManagerTest, LevelUpNoticeComesTwoSecondsAfterTheShowcaseCloses) {
  ASSERT_TRUE(Ready());
  auto request = Campaign();
  StartedOnServer(request);
  // A won reply with a level gain and a won general.
  game.Replace("PVEBattleEnd", [](const sample::GameServer::Command&) {
    NimblyPVEBattleResp reply;
    reply.battleEndResp = std::make_shared<NimblyBattleEndRespExt>();
    auto r = std::make_shared<NimblyBattleEndResp>();
    r->isWin = true;
    r->star = 2;
    // The step from 42 to 43 is what makes the level-up notice due.
    r->playerOldLevel = 42;
    r->playerNewLevel = 43;
    // The same new general dropped twice is enough to bring up the showcase window over the end
    // window.
    for (const char* name : {"wujiang_new", "wujiang_new"}) {
      auto d = std::make_shared<BattleDropItem>();
      d->name = name;
      d->count = 1;
      r->items.push_back(std::move(d));
    }
    reply.battleEndResp->resp = r;
    return sample::GameServer::Answer::Ok(reply);
  });
  std::vector<std::string> guided;
  // With a tutorial reported as running, the window has a reason to announce itself through
  // changeWindow. The collected names then show whether it did so too early.
  SysDelegate::hasNewGuide = [] { return true; };
  SysDelegate::changeWindow = [&guided](UIManager* w) { guided.push_back(w->sceneObject()->name()); };
  ASSERT_TRUE(Open(End(V(request), true)));
  ASSERT_TRUE(StepUntil([this] { return Current() == battleendNimblyUIManager::kShowWuJiangWindow && Settled(); }));
  for (const std::string& g : guided) { EXPECT_NE(g, battleendNimblyUIManager::kWindowName) << "not under a showcase"; }
  battleendNimblyUIManager* w = Window();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->showWuJiang);
  // The hint is refused while the showcase is pending and allowed again at the end of the test,
  // after the reset and the notice.
  EXPECT_FALSE(w->ShowHint(nullptr));
  // Well beyond the two-second delay, so a delay counted from the opening of the end window would
  // show up here as a notice.
  StepGame(5);
  EXPECT_EQ(Events(MsgDef::Notify_Player_LevelUp), 0u) << "not while the showcase is open";
  // The showcase closes (it calls the window back).
  w->NimblyResetShowWuJiang();
  const double closed = GameTime();
  ASSERT_TRUE(StepUntil([this] { return Events(MsgDef::Notify_Player_LevelUp) > 0; }, 200));
  EXPECT_NEAR(events.back().second - closed, 2.0, 0.1);
  // The extra time shows that the notice is sent once and not repeated.
  StepGame(3);
  EXPECT_EQ(Events(MsgDef::Notify_Player_LevelUp), 1u);
  EXPECT_TRUE(w->ShowHint(nullptr));
  // The reply's star count has been stored in the battle statics, where it can still be read after
  // the window is gone.
  EXPECT_EQ(battleNimblyUIManager::statics().star, 2);
}

TEST_F(BattleEndManagerTest, ShowcaseListMarksOnlyTheFirstUnownedDropNew) {
  ASSERT_TRUE(Ready());
  auto request = Campaign();
  StartedOnServer(request);
  const std::string owned = Generals().at(0);
  game.Replace("PVEBattleEnd", [owned](const sample::GameServer::Command&) {
    NimblyPVEBattleResp reply;
    reply.battleEndResp = std::make_shared<NimblyBattleEndRespExt>();
    auto r = std::make_shared<NimblyBattleEndResp>();
    r->isWin = true;
    // Four drops for three cases: a new general who comes twice, a soul item that does not belong
    // in the showcase, and a general the player already owns.
    for (std::string name : {std::string("wujiang_new"), std::string("soul_x"), std::string("wujiang_new"), owned}) {
      auto d = std::make_shared<BattleDropItem>();
      d->name = name;
      r->items.push_back(std::move(d));
    }
    reply.battleEndResp->resp = r;
    return sample::GameServer::Answer::Ok(reply);
  });
  // Has to be registered before Open(), because the showcase object is created while the end
  // window is showing its result. It is taken out again as soon as the window exists, so that
  // later tests get the usual class.
  plat::TypeRegistry::Instance().Register<Showcase>("showwujiangNimblyUIManager");
  ASSERT_TRUE(Open(End(V(request), true)));
  ASSERT_TRUE(StepUntil([this] { return Current() == battleendNimblyUIManager::kShowWuJiangWindow && Settled(); }));
  plat::TypeRegistry::Instance().Unregister("showwujiangNimblyUIManager");
  // The first parameter is the list of generals, the second the action to run on closing.
  ASSERT_EQ(Showcase::pars.size(), 2u);
  std::vector<std::pair<std::string, bool>> got;
  for (const V& e : Showcase::pars[0].AsArray())
    got.emplace_back(e.As<NimblyShowWuJiangItem>()->itemName, e.As<NimblyShowWuJiangItem>()->isNew);
  // The sample player's generals are named "wujiang_sample_<n>": an owned one is never new.
  ASSERT_TRUE(owned.starts_with("wujiang_"));
  // The soul item is gone and the order of the drops is kept. The second "wujiang_new" is no
  // longer new, because the first one in the same list has already introduced it.
  const std::vector<std::pair<std::string, bool>> want = {
      {"wujiang_new", true}, {"wujiang_new", false}, {owned, false}};
  EXPECT_EQ(got, want);
  // Its action is the window's reset.
  EXPECT_TRUE(Window()->showWuJiang);
  // Running the boxed action from outside has the same effect as closing the showcase: the pending
  // flag falls.
  BoxedAction::From(Showcase::pars[1])();
  EXPECT_FALSE(Window()->showWuJiang);
}

// ---- the win window of the stage modes ----

TEST_F(BattleEndWindowTest, SendsTheEndCommandOfTheModeOrNothing) {
  ASSERT_TRUE(Ready());
  auto liezhuan = std::make_shared<NimblyStartLieZhuanReq>();
  liezhuan->wuJiangName = "guanyu";
  struct Case {
    const char* name;
    V request;
    bool isWin;
    bool skip;
    // Also decides whether the battle is first started on the sample server, as only the case that
    // sends an end command needs that.
    size_t pveEnds;   // "PVEBattleEnd" sent
    size_t missions;  // campaign reports to the host
    // Not always equal to isWin: the skipped biography battle carries a win flag and still shows
    // the loss panel.
    bool winPanel;
  };
  const Case cases[] = {
      {"a won campaign battle", V(Campaign()), true, false, 1, 1, true},
      {"a skipped campaign battle reports the mission and sends nothing", V(Campaign()), false, true, 0, 1, false},
      {"a skipped biography battle sends nothing and shows a loss", V(liezhuan), true, true, 0, 0, false},
      {"a battle of no reporting mode", V(std::make_shared<NimblyStartPVPReq>()), true, false, 0, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    game.ClearLog();
    // Calls to the host are compared as a difference, since clearing the server's log does not
    // reset them.
    const size_t missions = HostCalls("submitPVEMission");
    if (c.pveEnds) StartedOnServer(c.request.As<NimblyStartPVEPB>());
    const size_t liezhuanEnds = Sent("LieZhuanBattleEnd");
    ASSERT_TRUE(Open(End(c.request, c.isWin, c.skip)));
    ASSERT_TRUE(StepUntil([&] { return Active("win") || Active("lose"); }));
    EXPECT_EQ(Sent("PVEBattleEnd"), c.pveEnds);
    // Nothing in the table may send the biography command, the skipped biography battle included.
    EXPECT_EQ(Sent("LieZhuanBattleEnd"), liezhuanEnds);
    EXPECT_EQ(HostCalls("submitPVEMission") - missions, c.missions);
    EXPECT_EQ(Active("win"), c.winPanel);
    EXPECT_EQ(Active("lose"), !c.winPanel);
    if (c.pveEnds) {
      // The fields are traced back to their sources: the stage ids come from Campaign(), the
      // survivor count and the kills from End() in the order of its generals, and 42 is the
      // default duration of Open().
      auto req = plat::proto::Decode<NimblyPVEBattleEndReq>(game.CommandsNamed("PVEBattleEnd").back().plaintext);
      ASSERT_TRUE(req);
      EXPECT_EQ(req->daguanID, 1);
      EXPECT_EQ(req->xiaoguanID, 2);
      EXPECT_TRUE(req->isWin);
      EXPECT_EQ(req->activePlayerCount, 1);
      EXPECT_EQ(req->duration, 42);
      ASSERT_EQ(req->killItems.size(), 2u);
      EXPECT_EQ(req->killItems[0]->wuJiang, "guanyu");
      EXPECT_EQ(req->killItems[0]->killCount, 7);
      EXPECT_EQ(req->killItems[1]->killCount, 3);
    }
    ASSERT_TRUE(ShowMain());
  }
  // A global stage reports through its own command with its activity and stage.
  game.Handle("endGeneralBattle", [](const sample::GameServer::Command&) {
    NimblyBattleEndRespExt reply;
    reply.resp = std::make_shared<NimblyBattleEndResp>();
    reply.resp->isWin = true;
    return sample::GameServer::Answer::Ok(reply);
  });
  auto global = std::make_shared<NimblyStartGlobalPVEPB>();
  global->activityID = 5;
  global->levelID = 8;
  ASSERT_TRUE(Open(End(V(global), true)));
  ASSERT_EQ(Sent("endGeneralBattle"), 1u);
  auto req = plat::proto::Decode<NimblyGlobalPVEEndReq>(game.CommandsNamed("endGeneralBattle")[0].plaintext);
  ASSERT_TRUE(req);
  EXPECT_EQ(req->activityID, 5);
  EXPECT_EQ(req->levelID, 8);
  EXPECT_TRUE(req->isWin);
  EXPECT_EQ(req->activeCount, 1);
  EXPECT_EQ(req->killItems.size(), 2u);
  EXPECT_EQ(req->duration, 42);
  // Waiting for "Sure" first makes the next check meaningful: the button row is out by then, so a
  // missing refight button is really withheld and not just late.
  ASSERT_TRUE(StepUntil([this] { return Active("win/btns/Sure"); }, 300));
  EXPECT_FALSE(Active("win/btns/reFight")) << "a global stage cannot be fought again from here";
}

TEST_F(BattleEndWindowTest, ShowsStarsGainsAndCardsThenItsButtons) {
  ASSERT_TRUE(Ready());
  auto request = Campaign();
  StartedOnServer(request);
  // A running tutorial is told of the window once nothing is pending over it.
  std::vector<std::string> guided;
  // Set before the window opens, so that its first announcement is caught.
  SysDelegate::hasNewGuide = [] { return true; };
  SysDelegate::changeWindow = [&guided](UIManager* w) { guided.push_back(w->sceneObject()->name()); };
  ASSERT_TRUE(Open(End(V(request), true)));
  ASSERT_TRUE(StepUntil([&] { return !guided.empty() && guided.back() == battleendNimblyUIManager::kWindowName; }, 30));
  // The sample server's win: 2 stars (one survivor), 120 silver, 30 experience, two cards, two drops.
  ASSERT_TRUE(StepUntil([this] { return Active("win"); }));
  EXPECT_FALSE(Active("win/btns/Sure")) << "the buttons wait for the stars and the kills";
  // The gains are already filled in when the panel appears; only the stars, the kills and the
  // buttons follow with a delay.
  EXPECT_EQ(ui->LabelText(std::string(kEnd) + "win/money/goldAdd"), "+120");
  EXPECT_EQ(ui->LabelText(std::string(kEnd) + "win/money/expAdd"), "+30");
  battleendNimblyUIManager* w = Window();
  ASSERT_EQ(w->wujiangList->items.size(), 2u);
  EXPECT_EQ(w->itemList->items.size(), 2u);
  // The row of two cards is centred.
  EXPECT_FLOAT_EQ(w->wujiangList->sceneObject()->localPosition().x, -0.5f * w->wujiangList->grid->cellWidth);
  auto* card = w->wujiangList->items[0]->GetComponent<NimblyBattleEndPVEWujiangProp>();
  // The total after the battle is 107 and 7 kills are new, so the counter begins at 107 - 7 = 100
  // and runs up to 107.
  EXPECT_EQ(card->killNum->text(), "kills 100") << "the count starts before this battle's kills";
  ASSERT_TRUE(StepUntil([this] { return Active("win/btns/Sure"); }, 300));
  EXPECT_TRUE(Active("win/stars/s1"));
  EXPECT_TRUE(Active("win/stars/s2"));
  EXPECT_FALSE(Active("win/stars/s3"));
  // By the time the buttons are out, the last star earned has reached its full size.
  EXPECT_EQ(ui->Find(std::string(kEnd) + "win/stars/s2")->localScale().x, 1.0f);
  ASSERT_TRUE(StepUntil([&] { return card->killNum->text() == "kills 107"; }, 120));
  EXPECT_EQ(card->addNum->text(), "+7");
  EXPECT_TRUE(Active("win/btns/reFight"));
  EXPECT_TRUE(Active("win/btns/HurtInfoBtn"));
  EXPECT_EQ(battleNimblyUIManager::statics().star, 2);
  // The damage statistics open on top with the match's records.
  ui->Click(std::string(kEnd) + "win/btns/HurtInfoBtn");
  ASSERT_TRUE(StepUntil([this] { return Current() == BattleEndManager::kHurtInfoWindow && Settled(); }));
  // One level back closes only the statistics; the end window below must become current again.
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), 1, nullptr);
  ASSERT_TRUE(StepUntil([this] { return Current() == battleendNimblyUIManager::kWindowName && Settled(); }));
  // "sure" leaves the window.
  ui->Click(std::string(kEnd) + "win/btns/Sure");  // closes the window it lands on
  ASSERT_TRUE(StepUntil([this] { return Current() != battleendNimblyUIManager::kWindowName && Settled(); }));
  // The events are not cleared anywhere in this test, so the single notice also shows that opening
  // the statistics on top did not recycle the battle.
  EXPECT_EQ(Events(SysMsgDef::Notify_Battle_Recyle), 1u);
}

TEST_F(BattleEndWindowTest, ScriptedLevelThreeIsALocalThreeStarWin) {
  ASSERT_TRUE(Ready());
  // The level id sits on a shared instance and is read while the window opens. It is put back to 0
  // at the end so that later tests are not treated as the scripted level.
  LevelBehaviour::instance()->specId = 3;
  ASSERT_TRUE(Open(End(V(Campaign()), true)));
  EXPECT_TRUE(Active("win/btns/Sure")) << "at once";
  EXPECT_FALSE(Active("win/money"));
  ASSERT_TRUE(StepUntil([this] { return Active("win/stars/s3"); }, 200));
  // Gives buttons that come late the time to appear before their absence is checked.
  Step(30);
  EXPECT_FALSE(Active("win/btns/reFight"));
  EXPECT_FALSE(Active("win/btns/HurtInfoBtn"));
  EXPECT_EQ(Window()->wujiangList->items.size(), 0u);
  // Although the request is a campaign one, neither the server nor the host hears of this battle;
  // the three stars come from the client alone.
  EXPECT_EQ(Sent("PVEBattleEnd"), 0u);
  EXPECT_EQ(HostCalls("submitPVEMission"), 0u);
  LevelBehaviour::instance()->specId = 0;
}

TEST_F(BattleEndWindowTest, LossMovesTheCursorBackAndOffersRechargeBelowTheThreshold) {
  ASSERT_TRUE(Ready());
  struct Case {
    const char* name;
    V request;
    // With the sample player, 99 brings the offer and 10 does not. The cursor moves in both
    // campaign cases, so it does not depend on the offer.
    int32_t threshold;
    int cursorMoves;
    bool recharge;
  };
  const Case cases[] = {
      {"a campaign loss below the threshold", V(Campaign()), 99, 1, true},
      {"a campaign loss above it", V(Campaign()), 10, 1, false},
      {"a loss of another mode", V(std::make_shared<NimblyStartPVPReq>()), 10, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backXiaoGuans = 0;
    Holder()->NimblySysInfo()->showRechargeBattleLose = c.threshold;
    // The server is told of a start only for the campaign cases; the other mode's loss is settled
    // locally.
    if (c.request.Is<NimblyStartPVEPB>()) StartedOnServer(c.request.As<NimblyStartPVEPB>());
    ASSERT_TRUE(Open(End(c.request, false)));
    if (c.recharge) {
      ASSERT_TRUE(StepUntil([this] {
        // Either payment window counts, because which of the two is offered is not what this case
        // is about.
        return (Current() == battleendNimblyUIManager::kFirstPayWindow ||
                Current() == battleendNimblyUIManager::kAccumulateWindow) &&
               Settled();
      }));
    } else {
      Step(30);
      EXPECT_EQ(Current(), battleendNimblyUIManager::kWindowName);
    }
    EXPECT_EQ(backXiaoGuans, c.cursorMoves);
    // With an offer on top the state of the loss panel is left open; without one the panel must be
    // visible.
    EXPECT_TRUE(Active("lose") || c.recharge);
    ASSERT_TRUE(ShowMain());
  }
}

TEST_F(BattleEndWindowTest, AFailedEndCommandShowsTheErrorThenALeavingSure) {
  ASSERT_TRUE(Ready());
  auto request = Campaign();
  StartedOnServer(request);
  // The end command is answered with an error code, although the battle itself was won.
  game.InjectFault("PVEBattleEnd", sample::PostFault::Code(930));
  // The steps of Open() are written out here because the wait must be for the alert. Open() waits
  // for a window that has its result and has settled.
  ASSERT_TRUE(PushUnder());
  plat::ValueArray list;
  UIController* c = Ctrl();
  c->ShowWindow(c->CurrentWindowObject(), battleendNimblyUIManager::kWindowName,
                plat::ValueArray{V(End(V(request), true)), V(int32_t{42}), V(list)}, false, nullptr);
  NimblyAlertView* alert = NimblyAlertView::instance();
  ASSERT_TRUE(StepUntil([&] { return alert->NimblyOpened(); }, 600));
  // A few frames for the alert to take its place before the position of its button is read.
  Step(4);
  std::optional<plat::Vec2> at = ui->ScreenCentreOf(alert->sureBtn.get());
  ASSERT_TRUE(at);
  // The click goes to a screen position and returns the object it hit, so this also proves that
  // the alert's button is not covered by the window below.
  ASSERT_EQ(ui->ClickAt(*at), alert->sureBtn.get());
  ASSERT_TRUE(StepUntil([this] { return Current() == battleendNimblyUIManager::kWindowName && Settled(); }));
  // A battle that was won ends up on the loss panel here, since there is no accepted result to
  // show. Its "Sure" is the way out.
  EXPECT_TRUE(Active("lose/btns/Sure"));
  EXPECT_EQ(backXiaoGuans, 0) << "nothing was reported lost";
  ui->Click(std::string(kEnd) + "lose/btns/Sure");  // closes the window it lands on
  ASSERT_TRUE(StepUntil([this] { return Current() != battleendNimblyUIManager::kWindowName && Settled(); }));
}

TEST_F(BattleEndWindowTest, RefightNeedsPowerAndAttemptsAndARestartableRequest) {
  ASSERT_TRUE(Ready());
  auto request = Campaign();
  StartedOnServer(request);
  ASSERT_TRUE(Open(End(V(request), true)));
  ASSERT_TRUE(StepUntil([this] { return Active("win/btns/reFight"); }, 300));
  battleendNimblyUIManager* w = Window();
  // No attempt left: the warning, and nothing starts.
  w->battleEndRespInfo->leaveCount = 0;
  w->battleEndRespInfo->needPower = 0;
  // The battle has been started once already, so a refight is recognised by the count rising above
  // this value.
  const size_t starts = Sent("PVEBattle");
  ui->Click(std::string(kEnd) + "win/btns/reFight");
  NimblyAlertView* alert = NimblyAlertView::instance();
  ASSERT_TRUE(StepUntil([&] { return alert->NimblyOpened(); }));
  EXPECT_NE(alert->normalHint->text().find("L(warning_not_enough_leaveCount)"), std::string::npos);
  // Time for a start that should not happen; the count and the loading screen are checked only
  // afterwards.
  Step(30);
  EXPECT_EQ(Sent("PVEBattle"), starts);
  EXPECT_FALSE(NimblyBattleLoading::instance()->NimblyisShowing());
  // An attempt left: the loading screen, the same battle started again, the window left.
  Step(4);
  std::optional<plat::Vec2> at = ui->ScreenCentreOf(alert->sureBtn.get());
  ASSERT_TRUE(at);
  ASSERT_EQ(ui->ClickAt(*at), alert->sureBtn.get());
  // Lets the alert go away, so that the next click reaches the refight button and not the alert.
  Step(4);
  w->battleEndRespInfo->leaveCount = 1;
  ui->Click(std::string(kEnd) + "win/btns/reFight");
  ASSERT_TRUE(StepUntil([&] { return Sent("PVEBattle") > starts; }, 600));
  // The latest start is compared with the original request field by field, so the refight has to
  // repeat the whole request and not just the stage ids.
  auto again = plat::proto::Decode<NimblyStartPVEPB>(game.CommandsNamed("PVEBattle").back().plaintext);
  ASSERT_TRUE(again);
  EXPECT_EQ(plat::proto::Diff(*again, *request), "");
  ASSERT_TRUE(StepUntil([this] { return Current() != battleendNimblyUIManager::kWindowName && Settled(); }));
  // Requests that cannot restart get no refight button.
  for (const V& r : {V(std::make_shared<NimblyStartGlobalPVEPB>()), V(std::make_shared<NimblyStartHengSaoReq>()), V()})
    EXPECT_FALSE(battleendNimblyUIManager::CanRestart(r));
}

// ---- the loss panel ----

TEST_F(BattleEndLosePanelTest, GaugesLayoutAndGates) {
  // Percentages: clamped, halves to the even neighbour.
  struct Pct {
    // 0.125, 0.375 and 0.5 are exact in binary, so 12.5 and 37.5 are true halves and show the
    // rounding: 12.5 goes to 12 and 37.5 to 38. The values 1.7 and -0.2 test the two limits.
    float value;
    const char* text;
  };
  for (const Pct& p : {Pct{0.125f, "12%"}, Pct{0.375f, "38%"}, Pct{1.7f, "100%"}, Pct{-0.2f, "0%"}, Pct{0.5f, "50%"}}) {
    SCOPED_TRACE(p.text);
    EXPECT_EQ(NimblyBattleendLoseWindow::PercentText(NimblyBattleendLoseWindow::BarValue(p.value)), p.text);
  }
  ASSERT_TRUE(Ready());
  const std::vector<std::string> owned = Generals();
  ASSERT_GE(owned.size(), 2u);
  auto sys = Holder()->NimblySysInfo();
  auto player = Holder()->NimblyPlayerInfo();
  // Every advice open.
  for (int32_t* need : {&sys->levelupLevel, &sys->equipupLevel, &sys->weaponupLevel, &sys->starupLevel,
                        &sys->skillupLevel, &sys->unlockFightSoulLevel})
    *need = 0;
  for (int32_t* need : {&sys->levelupLevelId, &sys->equipupLevelId, &sys->weaponupLevelId, &sys->starupLevelId,
                        &sys->skillupLevelId, &sys->unlockFightSoulLevelId})
    *need = -1;
  // Two thresholds are within reach of the levels used below and three are far out of reach, which
  // fixes the divisor of the fight soul gauge.
  sys->fightSoul0Level = sys->fightSoul1Level = 1;
  sys->fightSoul2Level = sys->fightSoul3Level = sys->fightSoul4Level = 1000;
  // Two generals known to the cache, one twice over two fights, and a name the cache lacks.
  auto a = Holder()->NimblyGetWuJiang(owned[0]);
  auto b = Holder()->NimblyGetWuJiang(owned[1]);
  // Chosen for easy sums. Levels 10 + 20 = 30 against 2 generals * player level 40 = 80 give
  // 0.375, shown as "38%". Stars 2 + 3 = 5 give 0.5, and the fight soul gauge comes to 61440 /
  // 245760 = 0.25.
  a->level = 10;
  b->level = 20;
  a->star = 2;
  b->star = 3;
  a->fightSoulNeedTotalExp = 61440;
  b->fightSoulNeedTotalExp = 0;
  // Set before Open(), because the gauges are computed when the panel is bound.
  player->Level = 40;
  ASSERT_TRUE(Open(End(V(), false), 42, {Hurts({owned[0], "stranger"}), Hurts({owned[0], owned[1]})}));
  NimblyBattleendLoseWindow* lose = Window()->loseWindow.get();
  ASSERT_NE(lose, nullptr);
  ASSERT_EQ(lose->wuJiangs.size(), 2u) << "each general once; unknown names skipped";
  EXPECT_FLOAT_EQ(lose->NimblyLevelUpValue(), 30.0f / 80.0f);
  EXPECT_EQ(ui->LabelText(std::string(kEnd) + "lose/Levelup/value"), "38%");
  EXPECT_FLOAT_EQ(lose->NimblyStarUpValue(), 0.5f);
  EXPECT_FLOAT_EQ(lose->NimblyFightSoulValue(), 61440.0f / (2 * 61440.0f * 2));
  EXPECT_EQ(lose->NimblyWeaponUpValue(), 0.0f) << "no break-level table: no divisor";
  // The bar on the screen holds the same number as the computed value, so the binding is checked
  // and not only the arithmetic.
  EXPECT_EQ(ui->Find(std::string(kEnd) + "lose/Starup/bar")->GetComponent<plat::ui::Slider>()->value(), 0.5f);
  // Six buttons in two rows.
  ASSERT_EQ(lose->visible.size(), 6u);
  // Columns are 230 apart and rows 110 apart; the fourth button starts the second row at the first
  // column again.
  const float xs[] = {-285, -55, 175, -285, -55, 175};
  const float ys[] = {-30, -30, -30, -140, -140, -140};
  for (size_t j = 0; j < 6; ++j) {
    EXPECT_FLOAT_EQ(lose->visible[j]->localPosition().x, xs[j]) << j;
    EXPECT_FLOAT_EQ(lose->visible[j]->localPosition().y, ys[j]) << j;
  }
  // Three open in one row, centred; the rest hidden.
  sys->levelupLevel = sys->equipupLevel = sys->weaponupLevel = 99;
  // Binding again is enough to apply changed gates; the window does not have to be reopened.
  lose->NimblyBindValue({}, false);
  ASSERT_EQ(lose->visible.size(), 3u);
  EXPECT_FALSE(Active("lose/Levelup"));
  // The expected positions are -515, -285 and -55.
  for (size_t j = 0; j < 3; ++j) { EXPECT_FLOAT_EQ(lose->visible[j]->localPosition().x, -515.0f + 230.0f * j) << j; }
  // Below every gate, nothing; a zero player level divides by nothing.
  sys->starupLevel = sys->skillupLevel = sys->unlockFightSoulLevel = 99;
  lose->NimblyBindValue({}, true);
  EXPECT_TRUE(lose->visible.empty());
  // A zero level would make the divisor zero, and the gauges must then read 0. The emptied list of
  // generals below covers the same case for the stars.
  player->Level = 0;
  EXPECT_EQ(lose->NimblyLevelUpValue(), 0.0f);
  EXPECT_EQ(lose->NimblySkillUpValue(), 0.0f);
  lose->wuJiangs.clear();
  EXPECT_EQ(lose->NimblyStarUpValue(), 0.0f);
  // The strengthening guide is withheld while payments go through the platform.
  EXPECT_TRUE(Active("lose/btns/ToStrong"));
  // The hook is read while the panel is bound, so it is set just before and cleared right after;
  // left in place it would reach into later tests.
  OverlayDelegate::IsPlatformSubmit = [] { return true; };
  lose->NimblyBindValue({}, true);
  OverlayDelegate::IsPlatformSubmit = nullptr;
  EXPECT_FALSE(Active("lose/btns/ToStrong"));
  // An advice button replaces the window stack with the general detail window.
  player->Level = 40;
  // The other five gates are still at 99, so this is the only advice button that comes back. The
  // player level has to be restored first because it was set to zero above.
  sys->equipupLevel = 0;
  lose->NimblyBindValue({}, true);
  ui->Click(std::string(kEnd) + "lose/Equipup");
  EXPECT_TRUE(StepUntil([this] { return Current() == BattleEndManager::kWuJiangDetailWindow && Settled(); }, 600))
      << Current();
}

// ---- the end lists ----

TEST_F(BattleEndListsTest, CardsBarsKillsAndDrops) {
  // The general of the sample content given initial stars.
  InstallChangedContent([](const fs::path& ui) {
    // Four directories up from the interface folder lies the content's root. The change has to be
    // made before Ready(), while the client has not loaded its tables yet.
    const fs::path file = ui.parent_path().parent_path().parent_path().parent_path() / "tables" / "actor.json";
    std::ifstream in(file);
    nlohmann::json t = nlohmann::json::parse(in);
    // Closed before the same file is opened again for writing.
    in.close();
    t["columns"].push_back("initialstar");
    // Every row gets a cell so that rows and columns stay the same length; only the sample general
    // has a value in it.
    for (auto& row : t["rows"]) row.push_back(row[0] == "wujiang_sample_0" ? "3" : "");
    std::ofstream(file) << t.dump();
  });
  ASSERT_TRUE(Ready());
  auto sys = Holder()->NimblySysInfo();
  // The first card is put exactly at this cap, and its kill level exactly at the maximum kill
  // level below. That makes it the edge case for the bars and for the hint alike.
  sys->maxWuJiangLevel = 60;
  sys->unlockKillLevel = 0;
  sys->unlockKillLevelId = -1;
  sys->maxKillLevel = 5;
  ASSERT_TRUE(Open(End(V(), true)));
  NimblyBattleEndPVEWuJiangList* list = Window()->wujiangList.get();
  // Rates are the filled part of a level, killNum is the total after the battle, and addNum is the
  // part of it that is new, with -1 for no gain to show.
  auto card = [](const char* name, int oldLevel, int newLevel, int expAdd, float oldRate, float newRate, int killNum,
                 int addNum, int killLevel) {
    auto w = std::make_shared<NimblyBattleEndWuJiang>();
    w->name = name;
    w->oldLevel = oldLevel;
    w->newLevel = newLevel;
    w->expAdd = expAdd;
    w->oldExpRate = oldRate;
    w->newExpRate = newRate;
    w->killNum = killNum;
    w->addNum = addNum;
    w->killLevel = killLevel;
    return w;
  };
  const std::vector<std::shared_ptr<NimblyBattleEndWuJiang>> values = {
      card("guanyu", 60, 60, 0, 1, 1, 50, 5, 5),            // 0 at the cap, no gain; kill level at the maximum
      card("liubei", 20, 20, 0, 0.3f, 0.3f, 9, -1, 0),      // 1 below the cap, no gain; no kill gain shown
      card("zhangfei", 20, 22, 400, 0.5f, 0.25f, 9, 4, 0),  // 2 two levels and more
  };
  // A copy is handed over, since the same values are needed again further down.
  list->UpdateList(std::vector<std::shared_ptr<NimblyBattleEndWuJiang>>(values), 0, false);
  ASSERT_EQ(list->items.size(), 3u);
  auto row = [&](size_t i) { return list->items[i]->GetComponent<NimblyBattleEndPVEWujiangProp>(); };
  // At the cap: both bars, the bar full, no gain text.
  EXPECT_TRUE(row(0)->expBar->sceneObject()->activeSelf());
  EXPECT_EQ(row(0)->expBar->fillAmount(), 1.0f);
  EXPECT_EQ(row(0)->expAdd->text(), "");
  // Below the cap without a gain: no bars; no kill gain: the total at once, no gain object.
  EXPECT_FALSE(row(1)->expBar->sceneObject()->activeSelf());
  EXPECT_FALSE(row(1)->addNumObj->activeSelf());
  EXPECT_EQ(row(1)->killNum->text(), "kills 9");
  // A gain of 1.75 levels in ten steps of 0.175 from 0.5: the fill passes 1 twice, once per level.
  EXPECT_EQ(row(2)->expAdd->text(), "+400");
  // The loop counts frames from UpdateList(), so no step may be put between the two. The fills run
  // 0.675, 0.85, 0.025, 0.2, 0.375, 0.55, 0.725, 0.9, 0.075, 0.25.
  std::vector<float> fills;
  for (int f = 0; f < 10; ++f) {
    Step();
    fills.push_back(row(2)->expBar->fillAmount());
  }
  int wraps = 0;
  // The bar drops only when it passes a full level, so each fall from one frame to the next is one
  // level gained.
  for (size_t i = 1; i < fills.size(); ++i) wraps += fills[i] < fills[i - 1];
  EXPECT_EQ(wraps, 2);
  EXPECT_NEAR(fills[2], 0.025f, 1e-4) << "1.025 less one";
  EXPECT_NEAR(fills.back(), 0.25f, 1e-4);
  EXPECT_FALSE(row(2)->levelUp->activeSelf()) << "the mark comes on the eleventh frame";
  EXPECT_EQ(row(2)->level->text(), "20");
  Step();
  EXPECT_TRUE(row(2)->levelUp->activeSelf());
  EXPECT_NE(row(2)->level->text(), "20");
  // The kills count up after 0.2 s of game time over 2 s of real time; the hint only below the
  // maximum kill level.
  EXPECT_EQ(row(2)->killNum->text(), "kills 5");
  EXPECT_EQ(row(2)->addNum->text(), "+0");
  list->NimblyplayFx();
  ASSERT_TRUE(StepUntil([&] { return row(2)->killNum->text() == "kills 9"; }, 120));
  EXPECT_EQ(row(2)->addNum->text(), "+4");
  Step(2);
  EXPECT_TRUE(row(2)->canKillLevelUpObj->activeSelf());
  EXPECT_FALSE(row(0)->canKillLevelUpObj->activeSelf());
  EXPECT_EQ(row(1)->killNum->text(), "kills 9") << "addNum -1 never counts";
  // Stopping shows the totals at once.
  list->UpdateList(std::vector<std::shared_ptr<NimblyBattleEndWuJiang>>(values), 0, false);
  list->NimblyplayFx();
  list->NimblystopFx();
  EXPECT_EQ(row(2)->killNum->text(), "kills 9");

  // The endless-attack cards: a general the cache lacks has no row to show.
  plat::SceneObject* attackObj = ui->Build(R"({"name": "attack", "children": [{"name": "view",
      "components": [{"type": "Panel", "depth": 5, "clipping": "SoftClip", "clipRegion": [0, 0, 600, 200]},
                     {"type": "ScrollView", "movement": "Horizontal"}],
      "children": [{"name": "Grid", "components": [{"type": "Grid", "arrangement": "Horizontal", "maxPerLine": 0,
                                                     "cellWidth": 130, "cellHeight": 160}]}]}]})",
                                           ui->Find("root/ui_win_battleend/win"));
  ASSERT_NE(attackObj, nullptr);
  // The list is added to an object tree built for this test, with its scroll view and grid already
  // in place.
  auto* attack = attackObj->AddComponent<NimblyBattleEndAlwaysattackWuJiangList>();
  const std::string owned = Generals().at(0);
  auto cached = Holder()->NimblyGetWuJiang(owned);
  // A life of 1000 and a loss of 250 leave the blood bar at 750 / 1000 = 0.75.
  cached->life = 1000;
  auto fighter = [](const std::string& name, bool isDead, int32_t bloodLoss) {
    auto a = std::make_shared<NimblyAlwaysAttackWuJiang>();
    a->name = name;
    a->isDead = isDead;
    a->bloodLoss = bloodLoss;
    a->killNum = 12;
    a->addNum = 2;
    return a;
  };
  attack->UpdateList(
      std::vector<std::shared_ptr<NimblyAlwaysAttackWuJiang>>{fighter(owned, false, 250), fighter(owned, true, 0),
                                                              fighter("stranger", false, 0)},
      0, false);
  // The unknown general still takes up a row; only its contents stay hidden, so the indexes of the
  // rows match those of the input.
  ASSERT_EQ(attack->items.size(), 3u);
  auto fought = [&](size_t i) { return attack->items[i]->GetComponent<NimblyBattleEndAlwaysAttackWuJiangProp>(); };
  EXPECT_TRUE(fought(0)->logo->sceneObject()->activeSelf());
  EXPECT_FLOAT_EQ(fought(0)->blood->fillAmount(), 0.75f);
  EXPECT_FALSE(fought(0)->dead->sceneObject()->activeSelf());
  // 12 kills with 2 of them new begin at 10.
  EXPECT_EQ(fought(0)->killNum->text(), "kills 10");
  EXPECT_TRUE(fought(1)->dead->sceneObject()->activeSelf());
  // A fallen general shows the mark in place of the blood bar, even though his recorded loss is 0.
  EXPECT_FALSE(fought(1)->blood->sceneObject()->activeSelf());
  EXPECT_FALSE(fought(2)->logo->sceneObject()->activeSelf()) << "the row shows nothing";
  attack->NimblyplayFx();
  ASSERT_TRUE(StepUntil([&] { return fought(0)->killNum->text() == "kills 12"; }, 120));

  // Drops by prefix.
  NimblyBattleEndItemList* items = Window()->itemList.get();
  auto drop = [](const char* name, int count) {
    auto d = std::make_shared<BattleDropItem>();
    d->name = name;
    d->count = count;
    return d;
  };
  // One drop for each prefix the cells treat differently, followed by a plain item. The order
  // matters because the checks address the cells by index.
  items->UpdateList(std::vector<std::shared_ptr<BattleDropItem>>{drop("wujiang_sample_0", 1), drop("soul_guanyu", 3),
                                                                 drop("jiangling_guanyu", 2), drop("chip_x", 4),
                                                                 drop("item_tongyongcailiao1", 5)},
                    0, false);
  ASSERT_EQ(items->items.size(), 5u);
  auto cell = [&](size_t i) { return items->items[i]->GetComponent<NimblyBattleEndItemProp>(); };
  EXPECT_EQ(cell(0)->count->text(), "") << "a general shows no count";
  // The stars are not there at once, hence the wait. Three is the number written into the actor
  // table at the start of the test.
  ASSERT_TRUE(StepUntil([&] { return cell(0)->starRoot->childCount() == 3; }, 60)) << "its initial stars";
  EXPECT_EQ(cell(1)->starRoot->childCount(), 0u);
  EXPECT_FALSE(cell(0)->chipSprite->sceneObject()->activeSelf());
  EXPECT_EQ(cell(1)->count->text(), "x3");
  EXPECT_TRUE(cell(1)->chipSprite->sceneObject()->activeSelf());
  EXPECT_EQ(cell(2)->chipSprite->spriteName(), "ui_com_jiangling01");
  EXPECT_TRUE(cell(3)->chipSprite->sceneObject()->activeSelf());
  // The chip mark belongs to the souls, the chips and the "jiangling_" drops; the general and the
  // plain item go without.
  EXPECT_FALSE(cell(4)->chipSprite->sceneObject()->activeSelf());
  EXPECT_EQ(cell(4)->icon->width(), 76);
  EXPECT_EQ(cell(4)->spItemFrame->width(), 88);
  // The tooltip depth is fixed at the first press.
  cell(4)->OnPress(true);
  const int32_t depth = cell(4)->depth;
  EXPECT_GT(depth, 0);
  // Raises the controller's depth between press and release. If the cell worked out its depth
  // again, the second value would differ by this change.
  Ctrl()->currentDepthOffset += 50;
  cell(4)->OnPress(false);
  EXPECT_EQ(cell(4)->depth, depth);
  // The offset belongs to the shared controller, so it is put back.
  Ctrl()->currentDepthOffset -= 50;
}

// ---- the main road ----

TEST_F(BattleEndWindowTest, MainRoadFromARealCampaignBattleToItsEnd) {
  ASSERT_TRUE(Ready());
  // The campaign battle through the launcher to the in-battle window.
  auto request = Campaign();
  request->wuJiangs = {"guanyu", "liubei"};
  std::shared_ptr<BattleEndInfo> ended;
  // The end record is not built by hand here; it is taken from the notice that the battle itself
  // sends.
  MsgCenter::instance()->Subscribe(MsgDef::Notify_BattleEnd, MsgAction::Named(this, "battleEnd", [&](const V& v) {
                                     ended = v.As<BattleEndInfo>();
                                   }));
  // The change to the battle window is passed as an action, so that the loading screen is up first
  // and the move happens behind it.
  NimblyBattleLoading::instance()->NimblyResetShow([request] {
    UIController* c = UIController::instance();
    c->TransTo(c->CurrentWindowObject(), BattleTempNimblyUIManager::kWindowName, plat::ValueArray{V(request), V(true)},
               true, nullptr);
  });
  ASSERT_TRUE(StepUntil([this] { return Current() == BattleTempNimblyUIManager::kBattleWindow && Settled(); }, 900));
  LevelBehaviour* director = LevelBehaviour::instance();
  // Read before the battle is started, so that the duration covers all of it.
  const double started = GameTime();
  // The battle may be running already by the time its window has settled; it is started here only
  // if not.
  if (!director->IsGaming()) director->DoStartBattle();
  ASSERT_TRUE(director->IsGaming());
  // The player wins: every enemy falls.
  ASSERT_TRUE(StepUntil(
      [&] {
        // Repeated at every step until the end record arrives, so enemies that become active later
        // fall too. Empty entries and enemies already dead are skipped.
        for (auto& e : director->activeEnemy)
          if (Soldier* s = e.get(); s && Soldier::Alive(s)) s->DecHp(1e15f, Soldier::HitDamType::Normal, nullptr);
        return ended != nullptr;
      },
      3000));
  ASSERT_TRUE(ended->isWin);
  // Whole seconds, with the fraction cut off: 12.9 becomes 12. The same number goes into the
  // window and is expected in the request.
  const int32_t duration = static_cast<int32_t>(GameTime() - started);
  // The routing opens the end window over the battle window.
  std::vector<std::string> shown;
  // Installed only after the battle, so that the list holds just what Open() shows. The battle
  // window is current and not the main window, so nothing is pushed underneath and one name is
  // expected.
  Ctrl()->windowShown = [&shown](const std::string& w) { shown.push_back(w); };
  ASSERT_TRUE(Open(ended, duration, {}));
  EXPECT_EQ(shown, std::vector<std::string>{battleendNimblyUIManager::kWindowName});
  ASSERT_EQ(Sent("PVEBattleEnd"), 1u);
  auto req = plat::proto::Decode<NimblyPVEBattleEndReq>(game.CommandsNamed("PVEBattleEnd")[0].plaintext);
  ASSERT_TRUE(req);
  EXPECT_EQ(req->daguanID, 1);
  EXPECT_EQ(req->xiaoguanID, 2);
  EXPECT_TRUE(req->isWin);
  // Compared with the record the battle produced, since the survivors and the kills of a real
  // fight are not known in advance.
  EXPECT_EQ(req->activePlayerCount, ended->alivePlayerCnt);
  EXPECT_EQ(req->duration, duration);
  ASSERT_EQ(req->killItems.size(), ended->playerInfo.size());
  ASSERT_TRUE(StepUntil([this] { return Active("win/btns/Sure"); }, 400)) << "the server accepted the end";
  EXPECT_EQ(Window()->itemList->items.size(), 2u);
  ui->Click(std::string(kEnd) + "win/btns/Sure");  // closes the window it lands on
  ASSERT_TRUE(StepUntil([this] { return Current() != battleendNimblyUIManager::kWindowName && Settled(); }));
  EXPECT_EQ(Events(SysMsgDef::Notify_Battle_Recyle), 1u);
}

}  // namespace

// The HengSao end window on the client's real start-up against the sample server, opened over two
// windows as the in-battle window opens it over itself: the end report built from the battle's end
// record, the kill count counting up on real time toward the server's count, the rank at the end,
// the centred row of generals, a failed report that still lets the player leave, and the main
// road from a real battle of the sample content to its end.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "BattleStartContent.h"
#include "HubFixture.h"
#include "battle/LevelBehaviour.h"
#include "battle/Soldier.h"
#include "battle/windows/BattleTempNimblyUIManager.h"
#include "battle/windows/NimblyBattleEndLists.h"
#include "battle/windows/NimblyBattleLoading.h"
#include "battle/windows/battleNimblyUIManager.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "modes/stages/hengsaobattleendNimblyUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/proto/Record.h"
#include "platform/widgets/Grid.h"
#include "records/BattleEnd.h"
#include "records/BattleStarts.h"
#include "records/CampaignRequests.h"
#include "records/ChallengeRequests.h"
#include "ui/NimblyAlertView.h"
#include "ui/UIController.h"

namespace {

using V = plat::Value;
using End = hengsaobattleendNimblyUIManager;
constexpr const char* kEnd = "root/ui_win_hengsaobattleend/";

// Opens the end window on an end record and follows it through the report, the count and the way
// out. Open stacks two plain windows over the main one first, because the sure button goes back
// several levels. The window then sends its report, and the server's answer supplies the count,
// rank and cards shown. Times are taken from the engine's real clock and checked as lower bounds,
// or within a few frames. Leave returns to the main window, where the next case can begin.
class HengSaoEndWindow : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    std::string why;
    // A fatal failure in SetUp keeps the test body from running, so no test starts without its
    // battle content.
    ASSERT_TRUE(battles.Load(std::string(NIMBLY_PROJECT_DIR) + "/" + sample::BattleStartContent::kPveLevelFile, &why))
        << why;
    battles.Register(game);
    // The battle window's statics outlive a test; they are reset here and in TearDown so that
    // neither side sees values from another battle.
    battleNimblyUIManager::ResetStatics();
  }
  void TearDown() override {
    battleNimblyUIManager::ResetStatics();
    HubTest::TearDown();
  }
  bool Ready() {
    if (!OpenMain()) return false;
    Quiet();
    // Texts become their keys in brackets, so the checks do not depend on a language.
    SysDelegate::getLocalStr = [](const std::string& key) -> std::string { return "L(" + key + ")"; };
    // Counts the recycle broadcasts, which show that leaving the end window lets go of the battle.
    MsgCenter::instance()->Subscribe(SysMsgDef::Notify_Battle_Recyle,
                                     MsgAction::Named(this, "recycle", [this](const V&) { ++recycles; }));
    return true;
  }
  static std::shared_ptr<NimblyStartHengSaoReq> Start(int32_t chapter, int32_t stage) {
    auto r = std::make_shared<NimblyStartHengSaoReq>();
    r->daGuanId = chapter;
    r->xiaoGuanId = stage;
    r->wuJiangs = {"guanyu", "liubei"};
    return r;
  }
  // Builds the record a finished battle leaves: the start request, from which the window takes the
  // chapter and stage it reports, and one entry per general with its kills, in the order given.
  static std::shared_ptr<BattleEndInfo> EndOf(std::shared_ptr<NimblyStartHengSaoReq> start,
                                              std::vector<std::pair<std::string, int32_t>> kills) {
    auto info = std::make_shared<BattleEndInfo>();
    info->url = "startHengSao";
    info->info = V(std::move(start));
    for (auto& [name, n] : kills) {
      auto p = std::make_shared<PlayerInfoOnBattleEnd>();
      p->name = name;
      p->killCnt = n;
      info->playerInfo.push_back(std::move(p));
    }
    return info;
  }
  // The mode windows under the end window ("sure" goes back three levels), then the end window.
  bool Open(std::shared_ptr<BattleEndInfo> info) {
    // After Show, the window must be both current and settled, as the opening continues over
    // several frames.
    return Show(std::move(info)) && StepUntil([this] { return Current() == End::kWindowName && Settled(); }, 600);
  }
  // The same without waiting for the window to count as open.
  bool Show(std::shared_ptr<BattleEndInfo> info) {
    UIController* c = Ctrl();
    // The two windows are added only from the main window. After a real battle the battle window
    // is current and the end window opens straight over it.
    if (Current() == mainNimblyUIManager::kWindowName)
      for (const char* w : {"ui_win_a", "ui_win_b"}) {
        c->ShowWindow(c->CurrentWindowObject(), w, std::nullopt, false, nullptr);
        if (!StepUntil([&] { return Current() == w && Settled(); }, 300)) return false;
      }
    // Taken just before the window is shown, so a delay measured from it is never shorter than the
    // window's own.
    opened = RealTime();
    c->ShowWindow(c->CurrentWindowObject(), End::kWindowName, plat::ValueArray{V(std::move(info))}, false, nullptr);
    return true;
  }
  End* Window() const {
    plat::SceneObject* o = ui->Find("root/ui_win_hengsaobattleend");
    return o ? o->GetComponent<End>() : nullptr;
  }
  bool Active(const std::string& path) const {
    plat::SceneObject* o = ui->Find(kEnd + path);
    return o && o->activeInHierarchy();
  }
  std::string Text(const std::string& path) const { return ui->LabelText(kEnd + path); }
  static double RealTime() { return plat::Engine::Current().clock().realtimeD(); }
  // Decodes the newest report as it was sent to the server; null when none was sent.
  std::shared_ptr<NimblyHengSaoEndPB> LastReport() {
    auto sent = game.CommandsNamed("HengSaoBattleEnd");
    if (sent.empty()) return nullptr;
    return plat::proto::Decode<NimblyHengSaoEndPB>(sent.back().plaintext);
  }
  // Leaves through the sure button: back to the main window.
  void Leave() {
    // The button appears only some time after opening, so a click made at once would miss it.
    ASSERT_TRUE(StepUntil([this] { return Active("Sure"); }, 600));
    ui->Click(std::string(kEnd) + "Sure");
    ASSERT_TRUE(StepUntil([this] { return Current() == mainNimblyUIManager::kWindowName && Settled(); }));
  }

  sample::BattleStartContent battles;
  double opened = 0;
  int recycles = 0;
};

TEST_F(HengSaoEndWindow, CountUpFollowsRealTime) {
  // The values fit total x seconds / 2, rounded down and held between 0 and the total. For 7 at
  // 0.5 s that is 1.75, shown as 1; for 1 at 1.99 s it is 0.995, still 0; 10 at 5 s stays at 10,
  // and a negative time gives 0.
  struct Case {
    int32_t total;
    double seconds;
    int32_t shown;
  } const cases[] = {{10, 0, 0}, {10, 1.0, 5}, {10, 2.0, 10}, {10, 5.0, 10}, {1, 1.99, 0},
                     {1, 2.0, 1},  {0, 1.0, 0}, {10, -1, 0},  {7, 0.5, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.total) + " at " + std::to_string(c.seconds));
    EXPECT_EQ(End::NimblyCountAt(c.total, c.seconds), c.shown);
  }
}

// Sends different kills in and gets different numbers back, so that a label filled from the local
// record would be noticed.
TEST_F(HengSaoEndWindow, ReportsEveryEntryAndShowsTheServersCountRankAndRow) {
  ASSERT_TRUE(Ready());
  // The server's own count and cards, per case.
  int32_t serverKills = 0;
  size_t cards = 0;
  // Installed once and reads serverKills and cards by reference, so each case sets them before it
  // opens the window.
  game.Replace("HengSaoBattleEnd", [&](const sample::GameServer::Command&) {
    NimblyHengSaoBattleEndResp r;
    r.battleEnd = std::make_shared<NimblyHengSaoBattleEnd>();
    r.battleEnd->killCount = serverKills;
    r.battleEnd->rank = 12;
    for (size_t i = 0; i < cards; ++i) {
      auto w = std::make_shared<NimblyBattleEndWuJiang>();
      w->name = i % 2 ? "liubei" : "guanyu";
      r.battleEnd->wuJiangs.push_back(std::move(w));
    }
    return sample::GameServer::Answer::Ok(r);
  });
  // sentKills is what the report must hold, the sum of the entries; serverKills is what the answer
  // holds and the label must reach. In the last case they are 2 and 1. The row moves left by half
  // a cell for each card after the first: 1 card gives 0, 2 give -0.5 and 4 give -1.5.
  struct Case {
    const char* what;
    std::vector<std::pair<std::string, int32_t>> kills;
    int32_t sentKills;
    int32_t serverKills;
    size_t cards;
    float rowCells;  // the row's x in cell widths
  } const cases[] = {
      {"kills summed, one general", {{"guanyu", 7}, {"liubei", 3}}, 10, 10, 1, 0},
      {"no kills: every entry still reported", {{"guanyu", 0}, {"liubei", 0}, {"zhangfei", 0}}, 0, 0, 4, -1.5f},
      {"the server's count is the one shown", {{"guanyu", 2}}, 2, 1, 2, -0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    serverKills = c.serverKills;
    cards = c.cards;
    recycles = 0;
    // Reports of earlier cases stay in the server's log, so the check is for one more, not for
    // one.
    const size_t before = Sent("HengSaoBattleEnd");
    ASSERT_TRUE(Open(EndOf(Start(2, 3), c.kills)));
    ASSERT_EQ(Sent("HengSaoBattleEnd"), before + 1);
    auto req = LastReport();
    ASSERT_TRUE(req);
    EXPECT_EQ(req->daguanID, 2);
    EXPECT_EQ(req->xiaoguanID, 3);
    EXPECT_EQ(req->killCount, c.sentKills);
    ASSERT_EQ(req->killItems.size(), c.kills.size());
    for (size_t i = 0; i < c.kills.size(); ++i) {
      EXPECT_EQ(req->killItems[i]->wuJiang, c.kills[i].first);
      // Entries without kills are reported too, in the order of the end record.
      EXPECT_EQ(req->killItems[i]->killCount, c.kills[i].second);
    }
    End* w = Window();
    ASSERT_NE(w, nullptr);
    // Read from the grid, so the expected position follows the layout's cell width.
    const float cell = w->wujiangList->grid->cellWidth;
    EXPECT_FLOAT_EQ(w->wujiangList->sceneObject()->localPosition().x, c.rowCells * cell);
    // The label shows 0 until the count starts; the sure button comes no sooner than 0.7 s; the
    // rank shows when the count has reached the server's number, 2.2 s after the sure button.
    double sureAt = -1;
    std::vector<int> shown;
    ASSERT_TRUE(StepUntil(
        [&] {
          // Keeps only the first moment the button is seen; the -1 marks that it has not been seen
          // yet.
          if (sureAt < 0 && Active("Sure")) sureAt = RealTime();
          if (!Active("rankBlock")) shown.push_back(std::stoi(Text("killCount")));
          return Active("rankBlock");
        },
        600));
    const double rankAt = RealTime();
    EXPECT_GE(sureAt - opened, 0.7 - 1e-6);
    // The 2.2 s are the 0.2 s pause before the count and the 2 s the count takes, whatever the
    // total.
    EXPECT_GE(rankAt - sureAt, 2.2 - 1e-6);
    // Equal neighbours are allowed, since the label keeps its number over several frames.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end())) << "counts up";
    EXPECT_LE(shown.back(), c.serverKills);
    EXPECT_EQ(Text("killCount"), std::to_string(c.serverKills));
    EXPECT_EQ(Text("rankBlock/rank"), "12");
    // An ASSERT inside Leave ends only Leave, so the macro passes the failure on. The next case
    // relies on starting from the main window.
    ASSERT_NO_FATAL_FAILURE(Leave());
    EXPECT_EQ(recycles, 1) << "leaving recycles the battle";
  }
}

// Reads the running label in the middle of the count, where the test above checks only its course
// and end.
TEST_F(HengSaoEndWindow, ShowsTenKillsAsFiveOneSecondIntoTheCount) {
  ASSERT_TRUE(Ready());
  game.Replace("HengSaoBattleEnd", [](const sample::GameServer::Command&) {
    NimblyHengSaoBattleEndResp r;
    r.battleEnd = std::make_shared<NimblyHengSaoBattleEnd>();
    r.battleEnd->killCount = 10;
    return sample::GameServer::Answer::Ok(r);
  });
  ASSERT_TRUE(Open(EndOf(Start(1, 1), {{"guanyu", 10}})));
  ASSERT_TRUE(StepUntil([this] { return Active("Sure"); }, 600));
  // The count starts 0.2 s after the sure button, on the first frame after that pause: the label
  // then reads what one real second of counting gives, within a frame.
  const double frame = 1.0 / 30;
  // The earliest moment the count can begin, measured from the frame in which the button was seen.
  const double start = RealTime() + 0.2;
  // Waits one frame more than a second, because the count may begin up to a frame after the pause.
  ASSERT_TRUE(StepUntil([&] { return RealTime() >= start + 1.0 + frame; }, 200));
  const int shown = std::stoi(Text("killCount"));
  // The bounds allow for the frames on either side: at 0.967 s the count gives 4.83, shown as 4,
  // and at 1.067 s it gives 5.33, shown as 5. The label may read either.
  EXPECT_GE(shown, End::NimblyCountAt(10, 1.0 - frame));
  EXPECT_LE(shown, End::NimblyCountAt(10, 1.0 + 2 * frame));
  EXPECT_EQ(End::NimblyCountAt(10, 1.0), 5);
}

// With the report refused there is no answer to show, but the player must still get out and the
// battle must still be recycled.
TEST_F(HengSaoEndWindow, AFailedReportShowsTheErrorThenALeavingSure) {
  ASSERT_TRUE(Ready());
  game.InjectFault("HengSaoBattleEnd", sample::PostFault::Code(930));
  // Uses Show because the error alert comes up first; only after it is answered is the window
  // awaited as open.
  ASSERT_TRUE(Show(EndOf(Start(1, 2), {{"guanyu", 4}})));
  NimblyAlertView* alert = NimblyAlertView::instance();
  ASSERT_TRUE(StepUntil([&] { return alert->NimblyOpened(); }, 600));
  EXPECT_FALSE(Active("Sure")) << "hidden while the error shows";
  Step(4);
  std::optional<plat::Vec2> at = ui->ScreenCentreOf(alert->sureBtn.get());
  ASSERT_TRUE(at);
  // Clicks at the button's place on the screen and checks which object took the click, so
  // something lying over the alert would fail the test.
  ASSERT_EQ(ui->ClickAt(*at), alert->sureBtn.get());
  ASSERT_TRUE(StepUntil([this] { return Current() == End::kWindowName && Settled(); }));
  EXPECT_TRUE(Active("Sure"));
  EXPECT_FALSE(Active("rankBlock"));
  // The generals come from the server's answer, so the row stays empty without one.
  EXPECT_TRUE(Window()->wujiangList->items.empty());
  ASSERT_NO_FATAL_FAILURE(Leave());
  EXPECT_EQ(recycles, 1);
}

// Takes the end record from a played battle instead of building it, then hands it to the window as
// the tests above do.
TEST_F(HengSaoEndWindow, MainRoadFromARealBattleToItsEnd) {
  ASSERT_TRUE(Ready());
  auto request = Start(1, 2);
  std::shared_ptr<BattleEndInfo> ended;
  // Keeps the record broadcast at the end of the battle; the loop further down runs until it is
  // set.
  MsgCenter::instance()->Subscribe(MsgDef::Notify_BattleEnd, MsgAction::Named(this, "battleEnd", [&](const V& v) {
                                     ended = v.As<BattleEndInfo>();
                                   }));
  // The request is captured by value, so the callback holds its own reference whenever the loading
  // screen runs it.
  NimblyBattleLoading::instance()->NimblyResetShow([request] {
    UIController* c = UIController::instance();
    c->TransTo(c->CurrentWindowObject(), BattleTempNimblyUIManager::kWindowName, plat::ValueArray{V(request), V(true)},
               true, nullptr);
  });
  ASSERT_TRUE(StepUntil([this] { return Current() == BattleTempNimblyUIManager::kBattleWindow && Settled(); }, 900));
  ASSERT_EQ(Sent("startHengSao"), 1u);
  LevelBehaviour* director = LevelBehaviour::instance();
  // Starts the battle only if it is not already running.
  if (!director->IsGaming()) director->DoStartBattle();
  ASSERT_TRUE(director->IsGaming());
  ASSERT_TRUE(StepUntil(
      [&] {
        // Repeated on each step until the end record arrives, so enemies that appear later are hit
        // as well. References to soldiers already gone give null and are passed over.
        for (auto& e : director->activeEnemy)
          if (Soldier* s = e.get(); s && Soldier::Alive(s)) s->DecHp(1e15f, Soldier::HitDamType::Normal, nullptr);
        return ended != nullptr;
      },
      3000));
  ASSERT_TRUE(ended->info.Is<NimblyStartHengSaoReq>());
  int32_t sum = 0;
  // Summed from the record, since how many kills the battle credits is not fixed here.
  for (const auto& p : ended->playerInfo) sum += p->killCnt;
  ASSERT_TRUE(Open(ended));
  auto req = LastReport();
  ASSERT_TRUE(req);
  EXPECT_EQ(req->daguanID, 1);
  EXPECT_EQ(req->xiaoguanID, 2);
  EXPECT_EQ(req->killCount, sum);
  ASSERT_EQ(req->killItems.size(), ended->playerInfo.size());
  // The rank block appears only after an accepted report, as the failed one above shows.
  ASSERT_TRUE(StepUntil([this] { return Active("rankBlock"); }, 600)) << "the server accepted the end";
  EXPECT_EQ(Text("killCount"), std::to_string(sum));
  EXPECT_EQ(Text("rankBlock/rank"), "7");
  EXPECT_EQ(Window()->itemList->items.size(), 1u);
  ui->Click(std::string(kEnd) + "Sure");
  // Leave is not used, because other windows lie under this one than in the tests above; it is
  // enough that the end window is no longer current.
  ASSERT_TRUE(StepUntil([this] { return Current() != End::kWindowName && Settled(); }));
  EXPECT_EQ(recycles, 1);
}

}  // namespace

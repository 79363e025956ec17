// The best-of-three challenge-back and VS windows, from the real arena main window against the
// sample server's arena: which window a fight record opens, the challenge button through the
// wait, the refusal without a challenge, the VS window on a copy of the record with the opponent
// built from the other player's details, and the series from VS three windows back, from the main
// window.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "WangZheFixture.h"
#include "battle/windows/NimblyBattleLoading.h"
#include "modes/arena/fightrecordNimblyUIManager.h"
#include "modes/arena/wangzheNimblyUIManager.h"
#include "modes/arena/wangzhehostilityNimblyUIManager.h"
#include "modes/arena/wangzheoppformationNimblyUIManager.h"
#include "modes/arena/wangzhevsNimblyUIManager.h"
#include "platform/physics/Collider.h"
#include "records/Arena.h"
#include "records/WangZheRequests.h"
#include "records/WelfareRequests.h"

namespace {

using MainW = wangzheNimblyUIManager;
using Host = wangzhehostilityNimblyUIManager;
using Vs = wangzhevsNimblyUIManager;
using Formation = wangzheoppformationNimblyUIManager;

class WangZheHostility : public WangZheTest {
 protected:
  void SetUp() override {
    WangZheTest::SetUp();
    formats["TongTianOppFormationTitle"] = "{0}'s line-ups";
    formats["pvpnexthostilitytime"] = "wait {0}";
    formats["pvphostility"] = "strike back";
  }
  // A fight record against the first offered opponent.
  std::shared_ptr<NimblyFightRecord> Record(bool win, bool mine, bool revenged) {
    auto r = std::make_shared<NimblyFightRecord>();
    r->win = win;
    r->myChanllenge = mine;
    r->revenged = revenged;
    r->oppInfo = std::make_shared<NimblyPlayerBaseInfo>();
    r->oppInfo->playerID = arena->opponents().at(0)->playerId;
    return r;
  }
  // The fight records window over the main window, then the record's detail from it.
  bool OpenRecord(const std::shared_ptr<NimblyFightRecord>& record, const std::string& expected) {
    Tap(MainPath("bottom/FightRecordBtn"));
    if (!WaitFor(fightrecordNimblyUIManager::kWindowName)) return false;
    Window<MainW>()->NimblyFightRecordDetail(record);
    return WaitFor(expected);
  }
  static std::string MainPath(const std::string& rel) { return std::string("root/") + MainW::kWindowName + "/window/" + rel; }
  static std::string HostPath(const std::string& rel) { return std::string("root/") + Host::kWindowName + "/" + rel; }
  static std::string VsPath(const std::string& rel) { return std::string("root/") + Vs::kWindowName + "/" + rel; }
  bool ButtonOn() const {
    plat::SceneObject* b = ui->Find(HostPath("TiaoZhan"));
    auto* box = b ? b->GetComponent<plat::BoxCollider>() : nullptr;
    return box && box->enabled();
  }
};

// A lost defence not yet answered opens the challenge-back window; a win, an own challenge or an
// answered defence the read-only formation window. Both hide the other player's formations by rank.
TEST_F(WangZheHostility, AFightRecordOpensChallengeBackOnlyForALostUnansweredDefence) {
  ASSERT_TRUE(OpenRealMain(2, 0));
  struct Case {
    const char* name;
    bool win, mine, revenged;
    const char* opened;
    const char* panel;
  };
  const Case cases[] = {
      {"lost defence, unanswered", false, false, false, Host::kWindowName, "formations"},
      {"lost defence, answered", false, false, true, Formation::kWindowName, "formations"},
      {"won defence", true, false, false, Formation::kWindowName, "formations"},
      {"own challenge lost", false, true, false, Formation::kWindowName, "formations"},
  };
  const int32_t rank = arena->opponents().at(0)->rank;
  const size_t hidden = static_cast<size_t>(NimblyWangZheBaseWindow::HiddenCount(rank));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenRecord(Record(c.win, c.mine, c.revenged), c.opened));
    EXPECT_EQ(HiddenRows(std::string("root/") + c.opened, c.panel), hidden);
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), 2, nullptr);
    ASSERT_TRUE(WaitFor(MainW::kWindowName));
  }
  // A record without the other player's id opens nothing and asks nothing.
  const size_t details = Sent("WangZheRankPlayerDetail");
  auto noId = Record(false, false, false);
  noId->oppInfo->playerID.clear();
  auto noInfo = Record(false, false, false);
  noInfo->oppInfo = nullptr;
  for (const auto& r : {noId, noInfo}) Window<MainW>()->NimblyFightRecordDetail(r);
  Step(10);
  EXPECT_EQ(Current(), MainW::kWindowName);
  EXPECT_EQ(Sent("WangZheRankPlayerDetail"), details);
}

// The challenge button through the wait: a countdown on a disabled button while the cached wait
// runs, enabled at zero when a challenge is left; without one it stays disabled and the challenge
// is refused with the toast, opening nothing.
TEST_F(WangZheHostility, TheChallengeButtonFollowsTheWaitAndTheChallengesLeft) {
  struct Case {
    int32_t leave;
    int64_t wait;
    bool onAfter;
  };
  for (const Case& c : {Case{2, 2500, true}, Case{0, 2500, false}, Case{1, 0, true}, Case{0, 0, false}}) {
    SCOPED_TRACE(std::to_string(c.leave) + "/" + std::to_string(c.wait));
    ASSERT_TRUE(OpenRealMain(c.leave, c.wait));
    ASSERT_TRUE(OpenRecord(Record(false, false, false), Host::kWindowName));
    const std::string label = HostPath("TiaoZhan/text");
    if (c.wait > 0) {
      EXPECT_EQ(ui->LabelText(label), "wait 00:02");
      EXPECT_FALSE(ButtonOn());
      Holder()->NimblyCountDown(3);
    }
    EXPECT_TRUE(StepUntil([&] { return ui->LabelText(label) == "strike back"; }, 300));
    EXPECT_EQ(ButtonOn(), c.onAfter);
    if (!c.onAfter) {
      ClearToast();
      Window<Host>()->OnTiaoZhanNimblyClick(nullptr);
      EXPECT_EQ(NextToast(), "L(wangzheleavecountnotenough)");
      Step(10);
      EXPECT_EQ(Current(), Host::kWindowName);
    }
    Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), kPlain, std::nullopt, false, nullptr);
    ASSERT_TRUE(WaitFor(kPlain));
  }
}

class WangZheVsWindow : public WangZheHostility {};

// The challenge opens VS with a copy of the record and the other player as the opponent; a swap
// there changes only the copy and goes with the battle request, and the series starts three
// windows back, from the main window.
TEST_F(WangZheVsWindow, VsFightsOnACopyThreeWindowsBack) {
  ASSERT_TRUE(OpenRealMain(2, 0));
  ASSERT_TRUE(OpenRecord(Record(false, false, false), Host::kWindowName));
  Tap(HostPath("TiaoZhan"));
  ASSERT_TRUE(WaitFor(Vs::kWindowName));
  Vs* vs = Window<Vs>();
  std::shared_ptr<NimblyWangZhePB> main = Window<MainW>()->info;
  ASSERT_NE(vs->info, main) << "a copy";
  const auto offered = arena->opponents().at(0);
  EXPECT_EQ(vs->opp->playerId, offered->playerId);
  EXPECT_EQ(vs->opp->rank, offered->rank);
  EXPECT_EQ(vs->backLevel, 3);
  EXPECT_EQ(HiddenRows(std::string("root/") + Vs::kWindowName, "opp"),
            static_cast<size_t>(NimblyWangZheBaseWindow::HiddenCount(offered->rank)));
  std::map<std::string, std::vector<std::string>> before;
  for (const auto& f : main->formations) before[f->name.value_or("")] = f->wuJiangs;
  NimblyWangZheBaseWindow* mine = vs->myWindow.get();
  ASSERT_NE(mine, nullptr);
  TapSwap(*mine, 0);
  TapSwap(*mine, 1);
  ASSERT_TRUE(mine->NimblyFormationChanged());
  for (const auto& f : main->formations) EXPECT_EQ(f->wuJiangs, before[f->name.value_or("")]) << "the main record untouched";
  // The opponent's formation window from VS hides the same rows.
  Tap(VsPath("OppDetail"));
  ASSERT_TRUE(WaitFor(Formation::kWindowName));
  EXPECT_EQ(HiddenRows(std::string("root/") + Formation::kWindowName, "formations"),
            static_cast<size_t>(NimblyWangZheBaseWindow::HiddenCount(offered->rank)));
  Tap(std::string("root/") + Formation::kWindowName + "/CloseBtn");
  ASSERT_TRUE(WaitFor(Vs::kWindowName));
  const size_t saves = Sent("WangZheChangeFormation");
  Tap(VsPath("FightBtn"));
  ASSERT_TRUE(StepUntil([&] { return arena->lastBattle().has_value() && Current() == "ui_win_BattleTemp" && Settled(); }))
      << Current();
  EXPECT_EQ(arena->lastBattle()->oppId, offered->playerId);
  EXPECT_TRUE(arena->lastBattle()->changeFormation);
  for (const char* gone : {Vs::kWindowName, Host::kWindowName, fightrecordNimblyUIManager::kWindowName})
    EXPECT_EQ(WindowObject(gone), nullptr) << gone;
  EXPECT_EQ(Sent("WangZheChangeFormation"), saves);
  if (NimblyBattleLoading* l = NimblyBattleLoading::instance()) l->NimblyHide();
}

}  // namespace

// The event stage battle end window opened over two windows (the event stage window and the battle
// window stand below it) as the battle routing opens it: the end command it sends (or not), what a
// win and a loss show, the showcase of newly won generals, and the way out after a failed command.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EventStageFixture.h"
#include "battle/LevelBehaviour.h"
#include "battle/windows/NimblyBattleEndLists.h"
#include "core/BoxedAction.h"
#include "modes/stages/ActivityPvebattleendNimblyUIManager.h"
#include "net/NimblyWuJiangCache.h"
#include "platform/widgets/Grid.h"
#include "records/BattleEnd.h"
#include "records/BattleStarts.h"
#include "ui/NimblyAlertView.h"
#include "ui/NimblyReceivedItemView.h"

namespace {

using V = plat::Value;
using End = ActivityPvebattleendNimblyUIManager;
// Prefix for the paths that Active(), LabelText and Click take; the trailing slash lets a path
// relative to the window be appended as it is.
constexpr const char* kEnd = "root/ui_win_activityPvebattleend/";

// The showcase as a window that keeps its parameters.
struct KeptShowcase : UIManager {
  // Static because the window is created through the type registry by name, so a test holds no
  // instance to read from. It outlives a test, hence the clear in SetUp.
  static inline plat::ValueArray pars;
  void NimblyDoInitShow(const Pars& p, InitShowDone done) override {
    // A window opened without parameters is kept as an empty array, so a size check fails cleanly
    // instead of reading a missing value.
    pars = p.value_or(plat::ValueArray{});
    done();
  }
};

class EventStageEndWindowTest : public EventStageTest {
 protected:
  void SetUp() override {
    EventStageTest::SetUp();
    KeptShowcase::pars.clear();
    // The handler reads `result` when the command arrives, not when it is registered. A test can
    // therefore reshape the result after SetUp, as long as it does so before the end window opens.
    game.Handle("ActivityPveBattleEnd", [this](const sample::GameServer::Command&) {
      ActivityPveBattleResp reply;
      reply.battleEndResp = std::make_shared<NimblyBattleEndRespExt>();
      reply.battleEndResp->resp = result;
      reply.ActivityPve = std::make_shared<ActivityPveInitResp>();
      // Differs from the 3 that the fixture's event state carries by default, so finding 41 in the
      // cache shows that this reply was stored.
      reply.ActivityPve->leaveCount = 41;
      return sample::GameServer::Answer::Ok(reply);
    });
    result = std::make_shared<NimblyBattleEndResp>();
    result->isWin = true;
  }
  // An ASSERT can leave a test before it resets specId, so the reset is repeated here, before the
  // base class tears down. The null check covers a test that ended without a LevelBehaviour.
  void TearDown() override {
    plat::TypeRegistry::Instance().Unregister("showwujiangNimblyUIManager");
    if (LevelBehaviour* d = LevelBehaviour::instance()) d->specId = 0;
    EventStageTest::TearDown();
  }
  bool Ready() {
    if (!Open()) return false;
    plat::TypeRegistry::Instance().Register<KeptShowcase>("showwujiangNimblyUIManager");
    return true;
  }
  static std::shared_ptr<StartActivityPveReq> Request() {
    auto r = std::make_shared<StartActivityPveReq>();
    r->wuJiangName = "wujiang_sample_0";
    r->xiaoguanId = 4;
    return r;
  }
  // The battle's own account, from which the end command is built: the request gives the general
  // and stage, the players give the kill items in this order (guanyu 7, liubei 3), and
  // alivePlayerCnt 1 arrives as activeCount 1.
  static std::shared_ptr<BattleEndInfo> Info(bool isWin, bool skip = false) {
    auto info = std::make_shared<BattleEndInfo>();
    info->url = "ActivityPveBattle";
    info->isWin = isWin;
    info->bSkip = skip;
    info->info = V(Request());
    for (const char* name : {"guanyu", "liubei"}) {
      auto p = std::make_shared<PlayerInfoOnBattleEnd>();
      p->name = name;
      p->killCnt = name[0] == 'g' ? 7 : 3;
      info->playerInfo.push_back(std::move(p));
    }
    info->alivePlayerCnt = 1;
    return info;
  }
  static std::shared_ptr<BattleDropItem> Drop(const std::string& name) {
    auto d = std::make_shared<BattleDropItem>();
    d->name = name;
    d->count = 1;
    return d;
  }
  // Opens the end window over two plain windows; true once it holds a result and is idle.
  bool OpenEnd(std::shared_ptr<BattleEndInfo> info) {
    // Each window is opened from the current one and awaited before the next, so the end window
    // really has two windows below it.
    UIController* c = Ctrl();
    for (const char* w : {"ui_win_a", "ui_win_b"}) {
      c->ShowWindow(c->CurrentWindowObject(), w, std::nullopt, false, nullptr);
      if (!WaitFor(w)) return false;
    }
    // The second parameter is the battle's duration; the 42 comes back in the command's duration
    // field.
    c->ShowWindow(c->CurrentWindowObject(), End::kWindowName, plat::ValueArray{V(std::move(info)), V(int32_t{42}), V(plat::ValueArray{})},
                  false, nullptr);
    // battleEndRespInfo is also filled when no command is sent, so this wait serves the local
    // results as well as the server's.
    return StepUntil([this] { return EndWindow() && EndWindow()->battleEndRespInfo && Settled(); }, 600);
  }
  // Null until the window exists and again once its destruction is pending, so waits must test it
  // before reading a member.
  End* EndWindow() const {
    plat::SceneObject* o = WindowObject(End::kWindowName);
    return o ? o->GetComponent<End>() : nullptr;
  }
  // False for a missing object and for one under a hidden parent: "win/btns/Sure" reads false
  // whenever the win panel is hidden, whatever the button's own state.
  bool Active(const std::string& path) const {
    plat::SceneObject* o = ui->Find(kEnd + path);
    return o && o->activeInHierarchy();
  }

  std::shared_ptr<NimblyBattleEndResp> result;
};

TEST_F(EventStageEndWindowTest, ReportsTheBattleOrShowsALocalResult) {
  ASSERT_TRUE(Ready());
  struct Case {
    const char* what;
    bool isWin, skip;
    int32_t specId;
    size_t sent;
    bool winPanel;
  };
  // The columns isWin and skip go into the battle info, while winPanel is what must show. They
  // disagree on purpose in the last two rows: a skipped win shows the loss panel, and specId 3
  // turns a loss into a win.
  const Case cases[] = {
      {"a won battle", true, false, 0, 1, true},
      {"a lost battle", false, false, 0, 1, false},
      {"a skipped battle is a loss, not reported", true, true, 0, 0, false},
      {"the scripted level 3 is a win, not reported", false, false, 3, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Without this, Sent would also count the commands of earlier cases.
    game.ClearLog();
    result->isWin = c.isWin;
    LevelBehaviour::instance()->specId = c.specId;
    ASSERT_TRUE(OpenEnd(Info(c.isWin, c.skip)));
    EXPECT_EQ(Sent("ActivityPveBattleEnd"), c.sent);
    EXPECT_EQ(Active("win"), c.winPanel);
    EXPECT_EQ(Active("lose"), !c.winPanel);
    if (c.sent) {
      // Decodes the bytes the server received, so the check covers the request as sent rather than
      // the window's own copy.
      auto req = plat::proto::Decode<NimblyLieZhuanEndReq>(game.CommandsNamed("ActivityPveBattleEnd").back().plaintext);
      ASSERT_TRUE(req);
      EXPECT_EQ(req->wuJiangName, "wujiang_sample_0");
      EXPECT_EQ(req->xiaoguanId, 4);
      EXPECT_EQ(req->isWin, c.isWin);
      EXPECT_EQ(req->activeCount, 1);
      EXPECT_EQ(req->duration, 42);
      ASSERT_EQ(req->killItems.size(), 2u);
      EXPECT_EQ(req->killItems[0]->wuJiang, "guanyu");
      EXPECT_EQ(req->killItems[0]->killCount, 7);
      // The reply's event state replaces the cached one.
      EXPECT_EQ(Holder()->wuJCache.activityPveInitResp->leaveCount, 41);
    }
    // Must come before the wait below: for the scripted level the button has to be there already,
    // while an ordinary win may take up to 300 steps to show it.
    if (c.specId == 3) {
      EXPECT_TRUE(Active("win/btns/Sure")) << "at once";
      EXPECT_FALSE(Active("win/money")) << "no experience row";
    }
    if (c.winPanel) {
      ASSERT_TRUE(StepUntil([this] { return Active("win/btns/Sure"); }, 300));
      // Gives the hurt info button time to appear, so its absence on the scripted level is not
      // just a matter of looking too early.
      Step(60);
      EXPECT_EQ(Active("win/btns/HurtInfoBtn"), c.specId != 3);
    }
    EXPECT_FALSE(Active("win/btns/reFight")) << "never offered";
    // Cleared before going back to the main window, so the next case starts from the same state as
    // the first.
    LevelBehaviour::instance()->specId = 0;
    ASSERT_TRUE(ShowMain());
  }
}

TEST_F(EventStageEndWindowTest, AWinShowsItsGainsCentredCardsAndTheShowcaseOfNewGenerals) {
  ASSERT_TRUE(Ready());
  // Taken before the window opens, as a name the player already holds; dropped below, it must come
  // out as not new.
  const std::string owned = Holder()->GetAllWuJiangNames().at(0);
  result->star = 2;
  // A zero gain hides both the gold icon and its amount, while the 250 experience is shown as
  // "+250".
  result->moneyAdd = 0;
  result->playerExpAdd = 250;
  for (int i = 0; i < 3; ++i) {
    auto card = std::make_shared<NimblyBattleEndWuJiang>();
    card->name = Holder()->GetAllWuJiangNames().at(static_cast<size_t>(i));
    result->wuJiangs.push_back(std::move(card));
  }
  // Four drops fill the item list, but the showcase gets three: soul_x is not a general. The
  // repeated wujiang_new is new the first time and not the second.
  result->items = {Drop("wujiang_new"), Drop("soul_x"), Drop("wujiang_new"), Drop(owned)};
  ASSERT_TRUE(OpenEnd(Info(true)));
  // The showcase opens on top of the end window, so it is the current window while EndWindow()
  // still finds the one beneath.
  ASSERT_TRUE(StepUntil([this] { return Current() == End::kShowWuJiangWindow && Settled(); }));
  End* w = EndWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(Active("win/money/goldIcon"));
  EXPECT_FALSE(Active("win/money/goldAdd"));
  EXPECT_EQ(ui->LabelText(std::string(kEnd) + "win/money/expAdd"), "+250");
  EXPECT_EQ(battleNimblyUIManager::statics().star, 2);
  // Three cards: the list sits one cell to the left.
  ASSERT_EQ(w->wujiangList->items.size(), 3u);
  EXPECT_FLOAT_EQ(w->wujiangList->sceneObject()->localPosition().x, -w->wujiangList->grid->cellWidth);
  EXPECT_EQ(w->itemList->items.size(), 4u);
  // The showcase: one entry per general drop, new only for the first of a name not owned before.
  ASSERT_EQ(KeptShowcase::pars.size(), 2u);
  std::vector<std::pair<std::string, bool>> got;
  for (const V& e : KeptShowcase::pars[0].AsArray())
    got.emplace_back(e.As<NimblyShowWuJiangItem>()->itemName, e.As<NimblyShowWuJiangItem>()->isNew);
  const std::vector<std::pair<std::string, bool>> want = {{"wujiang_new", true}, {"wujiang_new", false}, {owned, false}};
  EXPECT_EQ(got, want);
  EXPECT_TRUE(w->showWuJiang);
  EXPECT_FALSE(w->ShowHint(nullptr));
  // The destiny popup is handed the new general once per drop.
  EXPECT_EQ(End::NewGenerals(*w->battleEndRespInfo, w->allWuJiangNames),
            (std::vector<std::string>{"wujiang_new", "wujiang_new"}));
  BoxedAction::From(KeptShowcase::pars[1])();
  EXPECT_FALSE(w->showWuJiang);
  EXPECT_FALSE(Active("win/btns/reFight"));
}

TEST_F(EventStageEndWindowTest, ALossListsTheItemsStillDropped) {
  ASSERT_TRUE(Ready());
  // Both the server's result and the battle info passed below say the battle was lost.
  result->isWin = false;
  result->items = {Drop("item_a"), Drop("item_b")};
  ASSERT_TRUE(OpenEnd(Info(false)));
  ASSERT_TRUE(StepUntil([this] { return Active("lose"); }));
  EXPECT_EQ(EndWindow()->loseItemList->items.size(), 2u);
  EXPECT_TRUE(EndWindow()->itemList->items.empty());
  EXPECT_TRUE(Active("lose/btns/Sure"));
  EXPECT_FALSE(Active("win/btns/Sure"));
}

TEST_F(EventStageEndWindowTest, AFailedEndCommandShowsTheErrorThenASureThatLeaves) {
  ASSERT_TRUE(Ready());
  // The fault takes the place of the handler's normal answer, so no result comes back from the
  // server.
  game.InjectFault("ActivityPveBattleEnd", sample::PostFault::Code(930));
  UIController* c = Ctrl();
  for (const char* win : {"ui_win_a", "ui_win_b"}) {
    c->ShowWindow(c->CurrentWindowObject(), win, std::nullopt, false, nullptr);
    ASSERT_TRUE(WaitFor(win));
  }
  // Opened by hand rather than through OpenEnd, which waits for a result and an idle stack; here
  // the next thing to wait for is the alert.
  c->ShowWindow(c->CurrentWindowObject(), End::kWindowName, plat::ValueArray{V(Info(true)), V(int32_t{42}), V(plat::ValueArray{})},
                false, nullptr);
  NimblyAlertView* alert = NimblyAlertView::instance();
  ASSERT_TRUE(StepUntil([&] { return alert->NimblyOpened(); }, 600));
  Step(4);
  ClickAlert(true);
  // The battle info says won, yet after the failure the button to leave is the one on the loss
  // panel.
  ASSERT_TRUE(StepUntil([this] { return Current() == End::kWindowName && Settled() && Active("lose/btns/Sure"); }));
  ui->Click(std::string(kEnd) + "lose/btns/Sure");
  ASSERT_TRUE(StepUntil([this] { return Current() != End::kWindowName && Settled(); })) << Current();
}

}  // namespace

// The main window over the sample server: the opening with its main sync, player bar and game
// entry report; the one-shot popups and the popup chain; the stamina texts and refresh; a failed
// first sync; the click handlers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HubFixture.h"
#include "battle/BattleCamera.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "net/NimblyMoWangCache.h"
#include "net/NimblyPVECache.h"
#include "records/Activities.h"
#include "records/Envelope.h"
#include "records/AllRecords.h"
#include "records/TimedModes.h"
#include "resources/ObjectCache.h"
#include "resources/ResourceUpdateManager.h"

namespace {

using mainNimblyUIManagerTest = HubTest;

TEST_F(mainNimblyUIManagerTest, OpensOverTheSampleServerWithThePlayerBarAndReportsTheEntryOncePerLogin) {
  ASSERT_TRUE(OpenMain());
  mainNimblyUIManager* m = Main();
  ASSERT_TRUE(m);
  EXPECT_EQ(Sent("syncMainInfo"), 1u);
  ASSERT_TRUE(m->resp && m->resp->playerInfo);
  EXPECT_EQ(m->resp->playerInfo, Holder()->NimblyPlayerInfo());  // the cached record, not the reply
  EXPECT_EQ(Label("topwindow/topleft/level"), "Lv.42");
  EXPECT_EQ(Label("topwindow/topleft/vipLevel"), "V3");
  EXPECT_EQ(Label("topwindow/topleft/value/value/silver/num"), "1234567");
  EXPECT_EQ(Label("topwindow/topleft/value/value/gold/num"), "2500");
  EXPECT_EQ(Label("topwindow/topleft/value/value/power/num"), "80");
  EXPECT_EQ(Label("topwindow/topleft/value/value/power/max"), "120");
  EXPECT_EQ(Label("topwindow/topleft/value/value/fight"), std::to_string(Holder()->NimblyTopFight()));
  EXPECT_FALSE(ui->Find("root/ui_win_main/bottomwindow/leftwindow/Liaotian")->activeSelf());
  EXPECT_FALSE(ui->Find("root/ui_win_main/entries/addBtn")->activeSelf());
  // Below the download level the background download begins without asking: with no question
  // answered, its archive is fetched (the download may be over by now; the server's log is not).
  EXPECT_TRUE(StepUntil([&] { return Gets("1.0.0-bg.zip") == 1; }));
  // The daily announcement asked once for the activity list; its empty list opens nothing.
  ASSERT_TRUE(StepUntil([&] { return Sent("getActivityList") == 1; }));
  EXPECT_FALSE(Holder()->NimblyGongGaoDailyFirst);
  Step(10);
  EXPECT_EQ(Current(), "ui_win_main");
  EXPECT_EQ(HostCalls("enterGame"), 1u);

  // A second opening in the same login answers from the caches and reports nothing more.
  Ctrl()->ResetMain("ui_win_start", true, nullptr);
  ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_start" && !Ctrl()->isShowingWindow; }));
  ASSERT_TRUE(ShowMain());
  EXPECT_EQ(Sent("syncMainInfo"), 1u);
  EXPECT_EQ(HostCalls("enterGame"), 1u);
  // A new login reports again.
  mainNimblyUIManager::clear(true);
  Ctrl()->ResetMain("ui_win_start", true, nullptr);
  ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_start" && !Ctrl()->isShowingWindow; }));
  ASSERT_TRUE(ShowMain());
  EXPECT_EQ(HostCalls("enterGame"), 2u);
}

TEST_F(mainNimblyUIManagerTest, OneGeneralPlaysTheFirstDialogueAndTwoNever) {
  struct Case {
    int generals, owned;
    size_t debates;
  } const cases[] = {{1, 1, 1}, {2, 2, 0}, {12, 8, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.owned);
    debates.clear();
    shape.generals = c.generals;
    shape.owned = c.owned;
    if (!Ctrl()) { ASSERT_TRUE(Boot()); }
    Holder()->NimblyClearForLogout();
    mainNimblyUIManager::clear(true);
    Ctrl()->ResetMain("ui_win_start", true, nullptr);
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(ShowMain());
    ASSERT_EQ(Holder()->NimblyGetAllWuJiangs().size(), static_cast<size_t>(c.owned));
    EXPECT_EQ(debates.size(), c.debates);
    if (c.debates) { EXPECT_EQ(debates.at(0), "FirstMainDialog " + Holder()->BattleFormation()->wuJiangs.at(0)); }
  }
}

TEST_F(mainNimblyUIManagerTest, TheActivityPopupThenTheFeaturedGeneralAndNeitherAgainInTheRun) {
  adjust = [](NimblyMainPBRespExt& r) {
    r.showMainHuoDong = true;
    r.showMainWuJiang = true;
    r.showMainWuJiangType = 2;
    r.showMainWuJiangName = "wujiang_zhaoyun";
  };
  ASSERT_TRUE(Boot());
  Ctrl()->ResetMain(mainNimblyUIManager::kWindowName, false, nullptr);
  ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_huodong" && !Ctrl()->isShowingWindow; }));
  EXPECT_EQ(Ctrl()->Windows.size(), 1u);  // shown over the main window
  // Closing the activity window runs the next popup step on the main window.
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_main" && !Ctrl()->isShowingWindow; }));
  Main()->NimblydoInit();
  ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_showlimitwujiang" && !Ctrl()->isShowingWindow; }));
  UIManager* featured = Ctrl()->CurrentWindowObject()->GetComponent<UIManager>();
  ASSERT_TRUE(featured);
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_main" && !Ctrl()->isShowingWindow; }));
  // The next sync of the run asks again; neither opens.
  Main()->NimblyAfterReloadValue();
  Step(30);
  EXPECT_EQ(Current(), "ui_win_main");
  EXPECT_FALSE(mainNimblyUIManager::statics().ShowHuoDongFlag);
  EXPECT_FALSE(mainNimblyUIManager::statics().ShowMainWuJiangFlag);
}

TEST_F(mainNimblyUIManagerTest, TheTomorrowGiftWithItsLoginFlagOpensOnceAndTheFlagIsCleared) {
  adjust = [](NimblyMainPBRespExt& r) {
    for (auto& g : r.conditionGiftResps)
      if (!g->isConditionGift) g->loginPopup = true;
  };
  ASSERT_TRUE(Boot());
  Ctrl()->ResetMain(mainNimblyUIManager::kWindowName, false, nullptr);
  ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_TomorrowGift" && !Ctrl()->isShowingWindow; }));
  auto t = Holder()->NimblyGetTomarrowGift();
  ASSERT_TRUE(t);
  EXPECT_FALSE(t->loginPopup);
  ASSERT_TRUE(ShowMain());
  Step(30);
  EXPECT_EQ(Current(), "ui_win_main");
}

TEST_F(mainNimblyUIManagerTest, StaminaTextsCountUpFromAColouredLabel) {
  ASSERT_TRUE(OpenMain());
  Quiet();
  mainNimblyUIManager* m = Main();
  m->StopRoutine("powerAdd");
  const std::string powerPath = "topwindow/topleft/value/value/power/num";
  struct Case {
    int32_t power, max;
    const char* text;
  } const cases[] = {{120, 100, "[58E3FF]120[-]"}, {99, 100, "99"}, {100, 100, "100"}};
  for (const Case& c : cases) {
    m->NimblysetPowerText(c.power, c.max);
    EXPECT_EQ(Label(powerPath), c.text) << c.power << "/" << c.max;
  }
  for (auto [text, number] : std::vector<std::pair<std::string, int64_t>>{
           {"[58E3FF]105[-]", 105}, {"105", 105}, {"", 0}, {"[58E3FF]", 0}, {"abc", 0}})
    EXPECT_EQ(mainNimblyUIManager::ReadNumber(text), number) << text;
  // Counting up from 105 shown in colour, with a maximum below it: coloured all the way.
  m->NimblysetPowerText(105, 100);
  NimblyPlayerInfo p = *Holder()->NimblyPlayerInfo();
  p.power = 130;
  p.maxPower = 100;
  m->NimblyUpdatePlayerInfo(p);
  Step(15);
  const std::string mid = Label(powerPath);
  EXPECT_EQ(mid.rfind("[58E3FF]", 0), 0u) << mid;
  EXPECT_GE(mainNimblyUIManager::ReadNumber(mid), 105);
  EXPECT_LT(mainNimblyUIManager::ReadNumber(mid), 130);
  Step(30);
  EXPECT_EQ(Label(powerPath), "[58E3FF]130[-]");
  // A lower number is written at once.
  p.power = 90;
  m->NimblyUpdatePlayerInfo(p);
  EXPECT_EQ(Label(powerPath), "90");
}

TEST_F(mainNimblyUIManagerTest, TheStaminaRefreshWaitsTheSecondsPartOfTheNextPoint) {
  ASSERT_TRUE(OpenMain());
  Quiet();
  mainNimblyUIManager* m = Main();
  const std::string powerPath = "topwindow/topleft/value/value/power/num";
  struct Case {
    int64_t nextMs;
    double notBefore, byThen;
  } const cases[] = {{150000, 29.5, 30.0}, {180000, 0.0, 0.2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.nextMs);
    m->StopRoutine("powerAdd");
    Holder()->nextPowerTime = c.nextMs;
    Holder()->NimblyPlayerInfo()->power = 81;
    Holder()->NimblyPlayerInfo()->maxPower = 120;
    const double enabled = engine->clock().timeD();
    m->NimblyDoEnable();
    // The enable binds the bar (a one-second count); then the refresh alone writes the label.
    ASSERT_TRUE(StepUntil([&] { return Label(powerPath) == "81"; }, 100));
    ASSERT_LT(Holder()->NimblyPlayerInfo()->power, 120);
    Step(60);  // every count of the bar has ended
    if (c.nextMs == 150000) { ASSERT_EQ(Label(powerPath), "81"); }
    SetTextOf(powerPath, "x");
    const double start = engine->clock().timeD();
    // The refresh writes the cached stamina, whatever the holder's own clock made of it.
    ASSERT_TRUE(StepUntil([&] { return Label(powerPath) == std::to_string(Holder()->NimblyPlayerInfo()->power); }, 2000));
    // The wait runs from the enable; once it is over, the label is written again at once.
    EXPECT_GE(engine->clock().timeD() - enabled, c.notBefore);
    EXPECT_LE(engine->clock().timeD() - start, c.byThen);
  }
}

// The client's login window releases its asset group outright when it is destroyed (the plain
// window standing in for it here releases it only once unused).
class ReleasesTheLoginGroup : public plat::Component {
 public:
  void OnDestroy() override {
    if (ObjectCache* cache = ObjectCache::instance()) cache->ClearGroup("ui_win_start", true);
  }
};

// Opened from the login window, as the zone entry does: the login window is destroyed as the main
// window settles and its clean-up releases its asset group, which the way back loads again.
TEST_F(mainNimblyUIManagerTest, AFailedFirstSyncEndsTheOpeningAndReturnsToTheLoginWindow) {
  const struct {
    const char* what;
    sample::PostFault fault;
    bool fromLogin;
  } cases[] = {{"a refused sync", sample::PostFault::Code(912), false},
               {"a garbled sync after the login window", sample::PostFault::Garble(), true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    if (!c.fromLogin) {
      ASSERT_TRUE(Boot());
    } else {
      Ctrl()->ResetMain("ui_win_start", true, nullptr);
      ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_start" && !Ctrl()->isShowingWindow; }));
      ASSERT_TRUE(Ctrl()->CurrentWindowObject());
      Ctrl()->CurrentWindowObject()->AddComponent<ReleasesTheLoginGroup>();
    }
    std::vector<std::string> errors;
    SysDelegate::Action sure;
    SysDelegate::showWarning = [&](const std::string&, const std::string& content, const std::string&,
                                   SysDelegate::Action onSure, bool) {
      errors.push_back(content);
      sure = std::move(onSure);
    };
    log->Clear();
    game.InjectFault("syncMainInfo", c.fault);
    Ctrl()->ResetMain(mainNimblyUIManager::kWindowName, false, nullptr);
    // The transport shows its error; once the player has read it, the window stack is not locked:
    // the player is back at the login window.
    ASSERT_TRUE(StepUntil([&] { return static_cast<bool>(sure); }));
    EXPECT_EQ(errors.size(), 1u);
    // confirmed inside a frame, as a tap is
    bool pressed = false;
    const auto tap = engine->driver().AddPump("player", [&] {
      if (pressed) return;
      pressed = true;
      sure();
    });
    ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_start" && !Ctrl()->isShowingWindow; }));
    engine->driver().RemoveHook(tap);
    EXPECT_TRUE(ui->Find("root/ui_win_start")) << "the login window's object is shown";
    EXPECT_FALSE(log->Contains("could not be shown")) << ::testing::PrintToString(log->texts());
    EXPECT_FALSE(log->Contains("没有找到资源")) << ::testing::PrintToString(log->texts());
    EXPECT_EQ(HostCalls("enterGame"), 0u);
    EXPECT_FALSE(mainNimblyUIManager::statics().hasLogin);
  }
}

}  // namespace

namespace {

using mainNimblyUIManagerTest = HubTest;

TEST_F(mainNimblyUIManagerTest, ASyncWithRivalRewardsAndNoTestServerOpensAndChatType0LeavesTheChatEntryWithoutEffect) {
  adjust = [](NimblyMainPBRespExt& r) {
    r.isTest = false;
    r.chatType = 0;
    for (int i = 0; i < 3; ++i) r.xianrenRewards.push_back(std::make_shared<NimblyRewardRecord>());
  };
  ASSERT_TRUE(OpenMain());
  EXPECT_TRUE(Holder()->NimblyShowFBCommunity);  // not a test server: the community entry is offered
  EXPECT_EQ(Holder()->ChatType, 0);
  EXPECT_EQ(Label("topwindow/topleft/level"), "Lv.42");
  Main()->Invoke(Main()->sceneObject(), "OnLiaotianNimblyClick");
  Step(20);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Current(), "ui_win_main");
}

TEST_F(mainNimblyUIManagerTest, ActivatingTheWindowClosesAnOpenBattleCamera) {
  ASSERT_TRUE(OpenMain());
  // The camera of the second start-up stage, opened as a battle would, with an effect running.
  BattleCamera* bc = BattleCamera::instance();
  ASSERT_TRUE(bc);
  bc->Open(false);
  bc->Shake(30, 60);
  ASSERT_TRUE(bc->IsOpen());
  Ctrl()->ResetMain("ui_win_start", true, nullptr);
  ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_start" && !Ctrl()->isShowingWindow; }));
  ASSERT_TRUE(bc->IsOpen());
  ASSERT_TRUE(ShowMain());
  EXPECT_FALSE(bc->IsOpen());
  EXPECT_FALSE(bc->shake.Running());
}

TEST_F(mainNimblyUIManagerTest, PlayerInfoChangesRebindTheBarWhileTheWindowIsActive) {
  ASSERT_TRUE(OpenMain());
  Quiet();
  const std::string goldPath = "topwindow/topleft/value/value/gold/num";
  Holder()->NimblyPlayerInfo()->gold = 3000;
  MsgCenter::instance()->Broadcast(MsgDef::Notify_PlayerInfoChanged, plat::Value());
  ASSERT_TRUE(StepUntil([&] { return Label(goldPath) == "3000"; }, 100));
  // Once another window has replaced it, the window no longer listens.
  plat::SceneObject* mainObj = Main()->sceneObject();
  plat::LiveRef<plat::SceneObject> ref(mainObj);
  plat::ui::Label* gold = ui->Find("root/ui_win_main/" + goldPath)->GetComponent<plat::ui::Label>();
  plat::LiveRef<plat::ui::Label> goldRef(gold);
  // The mail window lists an empty mailbox before it takes the main window's place.
  game.Replace("RefreshMail", [](const sample::GameServer::Command&) {
    return sample::GameServer::Answer::Ok(NimblyPlayerMailInfo());
  });
  Main()->Invoke(nullptr, "OnMailNimblyClick");
  ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_mailmain" && Settled(); }));
  Holder()->NimblyPlayerInfo()->gold = 4000;
  MsgCenter::instance()->Broadcast(MsgDef::Notify_PlayerInfoChanged, plat::Value());
  Step(40);
  if (plat::ui::Label* l = goldRef.get()) { EXPECT_EQ(l->text(), "3000"); }
}

}  // namespace

namespace {

using mainNimblyUIManagerTest = HubTest;

TEST_F(mainNimblyUIManagerTest, TheLegionRestartReachesTheWindowOnlyWhileItIsEnabled) {
  int fetched = 0;
  ASSERT_TRUE(OpenMain());
  // Over the seam that start-up filled.
  MainWindowSeams::Current().initLegion = [&](std::function<void(const MainWindowSeams::LegionAnswer&)> answer) {
    ++fetched;
    MainWindowSeams::LegionAnswer a;
    a.isLegion = true;
    answer(a);
  };
  // Covered by a window shown over it, the main window is disabled and does not listen.
  Main()->Invoke(nullptr, "OnnicknameNimblyClick");
  ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_mainplayerinfo" && Settled(); }));
  MsgCenter::instance()->Broadcast(NimblyWorkMsg::Notify_RestartLegion, plat::Value());
  Step(5);
  EXPECT_EQ(fetched, 0);
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_main" && Settled(); }));
  // Enabled again: the restart reopens the legion from the main window.
  MsgCenter::instance()->Broadcast(NimblyWorkMsg::Notify_RestartLegion, plat::Value());
  EXPECT_EQ(fetched, 1);
  EXPECT_TRUE(StepUntil([&] { return Current() == "ui_win_legion" && Settled(); }));
}

}  // namespace

namespace {

using mainNimblyUIManagerTest = HubTest;

// From `backDownShowLimitLevel` on, the opening waits for the player's answer to the background
// download prompt, behind the battle loading screen. A reply without its player part carries no
// limit (0), so every level is at it.
TEST_F(mainNimblyUIManagerTest, AtTheBackgroundDownloadLevelTheOpeningWaitsForThePromptsAnswer) {
  adjust = [](NimblyMainPBRespExt& r) { r.resp = nullptr; };
  int loadingShown = 0, loadingHidden = 0;
  ASSERT_TRUE(Boot());
  // Over the loading screen's seams that start-up filled.
  MainWindowSeams::Current().battleLoadingShow = [&] { ++loadingShown; };
  MainWindowSeams::Current().battleLoadingHide = [&] { ++loadingHidden; };
  ResourceUpdateManager* m = ResourceUpdateManager::instance();
  ASSERT_NE(m, nullptr);
  m->bCloseBackDownTips = false;
  Ctrl()->ResetMain(mainNimblyUIManager::kWindowName, false, nullptr);
  ASSERT_TRUE(StepUntil([&] { return loadingShown == 1; }));
  EXPECT_FALSE(m->bBeginBackDown);
  Step(30);
  EXPECT_FALSE(Current() == mainNimblyUIManager::kWindowName && Settled());
  m->bCloseBackDownTips = true;  // the player has answered the prompt
  ASSERT_TRUE(StepUntil([&] { return Current() == mainNimblyUIManager::kWindowName && Settled(); }));
  EXPECT_EQ(loadingHidden, 1);
}

}  // namespace

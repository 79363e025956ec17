// The shared PVP battle window "ui_win_pvpbattle" on the client's real start-up against the sample
// server: its modes told by the opening arguments, the life bars, the end routing of every mode
// (the end commands through the real request path, the end windows on top, the levels gone back)
// and a best-of-three match played through the real director with set-ups of content/battles,
// whose damage records the statistics window shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <fstream>
#include <memory>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "HubFixture.h"
#include "battle/LevelBehaviour.h"
#include "battle/Soldier.h"
#include "battle/runner/BattleSetup.h"
#include "battle/windows/BattleBaseState.h"
#include "battle/windows/BattleEndManager.h"
#include "battle/windows/BattleTempNimblyUIManager.h"
#include "battle/windows/hurtinfoNimblyUIManager.h"
#include "battle/windows/pvpbattleNimblyUIManager.h"
#include "core/LocalPlayerData.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/ArenaRequests.h"
#include "records/BattleEnd.h"
#include "records/BattleStarts.h"
#include "records/BattleUnit.h"
#include "records/CampaignRequests.h"
#include "records/CountryWarRequests.h"
#include "records/LegionWar.h"
#include "records/LevelInfo.h"
#include "records/WangZheRequests.h"
#include "ui/UIPageTable.h"

namespace {

using V = plat::Value;
using W = pvpbattleNimblyUIManager;
using Answer = sample::GameServer::Answer;
using Command = sample::GameServer::Command;

// The end windows of the modes, which belong to other features: each records what it was opened
// with.
struct Opened {
  // The name the window's scene object carries, which the tests compare with the kXxxEndWindow
  // constants.
  std::string window;
  plat::ValueArray pars;
};
// One log for the whole process, because the windows are built through the type registry and a
// test has no pointer of its own to hand them. Entries outlive a test, so SetUp, TearDown and the
// loops over cases clear it; an old entry would end a wait for the next end window too early.
std::vector<Opened>& OpenedEnds() {
  static std::vector<Opened> v;
  return v;
}
// Replaces every mode's end window while staying a real BattleEndManager, so the base class's
// statistics button still works on it. The records it finds in its parameters go into the
// inherited hurtRecords, which the best-of-three test relies on when it clicks that button.
class CapturingEnd : public BattleEndManager {
 public:
  // Finds the damage records by trying every parameter instead of a fixed index, since each mode
  // passes its own parameter list. If several parameters held records, the last one would win.
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override {
    // The parameters are copied, so a test can read them after this call has ended; a null list is
    // recorded as an empty array.
    OpenedEnds().push_back({sceneObject()->name(), pars ? *pars : plat::ValueArray{}});
    // The match's records, wherever the mode puts them.
    if (pars)
      for (const V& v : *pars)
        if (auto r = HurtRecordsOf(v); !r.empty()) hurtRecords = r;
    // There is nothing to load, so the show is reported as finished at once.
    onFinished();
  }
};
// Gives the two legion war windows a class without behaviour, enough for them to lie under the
// battle window and be gone back to.
class PlainWindow : public UIManager {};

// SetUp writes a prefab for each name, Ready() registers a class and TearDown unregisters it. A
// mode with a new end window needs its name here for all three.
constexpr const char* kEndWindows[] = {W::kPvpEndWindow,       W::kMeleeEndWindow,    W::kLegionWarEndWindow,
                                       W::kCountryWarEndWindow, W::kHuBaoEndWindow,    W::kTongTianEndWindow,
                                       W::kBaZhenTuEndWindow};
constexpr const char* kPlainWindows[] = {W::kLegionWarWindow, W::kLegionWarSelectWindow};

// Drops the seven characters of "ui_win_" and adds the class suffix: "ui_win_pvpbattle" would give
// "pvpbattleNimblyUIManager". Upper and lower case are kept as they are, and a name shorter than
// seven characters would make substr throw.
std::string EndClassOf(const std::string& window) { return window.substr(7) + "NimblyUIManager"; }

// A file that cannot be opened gives an empty string, not an error, so the failure shows up in the
// JSON parsing that follows.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Drives the battle window by messages: Ready() starts the client and hooks the events, Open()
// puts the window up in a chosen mode, End() builds a result and Broadcast() delivers it. What
// follows is read from OpenedEnds(), shown, nextFights, recycles and the server's command log.
class PvpBattleWindow : public HubTest {
 protected:
  void SetUp() override {
    HubTest::SetUp();
    // The content is changed before Ready() starts the client, so start-up already sees the added
    // windows and item rows.
    InstallChangedContent([](const fs::path& ui) {
      // A bare panel on the UI layer is enough for a window to open; its behaviour comes from the
      // class Ready() registers under the matching name.
      for (const char* w : kEndWindows)
        std::ofstream(ui / (std::string(w) + ".prefab"))
            << R"({"name": ")" << w << R"(", "layer": "UILayer", "components": [{"type": "Panel"}]})";
      for (const char* w : kPlainWindows)
        std::ofstream(ui / (std::string(w) + ".prefab"))
            << R"({"name": ")" << w << R"(", "layer": "UILayer", "components": [{"type": "Panel"}]})";
      // Two head pictures the drop sprites can bind: the stand-in and the opponent's.
      const fs::path items = ui.parent_path().parent_path().parent_path().parent_path() / "tables" / "item.json";
      // ReadFile has closed its stream by the time the same path is opened for writing below,
      // which empties the file. The whole table is therefore parsed first and written back with
      // the new rows.
      nlohmann::json t = nlohmann::json::parse(ReadFile(items.string()));
      // This picture is the one expected when the opening arguments carry an empty head.
      t["rows"].push_back({"ui_head_npc54", "npc", "1", "atlas_head", "head_npc54", ""});
      // "ui_head_opp" is the default head of Open(), so a window opened without a head of its own
      // should end up with the sprite "head_opp".
      t["rows"].push_back({"ui_head_opp", "opp", "1", "atlas_head", "head_opp", ""});
      std::ofstream(items) << t.dump();
    });
    OpenedEnds().clear();
    // The battle state and the window's seams are static as well, so what an earlier test left
    // there would change which mode or text this one sees.
    BattleBaseState::Reset();
    W::ResetSeams();
  }
  void TearDown() override {
    // The registry is shared by the whole process; a capturing class left in it would be built for
    // later tests that open the same window name.
    for (const char* w : kEndWindows) plat::TypeRegistry::Instance().Unregister(EndClassOf(w));
    for (const char* w : kPlainWindows) plat::TypeRegistry::Instance().Unregister(EndClassOf(w));
    W::ResetSeams();
    BattleBaseState::Reset();
    OpenedEnds().clear();
    HubTest::TearDown();
  }
  // Must succeed before anything else in a test. The hooks are set after OpenMain, so nothing done
  // during start-up can replace them.
  bool Ready() {
    if (!OpenMain()) return false;
    Quiet();
    // Wraps the key instead of looking up a text, so an expectation such as "L(autobtn)" tells
    // which key was asked for, whatever the sample content says.
    SysDelegate::getLocalStr = [](const std::string& key) { return "L(" + key + ")"; };
    // Records every window shown, those opened underneath included, so the routing test empties
    // the list just before it broadcasts an end.
    Ctrl()->windowShown = [this](const std::string& w) { shown.push_back(w); };
    for (const char* w : kEndWindows) plat::TypeRegistry::Instance().Register<CapturingEnd>(EndClassOf(w));
    for (const char* w : kPlainWindows) plat::TypeRegistry::Instance().Register<PlainWindow>(EndClassOf(w));
    // One event carries two meanings: a payload of true counts as the start of a next fight,
    // anything else as a recycle. The handler holds this, so each test ends with Unsubscribe().
    bus()->Subscribe(SysMsgDef::Notify_Battle_Recyle, MsgAction::Named(this, "recycle", [this](const V& v) {
                       (v.IsBool() && v.AsBool() ? nextFights : recycles) += 1;
                     }));
    return true;
  }
  MsgCenterT<int>* bus() const { return MsgCenter::instance(); }
  // Looks the window up afresh and gives null when it is not there. Call it again after each
  // Open(), since going back to the main window may have ended the earlier one.
  W* Win() const {
    plat::SceneObject* o = ui->Find("root/ui_win_pvpbattle");
    return o ? o->GetComponent<W>() : nullptr;
  }
  // Opens the window over the windows named (each on top of the last) with the opponent and the
  // mode arguments after the units and the level.
  bool Open(plat::ValueArray mode, std::vector<std::string> under = {}, std::string head = "ui_head_opp") {
    // Each window has to be current and settled before the next is opened, because the next call
    // takes the current window as the one it opens from.
    for (const std::string& w : under) {
      Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), w, std::nullopt, false, nullptr);
      if (!StepUntil([&] { return Current() == w && Settled(); })) return false;
    }
    // The five arguments common to all modes: units, level, opponent id, name and head. The mode
    // arguments follow from the sixth place on, so three of them make the tower's eight and two
    // make the relay's seven.
    plat::ValueArray args{V(plat::ValueArray{}), V(std::make_shared<LevelInfo>()), V(std::string("opp-7")),
                          V(std::string("Rival")), V(head)};
    for (V& v : mode) args.push_back(std::move(v));
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), W::kWindowName, std::move(args), true, nullptr);
    return StepUntil([&] { return Current() == W::kWindowName && Settled(); });
  }
  // The end of a battle: three own generals (two alive) and two enemy generals and a soldier.
  static std::shared_ptr<BattleEndInfo> End(V request, bool win, bool skip, int32_t alive = 2) {
    // The same six fighters come back whatever the outcome, so expected values can be worked out
    // by hand: own kills are 4 + 2 + 1 = 7. A win or a skip changes just the flags, not the lists.
    auto e = std::make_shared<BattleEndInfo>();
    e->info = std::move(request);
    e->isWin = win;
    e->bSkip = skip;
    // Set apart from the alive flags below: the default 2 matches them, but the country war test
    // passes 0, 3 and 7 to show which of the two sources is used.
    e->alivePlayerCnt = alive;
    // The fractions are deliberate test data: 37.9 has to arrive as 37 where a command carries
    // whole numbers and as 37.9 where it carries a float. The dead general has a large loss, so a
    // command that should drop it shows the difference.
    const struct {
      const char* name;
      bool alive;
      float lq;
      int32_t loss;
      int32_t kills;
    } mine[] = {{"guanyu", true, 37.9f, 1200, 4}, {"liubei", true, 5.5f, 300, 2}, {"zhangfei", false, 0, 9000, 1}};
    for (const auto& m : mine) {
      auto p = std::make_shared<PlayerInfoOnBattleEnd>();
      p->name = m.name;
      p->alive = m.alive;
      p->lq = m.lq;
      p->bloodLoss = m.loss;
      p->killCnt = m.kills;
      e->playerInfo.push_back(std::move(p));
    }
    // One living general, one dead general and one living soldier, so a list of living enemy
    // generals may hold caocao alone, and each of the other two fails for a different reason.
    const struct {
      const char* name;
      bool alive;
      bool general;
    } theirs[] = {{"caocao", true, true}, {"xuchu", false, true}, {"soldier_daobing", true, false}};
    for (const auto& t : theirs) {
      auto x = std::make_shared<EnemyInfoOnBattleEnd>();
      x->name = t.name;
      x->alive = t.alive;
      x->isWujiang = t.general;
      x->lq = 12.25f;
      x->bloodLoss = 800;
      e->enemyInfo.push_back(std::move(x));
    }
    return e;
  }
  // The tests read the life bars right after this call, so they count on the window handling the
  // message before Broadcast returns.
  void Broadcast(const std::shared_ptr<BattleEndInfo>& e) { bus()->Broadcast(MsgDef::Notify_BattleEnd, V(e)); }
  // The subscription is found by owner and name; the handler plays no part in the match and can be
  // null.
  void Unsubscribe() { bus()->Unsubscribe(SysMsgDef::Notify_Battle_Recyle, MsgAction::Named(this, "recycle", nullptr)); }

  std::vector<std::string> shown;
  // Counts of the recycle event with true and with any other payload, fed by the handler set in
  // Ready().
  int nextFights = 0, recycles = 0;
};

TEST_F(PvpBattleWindow, TheOpeningArgumentsChooseTheModeTheAutoButtonAndTheSkipText) {
  ASSERT_TRUE(Ready());
  // Kept outside the table so that the strike's check can compare pointers: the window has to hold
  // this very request.
  auto strike = std::make_shared<CountryWarAttackReq>();
  struct Case {
    const char* what;
    plat::ValueArray mode;
    // The stored preference before the window opens. Several rows store true and still expect no
    // button, which shows that the mode decides about the button, not the preference.
    bool storedAuto;
    bool button;   // once shown
    bool autoOn;   // the cards' auto release
    const char* skipTips;
    // Checks the window's mode fields; rows about the button or the preference alone just return
    // true.
    std::function<bool(const W&)> flags;
  } cases[] = {
      {"ladder (five arguments)", {}, true, false, false, "L(skipTips)", [](const W& w) { return !w.isSeqBattle; }},
      {"tower (eight arguments, shown by the last)", {V(false), V(), V(true)}, true, true, true, "L(skipTips)",
       [](const W& w) { return !w.isCrossPvp && !w.isSeqBattle; }},
      {"tower with the preference cleared", {V(false), V(), V(true)}, false, true, false, "L(skipTips)",
       [](const W&) { return true; }},
      {"eight arguments, the last false", {V(false), V(), V(false)}, true, false, false, "L(skipTips)",
       [](const W&) { return true; }},
      {"relay arena (two integers)", {V(int32_t{1}), V(int32_t{2})}, true, false, false, "L(skipReduceCountTips)",
       [](const W& w) { return w.isCrossPvp && w.myFormationId == 1 && w.oppFormationId == 2; }},
      {"best of three", {V(true), V(plat::ValueArray{V(std::make_shared<LevelInfo>())})}, true, false, false,
       "L(skipReduceCountTips)", [](const W& w) { return w.isSeqBattle && w.levelInfos.size() == 1; }},
      {"melee: the button once the window shows", {V(std::make_shared<NimblyMeleeStartBattleReq>())}, true, true, true,
       "L(skipReduceCountTips)", [](const W& w) { return w.isMeleePVP; }},
      {"eight-trigram array", {V(std::make_shared<NimlbyBaZhenTuFightReq>())}, true, true, true, "L(skipTips)",
       [](const W& w) { return w.isBaZhenTu && w.baZhenTuFightReq; }},
      {"legion war", {V(std::make_shared<NimblyStartLegionWarReq>())}, true, false, false, "L(legionWarSkipTips)",
       [](const W& w) { return w.isLegionWar && w.legionWarReq; }},
      {"country-war strike", {V(strike)}, true, false, false, "L(skipTips)",
       [strike](const W& w) { return w.isCountryWarFight && w.countryWarAttackReq == strike; }},
      {"country-war encounter", {V(std::make_shared<CountryWarStartPersonEventReq>())}, true, false, false,
       "L(countryWar_skipPersonEventBattleTips)", [](const W& w) { return w.isCountryWarStartEventFight; }},
      {"six arguments of another type", {V(std::make_shared<NimblyStartPVPReq>())}, true, false, false, "L(skipTips)",
       [](const W& w) { return !w.isMeleePVP && !w.isLegionWar && !w.isBaZhenTu; }},
  };
  // The reference is not const because the mode arguments are moved out of each row.
  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The skip text is shared state. It is put back to the common text here, or a mode that does
    // not set its own would show the text of the row before.
    BattleBaseState::Current().skipTips = "L(skipTips)";
    LocalPlayerData::SetBool(W::PVPAutoReleaseKey, c.storedAuto);
    ASSERT_TRUE(Open(std::move(c.mode)));
    W* w = Win();
    ASSERT_TRUE(w);
    EXPECT_TRUE(c.flags(*w));
    // The button is found even while it is switched off, so its own active flag can be compared
    // both ways.
    EXPECT_EQ(ui->Find("root/ui_win_pvpbattle/autoRelease")->activeSelf(), c.button);
    // The label names what a click would do next to the switch, so it reads "beAutoBtn" while auto
    // release is on and "autobtn" while it is off.
    if (c.button) { EXPECT_EQ(w->autoLabel->text(), c.autoOn ? "L(beAutoBtn)" : "L(autobtn)"); }
    EXPECT_EQ(BattleBaseState::Current().skipTips, c.skipTips);
    // Id and name are expected to be the same in every mode: the extra arguments must not shift
    // the first five.
    EXPECT_EQ(w->oppId, "opp-7");
    EXPECT_EQ(w->enemyName->text(), "Rival");
    ASSERT_TRUE(ShowMain());
  }
  // The button turns the stored switch over; an empty head picture shows the stand-in.
  LocalPlayerData::SetBool(W::PVPAutoReleaseKey, false);
  // The melee is used because its button shows, and the empty third parameter replaces the default
  // head.
  ASSERT_TRUE(Open({V(std::make_shared<NimblyMeleeStartBattleReq>())}, {}, ""));
  ASSERT_TRUE(ui->Click("root/ui_win_pvpbattle/autoRelease"));
  Step(2);
  // The preference was false before the click, so true here means the click was stored and not
  // just shown on the label.
  EXPECT_TRUE(LocalPlayerData::GetBool(W::PVPAutoReleaseKey));
  EXPECT_EQ(Win()->autoLabel->text(), "L(beAutoBtn)");
  // The sprite may be bound some frames after the window has settled, hence the wait instead of a
  // direct comparison.
  EXPECT_TRUE(StepUntil([&] { return Win()->enemyHead->spriteName() == "head_npc54"; }));
  ASSERT_TRUE(ShowMain());
  ASSERT_TRUE(Open({}));
  EXPECT_TRUE(StepUntil([&] { return Win()->enemyHead->spriteName() == "head_opp"; }));
  Unsubscribe();
}

TEST_F(PvpBattleWindow, TheLifeBarsFollowEachSidesGeneralsAndTheLoserEmptiesAtTheEnd) {
  ASSERT_TRUE(Ready());
  // Builds a fighter without a running level. Life and total life start equal, so a side's bar
  // starts full, and the flag decides whether the unit counts as a general.
  auto unit = [](const std::string& name, Soldier::CampType camp, int32_t flag, int64_t hp) {
    plat::SceneObject* o = plat::SceneObject::Create(name);
    WarriorData wd;
    wd.warriorName = name;
    wd.flag = flag;
    wd.data.life = hp;
    wd.data.totalLife = hp;
    wd.height = 2;
    wd.bodyRadius = 0.5f;
    // EXPECT and not ASSERT, since a fatal assertion returns without a value and cannot be used in
    // a function that returns one.
    EXPECT_NE(Soldier::Attach(wd, camp, o), nullptr) << name;
    return o;
  };
  for (bool relay : {false, true}) {
    SCOPED_TRACE(relay ? "relay: refreshed as generals join" : "ladder: refreshed by life changes");
    ASSERT_TRUE(Open(relay ? plat::ValueArray{V(int32_t{0}), V(int32_t{0})} : plat::ValueArray{}));
    W* w = Win();
    // The own generals have 300 + 100 = 400 life. The soldier's 1000 would make 1400 if it were
    // counted, so a wrong total cannot go unnoticed.
    plat::SceneObject* a = unit("ga", Soldier::CampType::Red, WarriorData::FLAG_WUJIANG, 300);
    plat::SceneObject* b = unit("gb", Soldier::CampType::Red, WarriorData::FLAG_WUJIANG, 100);
    plat::SceneObject* s = unit("soldier", Soldier::CampType::Red, 0, 1000);
    plat::SceneObject* e = unit("ge", Soldier::CampType::Black, WarriorData::FLAG_WUJIANG, 500);
    // No level runs here, so the creation of each unit is announced by hand.
    for (plat::SceneObject* u : {a, b, s, e}) bus()->Broadcast(MsgDef::Notify_SoldierCreate, V(u));
    EXPECT_EQ(w->myTotalLife, 400) << "ordinary soldiers do not count";
    EXPECT_EQ(w->enemyTotalLife, 500);
    // The life is lowered without a message. On the ladder the bar must stay full until the
    // message below arrives; the relay is left out of that check.
    a->GetComponent<Soldier>()->fightData->life = 150;
    if (!relay) { EXPECT_FLOAT_EQ(w->myBlood->fillAmount(), 1.0f); }
    bus()->Broadcast(MsgDef::Notify_DecreaseBlood,
                     V(plat::ValueArray{V(a), V(Soldier::HitDamType::Normal), V(int64_t{150})}));
    // 150 of the first general and 100 of the second are left: 250 / 400 = 0.625.
    EXPECT_FLOAT_EQ(w->myBlood->fillAmount(), 250.0f / 400);
    EXPECT_FLOAT_EQ(w->enemyBlood->fillAmount(), 1.0f);
    // A general destroyed meanwhile no longer counts.
    plat::Destroy(b);
    // Lets a frame pass so that the destruction has taken effect before the next refresh.
    Step();
    // The damage in this message is 0 and the bar still has to move, so its value comes from the
    // living units and not from adding up the amounts received.
    bus()->Broadcast(MsgDef::Notify_DecreaseBlood,
                     V(plat::ValueArray{V(a), V(Soldier::HitDamType::Normal), V(int64_t{0})}));
    // The total stays at 400 after a general has gone: 150 / 400 = 0.375, not 150 / 300.
    EXPECT_FLOAT_EQ(w->myBlood->fillAmount(), 150.0f / 400);
    Broadcast(End(V(), true, false));
    // The enemy general still has all 500 life; the bar is emptied because the battle was won.
    EXPECT_FLOAT_EQ(w->enemyBlood->fillAmount(), 0.0f);
    EXPECT_FLOAT_EQ(w->myBlood->fillAmount(), 150.0f / 400);
    // The second general is missing from this list because it was destroyed above.
    for (plat::SceneObject* u : {a, s, e}) plat::Destroy(u);
    ASSERT_TRUE(ShowMain());
  }
  Unsubscribe();
}

// The routing of every mode: (mode, results so far, skip) to (the command sent, the next fight or
// the end window, or the window gone back to). The director is taken away, so that a next fight
// shows as its event 3 with true and starts no level.
TEST_F(PvpBattleWindow, TheEndRoutesByModeResultsSoFarAndSkip) {
  ASSERT_TRUE(Ready());
  plat::Destroy(LevelBehaviour::instance());
  Step();
  // Supplies a parsed level for the relay's next-round reply and for the best-of-three list.
  std::string pvp = ReadFile(std::string(NIMBLY_PROJECT_DIR) + "/content/battles/pvp.json");
  BattleSetup setup;
  std::string why;
  ASSERT_TRUE(BattleSetup::Parse(pvp, setup, &why)) << why;
  // The legion war handler reads this by reference, so each case can choose the reply's status
  // before it broadcasts its end.
  int32_t legionStatus = 0;
  game.Handle("CrossPvpAllBattleEnd", [](const Command&) {
    NimblyCrossPvpBattleEndResp r;
    // An unusual negative number, so the check on the end window's third parameter can only pass
    // with the value from this reply.
    r.scoreChange = -12;
    return Answer::Ok(r);
  });
  // The reply names the formations of the next round and its level; the loop checks that the
  // window took over 2 and 1.
  game.Handle("CrossPvpBattleEnd", [&setup](const Command&) {
    NimblyBattleResp r;
    r.myFormationId = 2;
    r.oppFormationId = 1;
    r.levelInfo = setup.level;
    return Answer::Ok(r);
  });
  game.Handle("LegionWarBattleEnd", [&legionStatus](const Command&) {
    NimblyLegionWarBattleEndResp r;
    r.status = legionStatus;
    return Answer::Ok(r);
  });
  game.Handle("BaZhenTuFightEnd", [](const Command&) { return Answer::Ok(NimblyBattleEndRespExt()); });
  auto countryEnd = [](const Command&) { return Answer::Ok(CountryWarBattleEndResp()); };
  game.Replace("CountryWarBattleEnd", countryEnd);
  game.Replace("CountryWarPersonEventEnd", countryEnd);
  std::vector<std::string> refreshed;
  // Both seams note which window they were given, so a case can tell a refresh of the war window
  // from a reload of the selection. They refer to a local list and are dropped by the reset in
  // TearDown.
  W::seams().refreshLegionWar = [&](UIManager* m) { refreshed.push_back("war " + m->sceneObject()->name()); };
  W::seams().reloadLegionWarSelect = [&](UIManager* m) { refreshed.push_back("select " + m->sceneObject()->name()); };

  auto strike = std::make_shared<CountryWarAttackReq>();
  strike->targetCityId = 9;
  strike->wuJiangs = {"guanyu", "liubei"};
  auto encounter = std::make_shared<CountryWarStartPersonEventReq>();
  encounter->formationName = "team2";
  encounter->wuJiangs = {"zhangfei"};
  auto war = std::make_shared<NimblyStartLegionWarReq>();
  war->legionId = 3;
  war->enemyPlayerId = "e1";
  auto bagua = std::make_shared<NimlbyBaZhenTuFightReq>();
  bagua->curLayer = 2;
  bagua->guanQiaId = 5;
  const V levels(plat::ValueArray{V(setup.level), V(setup.level), V(setup.level)});
  // With the battle window on top, two steps back from it lead to "ui_win_a".
  const std::vector<std::string> battleUnder = {"ui_win_a", "ui_win_b"};
  // From the battle window two steps back lead to the selection and three to the war window, so
  // the window reached tells how many steps were taken.
  const std::vector<std::string> warUnder = {W::kLegionWarWindow, W::kLegionWarSelectWindow, "ui_win_a"};

  // Rows are filled by position, so a new field belongs at the end with a default. A row with
  // neither endWindow nor backTo has to set nextFight, since the loop then waits for that event.
  struct Case {
    const char* what;
    plat::ValueArray mode;
    std::vector<std::string> under;
    V request;                // the end record's start request
    int32_t count, wins, losses;  // best of three: the results so far
    bool win, skip;
    int32_t alive = 2;
    // An empty string means that none of the six end commands may be sent.
    const char* command = "";   // sent
    bool nextFight = false;
    const char* endWindow = "";
    const char* backTo = "";    // the current window after going back
    std::vector<std::string> refreshed = {};
    int recycles = 0;
    std::function<void(const plat::ValueArray& pars)> checkPars = nullptr;
    int32_t legionStatus = 0;  // the legion war's reply
  };
  std::vector<Case> cases;
  cases.push_back({"ladder", {}, {}, V(std::make_shared<NimblyStartPVPReq>()), 0, 0, 0, true, false, 2, "", false,
                   W::kPvpEndWindow});
  // The relay rows fit one rule: formations run up to 2, and the loser's is used up. A win decides
  // the match when the opponent is at 2, a loss when the player is at 2, and a skip decides it at
  // once.
  cases.push_back({"relay: own 1, opponent 2, won: the match is decided", {V(int32_t{1}), V(int32_t{2})}, {}, V(), 0, 0,
                   0, true, false, 2, "CrossPvpAllBattleEnd", false, W::kPvpEndWindow, "", {}, 0,
                   [](const plat::ValueArray& p) {
                     ASSERT_EQ(p.size(), 3u);
                     EXPECT_EQ(p[2].AsInt32(), -12);
                   }});
  // The player is at the last formation but has won; the opponent, at 1, has another one left, so
  // the match goes on.
  cases.push_back({"relay: own 2, opponent 1, won: the next round", {V(int32_t{2}), V(int32_t{1})}, {}, V(), 0, 0, 0,
                   true, false, 2, "CrossPvpBattleEnd", true});
  cases.push_back({"relay: own 2, opponent 1, lost: decided", {V(int32_t{2}), V(int32_t{1})}, {}, V(), 0, 0, 0, false,
                   false, 2, "CrossPvpAllBattleEnd", false, W::kPvpEndWindow});
  cases.push_back({"relay: own 0, opponent 0, skipped: decided", {V(int32_t{0}), V(int32_t{0})}, {}, V(), 0, 0, 0,
                   false, true, 2, "CrossPvpAllBattleEnd", false, W::kPvpEndWindow});
  cases.push_back({"relay: own 0, opponent 0, won: the next round", {V(int32_t{0}), V(int32_t{0})}, {}, V(), 0, 0, 0,
                   true, false, 2, "CrossPvpBattleEnd", true});
  cases.push_back({"relay: own 0, opponent 2, won: decided", {V(int32_t{0}), V(int32_t{2})}, {}, V(), 0, 0, 0, true,
                   false, 2, "CrossPvpAllBattleEnd", false, W::kPvpEndWindow});
  // With both sides at 2 either outcome has to decide the match, hence this row and the next.
  cases.push_back({"relay: own 2, opponent 2, won: decided", {V(int32_t{2}), V(int32_t{2})}, {}, V(), 0, 0, 0, true,
                   false, 2, "CrossPvpAllBattleEnd", false, W::kPvpEndWindow});
  cases.push_back({"relay: own 2, opponent 2, lost: decided", {V(int32_t{2}), V(int32_t{2})}, {}, V(), 0, 0, 0, false,
                   false, 2, "CrossPvpAllBattleEnd", false, W::kPvpEndWindow});
  // Adds one best-of-three row. The last two numbers are the expected final score and are ignored
  // when the match goes on.
  auto seq = [&](const char* what, int32_t count, int32_t wins, int32_t losses, bool win, bool skip, bool next,
                 int32_t endWins, int32_t endLosses) {
    Case c{what, {V(true), levels}, {}, V(), count, wins, losses, win, skip};
    c.nextFight = next;
    if (!next) {
      c.endWindow = W::kPvpEndWindow;
      // Captured by value, because the check runs in the loop long after this call has returned.
      c.checkPars = [endWins, endLosses, count](const plat::ValueArray& p) {
        ASSERT_EQ(p.size(), 4u);
        EXPECT_EQ(p[0].AsText(), "opp-7");
        EXPECT_EQ(p[1].AsInt32(), endWins);
        EXPECT_EQ(p[2].AsInt32(), endLosses);
        // The damage records of the rounds before and of this one: one per round played.
        ASSERT_TRUE(p[3].IsArray());
        // A match decided in its third fight has count 2 and so 3 records. A skipped first fight
        // has one record although it is scored 0:2.
        EXPECT_EQ(p[3].AsArray().size(), static_cast<size_t>(count) + 1);
      };
    }
    cases.push_back(std::move(c));
  };
  seq("best of three: a first win goes on", 0, 0, 0, true, false, true, 0, 0);
  seq("best of three: win, win ends 2:0", 1, 1, 0, true, false, false, 2, 0);
  seq("best of three: loss, win, loss ends 1:2", 2, 1, 1, false, false, false, 1, 2);
  // A skip gives up the rest of the match: losses are raised to 2 and wins are kept, so 0:0 ends
  // 0:2 and the next row's 1:0 ends 1:2.
  seq("best of three: a skipped first fight is lost twice", 0, 0, 0, false, true, false, 0, 2);
  seq("best of three: one win, then a skip", 1, 1, 0, false, true, false, 1, 2);
  cases.push_back({"legion war, accepted", {V(war)}, warUnder, V(), 0, 0, 0, true, false, 2, "LegionWarBattleEnd",
                   false, W::kLegionWarEndWindow});
  // The 4 at the end is the status the server answers with. It leads back to the war window, while
  // the 1 in the next row leads to the selection; the first legion war row leaves it at 0 and gets
  // the end window.
  cases.push_back({"legion war, the fight step is over: three back", {V(war)}, warUnder, V(), 0, 0, 0, true, false, 2,
                   "LegionWarBattleEnd", false, "", W::kLegionWarWindow, {"war ui_win_legionWar"}, 0, nullptr, 4});
  cases.push_back({"legion war, refused otherwise: two back", {V(war)}, warUnder, V(), 0, 0, 0, false, false, 2,
                   "LegionWarBattleEnd", false, "", W::kLegionWarSelectWindow, {"select ui_win_legionwarselect"}, 0,
                   nullptr, 1});
  // This way back announces a recycle, unlike the two above, which follow a server reply and
  // expect none.
  cases.push_back({"legion war, skipped: three back, nothing sent", {V(war)}, warUnder, V(), 0, 0, 0, false, true, 2,
                   "", false, "", W::kLegionWarWindow, {"war ui_win_legionWar"}, 1});
  cases.push_back({"melee, skipped: its end window", {V(std::make_shared<NimblyMeleeStartBattleReq>())}, {}, V(), 0, 0,
                   0, false, true, 2, "", false, W::kMeleeEndWindow});
  // The second parameter of the end window has to be the list of generals from the strike request.
  cases.push_back({"country-war strike", {V(strike)}, {}, V(), 0, 0, 0, true, false, 3, "CountryWarBattleEnd", false,
                   W::kCountryWarEndWindow, "", {}, 0, [](const plat::ValueArray& p) {
                     ASSERT_EQ(p.size(), 3u);
                     ASSERT_TRUE(p[1].IsArray());
                     EXPECT_EQ(p[1].AsArray().size(), 2u);
                     EXPECT_EQ(p[1].AsArray()[0].AsText(), "guanyu");
                   }});
  cases.push_back({"country-war strike, skipped: two back", {V(strike)}, battleUnder, V(), 0, 0, 0, false, true, 2, "",
                   false, "", "ui_win_a", {}, 1});
  // Unlike the strike above, a skipped encounter still sends its command and opens the end window.
  cases.push_back({"country-war encounter, skipped: still reported", {V(encounter)}, {}, V(), 0, 0, 0, false, true, 2,
                   "CountryWarPersonEventEnd", false, W::kCountryWarEndWindow});
  // No mode arguments are given: the robbery is told by the request type inside the end record, as
  // the ladder is.
  cases.push_back({"robbery", {}, {}, V(std::make_shared<NimblyHuBaoBattleReq>()), 0, 0, 0, true, false, 2, "", false,
                   W::kHuBaoEndWindow});
  cases.push_back({"robbery, skipped: two back", {}, battleUnder, V(std::make_shared<NimblyHuBaoBattleReq>()), 0, 0, 0,
                   false, true, 2, "", false, "", "ui_win_a", {}, 1});
  cases.push_back({"tower, skipped: its end window", {V(false), V(), V(true)}, {},
                   V(std::make_shared<NimblyTongTianBattleReq>()), 0, 0, 0, false, true, 2, "", false,
                   W::kTongTianEndWindow});
  cases.push_back({"eight-trigram array, skipped: still reported", {V(bagua)}, {}, V(bagua), 0, 0, 0, false, true, 2,
                   "BaZhenTuFightEnd", false, W::kBaZhenTuEndWindow});

  for (Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The mode is passed as a copy, because the loop looks at it again further down.
    ASSERT_TRUE(Open(c.mode, c.under));
    W* w = Win();
    // The score of earlier rounds is written straight into the open window, which spares playing
    // them; it has to be in place before the end is broadcast.
    w->count = c.count;
    w->winCount = c.wins;
    w->loseCount = c.losses;
    // The records of the rounds played before (a best of three's).
    w->hurtRecords.assign(static_cast<size_t>(c.count), std::make_shared<NimblyHurtRecord>());
    legionStatus = c.legionStatus;
    // Everything is cleared after the window has opened, so that only what the end itself causes
    // is compared.
    game.ClearLog();
    shown.clear();
    refreshed.clear();
    OpenedEnds().clear();
    nextFights = recycles = 0;
    Broadcast(End(c.request, c.win, c.skip, c.alive));
    if (*c.command) {
      ASSERT_TRUE(StepUntil([&] { return Sent(c.command) == 1; }));
    }
    if (*c.endWindow) {
      ASSERT_TRUE(StepUntil([&] { return !OpenedEnds().empty() && Settled(); }));
      EXPECT_EQ(OpenedEnds()[0].window, c.endWindow);
      // Exactly one window may be shown: the end window has to come up without any other in
      // between.
      EXPECT_EQ(shown, std::vector<std::string>{c.endWindow});
      if (c.checkPars) c.checkPars(OpenedEnds()[0].pars);
    } else if (*c.backTo) {
      ASSERT_TRUE(StepUntil([&] { return Current() == c.backTo && Settled(); }));
      // A few more frames give a surplus step back, refresh or event time to appear in the checks
      // below.
      Step(5);
    } else {
      ASSERT_TRUE(StepUntil([&] { return nextFights > 0; }));
    }
    EXPECT_EQ(nextFights, c.nextFight ? 1 : 0);
    EXPECT_EQ(recycles, c.recycles);
    EXPECT_EQ(refreshed, c.refreshed);
    EXPECT_TRUE(OpenedEnds().empty() == !*c.endWindow);
    // Every end command is checked, so a row fails both when its own command is sent twice and
    // when another mode's command goes out.
    const char* commands[] = {"CrossPvpAllBattleEnd", "CrossPvpBattleEnd", "LegionWarBattleEnd", "CountryWarBattleEnd",
                              "CountryWarPersonEventEnd", "BaZhenTuFightEnd"};
    for (const char* command : commands) { EXPECT_EQ(Sent(command), std::string(command) == c.command ? 1u : 0u) << command; }
    // Picks the relay rows that go on: a best of three also has two mode arguments, but its first
    // is a bool. The row that starts at 0 and 0 shows that the numbers really come from the reply.
    if (c.nextFight && c.mode.size() == 2 && c.mode[0].IsInt32()) {
      EXPECT_EQ(w->myFormationId, 2);
      EXPECT_EQ(w->oppFormationId, 1);
    }
    ASSERT_TRUE(ShowMain());
  }
  Unsubscribe();
}

// What the end commands carry: the relay's survivors of the winning side, the legion war's state of
// every general, the country war's dead counted from a full team (never below zero) and the kills,
// the array's stage and kills.
TEST_F(PvpBattleWindow, TheEndCommandsCarryTheSurvivorsKillsAndCounts) {
  ASSERT_TRUE(Ready());
  // As in the routing test, a next fight must not start a level.
  plat::Destroy(LevelBehaviour::instance());
  Step();
  // A reply with status 3 and no content will do, since this part reads just the command that was
  // sent.
  game.Handle("CrossPvpBattleEnd", [](const Command&) { return Answer{.status = 3}; });
  game.Handle("LegionWarBattleEnd", [](const Command&) { return Answer::Ok(NimblyLegionWarBattleEndResp()); });
  game.Handle("BaZhenTuFightEnd", [](const Command&) { return Answer::Ok(NimblyBattleEndRespExt()); });
  game.Replace("CountryWarBattleEnd", [](const Command&) { return Answer::Ok(CountryWarBattleEndResp()); });
  // Returns the newest command of that name. The loops below clear the log before each end, or the
  // command of the round before would satisfy the wait.
  auto sent = [this](const char* command) {
    EXPECT_TRUE(StepUntil([&] { return Sent(command) > 0; }));
    return game.CommandsNamed(command).back().plaintext;
  };
  // The relay: a won round lists the player's survivors, a lost one the opponent's generals alive.
  for (bool win : {true, false}) {
    SCOPED_TRACE(win ? "relay round won" : "relay round lost");
    game.ClearLog();
    // With formations 0 and 1 neither a win nor a loss decides the match, so both outcomes send
    // the same command.
    ASSERT_TRUE(Open({V(int32_t{0}), V(int32_t{1})}));
    Broadcast(End(V(), win, false));
    auto req = plat::proto::Decode<NimblyCrossPvpBattleEndReq>(sent("CrossPvpBattleEnd"));
    ASSERT_TRUE(req);
    EXPECT_EQ(req->isWin, win);
    std::vector<std::string> names;
    for (const auto& s : win ? req->myWuJs : req->oppWuJs) {
      // Puts each entry into one string, so a single comparison covers name, rage, loss, death and
      // order.
      names.push_back(s->wuJ + " " + std::to_string(s->anger) + " " + std::to_string(s->bloodloss) +
                      (s->isDead ? " dead" : ""));
    }
    // Rage arrives cut to whole numbers: 37.9 as 37, 5.5 as 5, 12.25 as 12. The dead zhangfei and
    // xuchu are left out, and so is the living soldier.
    const std::vector<std::string> want =
        win ? std::vector<std::string>{"guanyu 37 1200", "liubei 5 300"} : std::vector<std::string>{"caocao 12 800"};
    EXPECT_EQ(names, want);
    // The loser's list stays empty; a round reports one side.
    EXPECT_TRUE((win ? req->oppWuJs : req->myWuJs).empty());
    ASSERT_TRUE(ShowMain());
  }
  // The legion war: every unit result, the dead without loss and rage.
  auto war = std::make_shared<NimblyStartLegionWarReq>();
  war->legionId = 3;
  war->myFormationName = "t1";
  ASSERT_TRUE(Open({V(war)}));
  Broadcast(End(V(), true, false));
  auto lw = plat::proto::Decode<NimblyLegionWarBattleEndReq>(sent("LegionWarBattleEnd"));
  ASSERT_TRUE(lw && lw->startReq);
  EXPECT_EQ(lw->startReq->legionId, 3);
  EXPECT_EQ(lw->startReq->myFormationName, "t1");
  ASSERT_EQ(lw->wuJiangs.size(), 3u);
  EXPECT_EQ(lw->wuJiangs[0]->bloodLoss, 1200);
  // Here rage keeps its fraction, unlike in the relay's command.
  EXPECT_FLOAT_EQ(lw->wuJiangs[0]->anger, 37.9f);
  EXPECT_TRUE(lw->wuJiangs[2]->isDead);
  // The record says 9000, but a dead general is sent with a loss of 0.
  EXPECT_EQ(lw->wuJiangs[2]->bloodLoss, 0);
  // The ordinary soldier is included here, which the relay's list leaves out.
  ASSERT_EQ(lw->enemies.size(), 3u) << "every enemy result";
  EXPECT_TRUE(lw->enemies[1]->isDead);
  // Waits until the reply has led to the end window, so that it cannot open over the main window
  // later.
  ASSERT_TRUE(StepUntil([&] { return !OpenedEnds().empty() && Settled(); }));
  ASSERT_TRUE(ShowMain());
  // The country war: the dead from a team of five; more survivors than that count no dead.
  auto strike = std::make_shared<CountryWarAttackReq>();
  strike->targetCityId = 4;
  // Dead are 5 minus the survivors: 3 gives 2, 0 gives 5, and 7 would give -2 and is held at 0.
  // The survivors come from alivePlayerCnt, as the list of generals is the same in all three
  // rounds.
  for (auto [alive, dead] : {std::pair{3, 2}, std::pair{0, 5}, std::pair{7, 0}}) {
    SCOPED_TRACE(std::to_string(alive) + " survivors");
    game.ClearLog();
    // The end window of the legion war is still in the log and would otherwise end the wait below
    // at once.
    OpenedEnds().clear();
    ASSERT_TRUE(Open({V(strike)}));
    Broadcast(End(V(), true, false, alive));
    auto cw = plat::proto::Decode<CountryWarBattleEndReq>(sent("CountryWarBattleEnd"));
    ASSERT_TRUE(cw && cw->attackReq);
    EXPECT_EQ(cw->attackReq->targetCityId, 4);
    EXPECT_EQ(cw->deadWuJiangCount, dead);
    // 4 + 2 + 1: the kill of the dead general counts too.
    EXPECT_EQ(cw->enemyDeadWuJiangCount, 7) << "the kills of the player's generals";
    ASSERT_TRUE(StepUntil([&] { return !OpenedEnds().empty() && Settled(); }));
    ASSERT_TRUE(ShowMain());
  }
  // The eight-trigram array: the kept request's stage and one kill item per own result.
  auto bagua = std::make_shared<NimlbyBaZhenTuFightReq>();
  bagua->curLayer = 2;
  bagua->guanQiaId = 5;
  ASSERT_TRUE(Open({V(bagua)}));
  Broadcast(End(V(bagua), false, false));
  auto bz = plat::proto::Decode<NimblyBaZhenTuBattleEndReq>(sent("BaZhenTuFightEnd"));
  ASSERT_TRUE(bz);
  EXPECT_EQ(bz->curLayer, 2);
  EXPECT_EQ(bz->guanQia, 5);
  EXPECT_FALSE(bz->isWin);
  // The dead general has an item of his own as well.
  ASSERT_EQ(bz->killItems.size(), 3u);
  EXPECT_EQ(bz->killItems[0]->wuJiang, "guanyu");
  EXPECT_EQ(bz->killItems[0]->killCount, 4);
  Unsubscribe();
}

// A best-of-three match through the launcher and the real director: three set-ups of
// content/battles (the second with the sides swapped), each further level load re-initialising the
// window, one damage record per fight, and the statistics window showing them.
TEST_F(PvpBattleWindow, ABestOfThreeMatchRunsInOneWindowThroughTheRealDirector) {
  ASSERT_TRUE(Ready());
  const std::string text = ReadFile(std::string(NIMBLY_PROJECT_DIR) + "/content/battles/pvp.json");
  // Parses the text anew for each call, so swapping the sides changes one level and leaves the
  // others as they are.
  auto level = [&](bool swapped) {
    nlohmann::json j = nlohmann::json::parse(text);
    if (swapped) std::swap(j["level"]["playerWarrior"], j["level"]["enemyWarrior"]);
    BattleSetup s;
    std::string why;
    EXPECT_TRUE(BattleSetup::Parse(j.dump(), s, &why)) << why;
    return s.level;
  };
  // The first and third level have the same content but are separate objects, so the pointer
  // comparison below can tell the fights apart.
  std::vector<std::shared_ptr<LevelInfo>> levels = {level(false), level(true), level(false)};
  ASSERT_TRUE(levels[0] && levels[1] && levels[2]);
  std::vector<std::shared_ptr<LevelInfo>> loaded;
  std::vector<bool> outcomes;
  // This handler and the next write to local variables, so both are removed before the test
  // returns. A message with fewer than three elements carries no level and is passed over.
  bus()->Subscribe(MsgDef::Notify_LevelLoaded, MsgAction::Named(this, "loaded", [&](const V& v) {
                     if (v.IsArray() && v.AsArray().size() > 2) loaded.push_back(v.AsArray()[2].As<LevelInfo>());
                   }));
  bus()->Subscribe(MsgDef::Notify_BattleEnd, MsgAction::Named(this, "ended", [&](const V& v) {
                     if (auto e = v.As<BattleEndInfo>()) outcomes.push_back(e->isWin);
                   }));
  plat::ValueArray list;
  for (const auto& l : levels) list.emplace_back(l);
  // The match starts in the launcher window, not in the battle window. Its last two arguments,
  // true and the list of levels, are the same pair that marks a best of three in the other tests.
  Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), BattleTempNimblyUIManager::kWindowName,
                     plat::ValueArray{V(levels[0]), V(std::string("opp-7")), V(std::string("Rival")),
                                      V(std::string("")), V(true), V(std::move(list))},
                     false, nullptr);
  // Three fights are really played out, so the limit is 30 * 60 * 5 = 9000 steps instead of the
  // usual wait.
  ASSERT_TRUE(StepUntil([&] { return !OpenedEnds().empty(); }, 30 * 60 * 5));
  ASSERT_TRUE(StepUntil([&] { return Settled(); }));
  W* w = Win();
  ASSERT_TRUE(w);
  // Each fight loaded its own level, in order, and the window took each one.
  // The sample set-up is lost and its mirror won: the match goes to a third fight.
  const size_t fights = outcomes.size();
  // Fatal, because the checks below index the levels and the loaded list by this number.
  ASSERT_EQ(fights, 3u);
  EXPECT_EQ(outcomes, (std::vector<bool>{false, true, false}));
  ASSERT_EQ(loaded.size(), fights);
  for (size_t i = 0; i < fights; ++i) { EXPECT_EQ(loaded[i], levels[i]) << "fight " << i + 1; }
  EXPECT_EQ(w->levelInfo, levels[fights - 1]) << "the window was re-initialised by the last load";
  // The event with true comes between fights: two for three fights, none after the last.
  EXPECT_EQ(nextFights, static_cast<int>(fights) - 1);
  // The match's count follows the outcomes: over at two wins or two losses.
  int32_t wins = 0, losses = 0;
  for (size_t i = 0; i < fights; ++i) {
    (outcomes[i] ? wins : losses) += 1;
    // The score runs 0:1, 1:1, 1:2; a side reaching two before the last fight would mean that the
    // match went on too long.
    if (i + 1 < fights) { EXPECT_TRUE(wins <= 1 && losses <= 1) << "fight " << i + 1 << " should have ended the match"; }
  }
  EXPECT_TRUE(wins == 2 || losses == 2);
  EXPECT_EQ(w->count, static_cast<int32_t>(fights));
  ASSERT_EQ(OpenedEnds().size(), 1u);
  const plat::ValueArray& pars = OpenedEnds()[0].pars;
  // The same layout as in the routing test: opponent id, wins, losses, damage records.
  ASSERT_EQ(pars.size(), 4u);
  EXPECT_EQ(pars[1].AsInt32(), wins);
  EXPECT_EQ(pars[2].AsInt32(), losses);
  ASSERT_EQ(w->hurtRecords.size(), fights) << "one damage record per fight";
  // The statistics window from the end window: one tab per fight, the first fight's generals.
  auto* end = Ctrl()->CurrentWindowObject()->GetComponent<BattleEndManager>();
  // Looking for the base class also finds the capturing class that was registered for this window.
  ASSERT_TRUE(end);
  // Runs the base class's own button handler, which opens the statistics for the records the
  // capturing class took from its parameters.
  end->OnHurtInfoBtnNimblyClick(end->sceneObject());
  ASSERT_TRUE(StepUntil([&] { return Current() == hurtinfoNimblyUIManager::kWindowName && Settled(); }));
  auto* stats = Ctrl()->CurrentWindowObject()->GetComponent<hurtinfoNimblyUIManager>();
  ASSERT_TRUE(stats);
  EXPECT_EQ(stats->hurtRecords.size(), fights);
  EXPECT_TRUE(stats->pageTable->sceneObject()->activeSelf());
  size_t tabs = 0;
  // Counts the tabs switched on, not the size of the list, which may hold unused tabs; each bool
  // adds 0 or 1.
  for (const auto& t : stats->pageItems) tabs += t->sceneObject()->activeSelf();
  EXPECT_EQ(tabs, fights);
  // The same object, not an equal one: the statistics have to start with the first fight.
  EXPECT_EQ(stats->curRecord, w->hurtRecords[0]);
  std::vector<std::string> mine;
  for (const auto& h : w->hurtRecords[0]->myHurts) mine.push_back(h->wuJiangName);
  std::sort(mine.begin(), mine.end());  // the living first, then the dead
  EXPECT_EQ(mine, (std::vector<std::string>{"guanyu", "liubei"}));
  // Removed here because the handlers refer to local lists that end with this function.
  bus()->Unsubscribe(MsgDef::Notify_LevelLoaded, MsgAction::Named(this, "loaded", nullptr));
  bus()->Unsubscribe(MsgDef::Notify_BattleEnd, MsgAction::Named(this, "ended", nullptr));
  Unsubscribe();
}

}  // namespace

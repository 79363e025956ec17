// A new character's windows on the booted client against the sample server on a loopback port:
// the nickname window, the prologue, the privacy window and the first general choice, opened on
// the real window stack, clicked and typed into through the widget harness; the creation commands
// go straight through the real transport to the sample server's CreationService. The battle
// director's prologue and the battle parts the prologue window uses are recorded, and the test
// plays the level's events.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include "ArenaGiftContent.h"
#include "CreationService.h"
#include "HubFixture.h"
#include "battle/LevelBehaviour.h"
#include "battle/Soldier.h"
#include "battle/hud/NimblyFightWuJiang.h"
#include "core/Format.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "hub/NimblyChatHeadProp.h"
#include "hub/changenameNimblyUIManager.h"
#include "hub/chooseheadNimblyUIManager.h"
#include "hub/nicknameNimblyUIManager.h"
#include "login/ChooseFirstWujiang.h"
#include "login/privacyPolicyNimblyUIManager.h"
#include "login/prologueNimblyUIManager.h"
#include "net/HttpBehaviour.h"
#include "platform/engine/Engine.h"
#include "platform/io/PrefStore.h"
#include "platform/widgets/InputField.h"
#include "records/ArenaRequests.h"
#include "records/ChatMail.h"
#include "records/LevelInfo.h"
#include "records/Login.h"
#include "records/Orders.h"
#include "records/SessionCore.h"
#include "resources/ResTableContainer.h"
#include "ui/BoxedAction.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIEvent.h"

namespace {

// Base of the suites below. It boots the client with the creation commands registered and records
// warnings. Its helpers open a window, reach its component and decode what the server received, so
// a test can compare the screen, the request and the cached records.
class NewCharacter : public HubTest {
 protected:
  void SetUp() override {
    // The base set-up comes first, then the creation commands and the seam resets, and Boot last,
    // so the boot already runs with the creation commands registered and with no seam left from an
    // earlier test.
    HubTest::SetUp();
    creation.Register(game);
    nicknameNimblyUIManager::ResetSeams();
    prologueNimblyUIManager::ResetSeams();
    // A failed ASSERT returns from this function alone, not from a derived SetUp that called it. A
    // derived SetUp that goes on to use the booted client has to check HasFatalFailure first, as
    // PrologueWindow does.
    ASSERT_TRUE(Boot());
    ASSERT_TRUE(Idle());
    // Warnings are recorded as "title/text".
    SysDelegate::showWarning = [this](const std::string& title, const std::string& content, const std::string&,
                                      SysDelegate::Action, bool) { warnings.push_back(title + "/" + content); };
    // Taken once the boot is idle, so it names the window that lies under whatever a test opens.
    // Tests compare Current() with it to prove that a window closed back to where it came from.
    home = Current();
  }
  // The seams outlive a test, while the lambdas put in them refer to locals of the test body or to
  // this fixture. They are dropped before the base tears the client down, so nothing can call into
  // a dead object.
  void TearDown() override {
    nicknameNimblyUIManager::ResetSeams();
    prologueNimblyUIManager::ResetSeams();
    HubTest::TearDown();
  }
  static std::string L(const std::string& key) { return SysDelegate::getLocalStr(key); }
  static MsgCenterT<int>* bus() { return MsgCenter::instance(); }
  // Builds the entry the recorder stores for a warning under the usual "tip" title. A warning
  // raised without a title is recorded with a leading "/" instead, as the first general choice
  // shows.
  std::string Warning(const std::string& key) { return L("tip") + "/" + L(key); }
  // Opens the window over the current one, with pars as its opening parameters in order. The
  // result is true once the window is current and settled, and false if that does not happen
  // within StepUntil's limit.
  bool Open(const std::string& window, plat::ValueArray pars) {
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), window, std::move(pars), true, nullptr);
    return StepUntil([&] { return Current() == window && Settled(); });
  }
  // Null when the window is not under the root or has no such component. After a window has been
  // closed and opened again the pointer has to be fetched anew, so tests call this each time
  // instead of keeping the result.
  template <class T>
  T* Win(const std::string& window) const {
    plat::SceneObject* o = ui->Find("root/" + window);
    return o ? o->GetComponent<T>() : nullptr;
  }
  // Decodes the newest command of that name as the server received it, so a check on it covers the
  // client's encoding and transport too. The result is null if no such command arrived; a caller
  // that dereferences it at once relies on an earlier step having sent one.
  template <class T>
  std::shared_ptr<T> LastSent(const std::string& command) {
    auto seen = game.CommandsNamed(command);
    return seen.empty() ? nullptr : plat::proto::Decode<T>(seen.back().plaintext);
  }
  // A path that does not exist counts as inactive, and so does an object under an inactive parent.
  // A false result therefore does not prove that the object is there but hidden.
  bool Active(const std::string& path) const {
    plat::SceneObject* o = ui->Find(path);
    return o && o->activeInHierarchy();
  }

  // Kept as a member so that a test can change the server's answers while a window is open, with
  // TakeName or SetFirstGenerals.
  sample::CreationService creation;
  std::vector<std::string> warnings;
  std::string home;
};

// ---- the nickname window ----

class NicknameWindow : public NewCharacter {
 protected:
  const std::string kField = "root/ui_win_nickname/window/NickName";
  plat::ui::InputField* Field() { return ui->Find(kField)->GetComponent<plat::ui::InputField>(); }
  // The field is emptied first because the window opens with a random name in it; the result must
  // be the typed text alone. A failed ASSERT in here ends this helper, not the calling test.
  void TypeName(const std::string& name) {
    Field()->SetValue("");
    ASSERT_TRUE(ui->Type(kField, name));
  }
};

TEST_F(NicknameWindow, OpensWithTheRoleRegisteredAndARandomNameAndACreatedCharacterEntersTheGame) {
  // The draws that make the two names predictable. With six family and four given names, 5 % 6 and
  // 3 % 4 pick indexes 5 and 3 for the opening name; the random button then draws 0 and 1. The
  // remainder by count keeps a pick in range, and the one by the list's size starts the list
  // again.
  std::vector<int32_t> picks{5, 3, 0, 1};
  size_t at = 0;
  nicknameNimblyUIManager::seams().random = [&](int32_t count) { return picks[at++ % picks.size()] % count; };
  ASSERT_TRUE(Open("ui_win_nickname", {plat::Value(std::string("1005")), plat::Value(std::string("hostch"))}));
  auto role = LastSent<NimblyEnterCreateRoleReq>("EnterCreateRole");
  ASSERT_TRUE(role);
  EXPECT_EQ(role->zone, "1005");
  EXPECT_EQ(role->channel, "hostch");
  // the sample name parts: six family names, four given names
  EXPECT_EQ(Field()->value(), "\xE5\x90\xB4\xE5\xAD\x94\xE6\x98\x8E");  // line 6 of name1, line 4 of name2
  ui->Click("root/ui_win_nickname/window/RandomNickName");
  EXPECT_EQ(Field()->value(), "\xE8\xB5\xB5\xE4\xBA\x91\xE9\x95\xBF");  // line 1, line 2

  // refused names never leave the client, and the window keeps them
  for (const auto& [typed, key] : std::vector<std::pair<std::string, std::string>>{
           {"Zhao Yun", "warning_name_no_blank"}, {std::string(13, 'z'), "warning_nickNameTooLong"}}) {
    // One name contains a blank and the other has 13 letters. The warnings are cleared for each,
    // so the comparison with a one-element list also proves that a refusal warns exactly once.
    SCOPED_TRACE(typed);
    warnings.clear();
    TypeName(typed);
    ui->Click("root/ui_win_nickname/window/ConfirmNickName");
    EXPECT_EQ(warnings, std::vector<std::string>{Warning(key)});
    EXPECT_EQ(Field()->value(), typed);
  }
  // Checked after both refusals: the names were turned down by the window itself, before any
  // request was made.
  EXPECT_TRUE(game.CommandsNamed("confirmNickName").empty());

  // the tutorial check runs once the character exists
  std::string regTimeAtCheck;
  // Stands in for the tutorial check and notes the registration time at the moment it is called.
  // That proves the order: the creation reply has been stored in the holder before the check
  // starts. Calling onFinished lets the window go on to the main window.
  nicknameNimblyUIManager::seams().checkGuide = [&](std::function<void()> onFinished, std::function<void()>) {
    regTimeAtCheck = Holder()->RegTime;
    onFinished();
  };
  warnings.clear();
  // The byte FF cannot occur in UTF-8. The name has to pass the window's own checks and still
  // reach the server as text that the protocol can carry.
  TypeName("ZhaoYun\xFF");
  ui->Click("root/ui_win_nickname/window/ConfirmNickName");
  ASSERT_TRUE(StepUntil([&] { return Current() == mainNimblyUIManager::kWindowName && Settled(); }));
  auto sent = LastSent<NimblySetNicknameRequest>("confirmNickName");
  ASSERT_TRUE(sent);
  // The bad byte has become U+FFFD, whose UTF-8 form is EF BF BD, while the seven letters before
  // it are untouched.
  EXPECT_EQ(sent->nickname, "ZhaoYun\xEF\xBF\xBD");  // valid UTF-8
  EXPECT_EQ(regTimeAtCheck, sample::CreationService::kRegTime);
  EXPECT_EQ(HostCalls("createRole"), 1u);
  // The main window is now the base of the window stack and not a window shown over the nickname
  // window.
  EXPECT_EQ(Ctrl()->MainWindow, mainNimblyUIManager::kWindowName);
  EXPECT_TRUE(warnings.empty());
}

TEST_F(NicknameWindow, ATakenNameOrAFailedRegistrationKeepsTheWindowUsableAndAFailedTutorialCheckGoesBackToTheZones) {
  // The registration of the role fails while the window opens. The failure must not block the
  // opening, because the player could not go on without this window.
  game.InjectFault("EnterCreateRole", sample::PostFault::Code(950));
  ASSERT_TRUE(Open("ui_win_nickname", {plat::Value(std::string("1005")), plat::Value(int32_t{7})}));
  // the failure is shown and the window opens all the same, with a name
  EXPECT_EQ(warnings.size(), 1u);
  EXPECT_FALSE(Field()->value().empty());
  // The dereference relies on the server recording a command even when it answers with an injected
  // fault.
  EXPECT_EQ(LastSent<NimblyEnterCreateRoleReq>("EnterCreateRole")->channel, "");  // not a text: none

  creation.TakeName("Taken");
  warnings.clear();
  TypeName("Taken");
  ui->Click("root/ui_win_nickname/window/ConfirmNickName");
  // The refusal comes with the server's reply, so it has to be waited for, unlike the local
  // refusals, which are there right after the click.
  ASSERT_TRUE(StepUntil([&] { return !warnings.empty(); }));
  EXPECT_EQ(warnings.back(), Warning("warning_nick_name_is_used"));
  // A few more steps, so that a window closing wrongly after the warning would be noticed.
  Step(5);
  EXPECT_EQ(Current(), "ui_win_nickname");
  // The host hears of a new character only after the server has accepted the name, so a taken name
  // must not count.
  EXPECT_EQ(HostCalls("createRole"), 0u);

  // the tutorial check fails: back to the zone choice
  int resets = 0;
  bus()->Subscribe(NimblyWorkMsg::Notify_ResetZone, MsgAction::Named(this, "reset", [&](const plat::Value&) { ++resets; }));
  // Fails the check at once by calling onError. The character exists by then, which is what sets
  // this case apart from a taken name.
  nicknameNimblyUIManager::seams().checkGuide = [](std::function<void()>, std::function<void()> onError) { onError(); };
  TypeName("Fresh");
  ui->Click("root/ui_win_nickname/window/ConfirmNickName");
  ASSERT_TRUE(StepUntil([&] { return resets == 1 && Settled(); }));
  EXPECT_EQ(Current(), home);
  // The host call was made although the tutorial check failed, since the server did create the
  // character.
  EXPECT_EQ(HostCalls("createRole"), 1u);
}

// ---- renaming and heads, from the main window ----

class NicknameWindowRenameAndHeads : public NicknameWindow {
 protected:
  // Opens the main window for a player with the given gold and rename price and makes it the new
  // home. The sync reply is adjusted before the opening and the cached record is set again after
  // it. The lambda copies both numbers because it is called after this function has returned.
  bool OpenMainAs(int32_t gold, int32_t price) {
    adjust = [gold, price](NimblyMainPBRespExt& r) {
      r.resp->playerInfo->gold = gold;
      r.resp->playerInfo->changenamePrice = price;
    };
    sample::ArenaGiftContent::Register(game);  // "chooseChatHead"
    if (!ShowMain()) return false;
    Quiet();
    // the time polls carry the sample player too: the record as the test wants it
    Holder()->playerInfo->gold = gold;
    Holder()->playerInfo->changenamePrice = price;
    home = Current();
    return true;
  }
  const std::string kRename = "root/ui_win_changename/window/";
};

TEST_F(NicknameWindowRenameAndHeads, RenamesAtPriceZeroWithZeroGoldAndShowsARefusedStatus) {
  // The boundary case: a price of 0 with 0 gold must count as affordable and be announced as free.
  ASSERT_TRUE(OpenMainAs(0, 0));
  int updates = 0, names = 0;
  // The first callback counts player refreshes and the second counts name changes. Both belong to
  // the opener, and a successful rename has to call each of them once.
  ASSERT_TRUE(Open(changenameNimblyUIManager::kWindow,
                   {BoxedAction::Make([&] { ++updates; }), BoxedAction::Make([&] { ++names; })}));
  EXPECT_EQ(ui->LabelText(kRename + "consumeTip"), L("ThisTimeForFree"));
  auto* field = ui->Find(kRename + "NickName")->GetComponent<plat::ui::InputField>();
  EXPECT_FALSE(field->value().empty());  // a random name
  field->SetValue("");
  ASSERT_TRUE(ui->Type(kRename + "NickName", "a b"));
  ui->Click(kRename + "ConfirmNickName");
  EXPECT_EQ(warnings, std::vector<std::string>{Warning("warning_name_no_blank")});
  field->SetValue("");
  ASSERT_TRUE(ui->Type(kRename + "NickName", "GuanYu"));
  ui->Click(kRename + "ConfirmNickName");
  ASSERT_TRUE(StepUntil([&] { return updates == 1; }));
  EXPECT_EQ(names, 1);
  EXPECT_EQ(LastSent<NimblyChangeNickNameReq>("changeNickName")->modifiedname, "GuanYu");
  // The cached record takes the new name as well, so windows that read the holder show it without
  // another sync.
  EXPECT_EQ(Holder()->playerInfo->nickName, "GuanYu");
  EXPECT_EQ(Toast(), L("changenameSuccess"));
  EXPECT_EQ(Current(), changenameNimblyUIManager::kWindow);  // the window stays

  // Without this the toast of the first rename would satisfy the wait below before the second
  // reply has come.
  ClearToast();
  // A tap closer to the last accepted one than the click guard is dropped, and the reply may have
  // come sooner than that: step until the guard has passed.
  auto* confirm = ui->Find(kRename + "ConfirmNickName")->GetComponent<UIEvent>();
  ASSERT_NE(confirm, nullptr);
  ASSERT_TRUE(StepUntil([&] {
    return plat::Engine::Current().clock().realtimeSinceStartup() - confirm->clickStartTime >= UIEvent::kClickGuard;
  }));
  ui->Click(kRename + "ConfirmNickName");  // the same name again: taken
  ASSERT_TRUE(StepUntil([&] { return game.CommandsNamed("changeNickName").size() == 2 && !Toast().empty(); }));
  EXPECT_EQ(Toast(), L("changenameStatus2"));
  // A refused status is shown as a toast and does not call the opener back, so the count stays at
  // the one successful rename.
  EXPECT_EQ(updates, 1);
}

TEST_F(NicknameWindowRenameAndHeads, RenameWithoutEnoughGoldOffersThePurchaseAndSendsNothing) {
  // 10 gold against a price of 100, so the confirm button must lead to the purchase question and
  // not to a request.
  ASSERT_TRUE(OpenMainAs(10, 100));
  std::vector<std::string> asked;
  SysDelegate::Action sure;
  // Records the question in place of the dialog and keeps the second of its button actions, so
  // that the test can press it later.
  SysDelegate::showAlertView = [&](const std::string& title, const std::string& content, const std::string&,
                                   SysDelegate::Action, const std::string&, SysDelegate::Action onSure, bool, bool, bool,
                                   SysDelegate::Action) {
    asked.push_back(title + "/" + content);
    sure = std::move(onSure);
  };
  ASSERT_TRUE(Open(changenameNimblyUIManager::kWindow, {}));
  EXPECT_EQ(ui->LabelText(kRename + "consumeTip"), StringFormatArgs(L("MoneyForChangeName"), 100));
  ui->Click(kRename + "ConfirmNickName");
  // An ASSERT, because without the question the stored action is empty and calling it below would
  // throw.
  ASSERT_EQ(asked, std::vector<std::string>{L("BuyTitle") + "/" + L("buy_gold")});
  sure();
  ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_pay" && Settled(); }));
  EXPECT_TRUE(game.CommandsNamed("changeNickName").empty());
}

TEST_F(NicknameWindowRenameAndHeads, HeadsListTheGeneralsAndAChoiceCallsTheOpenerBack) {
  ASSERT_TRUE(OpenMainAs(0, 0));
  std::shared_ptr<NimblyChatInfo> chat;
  // The chat form of the opening: a callback that takes the chat record, then the time "t9" and
  // the chat type 2. The window has to hand both values on in its request.
  ASSERT_TRUE(Open(chooseheadNimblyUIManager::kWindow,
                   {BoxedChatAction::Make([&](std::shared_ptr<NimblyChatInfo> c) { chat = std::move(c); }),
                    plat::Value(std::string("t9")), plat::Value(int32_t{2})}));
  plat::SceneObject* grid = ui->Find("root/ui_win_choosehead/window/Scroll View/Grid");
  const auto rows = grid->children();
  // One row for each general the player owns. The check for an empty list follows because two
  // empty lists would match too, and the first row is used next.
  ASSERT_EQ(rows.size(), Holder()->NimblyGetAllWuJiangs().size());
  ASSERT_FALSE(rows.empty());
  const std::string first = rows[0]->GetComponent<NimblyChatHeadProp>()->wujiangId;
  rows[0]->GetComponent<OnClickWrapper>()->OnClick();
  ASSERT_TRUE(StepUntil([&] { return chat && Current() == home && Settled(); }));
  auto sent = LastSent<NimblyChooseHeadReq>("chooseChatHead");
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->wuJiangId, first);
  EXPECT_EQ(sent->time, "t9");
  EXPECT_EQ(sent->chatType, 2);
  EXPECT_EQ(chat->headTex, first);

  // from the player information window: the player refresh, the cached head changed
  int refreshed = 0;
  // The same window opened with a plain action and nothing else. It then sends "-1" as the time
  // and changes the player's own head instead of returning a chat record.
  ASSERT_TRUE(Open(chooseheadNimblyUIManager::kWindow, {BoxedAction::Make([&] { ++refreshed; })}));
  // The last row is taken so that, with more than one general, the head differs from the one
  // chosen above and the cached change can be seen.
  plat::SceneObject* last = ui->Find("root/ui_win_choosehead/window/Scroll View/Grid")->children().back();
  const std::string lastId = last->GetComponent<NimblyChatHeadProp>()->wujiangId;
  last->GetComponent<OnClickWrapper>()->OnClick();
  ASSERT_TRUE(StepUntil([&] { return refreshed == 1 && Settled(); }));
  EXPECT_EQ(LastSent<NimblyChooseHeadReq>("chooseChatHead")->time, "-1");
  EXPECT_EQ(Holder()->playerInfo->headTexture, lastId);
}

// ---- the prologue ----

class PrologueWindow : public NewCharacter {
 protected:
  void SetUp() override {
    NewCharacter::SetUp();
    // If the boot failed, the base SetUp has already returned and there may be no holder to put
    // the starter on.
    if (HasFatalFailure()) return;
    // The window's level is the battle director's prologue; the holder's battle start, a server
    // command, must never be reached.
    Holder()->levelStarter = [this](const std::string& url, std::shared_ptr<plat::proto::Record>) {
      commands.push_back(url);
    };
    // Replaces the director's start with a record of the call. No level runs, so each level event
    // has to be broadcast by the test.
    LevelBehaviour::seams().startPrologueLevel = [this](LevelBehaviour&) { started.push_back("prologue"); };
    auto& s = prologueNimblyUIManager::seams();
    s.stopLevelRoutines = [this] { ++stops; };
    s.openBattleCamera = [this] { ++cameras; };
  }
  // Resets just the level's seams, since the base TearDown resets those of the prologue window.
  // They go first because their lambdas refer to this fixture.
  void TearDown() override {
    LevelBehaviour::ResetSeams();
    NewCharacter::TearDown();
  }
  prologueNimblyUIManager* P() const { return Win<prologueNimblyUIManager>("ui_win_prologue"); }
  // A settled window is not enough: the level start may come later, so this also waits until the
  // director has been asked for it. It relies on the recording seam, so a test that removes that
  // seam has to use Open.
  bool OpenPrologue(plat::ValueArray pars) {
    if (!Open("ui_win_prologue", std::move(pars))) return false;
    return StepUntil([&] { return !started.empty(); });
  }
  // Plays the director's message that the level is ready. Slot 0 stays empty and slot 1 carries
  // the action that the window must call in answer.
  void LevelLoaded() {
    bus()->Broadcast(MsgDef::Notify_LevelLoaded,
                     plat::Value(plat::ValueArray{plat::Value(), BoxedAction::Make([this] { ++loadedCallbacks; })}));
  }
  // A unit made from a definition: a general when boss, else a plain soldier.
  plat::SceneObject* Unit(const std::string& name, Soldier::CampType camp, bool boss, int32_t hp = 100) {
    plat::SceneObject* o = plat::SceneObject::Create(name);
    WarriorData wd;
    wd.warriorName = name;
    wd.flag = boss ? WarriorData::FLAG_WUJIANG : 0;
    wd.data.life = hp;
    wd.height = 2;
    wd.bodyRadius = 0.5f;
    // An EXPECT, because a fatal assertion cannot be used in a function that returns a value.
    EXPECT_NE(Soldier::Attach(wd, camp, o), nullptr) << name;
    // Sent after the soldier has been attached, so that a listener finds the finished component on
    // the object it is given.
    bus()->Broadcast(MsgDef::Notify_SoldierCreate, plat::Value(o));
    return o;
  }
  std::vector<std::string> started;
  std::vector<std::string> commands;
  int stops = 0, cameras = 0, loadedCallbacks = 0;
};

TEST_F(PrologueWindow, IconsOnlyForRedHeroBossesPlacedLeftwardsAndTheLevelsEventsReachThem) {
  ASSERT_TRUE(OpenPrologue({plat::Value(std::string("1005")), plat::Value(std::string("hostch"))}));
  EXPECT_EQ(started, std::vector<std::string>{"prologue"});
  EXPECT_TRUE(commands.empty()) << "the prologue is no server command";
  // The battle part stays hidden until the level reports that it is loaded, even though its start
  // has been requested.
  EXPECT_FALSE(Active("root/ui_win_prologue/battleWindow"));
  LevelLoaded();
  EXPECT_TRUE(Active("root/ui_win_prologue/battleWindow"));
  EXPECT_EQ(loadedCallbacks, 1);
  EXPECT_EQ(cameras, 1);
  EXPECT_EQ(P()->phase, prologueNimblyUIManager::Phase::Battle);
  bus()->Broadcast(MsgDef::Notify_LevelLoaded, plat::Value(int32_t{3}));  // not an array: not handled
  EXPECT_EQ(loadedCallbacks, 1);

  // Fixes where the row of cards begins. The first card lies at x 50 and the second 120 further
  // left, at 50 - 120 = -70.
  P()->startX = 50;
  // Five units, of which two earn a card. The others each miss one condition: the black camp, not
  // being a general, and another hero's name. "wujiang_zhaoyun_2" does qualify, so the name need
  // not match exactly.
  plat::SceneObject* hero = Unit("wujiang_zhaoyun", Soldier::CampType::Red, true);
  Unit("black_zhaoyun", Soldier::CampType::Black, true);
  Unit("soldier_zhaoyun", Soldier::CampType::Red, false);
  Unit("wujiang_guanyu", Soldier::CampType::Red, true);
  plat::SceneObject* second = Unit("wujiang_zhaoyun_2", Soldier::CampType::Red, true, 80);
  ASSERT_TRUE(StepUntil([&] { return P()->fightWuJiangs.size() == 2; }));
  // More steps after the second card appeared, so that a third one created wrongly would show up
  // in the count.
  Step(3);
  ASSERT_EQ(P()->fightWuJiangs.size(), 2u);
  NimblyFightWuJiang* a = P()->fightWuJiangs[0].get();
  NimblyFightWuJiang* b = P()->fightWuJiangs[1].get();
  EXPECT_EQ(a->wujiangId, "wujiang_zhaoyun");
  EXPECT_TRUE(a->NimblyIsPrologue);
  EXPECT_EQ(a->sceneObject()->localPosition(), (plat::Vec3{50, 0, 0}));
  EXPECT_EQ(b->sceneObject()->localPosition(), (plat::Vec3{-70, 0, 0}));
  EXPECT_EQ(a->sceneObject()->parent(), ui->Find("root/ui_win_prologue/battleWindow/wuJiangParent"));

  // The message names the unit that was hit and the amount in its third slot. The first card falls
  // from 100 to 70, and the second keeps its own 80.
  bus()->Broadcast(MsgDef::Notify_DecreaseBlood,
                   plat::Value(plat::ValueArray{plat::Value(hero), plat::Value(), plat::Value(int32_t{30})}));
  EXPECT_EQ(a->blood, 70);
  EXPECT_EQ(b->blood, 80);
  // The vanished unit is matched to its card by the object, so the second card stops and the first
  // goes on.
  bus()->Broadcast(MsgDef::Notify_SoldierVanish, plat::Value(second));
  EXPECT_TRUE(b->stopped);
  EXPECT_FALSE(a->stopped);
  bus()->Broadcast(MsgDef::Notify_PrologueSkillReady, plat::Value());
  EXPECT_TRUE(Active("root/ui_win_prologue/battleWindow/hint"));
  bus()->Broadcast(MsgDef::Notify_PrologueSkillReleased, plat::Value());
  EXPECT_FALSE(Active("root/ui_win_prologue/battleWindow/hint"));
}

TEST_F(PrologueWindow, TheCardTakesDamageAsAnInt64AndHealingAsAnInt32WithinItsRange) {
  ASSERT_TRUE(OpenPrologue({plat::Value(std::string("1005")), plat::Value(std::string("hostch"))}));
  LevelLoaded();
  plat::SceneObject* hero = Unit("wujiang_zhaoyun", Soldier::CampType::Red, true);
  ASSERT_TRUE(StepUntil([&] { return P()->fightWuJiangs.size() == 1; }));
  NimblyFightWuJiang* card = P()->fightWuJiangs[0].get();
  ASSERT_EQ(card->blood, 100);
  // The cases run on one card and build on each other, so their order matters: 100 - 30 = 70, 70 +
  // 20 = 90, then a floor of 0, then 0 + 50. Negating the lowest int64 would overflow, so the card
  // has to limit the gain to the highest int32. That result also shows that healing does not stop
  // at the starting 100.
  struct Case {
    const char* what;
    plat::Value amount;
    int32_t blood;
  } cases[] = {
      {"damage as an int64", plat::Value(int64_t{30}), 70},
      {"healing as a negated int32", plat::Value(int32_t{-20}), 90},
      {"a loss beyond the card's life", plat::Value(std::numeric_limits<int64_t>::max()), 0},
      {"healing from 0", plat::Value(int32_t{-50}), 50},
      {"a gain beyond the int32 range", plat::Value(std::numeric_limits<int64_t>::min()), std::numeric_limits<int32_t>::max()},
      {"not a whole number: ignored", plat::Value(12.5f), std::numeric_limits<int32_t>::max()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    bus()->Broadcast(MsgDef::Notify_DecreaseBlood,
                     plat::Value(plat::ValueArray{plat::Value(hero), plat::Value(Soldier::HitDamType::Normal), c.amount}));
    EXPECT_EQ(card->blood, c.blood);
  }
}

TEST_F(PrologueWindow, TheStoryRisesOverTenSecondsOfRealTimeAndTheTapOpensTheNicknameWindowWithTheSameTexts) {
  ASSERT_TRUE(OpenPrologue({plat::Value(std::string("1005")), plat::Value(std::string("hostch"))}));
  LevelLoaded();
  plat::Clock& clock = plat::Engine::Current().clock();
  // At a quarter of the speed, ten seconds of game time would last forty real ones, so a text tied
  // to game time would miss the limits checked below.
  clock.SetTimeScale(0.25f);  // the text follows real time, not the game's
  bus()->Broadcast(MsgDef::Notify_PrologueEnd, plat::Value());
  ASSERT_TRUE(StepUntil([&] { return Active("root/ui_win_prologue/endWindow/content"); }));
  plat::SceneObject* content = ui->Find("root/ui_win_prologue/endWindow/content");
  std::vector<float> heights;
  double movingSince = -1;
  ASSERT_TRUE(StepUntil([&] {
    // Samples the height once per step, but only in the moving phase and above 0, so the resting
    // position before the rise is left out.
    if (P()->phase == prologueNimblyUIManager::Phase::ContentMoving && content->localPosition().y > 0) {
      // Set at the first sample, which can be a step later than the real start. The allowance of
      // 1/15 second on either side of ten seconds covers this sampling.
      if (movingSince < 0) movingSince = clock.realtimeD();
      heights.push_back(content->localPosition().y);
    }
    return Active("root/ui_win_prologue/endWindow/continue");
  }));
  // Back to normal speed before the tap, so the change to the nickname window runs at the usual
  // pace.
  clock.SetTimeScale(1);
  ASSERT_FALSE(heights.empty());
  EXPECT_NEAR(heights.front(), 15.0f, 1.0f);
  // The text must not jump back at any sample.
  EXPECT_TRUE(std::is_sorted(heights.begin(), heights.end()));
  EXPECT_LE(heights.back(), 306.0f);
  EXPECT_GT(heights.back(), 300.0f);
  // No step has run since the wait ended, so the clock still shows the moment the continue hint
  // appeared.
  EXPECT_GE(clock.realtimeD() - movingSince, 10.0 - 1.0 / 15);
  EXPECT_LE(clock.realtimeD() - movingSince, 10.0 + 1.0 / 15);
  EXPECT_EQ(P()->phase, prologueNimblyUIManager::Phase::ContinueShown);

  ui->Click("root/ui_win_prologue/endWindow/background1");
  ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_nickname" && Settled(); }));
  auto* nick = Win<nicknameNimblyUIManager>("ui_win_nickname");
  ASSERT_TRUE(nick);
  EXPECT_EQ(nick->zone, std::optional<std::string>("1005"));
  EXPECT_EQ(nick->channel, std::optional<std::string>("hostch"));
  // The prologue window has been replaced and destroyed, not merely covered by the nickname
  // window.
  EXPECT_EQ(ui->Find("root/ui_win_prologue"), nullptr);
}

TEST_F(PrologueWindow, SkippingStopsTheLevelRemovesTheHeroAndHandsOnTheTextsNotTextsAsNone) {
  // The zone is passed as a number on purpose. The window takes only texts, so the nickname window
  // gets no zone at all, and the role registration then sends an empty one.
  ASSERT_TRUE(OpenPrologue({plat::Value(int32_t{1005}), plat::Value(std::string("hostch"))}));
  LevelLoaded();
  // A bare object with the hero's name and no soldier on it, so the name is all the window has to
  // find it by. The live reference turns false once the object is destroyed.
  plat::LiveRef<plat::SceneObject> hero(plat::SceneObject::Create("wujiang_zhaoyun"));
  ui->Click("root/ui_win_prologue/battleWindow/SkipBtn");
  // Checked right after the click: the level's routines are stopped at once, before the next
  // window is opened.
  EXPECT_EQ(stops, 1);
  ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_nickname" && Settled(); }));
  EXPECT_FALSE(hero);
  auto* nick = Win<nicknameNimblyUIManager>("ui_win_nickname");
  EXPECT_EQ(nick->zone, std::nullopt);
  EXPECT_EQ(nick->channel, std::optional<std::string>("hostch"));
  EXPECT_EQ(LastSent<NimblyEnterCreateRoleReq>("EnterCreateRole")->zone, "");
}

// The director's own prologue is the level of its level file; where it cannot be read (its reader
// answers none here) the start fails with the start error dialog and the window shows no battle.
TEST_F(PrologueWindow, WithoutThePrologueLevelFileTheDirectorsStartFailsWithItsErrorDialog) {
  // Takes away the recording start from SetUp so that the director's own one runs, with a reader
  // that finds no level.
  LevelBehaviour::seams().startPrologueLevel = nullptr;
  LevelBehaviour::seams().loadLevelFromPB = [](const std::string&) { return std::shared_ptr<LevelInfo>(); };
  // Hides the fixture's list of the same name and holds just the texts, without titles.
  std::vector<std::string> warnings;
  SysDelegate::showWarning = [&warnings](const std::string&, const std::string& text, const std::string&,
                                         SysDelegate::Action, bool) { warnings.push_back(text); };
  ASSERT_TRUE(Open("ui_win_prologue", {plat::Value(std::string("1005")), plat::Value(std::string("c"))}));
  ASSERT_TRUE(StepUntil([&] { return !warnings.empty(); }));
  EXPECT_EQ(warnings, std::vector<std::string>{std::string(LevelBehaviour::kErrorText) + "1155"});
  Step(5);
  // With no level loaded the window stays in its loading phase: no battle part is shown and no
  // camera is opened.
  EXPECT_EQ(P()->phase, prologueNimblyUIManager::Phase::LevelLoading);
  EXPECT_FALSE(Active("root/ui_win_prologue/battleWindow"));
  EXPECT_EQ(cameras, 0);
  // The lambda refers to the local list, which ends with this test body, so it is removed before
  // TearDown can raise a warning.
  SysDelegate::showWarning = nullptr;
}

// ---- the privacy window ----

class PrivacyWindow : public NewCharacter {
 protected:
  const std::string w = "root/ui_win_PrivacyPolicy/";
  // The window takes one parameter, a list, so the texts are wrapped in a single value. They come
  // in pairs of title and text: the notice, the user agreement, then the policy.
  bool OpenWith(std::vector<std::string> texts) {
    plat::ValueArray list;
    for (auto& t : texts) list.emplace_back(t);
    return Open(privacyPolicyNimblyUIManager::kWindow, {plat::Value(std::move(list))});
  }
};

TEST_F(PrivacyWindow, TheDetailPagesShowTheirTextsClosingEmptiesThemAndConsentStaysAcrossRestarts) {
  ASSERT_TRUE(OpenWith({"Notice", "Read this", "Agreement", "Agreement text", "Policy", "Policy text"}));
  EXPECT_EQ(ui->LabelText(w + "panel/title"), "Notice");
  EXPECT_EQ(ui->LabelText(w + "panel/content"), "Read this");
  ui->Click(w + "panel/userAgreement");
  EXPECT_FALSE(Active(w + "panel"));
  EXPECT_TRUE(Active(w + "detailPanel"));
  EXPECT_EQ(ui->LabelText(w + "detailPanel/title"), "Agreement");
  EXPECT_EQ(ui->LabelText(w + "detailPanel/Scroll View/content"), "Agreement text");
  ui->Click(w + "detailPanel/closeDetail");
  // Both labels are emptied on closing, so the next detail page cannot show a text left over from
  // this one.
  EXPECT_EQ(ui->LabelText(w + "detailPanel/title"), "");
  EXPECT_EQ(ui->LabelText(w + "detailPanel/Scroll View/content"), "");
  EXPECT_TRUE(Active(w + "panel"));
  ui->Click(w + "panel/pricacyPolicy");
  EXPECT_EQ(ui->LabelText(w + "detailPanel/title"), "Policy");
  ui->Click(w + "detailPanel/sureDetail");
  EXPECT_TRUE(Active(w + "panel"));

  // Consent is stored by the sure button and not by reading the detail pages, so the flag must
  // still be unset here.
  EXPECT_NE(plat::PrefStore::Default().GetInt("showPrivacyNotice"), 1);
  ui->Click(w + "panel/sure");
  ASSERT_TRUE(StepUntil([&] { return Current() == home && Settled(); }));
  EXPECT_EQ(ui->Find("root/ui_win_PrivacyPolicy"), nullptr);
  EXPECT_EQ(quits, 0);
  plat::PrefStore::ResetDefault();  // a new process reads the store from disk
  EXPECT_EQ(plat::PrefStore::Default().GetInt("showPrivacyNotice"), 1);
}

TEST_F(PrivacyWindow, AShortListShowsTheMissingTextsEmptyAndRefusalQuits) {
  // One text out of six. The five missing ones have to appear as empty labels, and each page must
  // still open and close.
  ASSERT_TRUE(OpenWith({"Notice"}));
  EXPECT_EQ(ui->LabelText(w + "panel/content"), "");
  ui->Click(w + "panel/pricacyPolicy");
  EXPECT_EQ(ui->LabelText(w + "detailPanel/title"), "");
  ui->Click(w + "detailPanel/closeDetail");
  ui->Click(w + "panel/cancel");
  EXPECT_EQ(quits, 1);
  // A refusal leaves no consent behind.
  EXPECT_NE(plat::PrefStore::Default().GetInt("showPrivacyNotice"), 1);
}

// ---- the first general choice ----

class ChooseFirstWujiangWindow : public NewCharacter {
 protected:
  const std::string w = "root/ui_win_ChooseFirstWujiang/";
  ChooseFirstWujiang* C() const { return Win<ChooseFirstWujiang>(ChooseFirstWujiang::kWindow); }
  // Slot objects are numbered from 1, while the result, like chooseIndex, counts from 0: index 1
  // is the mark of "wujiang2".
  std::vector<bool> Marks() const {
    std::vector<bool> out;
    for (int i = 1; i <= 3; ++i) out.push_back(Active(w + "slots/wujiang" + std::to_string(i) + "/choose"));
    return out;
  }
  static WujiangInfo G(const std::string& name) {
    WujiangInfo g;
    g.name = name;
    return g;
  }
};

TEST_F(ChooseFirstWujiangWindow, OpensWithTheMiddleGeneralChosenAndAConfirmedChoiceGivesWayToThePrologue) {
  ASSERT_TRUE(Open(ChooseFirstWujiang::kWindow, {}));
  ASSERT_TRUE(LastSent<ServerAccept>("getPlayerFirstWujiangList"));
  // The list request carries no data of its own, just the command's name as its text.
  EXPECT_EQ(LastSent<ServerAccept>("getPlayerFirstWujiangList")->accStr, "getPlayerFirstWujiangList");
  ASSERT_EQ(C()->wujiangs.size(), 3u);
  EXPECT_EQ(C()->chooseIndex, 1);
  EXPECT_EQ(Marks(), (std::vector<bool>{false, true, false}));
  // The label must equal the title in the actor table. A missing entry becomes "(none)" and so
  // fails the comparison, and the check for an empty label below catches an empty title, which
  // would otherwise match.
  EXPECT_EQ(ui->LabelText(w + "slots/wujiang2/name"),
            ResTableContainer::GetTable("actor")->Get("guanyu", "title").value_or("(none)"));
  EXPECT_NE(ui->LabelText(w + "slots/wujiang2/name"), "");
  // the models' places: x 1.8, 0, -1.8, turned -24, -12, 0 degrees
  for (int i = 0; i < 3; ++i) {
    EXPECT_FLOAT_EQ(ChooseFirstWujiang::ModelPosition(i).x, 1.8f - 1.8f * i);
    EXPECT_FLOAT_EQ(ChooseFirstWujiang::ModelRotation(i).y, -24.0f + 12.0f * i);
  }
  // The window places its own camera in the scene. It is looked up by name here and must be gone
  // once the window has given way to the prologue.
  plat::SceneObject* cam = plat::Engine::Current().scene().FindObject(ChooseFirstWujiang::kCameraName);
  ASSERT_TRUE(cam);
  EXPECT_EQ(cam->localPosition(), (plat::Vec3{-1, 1.1f, 6.68f}));

  ui->Click(w + "slots/wujiang3");
  EXPECT_EQ(Marks(), (std::vector<bool>{false, false, true}));
  ui->Click(w + "ConfirmNickName");
  ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_prologue" && Settled(); }));
  auto sent = LastSent<ServerAccept2>("confirmFirstWujiang");
  ASSERT_TRUE(sent);
  // The third slot's general is sent by name, with its head picture as the second text. The same
  // name is then passed to the prologue window in the channel's place.
  EXPECT_EQ(sent->accStr1, "zhangfei");
  EXPECT_EQ(sent->accStr2, "head_zhangfei");
  auto* p = Win<prologueNimblyUIManager>("ui_win_prologue");
  EXPECT_EQ(p->channel, std::optional<std::string>("zhangfei"));
  EXPECT_EQ(p->zone, std::optional<std::string>(""));  // no nickname confirmed in this session
  EXPECT_EQ(ui->Find("root/ui_win_ChooseFirstWujiang"), nullptr);
  EXPECT_FALSE(plat::Engine::Current().scene().FindObject(ChooseFirstWujiang::kCameraName));
}

TEST_F(ChooseFirstWujiangWindow, ShortListsAFailedListAndARefusedChoiceLeaveTheWindowUsable) {
  // One general for three slots. The middle slot is chosen on opening, so confirming without
  // another click meets a slot without a general and must warn without sending anything.
  creation.SetFirstGenerals({G("liubei")});
  ASSERT_TRUE(Open(ChooseFirstWujiang::kWindow, {}));
  ui->Click(w + "ConfirmNickName");  // the middle slot has no general
  EXPECT_EQ(warnings, std::vector<std::string>{"/" + L("warning_choose_first_wujiang")});
  EXPECT_TRUE(game.CommandsNamed("confirmFirstWujiang").empty());

  // the server refuses the choice: logged, the window stays for another try
  creation.SetFirstGenerals({G("caocao")});
  ui->Click(w + "slots/wujiang1");
  ui->Click(w + "ConfirmNickName");
  // Waits for the flag as well as for the command: the window must take new presses again after
  // the refusal.
  ASSERT_TRUE(StepUntil([&] { return game.CommandsNamed("confirmFirstWujiang").size() == 1 && !C()->confirming; }));
  Step(5);
  EXPECT_EQ(Current(), ChooseFirstWujiang::kWindow);

  // an empty list and a failed list both complete the opening
  ui->Click(w + "ConfirmNickName");
  // A second refused attempt reaches the server, which proves that the button really works again
  // and not just that the flag was cleared.
  ASSERT_TRUE(StepUntil([&] { return game.CommandsNamed("confirmFirstWujiang").size() == 2 && !C()->confirming; }));
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(StepUntil([&] { return Current() == home && Settled(); }));
  creation.SetFirstGenerals({});
  ASSERT_TRUE(Open(ChooseFirstWujiang::kWindow, {}));
  EXPECT_TRUE(C()->wujiangs.empty());
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(StepUntil([&] { return Current() == home && Settled(); }));
  warnings.clear();
  game.InjectFault("getPlayerFirstWujiangList", sample::PostFault::Code(950));
  ASSERT_TRUE(Open(ChooseFirstWujiang::kWindow, {}));
  // One warning for the failed list. The click on confirm then adds a second, because no slot
  // holds a general.
  EXPECT_EQ(warnings.size(), 1u);
  ui->Click(w + "ConfirmNickName");
  EXPECT_EQ(warnings.size(), 2u);
}

// An invalid session inside the main game scene ends the confirmation without any callback; the
// button answers again all the same.
TEST_F(ChooseFirstWujiangWindow, AConfirmationEndedWithoutAnAnswerCanBeSentAgain) {
  ASSERT_TRUE(Open(ChooseFirstWujiang::kWindow, {}));
  plat::Engine::Current().scene().Load(HttpBehaviour::kGameScene);  // where the transport's error policy applies
  Step();
  std::vector<std::pair<std::string, int32_t>> ended;
  HttpBehaviour::instance()->exchangeEnded = [&](const std::string& command, int32_t code) {
    // Filtered by name, since other commands may end while this one is on its way.
    if (command == "confirmFirstWujiang") ended.emplace_back(command, code);
  };
  game.InjectFault("confirmFirstWujiang", sample::PostFault::Code(HttpBehaviour::ExceptionConst::InvalidSession));
  ui->Click(w + "ConfirmNickName");
  // Calls the handler directly, past the click guard of the button, so that it is the window's own
  // confirming state that has to drop the second press.
  C()->OnConfirmNickNameNimblyClick(nullptr);  // a second press while the first is on its way
  ASSERT_TRUE(StepUntil([&] { return !ended.empty(); }));
  EXPECT_EQ(ended[0].second, HttpBehaviour::ExceptionConst::InvalidSession);
  Step(3);
  EXPECT_EQ(Current(), ChooseFirstWujiang::kWindow);
  // Counted after the exchange has ended and a few steps have run, so a delayed second request
  // would show.
  EXPECT_EQ(game.CommandsNamed("confirmFirstWujiang").size(), 1u);
  // The injected fault applied to the first confirmation alone, so this one gets the normal answer
  // and leads on to the prologue.
  ui->Click(w + "ConfirmNickName");
  ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_prologue" && Settled(); }));
  EXPECT_EQ(game.CommandsNamed("confirmFirstWujiang").size(), 2u);
}

}  // namespace

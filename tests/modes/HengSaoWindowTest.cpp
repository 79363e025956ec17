// The HengSao mode as a player meets it from the challenge tabs, over the sample player's two
// chapters: the chapter buttons and a locked chapter's info panel with the drops of its stages,
// the stage list with its open and locked rows, the stage popup's button looks and refusals, the
// ranking kinds, the two launches whose line-up reaches the battle launcher only because the popup
// closes before it broadcasts, and a sweep whose new attempt count reaches popup and list.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "HengSaoFixture.h"
#include "core/MsgCenter.h"
#include "generals/WuJiangItem.h"
#include "modes/challenge/NimblyHuoDongBottomView.h"
#include "modes/stages/NimblyDropItemList.h"
#include "modes/stages/NimblyESaodangType.h"
#include "modes/stages/pveformationNimblyUIManager.h"
#include "modes/stages/saodangNimblyUIManager.h"
#include "net/NimblyHengSaoCache.h"
#include "platform/proto/Record.h"
#include "records/BattleStarts.h"
#include "records/CampaignRequests.h"
#include "records/ChallengeRequests.h"
#include "records/TimedModes.h"
#include "records/WelfareRequests.h"
#include "ui/UI3DFX.h"

namespace {

using V = plat::Value;
using Names = std::vector<std::string>;
// Generals the sample player owns.
const std::string kG0 = "wujiang_sample_0";
const std::string kG1 = "wujiang_sample_1";

// The helpers below go through Holder() and Ctrl() without a null check, so a test calls Open() or
// OpenMode() before it uses them.
class HengSaoWindow : public HengSaoTest {
 protected:
  NimblyHengSaoCache& Cache() { return Holder()->hengsaoCache; }
  // Hands out the cached record itself, not a copy: a test that writes to it changes what an open
  // window reads next.
  std::shared_ptr<NimblyHengSaoDaGuanAll> Cached(int id) { return Cache().initPb->DaGuanAll(id); }
  // The names the drop list binds, empty pad cells left out.
  static Names DropNames(NimblyDropItemList* l) {
    // A missing list gives the same empty result as a list without drops, so the caller checks the
    // window first.
    Names out;
    if (!l) return out;
    for (plat::SceneObject* o : l->items)
      if (auto* c = o->GetComponent<NimblyDropItem>(); c && o->activeSelf() && !c->isNull) out.push_back(c->itemName);
    return out;
  }
  static Names SlotNames(Popup* p) {
    Names names;
    // A missing slot or label becomes "?", which keeps it apart from an empty cell, whose text is
    // "".
    for (const auto& slot : p->wuJiangs) names.push_back(slot && slot->wujiangName ? slot->wujiangName->text() : "?");
    return names;
  }
  std::string Label(const char* window, const std::string& rel) const { return ui->LabelText(Path(window, rel)); }
  // The popup opened straight over the current window with the records given.
  Popup* ShowPopup(std::shared_ptr<NimblyHengSaoDaGuanInfo> info, std::shared_ptr<NimblyHengSaoXiaoGuanInfo> stage) {
    // Skips the main window and the stage list, so the popup depends only on the two records
    // handed in; the third value stays empty.
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), Popup::kWindowName, plat::ValueArray{V(info), V(stage), V()}, true,
                       nullptr);
    return WaitFor(Popup::kWindowName) ? Window<Popup>() : nullptr;
  }
  bool Back() {
    // Leaves whichever window is current, so a test that stacked two windows calls this twice.
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    return Idle();
  }
};

TEST_F(HengSaoWindow, ChapterButtonsAndTheLockedChaptersInfoPanel) {
  ASSERT_TRUE(Open());
  // Qixingguan is locked; its stages share drop names.
  auto qx = Cached(2);
  // Shaped in the cache after start-up and before the window opens, so the window's first look
  // already sees the lock.
  qx->info->islocked = true;
  // Stage 0 brings two names, stage 1 adds only wujiang_liubei and stage 3 adds soul_zhangfei,
  // which makes the four names expected below in that order.
  qx->xiaoguans[0]->dropItems = {"item_tongyongcailiao1", "soul_guanyu"};
  qx->xiaoguans[1]->dropItems = {"soul_guanyu", "wujiang_liubei", "item_tongyongcailiao1"};
  qx->xiaoguans[3]->dropItems = {"soul_zhangfei"};
  // The first visit shows the rule dialog, during which the tutorial gives no hint.
  Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), Main::kWindowName, std::nullopt, false, nullptr);
  // OpenMode() is not used here because it confirms the rule dialog, and this test needs the
  // dialog still up.
  ASSERT_TRUE(WaitFor(Main::kWindowName));
  Main* w = Window<Main>();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(RuleDialog(), nullptr);
  // The same call is repeated once the dialog is gone, so the dialog is the only thing that
  // changed between false and true.
  EXPECT_FALSE(w->ShowHint(nullptr));
  CloseRuleDialog();
  EXPECT_EQ(RuleDialog(), nullptr);
  EXPECT_TRUE(w->ShowHint(nullptr));
  EXPECT_EQ(w->changbanpo, Cached(1)) << "the window holds the cached chapters themselves";
  // At this point Changbanpo is open and Qixingguan locked, which the two icon names reflect.
  EXPECT_EQ(SpriteOf(Path(Main::kWindowName, "ChangBan/icon")), "ui_hdlt_cbp1");
  EXPECT_EQ(SpriteOf(Path(Main::kWindowName, "QiXing/icon")), "ui_hdlt_qxg2");
  EXPECT_FALSE(Shown(Path(Main::kWindowName, "rulePanel")));
  EXPECT_EQ(w->CheckGuanQiaObj(), ui->Find(Path(Main::kWindowName, "ChangBan")));

  // The shapes run in order on the same records and are not undone: clearing the stages has to
  // stay last, or the sharing case would find no drops.
  struct Case {
    const char* what;
    std::function<void()> shape;
    Names drops;
  } const cases[] = {
      {"stages sharing drops: each name once, first seen first", [] {},
       {"item_tongyongcailiao1", "soul_guanyu", "wujiang_liubei", "soul_zhangfei"}},
      {"no stages: an empty drop list", [&] { qx->xiaoguans.clear(); }, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    c.shape();
    Tap(Path(Main::kWindowName, "QiXing"));
    // A locked chapter opens its panel inside the main window, so the current window must not
    // change.
    EXPECT_EQ(Current(), Main::kWindowName);
    EXPECT_TRUE(Shown(Path(Main::kWindowName, "rulePanel")));
    EXPECT_EQ(Label(Main::kWindowName, "rulePanel/desp"), "Break the seven-star gate.");
    EXPECT_EQ(DropNames(w->dropList.get()), c.drops);
    // Closing the panel in each case makes the next tap prove that it opens again, and not that it
    // was left open.
    Tap(Path(Main::kWindowName, "rulePanel/RulerCloseBtn"));
    EXPECT_FALSE(Shown(Path(Main::kWindowName, "rulePanel")));
  }
  // With Changbanpo locked too, the tutorial points at Qixingguan and Changbanpo's tap shows its
  // panel; unlocked, it opens the stage list.
  Cached(1)->info->islocked = true;
  // The window was not reopened after the flag changed, so the answer comes from the shared record
  // at the time of the call.
  EXPECT_EQ(w->CheckGuanQiaObj(), ui->Find(Path(Main::kWindowName, "QiXing")));
  Tap(Path(Main::kWindowName, "ChangBan"));
  EXPECT_TRUE(Shown(Path(Main::kWindowName, "rulePanel")));
  EXPECT_EQ(Label(Main::kWindowName, "rulePanel/desp"), "Ride through the enemy host at Changban slope.");
  // Only the flag changes; the same button in the same window now leads to the stage list and no
  // longer to the panel.
  Cached(1)->info->islocked = false;
  Tap(Path(Main::kWindowName, "rulePanel/RulerCloseBtn"));
  Tap(Path(Main::kWindowName, "ChangBan"));
  ASSERT_TRUE(WaitFor(List::kWindowName));
  // Compares pointers: the list works on the cached chapter, which lets later changes to the
  // record reach it.
  EXPECT_EQ(Window<List>()->daguan, Cached(1));
}

TEST_F(HengSaoWindow, StageRowsOpenAtTheirLevelAndOnlyOpenRowsOpenThePopup) {
  // Must be set before OpenMode(), which boots the client on first use and so takes in the main
  // sync reply.
  adjust = [](NimblyMainPBRespExt& r) {
    auto& stages = Chapter(r, 1)->xiaoguans;
    // One level below, at and above the player's 42, so the limit is shown to be inclusive: 42
    // opens, 43 stays locked.
    stages[0]->unlockLevel = 30;
    stages[1]->unlockLevel = 42;  // the sample player's level
    stages[2]->unlockLevel = 43;
  };
  ASSERT_TRUE(OpenMode());
  Tap(Path(Main::kWindowName, "ChangBan"));
  ASSERT_TRUE(WaitFor(List::kWindowName));
  EXPECT_EQ(Label(List::kWindowName, "title"), "Changbanpo");
  // Two of three attempts left. The popup writes the same count with another colour code, so the
  // two labels are not interchangeable.
  EXPECT_EQ(Label(List::kWindowName, "leaveCount"), "[ff5a00]2[-][ffe5d2]/3[-]");
  struct Case {
    size_t row;
    bool open;
    std::string title, lock;
  } const cases[] = {
      {0, true, "Changbanpo 1", ""},
      {1, true, "Changbanpo 2", ""},
      {2, false, "Changbanpo 3", "Opens at Lv.43"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.title);
    plat::SceneObject* row = Row(c.row);
    ASSERT_NE(row, nullptr);
    auto* prop = row->GetComponent<NimblyHengSaoXiaoGuanProp>();
    ASSERT_NE(prop, nullptr);
    EXPECT_EQ(prop->title->text(), c.title);
    EXPECT_EQ(prop->lockLabel->text(), c.lock);
    EXPECT_EQ(prop->lockObj->activeSelf(), !c.open);
    // A locked row has its collider switched off, so a tap on the screen cannot reach it.
    EXPECT_EQ(row->GetComponent<plat::BoxCollider>()->enabled(), c.open);
    if (c.open) {
      // The icon may arrive some frames after the row, so the width is read only once the sprite
      // name is there.
      ASSERT_TRUE(StepUntil([&] { return prop->icon->spriteName() == "ui_hdlt_cbp1"; }));
      EXPECT_EQ(prop->icon->width(), 120) << "sized to the atlas sprite";
    }
  }
  // A click that still reaches a locked stage does nothing.
  List* list = Window<List>();
  // Calls the handler directly, since the disabled collider would swallow a real tap and leave the
  // handler's own level check untested.
  list->OnXiaoGuanNimblyClick(Cached(1)->xiaoguans[2]);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Current(), List::kWindowName);
  TapRow(1);
  ASSERT_TRUE(WaitFor(Popup::kWindowName));
  EXPECT_EQ(Label(Popup::kWindowName, "title"), "Changbanpo 2");
  EXPECT_EQ(Label(Popup::kWindowName, "leaveCount"), "[ff3917]2[-][ffe5d2]/3[-]");
  // The list remembers the tapped stage as the cached record itself, not as an index or a copy.
  EXPECT_EQ(list->currentXiaoGuan, Cached(1)->xiaoguans[1]);
}

TEST_F(HengSaoWindow, PopupButtonLooksCellsAndRefusals) {
  // Three different texts, so that a toast tells which refusal came first when several apply.
  formats["leavecountnotenough"] = "no attempts";
  formats["chooseformationwujiang"] = "no generals";
  formats["hengsaosaodang_passTips"] = "not sweepable";
  ASSERT_TRUE(Open());
  // One pair of records serves all cases and is altered in place before each popup opens.
  auto info = std::make_shared<NimblyHengSaoDaGuanInfo>();
  info->id = 1;
  info->totalCount = 3;
  auto stage = std::make_shared<NimblyHengSaoXiaoGuanInfo>();
  stage->daguanId = 1;
  stage->id = 2;
  constexpr const char* on = "ui_com_anniu1";
  constexpr const char* off = "ui_com_anniu2";
  // Fighting needs attempts and generals, the formation window only attempts, and sweeping needs
  // both plus canSaoDang. In the first case the sweep lacks attempts and canSaoDang, and the
  // stage's refusal wins; in the second only attempts are missing, so that text shows.
  struct Case {
    const char* what;
    int32_t leave;
    Names generals;
    bool canSweep;
    const char *fightLook, *formationLook, *sweepLook;
    std::string fightToast, formationToast, sweepToast;  // "" when the click goes on
  } const cases[] = {
      {"no attempts: all look disabled; the sweep refuses for the stage first", 0, {kG0}, false, off, off, off,
       "no attempts", "no attempts", "not sweepable"},
      {"no attempts, sweepable", 0, {kG0}, true, off, off, off, "no attempts", "no attempts", "no attempts"},
      {"no generals", 2, {}, true, off, on, off, "no generals", "", "no generals"},
      {"not sweepable", 2, {kG0, kG1}, false, on, on, off, "", "", "not sweepable"},
      {"everything allowed", 2, {kG0, kG1}, true, on, on, on, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    info->leaveCount = c.leave;
    SetFormation(*info, c.generals, {});
    stage->canSaoDang = c.canSweep;
    Popup* p = ShowPopup(info, stage);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(SpriteOf(Path(Popup::kWindowName, "TiaoZhan")), c.fightLook);
    EXPECT_EQ(SpriteOf(Path(Popup::kWindowName, "ZhenRong")), c.formationLook);
    EXPECT_EQ(SpriteOf(Path(Popup::kWindowName, "SaoDang")), c.sweepLook);
    const Names slots = SlotNames(p);
    // The popup keeps five cells whatever the line-up: with one general, cell 0 has a name and
    // cells 1 to 4 are blank.
    ASSERT_EQ(slots.size(), 5u);
    for (size_t i = 0; i < 5; ++i) { EXPECT_EQ(slots[i].empty(), i >= c.generals.size()) << "the lineup first, then empty cells"; }
    // The refusals, clicked on the disabled looks too; a click that goes on is not followed here.
    const std::pair<const char*, std::string> clicks[] = {
        {"TiaoZhan", c.fightToast}, {"ZhenRong", c.formationToast}, {"SaoDang", c.sweepToast}};
    for (const auto& [button, toast] : clicks) {
      if (toast.empty()) continue;
      SCOPED_TRACE(button);
      // Two buttons in a row can give the same text, as in the first case, so an old toast must
      // not count for the next button.
      ClearToast();
      Tap(Path(Popup::kWindowName, button));
      EXPECT_EQ(NextToast(), toast);
      EXPECT_EQ(Current(), Popup::kWindowName);
    }
    // Closes the popup so that the next case opens it anew and reads the altered records.
    ASSERT_TRUE(Back());
  }
}

TEST_F(HengSaoWindow, RankingKindFollowsTheChapterId) {
  ASSERT_TRUE(Open());
  game.Handle("GetHengSaoRank", [](const sample::GameServer::Command&) {
    NimblySingleRankResp r;
    // One player in the reply, to be matched by the one-element array the ranking window receives.
    r.players.push_back(std::make_shared<NimblyRankPlayerInfo>());
    return sample::GameServer::Answer::Ok(r);
  });
  // Kind 8 belongs to chapter 1 alone; any other id tried, including 0 and the unknown 7, falls to
  // 9.
  struct Case {
    int32_t chapter;
    int32_t kind;
  } const cases[] = {{1, 8}, {2, 9}, {0, 9}, {7, 9}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chapter);
    auto info = std::make_shared<NimblyHengSaoDaGuanInfo>();
    info->id = c.chapter;
    auto stage = std::make_shared<NimblyHengSaoXiaoGuanInfo>();
    stage->daguanId = c.chapter;
    stage->id = 4;
    ASSERT_NE(ShowPopup(info, stage), nullptr);
    const size_t before = Sent("GetHengSaoRank");
    // Drops what the previous case left, so the parameters read below come from this tap.
    KeptWindow::opened.erase(kRank);
    Tap(Path(Popup::kWindowName, "Rank"));
    ASSERT_TRUE(StepUntil([&] { return Current() == kRank && Settled(); }));
    ASSERT_EQ(Sent("GetHengSaoRank"), before + 1);
    // The count grew by exactly one, so the last command is the one this tap sent.
    auto req = plat::proto::Decode<NimblyHengSaoRankReq>(game.CommandsNamed("GetHengSaoRank").back().plaintext);
    ASSERT_TRUE(req);
    EXPECT_EQ(req->count, 30);
    EXPECT_EQ(req->daguanId, c.chapter);
    EXPECT_EQ(req->xiaoguanId, 4);
    // Indexing creates an empty entry if the window kept nothing, and the size check then stops
    // the test before any element is read.
    const plat::ValueArray& pars = KeptWindow::opened[kRank];
    ASSERT_EQ(pars.size(), 3u);
    EXPECT_EQ(pars[0].ToInt64(-1), c.kind);
    EXPECT_EQ(pars[1].AsArray().size(), 1u);
    EXPECT_EQ(pars[2].AsText(), "L(hengsaorankformat)");
    // The first return leaves the ranking window, the second the popup beneath it.
    ASSERT_TRUE(Back());
    ASSERT_TRUE(Back());
  }
  // A failed ranking request opens no ranking window.
  auto info = std::make_shared<NimblyHengSaoDaGuanInfo>();
  info->id = 1;
  auto stage = std::make_shared<NimblyHengSaoXiaoGuanInfo>();
  stage->daguanId = 1;
  ASSERT_NE(ShowPopup(info, stage), nullptr);
  game.InjectFault("GetHengSaoRank", sample::PostFault::Code(930));
  const size_t before = Sent("GetHengSaoRank");
  KeptWindow::opens.erase(kRank);
  Tap(Path(Popup::kWindowName, "Rank"));
  ASSERT_TRUE(StepUntil([&] { return Sent("GetHengSaoRank") > before; }));
  // An absence needs time to show: these extra steps let the failed reply arrive and give a
  // wrongly opened window the chance to appear.
  Step(60);
  ASSERT_TRUE(Idle());
  // The entry was erased above, so a window that never opened reads as 0.
  EXPECT_EQ(KeptWindow::opens[kRank], 0);
}

TEST_F(HengSaoWindow, BothLaunchesStartTheSameRequestAfterThePopupCloses) {
  adjust = [](NimblyMainPBRespExt& r) {
    SetFormation(*Chapter(r, 1)->info, {"guanyu", "liubei"}, {"wiseskill_1"});
  };
  ASSERT_TRUE(Open());
  const std::string boss = Holder()->BattleFormation()->bossID.value_or("");
  // Without this, two empty boss ids would match below and prove nothing.
  ASSERT_FALSE(boss.empty());
  std::shared_ptr<NimblyStartHengSaoReq> first;
  struct Case {
    const char* what;
    bool fromFormation;
  } const cases[] = {{"challenge button: [generals, skills]", false},
                     {"formation window: [generals, skills, states]", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A non-zero value left from an earlier battle, so the 0 expected below shows that the launch
    // itself resets it.
    battleNimblyUIManager::statics().star = 3;
    // Otherwise the second case would find the first launch's record and its wait would end at
    // once.
    KeptWindow::opened.erase(kLauncher);
    // Rows count from 0 and stage ids from 1, so row 1 is the stage with id 2 in the request.
    Popup* p = OpenPopup("ChangBan", 1);
    ASSERT_NE(p, nullptr);
    if (!c.fromFormation) {
      Tap(Path(Popup::kWindowName, "TiaoZhan"));
    } else {
      Tap(Path(Popup::kWindowName, "ZhenRong"));
      ASSERT_TRUE(WaitFor(pveformationNimblyUIManager::kWindowName));
      plat::ValueArray names{V("guanyu"), V("liubei")}, skills{V("wiseskill_1")};
      // Hands the popup the line-up directly, in place of a tap in the formation window. The popup
      // has to be still alive behind that window, as p was taken before it opened.
      p->NimblyOnFormationFight(plat::ValueArray{V(std::move(names)), V(std::move(skills)), V(plat::ValueArray{})});
    }
    // LauncherRecord() stays null until the launcher was opened with exactly two parameters, the
    // second of them true.
    ASSERT_TRUE(StepUntil([this] { return LauncherRecord() != nullptr && Settled(); }, 600));
    auto req = LauncherRecord();
    EXPECT_EQ(req->daGuanId, 1);
    EXPECT_EQ(req->xiaoGuanId, 2);
    EXPECT_EQ(req->wuJiangs, (Names{"guanyu", "liubei"}));
    EXPECT_EQ(req->wiseSkillIds, (Names{"wiseskill_1"}));
    EXPECT_EQ(req->bossID, boss);
    EXPECT_EQ(battleNimblyUIManager::statics().star, 0);
    // Both windows must be gone or marked for destruction by the time the launcher stands.
    EXPECT_EQ(WindowObject(Popup::kWindowName), nullptr);
    EXPECT_EQ(WindowObject(List::kWindowName), nullptr);
    // The first case only stores its request; the second compares the whole message, so fields not
    // named above must agree too.
    if (first) { EXPECT_TRUE(plat::proto::Equal(*first, *req)); }
    first = req;
  }
}

TEST_F(HengSaoWindow, SweepReplyShowsInThePopupAndTheList) {
  adjust = [](NimblyMainPBRespExt& r) {
    // The popup refuses a sweep without generals or without canSaoDang, so both are provided
    // before start-up.
    SetFormation(*Chapter(r, 1)->info, {kG0}, {});
    for (auto& s : Chapter(r, 1)->xiaoguans) s->canSaoDang = true;
  };
  ASSERT_TRUE(Open());
  game.Handle("HengSaoSaoDang", [](const sample::GameServer::Command&) {
    NimblyHengSaoSaoDangResp r;
    r.daGuanInfo = std::make_shared<NimblyHengSaoDaGuanInfo>();
    r.daGuanInfo->id = 1;
    // One less than the two attempts the sample starts with, so the labels can reach 1 only
    // through this reply.
    r.daGuanInfo->leaveCount = 1;
    r.daGuanInfo->totalCount = 3;
    SetFormation(*r.daGuanInfo, {kG0}, {});
    r.battleEndResp = std::make_shared<NimblyBattleEndRespExt>();
    r.battleEndResp->resp = std::make_shared<NimblyBattleEndResp>();
    r.battleEndResp->resp->isWin = true;
    r.battleEndResp->resp->count = 1;
    return sample::GameServer::Answer::Ok(r);
  });
  ASSERT_NE(OpenPopup("ChangBan", 0), nullptr);
  // This button only leads to the sweep window; the request goes out from the button of the same
  // name there.
  Tap(Path(Popup::kWindowName, "SaoDang"));
  ASSERT_TRUE(WaitFor(saodangNimblyUIManager::kWindowName));
  const size_t before = Sent("HengSaoSaoDang");
  Tap(Path(saodangNimblyUIManager::kWindowName, "SaoDang"));
  ASSERT_TRUE(StepUntil([&] { return Sent("HengSaoSaoDang") > before; }));
  // The reply is handled some frames after the request was sent, so the label is waited for.
  ASSERT_TRUE(StepUntil([&] { return Label(Popup::kWindowName, "leaveCount") == "[ff3917]1[-][ffe5d2]/3[-]"; }));
  // Read without further steps: the list behind the popup must already be up to date when the
  // popup is.
  EXPECT_EQ(Label(List::kWindowName, "leaveCount"), "[ff5a00]1[-][ffe5d2]/3[-]");
}

// Start-up wires the challenge tab bar in as the last step of the opening: the window counts as
// open once the bar stands under it with the HengSao tab selected. Without the seam the window opens
// as it did before the bar existed.
TEST_F(HengSaoWindow, OpensWithTheChallengeTabBarLastAndWithoutItWhenNoneIsWired) {
  ASSERT_TRUE(OpenMode());
  NimblyHuoDongBottomView* bar = WindowObject(Main::kWindowName)->GetComponentInChildren<NimblyHuoDongBottomView>();
  ASSERT_NE(bar, nullptr);
  // The bar's effect object is the one under the HengSao tab, which marks that tab as selected.
  EXPECT_EQ(bar->fx.get(), bar->hengSaoObj->GetComponentInChildren<UI3DFX>(true));
  // Takes effect only for a window opened later, hence the way back to the main screen. The second
  // OpenMode() finds Holder() present and does not boot again, so start-up cannot wire the bar
  // back in.
  Main::ResetSeams();
  ASSERT_TRUE(ShowMain());
  ASSERT_TRUE(OpenMode());
  EXPECT_EQ(WindowObject(Main::kWindowName)->GetComponentInChildren<NimblyHuoDongBottomView>(true), nullptr);
}

}  // namespace

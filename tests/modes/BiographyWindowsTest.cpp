// The biographies' stage rows, stage popup and model loop as the player meets them in the biography
// window: the rows' locks, captions and buttons, the popup's filling, its checks, its purchase with
// the host's spending report before the request, the fights it starts (two elements, or the
// formation window's line-up) and the two-action idle loop of the packed sample model.
#include <gtest/gtest.h>

#include <functional>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "BiographyFixture.h"
#include "battle/AnimationBehaviour.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "modes/stages/NimblyDropItemList.h"
#include "modes/stages/saodangNimblyUIManager.h"
#include "platform/engine/Random.h"
#include "platform/widgets/Sprite.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "ui/NimblyAlertView.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyTopWindowContent.h"

namespace {

constexpr const char* kGeneral = "wujiang_sample_0";

// Ready keeps the order the data needs: the stages are shaped before start-up, the summaries are
// changed in the session caches after it, and the window opens last, so its first drawing already
// shows both.
class BiographyWindows : public BiographyTest {
 protected:
  // The first general's stages: 1 passed with three stars (level 10 needed), 2 passed with two
  // stars and no attempt left, 3 not passed without attempts and purchases used up, 4 after a
  // stage not passed. Two purchases a day at every VIP level.
  void ShapeStages() {
    adjust = [](NimblyMainPBRespExt& r) {
      // An allowance of two splits the stages without attempts: stage 2 has made one purchase and
      // may buy another, stage 3 has made two and may not.
      SetAllowance(r, 2);
      auto bio = BiographyOf(r, kGeneral);
      // The sample biography is extended by cloning its third stage. The clone must be in the list
      // before set runs for id 4, because set finds its stage by id.
      auto s4 = plat::proto::Clone(*bio->xiaoGuans[2]);
      s4->xiaoguanId = 4;
      bio->xiaoGuans.push_back(s4);
      auto set = [&](int32_t id, bool passed, int32_t star, int32_t left, int32_t buys) {
        auto s = StageOf(r, kGeneral, id);
        s->isPassed = passed;
        s->star = star;
        s->leaveCount = left;
        s->buyCount = buys;
        s->buyMoney = 20;
        s->dropItems = {"item_a", "item_b"};
      };
      set(1, true, 3, 3, 0);
      // Equals the requirement of stage 4, so lowering the player's level below 10 can lock a
      // stage that has none before it.
      StageOf(r, kGeneral, 1)->unlockLevel = 10;
      set(2, true, 2, 0, 1);
      set(3, false, 0, 0, 2);
      set(4, false, 0, 3, 0);
      StageOf(r, kGeneral, 4)->unlockLevel = 10;
    };
  }
  // The first general awakened, the second at break level 3 (in the session caches).
  bool Ready() {
    ShapeStages();
    if (!Open()) return false;
    Holder()->NimblyGetWuJiang(kGeneral)->isAwake = true;
    Holder()->NimblyGetWuJiang("wujiang_sample_1")->breakLevel = 3;
    return OpenBiography(plat::ValueArray{plat::Value(kGeneral)});
  }
};

TEST_F(BiographyWindows, StageRowsShowTheirLocksCaptionsAndButtons) {
  ASSERT_TRUE(Ready());
  struct Case {
    const char* what;
    int32_t id;
    std::string lockText;  // "" when the row is open
    std::string caption;
    bool fight, sweep;
    int stars;
  };
  // Caption and button are independent: rows 2 and 3 both read "L(reset)", but only row 2 has a
  // purchase left (1 of 2 made), so only its button takes taps. Sweeping needs three stars, which
  // only row 1 has.
  const Case cases[] = {
      {"passed with three stars and attempts", 1, "", "L(tiaozhan)", true, true, 3},
      {"no attempt left, a purchase left", 2, "", "L(reset)", true, false, 2},
      {"no attempt left, purchases used up", 3, "", "L(reset)", false, false, 0},
      {"the stage before not passed, whatever the level", 4, "needs Lv.10", "L(tiaozhan)", false, false, 0},
  };
  auto check = [&](const Case& c) {
    SCOPED_TRACE(c.what);
    NimblyLieZhuanGuanQiaItem* row = Row(c.id);
    ASSERT_NE(row, nullptr);
    // The added fourth stage has no title to show, so an empty text is expected instead of a
    // made-up chapter.
    EXPECT_EQ(Text(row->title), c.id > 3 ? std::string() : "Chapter " + std::to_string(c.id) + " of general 1");
    EXPECT_EQ(Text(row->btnLabel), c.caption);
    // The lock text and the attempt counter exclude each other: exactly one of them is visible in
    // a row.
    EXPECT_EQ(ShownObj(row->unlockLevel->sceneObject()), !c.lockText.empty());
    EXPECT_EQ(ShownObj(row->countRoot.get()), c.lockText.empty());
    if (!c.lockText.empty()) { EXPECT_EQ(Text(row->unlockLevel), c.lockText); }
    EXPECT_EQ(Takes(row->tiaozhanBtn.get()), c.fight);
    EXPECT_EQ(Takes(row->saodangBtn.get()), c.sweep);
    EXPECT_EQ(ShownObj(row->star1.get()) + ShownObj(row->star2.get()) + ShownObj(row->star3.get()), c.stars);
  };
  for (const Case& c : cases) check(c);
  EXPECT_EQ(Row(1)->icon->spriteName(), "ui_liezhuan_logo1");
  EXPECT_EQ(Text(Row(1)->leaveCount), "3");
  EXPECT_EQ(Text(Row(1)->totalCount), "3");
  // Below the level: the first stage (none before it) locks by level alone.
  Holder()->NimblyPlayerInfo()->Level = 5;
  // The level is changed in the session record, so the window has to be redrawn before the row is
  // checked again.
  BioWindow()->NimblyChangeValue();
  // Locking takes both buttons away but keeps the three stars already earned.
  check({"below the stage's level", 1, "needs Lv.10", "L(tiaozhan)", false, false, 3});

  // The general rows: the awakened name, the level of an owned general, the head frame by break.
  NimblyLieZhuanWuJiangItem* awake = GeneralRow(kGeneral);
  ASSERT_NE(awake, nullptr);
  EXPECT_EQ(Text(awake->wuJiangName), "awake Sample general 1");
  EXPECT_TRUE(ShownObj(awake->level->sceneObject()));
  EXPECT_EQ(Text(awake->level), std::to_string(Holder()->NimblyGetWuJiang(kGeneral)->level));
  NimblyLieZhuanWuJiangItem* broken = GeneralRow("wujiang_sample_1");
  ASSERT_NE(broken, nullptr);
  // In the list a break level leaves the name plain and shows only in the head frame, whereas an
  // awakened general does get a prefix here.
  EXPECT_EQ(Text(broken->wuJiangName), "Sample general 2");
  EXPECT_EQ(broken->headFrame->spriteName(), NimblyStarHelper::NimblyGetHeadFrameName(3));
}

TEST_F(BiographyWindows, ThePopupShowsTheCachedStageAndTheFormationsFight) {
  ASSERT_TRUE(Ready());
  ASSERT_TRUE(OpenStage(1));
  Popup* p = StagePopup();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(p->wuJiangName, kGeneral);
  EXPECT_EQ(p->xiaoguanData, Cached(kGeneral, 1)) << "the cached record itself";
  // The popup takes its line-up from the battle formation, and the fight value checked further
  // down is that formation's as well.
  EXPECT_EQ(p->formation, Holder()->BattleFormation());
  EXPECT_EQ(BioWindow()->currentXiaoGuan, 1);
  EXPECT_EQ(ui->LabelText(PopupPath("title")), "【Bio of Sample general 1】  Chapter 1 of general 1");
  EXPECT_EQ(ui->LabelText(PopupPath("leaveCount")), "[ff3917]3[-][ffe5d2]/3[-]");
  EXPECT_EQ(ui->LabelText(PopupPath("power")), "12");
  EXPECT_EQ(ui->LabelText(PopupPath("fight")), std::to_string(Holder()->FormationFight()));
  for (const char* star : {"stars/star1", "stars/star2", "stars/star3"}) EXPECT_TRUE(ShownAt(PopupPath(star))) << star;
  for (const char* b : {"TiaoZhan", "ZhenRong", "SaoDang"}) EXPECT_TRUE(ShownAt(PopupPath(b))) << b;
  // Reset takes the place of the fight button only when no attempt is left, and this stage still
  // has three.
  EXPECT_FALSE(ShownAt(PopupPath("Reset")));
  ASSERT_NE(p->itemList.get(), nullptr);
  // Only filled cells are counted; the two come from the drop items set on the stage.
  EXPECT_EQ(std::count_if(p->itemList->dataValues->begin(), p->itemList->dataValues->end(),
                          [](const std::string& d) { return !d.empty(); }),
            2) << "the list pads with empty cells";
}

TEST_F(BiographyWindows, ThePopupsChecksRefuseBeforeAnythingOpens) {
  ASSERT_TRUE(Ready());
  ASSERT_TRUE(OpenStage(1));
  Popup* p = StagePopup();
  ASSERT_NE(p, nullptr);
  // A reference into the cached record, so a row's change is seen by the popup's handlers at once,
  // without a refresh.
  NimblyLieZhuanXiaoGuan& stage = *p->xiaoguanData;
  const NimblyLieZhuanXiaoGuan saved = stage;
  struct Case {
    const char* what;
    std::function<void()> shape;
    // A pointer to member lets one loop drive the popup's three click handlers.
    void (Popup::*click)(plat::SceneObject*);
    std::string toast, alert;  // the refusal ("" for none)
    std::string opens;         // the window that opens, "" for none
  };
  // The two purchase rows are refused for different reasons: with 2 of 2 purchases made the alert
  // says the count is not enough, while at VIP level 99 it says purchases are not open.
  const Case cases[] = {
      {"a fight without the power", [&] { Holder()->NimblyPlayerInfo()->power = 0; }, &Popup::OnTiaoZhanNimblyClick, "",
       "L(buy_power)", ""},
      {"a sweep of a two-star stage", [&] { stage.star = 2; }, &Popup::OnSaoDangNimblyClick, "L(saodangthreestar)", "", ""},
      {"a sweep without a token", [] {}, &Popup::OnSaoDangNimblyClick, "", "L(saodanglingnotenough)", ""},
      {"a sweep with a token", [&] { Hold(NimblyCheckStatusHelper::kSaodanglingItem, 1); }, &Popup::OnSaoDangNimblyClick,
       "", "", "ui_win_saodang"},
      {"a purchase with the allowance used up", [&] { stage.leaveCount = 0; stage.buyCount = 2; },
       &Popup::OnResetNimblyClick, "", "L(buycountnotenough)", ""},
      // The check counts a missing row as no allowance: purchases open at the first VIP row.
      {"a purchase at a VIP level without a row", [&] { stage.leaveCount = 0; Holder()->NimblyPlayerInfo()->VipLevel = 99; },
       &Popup::OnResetNimblyClick, "", "L(buycountnotopen)", ""},
  };
  // Some rows change the player as well as the stage, so power and VIP level are saved here and
  // put back before each row.
  const int32_t power = Holder()->NimblyPlayerInfo()->power;
  const int32_t vip = Holder()->NimblyPlayerInfo()->VipLevel;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    stage = saved;
    Holder()->NimblyPlayerInfo()->power = power;
    Holder()->NimblyPlayerInfo()->VipLevel = vip;
    Hold(NimblyCheckStatusHelper::kSaodanglingItem, 0);
    // Runs after all the resets, otherwise the token or the lowered power a row asks for would be
    // overwritten.
    c.shape();
    alerts.clear();
    buyAlerts.clear();
    ClearToast();
    (p->*c.click)(nullptr);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(c.toast.empty() ? std::string() : NextToast(), c.toast);
    ASSERT_EQ(alerts.size(), c.alert.empty() ? 0u : 1u);
    if (!c.alert.empty()) { EXPECT_EQ(alerts[0].content, c.alert); }
    // Both purchase rows must be refused before the offer appears, and no row may reach the battle
    // launcher.
    EXPECT_TRUE(buyAlerts.empty());
    EXPECT_EQ(KeptWindow::opens[kLauncher], 0);
    if (c.opens.empty()) {
      EXPECT_EQ(Current(), Popup::kWindowName);
    } else {
      ASSERT_TRUE(WaitFor(c.opens));
      auto* sweep = WindowObject(c.opens)->GetComponent<saodangNimblyUIManager>();
      ASSERT_NE(sweep, nullptr);
      EXPECT_EQ(sweep->saodangType, NimblyESaodangType::liezhuan);
      // The sweep window must hold the popup's own record, not a copy, so that attempts it uses up
      // show in the popup.
      EXPECT_EQ(sweep->liezhuanXiaoguan, p->xiaoguanData);
      Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
      // The following rows go on using the pointer p, so this relies on the popup staying alive
      // beneath the sweep window.
      ASSERT_TRUE(WaitFor(Popup::kWindowName));
    }
    if (NimblyAlertView* v = NimblyAlertView::instance(); v && !alerts.empty()) ClickAlert(false);
    ASSERT_TRUE(Idle());
  }
}

TEST_F(BiographyWindows, ABoughtAttemptIsReportedBeforeTheRequestAndRefillsPopupAndWindowInPlace) {
  ShapeStages();
  // The callback is copied before adjust is replaced. The new one captures that copy, runs it
  // first and then raises the allowance, so 2 of 5 purchases leave the three that the offer shows.
  // Ready is not used here because it would install the allowance of two again.
  auto shape = adjust;
  adjust = [shape](NimblyMainPBRespExt& r) {
    shape(r);
    SetAllowance(r, 5);
  };
  ASSERT_TRUE(Open());
  ASSERT_TRUE(OpenBiography(plat::ValueArray{plat::Value(kGeneral)}));
  ASSERT_TRUE(OpenStage(1));
  Popup* p = StagePopup();
  ASSERT_NE(p, nullptr);
  // A sweep used the last attempt; two purchases were made today.
  const std::shared_ptr<NimblyLieZhuanXiaoGuan> cached = Cached(kGeneral, 1);
  // Written straight into the cached record, which both windows read; the popup's refresh below is
  // what makes them draw it.
  cached->leaveCount = 0;
  cached->buyCount = 2;
  p->NimblyChangeValue();
  EXPECT_TRUE(ShownAt(PopupPath("Reset")));
  EXPECT_FALSE(ShownAt(PopupPath("TiaoZhan")));
  EXPECT_EQ(Text(Row(1)->btnLabel), "L(reset)") << "the popup's refresh refreshes the window";
  buyReply = plat::proto::Clone(*cached);
  buyReply->leaveCount = 3;
  buyReply->buyCount = 3;
  // A value unlike the cached one, so that the check after the merge can tell whether the reply
  // overwrote the fight value.
  buyReply->fight = 777;
  const int32_t gold = Holder()->NimblyPlayerInfo()->gold;
  host->ClearCalls();

  TapOn(PopupPath("Reset"));
  ASSERT_EQ(buyAlerts.size(), 1u);
  EXPECT_EQ(buyAlerts[0].title, "L(BuyTitle)");
  EXPECT_EQ(buyAlerts[0].content, "3 of 5 left");
  EXPECT_EQ(buyAlerts[0].cost, 20);
  EXPECT_EQ(buyAlerts[0].icon, "ui_com_yuanbao");
  // Tapping only raises the offer. No request may go out until the player confirms it.
  EXPECT_TRUE(Bought().empty());
  buyAlerts[0].onSure();
  // Waiting for the request alone would be too early, because the attempts change only when the
  // reply has been merged.
  ASSERT_TRUE(StepUntil([&] { return Bought().size() == 1 && Idle() && cached->leaveCount == 3; }));
  EXPECT_EQ(Bought()[0], std::string(kGeneral) + "/1");
  EXPECT_EQ(ConsumesBeforeBuy(), 1u);
  size_t reports = 0;
  for (const auto& call : host->calls())
    if (call.method == "consume") {
      ++reports;
      // The arguments are read by position, so their number is pinned first; a shorter list would
      // make the reads below run past its end.
      ASSERT_EQ(call.args.size(), 9u);
      EXPECT_EQ(call.args[5].ToInt64(), 20);
      EXPECT_EQ(call.args[6].AsText(), std::string("BuyLieZhuanCount_") + kGeneral + "_1");
      // Compared with the gold read before the tap, so the report carries the balance from before
      // the purchase.
      EXPECT_EQ(call.args[7].ToInt64(), gold);
      EXPECT_EQ(call.args[8].ToInt64(), 1);
    }
  EXPECT_EQ(reports, 1u);
  // The same cached record, merged in place (its fight value kept), shown by both windows.
  EXPECT_EQ(p->xiaoguanData, Cached(kGeneral, 1));
  EXPECT_NE(cached->fight, 777);
  EXPECT_EQ(ui->LabelText(PopupPath("leaveCount")), "[ff3917]3[-][ffe5d2]/3[-]");
  EXPECT_TRUE(ShownAt(PopupPath("TiaoZhan")));
  EXPECT_FALSE(ShownAt(PopupPath("Reset")));
  EXPECT_EQ(Text(Row(1)->btnLabel), "L(tiaozhan)");

  // Closed, the popup leaves the currency bar's refresh to the window under it.
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(WaitFor(Window::kWindowName));
  // A value neither window has drawn yet, so the row can read "1" only if the bar's update reaches
  // the biography window.
  cached->leaveCount = 1;
  NimblyTopWindowContent::instance()->UpdateValue();
  EXPECT_EQ(Text(Row(1)->leaveCount), "1");
}

TEST_F(BiographyWindows, ADirectFightBroadcastsTwoElementsAndTheWindowStartsWithTheCachedBoss) {
  ASSERT_TRUE(Ready());
  std::vector<plat::Value> heard;
  // The integer itself is unused; its address serves as the subscription's owner.
  auto listener = std::make_shared<int>(0);
  MsgCenter::instance()->Subscribe(MsgDef::Notify_StartFightClick,
                                   MsgAction::Named(listener.get(), "test", [&](const plat::Value& v) { heard.push_back(v); }));
  // A leftover result from an earlier battle, so that the zero expected later proves that starting
  // this fight resets it.
  battleNimblyUIManager::statics().star = 3;
  ASSERT_TRUE(OpenStage(1));
  TapOn(PopupPath("TiaoZhan"));
  ASSERT_TRUE(WaitFor(kLauncher));
  // The same owner and name identify the subscription, so no handler is needed. Left in place, the
  // handler would keep a reference to heard after the test has ended.
  MsgCenter::instance()->Unsubscribe(MsgDef::Notify_StartFightClick, MsgAction::Named(listener.get(), "test", nullptr));
  EXPECT_EQ(WindowObject(Popup::kWindowName), nullptr);
  ASSERT_EQ(heard.size(), 1u);
  ASSERT_TRUE(heard[0].IsArray());
  // The length tells the two ways into a fight apart: started from the popup, the broadcast
  // carries two elements.
  EXPECT_EQ(heard[0].AsArray().size(), 2u);
  const NimblyFormation& f = *Holder()->BattleFormation();
  std::shared_ptr<NimblyStartLieZhuanReq> record = LauncherRecord();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->wuJiangName, kGeneral);
  EXPECT_EQ(record->xiaoguanId, 1);
  EXPECT_EQ(record->wuJiangs, f.wuJiangs);
  EXPECT_EQ(record->wiseskillIds, f.wiseSkillIds);
  EXPECT_EQ(record->bossID, "therion_qinglong");
  EXPECT_EQ(battleNimblyUIManager::statics().star, 0);
  EXPECT_EQ(KeptWindow::opens[kLauncher], 1);
  // The window stays loaded under the launcher, hidden with its model gone.
  Window* w = BioWindow();
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(w->sceneObject()->activeSelf());
  EXPECT_EQ(w->obj.get(), nullptr);
  EXPECT_EQ(w->cfwCam.get(), nullptr);

  // Back from the battle the window shows the same general and its model again.
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(WaitFor(Window::kWindowName));
  EXPECT_TRUE(w->sceneObject()->activeSelf());
  EXPECT_EQ(Shown()->wuJiang, kGeneral);
  // The model is loaded again over several frames, so it may still be missing when the window is
  // already current.
  ASSERT_TRUE(StepUntil([&] { return w->obj.get() != nullptr; }, 600));
}

TEST_F(BiographyWindows, AFightFromTheFormationWindowGoesBackTwoWindowsWithItsLineUp) {
  ASSERT_TRUE(Ready());
  ASSERT_TRUE(OpenStage(1));
  TapOn(PopupPath("ZhenRong"));
  ASSERT_TRUE(WaitFor(FormationWindow::kWindowName));
  FormationWindow* fw = Formation();
  ASSERT_NE(fw, nullptr);
  EXPECT_EQ(ui->LabelText(FormationPath("FightBtn/text")), "L(fight)");
  const std::vector<std::string> before = fw->formationInfo->formationWuJiangs;
  // The tap on Slot1 removes the general at index 1, so the line-up needs at least two for that
  // and for someone to be left to fight.
  ASSERT_GE(before.size(), 2u);
  TapOn(FormationPath("Slot1"));
  std::vector<std::string> expected = before;
  // Only the tapped general goes and the others keep their order: a line-up of A, B, C becomes A,
  // C.
  expected.erase(expected.begin() + 1);
  ASSERT_EQ(fw->formationInfo->formationWuJiangs, expected);
  TapOn(FormationPath("FightBtn"));
  ASSERT_TRUE(WaitFor(kLauncher));
  EXPECT_EQ(WindowObject(Popup::kWindowName), nullptr);
  // Both the popup and the formation window above it must be gone once the launcher is up.
  EXPECT_EQ(WindowObject(FormationWindow::kWindowName), nullptr);
  std::shared_ptr<NimblyStartLieZhuanReq> record = LauncherRecord();
  ASSERT_TRUE(record);
  EXPECT_EQ(record->xiaoguanId, 1);
  // The record must carry the line-up as edited in the formation window, not the one it opened
  // with.
  EXPECT_EQ(record->wuJiangs, expected);
}

TEST_F(BiographyWindows, WithTwoActionsTheModelAlternatesBetweenThemAfterItsPause) {
  // wujiang_sample_2 has two actions in "startAni".
  plat::Random::Seed(5);
  ASSERT_TRUE(Open());
  ASSERT_TRUE(OpenBiography(plat::ValueArray{plat::Value("wujiang_sample_2")}));
  Window* w = BioWindow();
  // Returns the lowest id that is playing, -1 while there is no model or no animation component,
  // and -2 when none of the ids 0 to 2 plays, so a failure shows which of these it was.
  auto playing = [&]() -> int {
    plat::SceneObject* m = w->obj.get();
    auto* a = m ? m->GetComponentInChildren<AnimationBehaviour>(true) : nullptr;
    if (!a) return -1;
    for (int id = 0; id < 3; ++id)
      if (a->IsPlaying(id)) return id;
    return -2;
  };
  ASSERT_TRUE(StepUntil([&] { return w->obj.get() != nullptr; }, 600));
  EXPECT_EQ(w->obj->localPosition().x, 0.0f) << "moved into view once loaded";
  EXPECT_EQ(playing(), 0);
  bool sawTwo = false;
  // Steps until the wanted action plays and notes on the way whether action 2 ever did; the flag
  // stays set across all calls. The limit of 30 * 120 steps is two minutes at 30 frames a second,
  // enough for several pauses.
  auto watch = [&](int wanted) {
    return StepUntil(
        [&] {
          sawTwo = sawTwo || playing() == 2;
          return playing() == wanted;
        },
        30 * 120);
  };
  // No turn comes before the 3-second pause.
  Step(30 * 2);
  // Two seconds have passed, less than the pause, so the first action must still be playing.
  EXPECT_EQ(playing(), 0);
  // Going 0, 1, 0, 1 proves a loop; a single change would also pass if the model switched once and
  // then stayed.
  ASSERT_TRUE(watch(1));
  ASSERT_TRUE(watch(0));
  ASSERT_TRUE(watch(1)) << "the loop goes on";
  // The model has only the actions 0 and 1, so a draw that reached id 2 would be out of range.
  EXPECT_FALSE(sawTwo);
}

TEST_F(BiographyWindows, ThePurchaseReplyCarriesItsStageIdAsFieldOne) {
  NimblyBuyLieZhuanCountResp resp;
  resp.xiaoguanId = 3;
  resp.success = true;
  const plat::Bytes bytes = plat::proto::Encode(resp);
  // Two set fields take at least two bytes each, a tag and a value, and the check also guards the
  // indexing below.
  ASSERT_GE(bytes.size(), 4u);
  // In the protobuf encoding a tag is the field number shifted left by three plus the wire type:
  // field 1 as a varint gives 1 * 8 + 0 = 0x08. The id 3 then fits into the single byte that
  // follows.
  EXPECT_EQ(static_cast<unsigned char>(bytes[0]), 0x08u);
  EXPECT_EQ(static_cast<unsigned char>(bytes[1]), 3u);
  // The round trip covers the success flag too, whose own bytes are not checked above.
  auto back = plat::proto::Decode<NimblyBuyLieZhuanCountResp>(bytes);
  ASSERT_TRUE(back);
  EXPECT_EQ(back->xiaoguanId, 3);
  EXPECT_TRUE(back->success);
}

}  // namespace

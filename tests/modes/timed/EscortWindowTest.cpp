// The escort window as a player meets it from the challenge tabs, over the escort state that the
// sample server keeps and the main sync carries: the rob stamina, its timer and the search price,
// the search button's look and its checks, a search and a refused one, the slot clicks by state
// and VIP level, collecting a finished escort with its report and popup, and the escort camera.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "EscortFixture.h"
#include "core/LocalPlayerData.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/BoxedAction.h"
#include "modes/challenge/NimblyHuoDongBottomView.h"
#include "platform/engine/Layers.h"
#include "platform/media/Camera.h"
#include "records/EscortTower.h"
#include "ui/NimblyReceivedItemView.h"

namespace {

using V = plat::Value;

// Reads the window through its scene objects and the recorded traffic. The readers turn a missing
// object into a value no expectation uses, such as -1 or "(none)", so a broken path shows up as a
// failed comparison instead of a null dereference.
class EscortWindow : public EscortTest {
 protected:
  std::string TimerText() const { return Text(EscortPath("time/label")); }
  bool TimerShown() const { return Shown(EscortPath("time")); }
  int TimerWidth() const {
    auto* bg = ui->Find(EscortPath("time/bg"));
    auto* s = bg ? bg->GetComponent<plat::ui::Sprite>() : nullptr;
    // -1 can match neither of the two widths the tests expect, 116 without the timer and 253 with
    // it.
    return s ? s->width() : -1;
  }
  std::string SearchLook() const {
    auto* o = ui->Find(EscortPath("Search"));
    auto* s = o ? o->GetComponent<plat::ui::Sprite>() : nullptr;
    return s ? s->spriteName() : std::string("(none)");
  }
  // The rewards the collect popup lists, as "name x count".
  std::vector<std::string> PopupRewards() const {
    std::vector<std::string> out;
    Escort* w = Window<Escort>();
    plat::SceneObject* o = w ? w->receivedItemObj.get() : nullptr;
    // Only a popup active in the scene counts. One that was never shown or has been hidden again
    // reads as an empty list, which is what a refused collect expects.
    auto* view = o && o->activeInHierarchy() ? o->GetComponent<NimblyReceivedItemView>() : nullptr;
    if (!view || !view->itemList || !view->itemList->NimblyData()) return out;
    for (const auto& item : *view->itemList->NimblyData())
      if (item) out.push_back(item->itemName + " x" + std::to_string(item->count));
    return out;
  }
  // Filters the host's whole call log, so a test that counts gives for one action has to clear the
  // log just before it.
  std::vector<plat::FakeHost::Call> Gives() const {
    std::vector<plat::FakeHost::Call> out;
    for (const auto& call : host->calls())
      if (call.method == "give") out.push_back(call);
    return out;
  }
  size_t KeptOpens(const std::string& window) const {
    // Looked up with find, because operator[] would insert an entry for the window and make the
    // opens.empty() checks elsewhere fail.
    auto it = KeptWindow::opens.find(window);
    return it == KeptWindow::opens.end() ? 0 : static_cast<size_t>(it->second);
  }
  // Leaves whichever window is current and waits until the escort window is on top again, since
  // the next tap needs its paths. A failed wait here ends only this helper; the calling test runs
  // on.
  void Back() {
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(WaitFor(Escort::kWindowName));
  }
};

TEST_F(EscortWindow, OpensOnTheCachedStateWithItsCameraTabBarAndOneTimeRules) {
  ASSERT_TRUE(OpenEscort());
  Escort* w = Window<Escort>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->myResp, EscortCache().resp) << "the window holds the cached record itself";
  EXPECT_EQ(Sent("LoadHuBaoResp"), 1u);
  // Stamina 2 of 5, each part inside its own colour tags. The comparison covers the tags too, so a
  // change of colour fails here as well.
  EXPECT_EQ(Text(EscortPath("power")), "[ff5a00]2[-][ffe5d2]/5[-]");
  EXPECT_EQ(Text(EscortPath("cost")), "2000");
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_TRUE(Shown(SlotPath(i)));
    ASSERT_NE(Prop(i), nullptr);
    EXPECT_EQ(Prop(i)->currentItem, State().items[i]);
  }
  EXPECT_NE(WindowObject(Escort::kWindowName)->GetComponentInChildren<NimblyHuoDongBottomView>(), nullptr);
  EXPECT_FALSE(LocalPlayerData::GetBool(NimblyRuleDialogView::FlagKey(Escort::kRuleDialogType), true))
      << "the rules were shown once";
  EXPECT_FALSE(Shown(EscortPath("vip")));
  // The escort camera, made once and gone with the window.
  plat::LiveRef<plat::SceneObject> cam = w->camObj;
  // The reference is kept across the Reopen below on purpose: it must then read null, while the
  // new window owns a camera of its own.
  ASSERT_NE(cam.get(), nullptr);
  EXPECT_EQ(cam->name(), "HuBaoCam");
  const plat::Camera* c = cam->GetComponent<plat::Camera>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->clearFlags, plat::Camera::ClearFlags::Depth);
  EXPECT_EQ(c->depth, 2);
  EXPECT_FALSE(c->orthographic);
  EXPECT_FLOAT_EQ(c->fieldOfView, 30);
  EXPECT_FLOAT_EQ(c->nearClipPlane, 0.01f);
  EXPECT_FLOAT_EQ(c->farClipPlane, 300);
  for (const char* layer : {"Default", "Body", "Weapon"}) EXPECT_TRUE(c->Draws(plat::Layers::NameToLayer(layer))) << layer;
  const plat::Vec3 at = cam->localPosition();
  EXPECT_FLOAT_EQ(at.x, 0.1f);
  EXPECT_FLOAT_EQ(at.y, 0.9f);
  EXPECT_FLOAT_EQ(at.z, 5.5f);
  ASSERT_TRUE(Reopen());
  EXPECT_EQ(cam.get(), nullptr) << "the camera goes with the window";
  EXPECT_NE(Window<Escort>()->camObj.get(), nullptr);
}

// Each case shapes the stamina on the record and the time on the session, then reopens the window,
// so the first draw is what gets checked. After that the session's clock runs and the same window
// has to follow it.
TEST_F(EscortWindow, TheStaminaTimerHidesAtTheCeilingAndShowsTheNextPointBelowIt) {
  ASSERT_TRUE(Ready());
  struct Case {
    const char* what;
    int32_t power, maxPower;
    int64_t next;
    bool shown;
    int width;
    std::string text;
  } const cases[] = {
      {"at the ceiling", 5, 5, 1800000, false, 116, ""},
      {"below it", 2, 5, 1800000, true, 253, "00:30:00"},
      {"a day and more reads in whole hours", 0, 5, 90061000, true, 253, "25:01:01"},
      {"no ceiling", 0, 0, 1800000, false, 116, ""},
      {"above the ceiling", 7, 5, 1800000, false, 116, ""},
  };
  // The rule is power against ceiling: 0 of 0 counts as full and hides the timer, as 7 of 5 does.
  // Hours do not wrap into days: 90,061,000 ms is 25 hours (90,000,000) plus 61 seconds, so
  // 25:01:01.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShapeSlots([&](NimblyHuBaoResp& r) {
      r.robPower = c.power;
      r.maxRobPower = c.maxPower;
    });
    // The time to the next point is a field of the session and not of the shaped record, so it is
    // set separately, before the window opens and reads it.
    Holder()->nextRobPowerTime = c.next;
    ASSERT_TRUE(Reopen());
    EXPECT_EQ(TimerShown(), c.shown);
    EXPECT_EQ(TimerWidth(), c.width);
    if (c.shown) { EXPECT_EQ(TimerText(), c.text); }
  }
  // The session's clock grants a point with a second left: the timer counts the next point from 30
  // minutes, and the point that reaches the ceiling hides it.
  ShapeSlots([](NimblyHuBaoResp& r) {
    r.robPower = 3;
    r.maxRobPower = 5;
  });
  ASSERT_TRUE(Reopen());
  // Two passes of the clock: the first takes 2,000 ms down to 1,000, the second finds a second
  // left and grants the point, 3 to 4.
  Holder()->nextRobPowerTime = 2000;
  RunClock();
  ASSERT_TRUE(StepUntil([&] { return State().robPower == 4; }, 600));
  // The label is waited for separately, as the window redraws it after the record has changed. 4
  // is still below the ceiling of 5, so the timer stays and starts over.
  ASSERT_TRUE(StepUntil([&] { return TimerText() == "00:30:00"; }, 120));
  EXPECT_EQ(TimerWidth(), 253);
  // Cuts the fresh 30 minutes short, so that the next pass grants the fifth point and the window
  // meets the ceiling while it is open.
  Holder()->nextRobPowerTime = 1000;
  ASSERT_TRUE(StepUntil([&] { return State().robPower == 5; }, 600));
  ASSERT_TRUE(StepUntil([&] { return !TimerShown(); }, 120));
  EXPECT_EQ(TimerWidth(), 116);
  // One timer for the window however often it redraws.
  Escort* w = Window<Escort>();
  State().robPower = 1;
  w->NimblyLoadValue();
  // The baseline is taken after one redraw below the ceiling, when the timer is already running.
  // Comparing with it, and not with a fixed number, keeps the check independent of other routines
  // the window may run.
  const size_t routines = w->RunningRoutineCount();
  for (int i = 0; i < 3; ++i) w->NimblyLoadValue();
  EXPECT_EQ(w->RunningRoutineCount(), routines);
}

TEST_F(EscortWindow, TheSearchButtonLooksByStaminaAndSilverAndTakesTapsEitherWay) {
  ASSERT_TRUE(Ready());
  struct Case {
    const char* what;
    int32_t power;
    int64_t silver;
    bool looksEnabled;
    std::string refusal;  // the toast of a tap, or "buy" for the silver offer
  } const cases[] = {
      {"stamina and silver", 2, 5000, true, ""},
      {"silver just enough", 1, 2000, true, ""},
      {"no stamina, silver enough", 0, 5000, false, "L(hubaorobpowernotenough)"},
      {"silver short", 2, 1999, false, "buy"},
  };
  // The sample's price is 2000, so 2000 silver is enough and 1999 is not. Either shortage greys
  // the button, but the tap answers differently: a toast for stamina, an offer to buy for silver.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShapeSlots([&](NimblyHuBaoResp& r) { r.robPower = c.power; });
    ASSERT_TRUE(Reopen());
    Holder()->NimblyPlayerInfo()->silver = c.silver;
    // The silver changed after the window had opened, so a redraw is needed before the button's
    // look can be checked.
    Window<Escort>()->NimblyLoadValue();
    EXPECT_EQ(SearchLook(), c.looksEnabled ? "ui_com_anniu1" : "ui_com_anniu2");
    // The grey button must still take taps, because the tap is what tells the player the reason
    // for the refusal.
    EXPECT_TRUE(TakesTaps(EscortPath("Search")));
    if (c.refusal.empty()) continue;
    // Requests, alerts and toasts of the case before are dropped, so that only this tap can
    // satisfy the checks below.
    game.ClearLog();
    alerts.clear();
    ClearToast();
    Tap(EscortPath("Search"));
    if (c.refusal == "buy") {
      ASSERT_EQ(alerts.size(), 1u);
      EXPECT_EQ(alerts[0].content, "L(buy_silver)");
    } else {
      EXPECT_EQ(NextToast(), c.refusal);
    }
    EXPECT_EQ(Sent("HuBaoSearch"), 0u) << "a refused search sends nothing";
  }
}

TEST_F(EscortWindow, ASearchOpensTheSearchDialogAndARefusedOneOnlyFloats) {
  ASSERT_TRUE(OpenEscort());
  // Read before the tap, since the search takes its price out of this same player record.
  const int64_t silver = Holder()->NimblyPlayerInfo()->silver;
  Tap(EscortPath("Search"));
  ASSERT_TRUE(WaitFor(Escort::kSearchWindow));
  auto sent = LastSent<NimblyHuBaoSearchReq>("HuBaoSearch");
  ASSERT_NE(sent, nullptr);
  EXPECT_EQ(sent->playerId, "") << "any target";
  const plat::ValueArray& pars = KeptWindow::opened[Escort::kSearchWindow];
  ASSERT_EQ(pars.size(), 3u);
  auto reply = pars[0].As<NimblyHuBaoSearchResp>();
  ASSERT_TRUE(reply && reply->success && reply->oppInfo);
  EXPECT_EQ(reply->oppInfo->playerID, sample::TimedModesContent::kTargetId);
  // The search window is handed the cached record itself, not a copy of its values.
  EXPECT_EQ(pars[1].As<NimblyHuBaoResp>(), EscortCache().resp);
  EXPECT_EQ(pars[2].AsInt32(), 2);
  // The next price and the silver spent reach the caches and the window.
  EXPECT_EQ(State().searchMoney, 3000);
  // The silver falls by the old price of 2000; the 3000 now in the record is what the next search
  // will cost.
  EXPECT_EQ(Holder()->NimblyPlayerInfo()->silver, silver - 2000);
  Back();
  EXPECT_EQ(Text(EscortPath("cost")), "3000");
  // A search the server refuses floats and opens nothing.
  timed.RefuseNext("HuBaoSearch");
  ClearToast();
  Tap(EscortPath("Search"));
  EXPECT_EQ(NextToast(), "L(hubaosearchfail)");
  EXPECT_EQ(Current(), Escort::kWindowName);
  // The count still stands at one, from the accepted search above.
  EXPECT_EQ(KeptOpens(Escort::kSearchWindow), 1u);
}

// The slot asks for VIP 5 and the player has 3. The lock has to be checked before the state:
// otherwise status 0 would open the start dialog, 1 the detail window, and 2 would send a collect
// request.
TEST_F(EscortWindow, ALockedSlotOnlyShowsTheVipPromptWhateverItsState) {
  ASSERT_TRUE(Ready());
  for (int32_t status : {0, 1, 2}) {
    SCOPED_TRACE(status);
    ShapeSlots([&](NimblyHuBaoResp& r) {
      r.items[3]->status = status;
      r.items[3]->leaveTime = status == 1 ? 60000 : 0;
    });
    ASSERT_TRUE(Reopen());
    game.ClearLog();
    KeptWindow::opens.clear();
    Tap(SlotPath(3));
    EXPECT_TRUE(Shown(EscortPath("vip")));
    EXPECT_EQ(Current(), Escort::kWindowName);
    EXPECT_TRUE(KeptWindow::opens.empty());
    EXPECT_EQ(Sent("GetHuBaoReward"), 0u);
    // Closed again on each round, so the next round's prompt can only come from its own tap.
    Tap(EscortPath("vip/VipClose"));
    EXPECT_FALSE(Shown(EscortPath("vip")));
  }
  // The prompt's button leads to the payment window.
  Tap(SlotPath(3));
  Tap(EscortPath("vip/VipBtn"));
  EXPECT_FALSE(Shown(EscortPath("vip")));
  ASSERT_TRUE(StepUntil([&] { return ParsWindow::opened.count("ui_win_pay") > 0; }));
}

// The lock compares strictly: at the player's level of 3 a slot asking for 3 is open, and one
// asking for 4 is locked.
TEST_F(EscortWindow, EachOpenSlotOpensByItsStateAndTheVipLevelEqualOpensIt) {
  ShapeSlots([](NimblyHuBaoResp& r) { r.items[3]->vipLevel = 3; });  // the player's VIP level
  ASSERT_TRUE(OpenEscort());
  // A free slot, the one at the player's VIP level included: the start dialog with the slot and the
  // window's refresh.
  for (int slot : {2, 3}) {
    SCOPED_TRACE(slot);
    Tap(SlotPath(slot));
    ASSERT_TRUE(WaitFor(StartDialog::kWindowName));
    StartDialog* d = Window<StartDialog>();
    ASSERT_NE(d, nullptr);
    // The dialog works on the very slot object in the cached list, so both windows see the same
    // slot.
    EXPECT_EQ(d->huBaoItem, State().items[slot]);
    EXPECT_TRUE(d->updateValue);
    Back();
  }
  // A running one: its detail window with the slot.
  Tap(SlotPath(0));
  ASSERT_TRUE(WaitFor(Escort::kItemDetailWindow));
  const plat::ValueArray& pars = KeptWindow::opened[Escort::kItemDetailWindow];
  ASSERT_EQ(pars.size(), 1u);
  EXPECT_EQ(pars[0].As<NimblyHuBaoItem>(), State().items[0]);
  Back();
  // One VIP level above the player's locks the slot.
  State().items[3]->vipLevel = 4;
  // The level was changed in the cached record directly, with no reply to trigger a redraw, so the
  // window is told to redraw.
  Window<Escort>()->NimblyLoadValue();
  Tap(SlotPath(3));
  EXPECT_TRUE(Shown(EscortPath("vip")));
  EXPECT_EQ(Current(), Escort::kWindowName);
}

// The popup lists gold first, even when it is 0, then the slot's val under the item its type
// selects. The host gets a give report only when gold was really gained.
TEST_F(EscortWindow, CollectingReportsAGoldGainOnlyAndListsBothRewards) {
  ASSERT_TRUE(Ready());
  struct Case {
    const char* what;
    int32_t type, gold, val;
    bool refused;
    std::vector<std::string> popup;
  } const cases[] = {
      {"experience with gold", 1, 20, 2000, false, {"money_gold x20", "item_xiaohao_jingyan_3 x2000"}},
      {"items without gold", 2, 0, 3, false, {"money_gold x0", "money_hb x3"}},
      {"silver", 0, 5, 700, false, {"money_gold x5", "money_silver x700"}},
      {"a kind outside the three collects silver", 3, 5, 9, false, {"money_gold x5", "money_silver x9"}},
      {"refused", 1, 20, 2000, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShapeSlots([&](NimblyHuBaoResp& r) {
      NimblyHuBaoItem& s = *r.items[1];
      s.status = 2;
      s.type = c.type;
      s.gold = c.gold;
      s.val = c.val;
    });
    ASSERT_TRUE(Reopen());
    // Set after the reopening and right before the tap, so the refusal meets the collect request.
    // That request is still sent, and only the reply differs.
    if (c.refused) timed.RefuseNext("GetHuBaoReward");
    host->ClearCalls();
    game.ClearLog();
    // The report carries the balance after the gain, so the gold is noted before the tap: a gain
    // of 20 must report this number plus 20.
    const int32_t before = Holder()->NimblyPlayerInfo()->gold;
    Tap(SlotPath(1));
    auto sent = LastSent<NimblyHuBaoRewardReq>("GetHuBaoReward");
    ASSERT_NE(sent, nullptr);
    EXPECT_EQ(sent->pos, 1);
    EXPECT_EQ(PopupRewards(), c.popup);
    const auto gives = Gives();
    if (c.gold > 0 && !c.refused) {
      ASSERT_EQ(gives.size(), 1u);
      const auto& a = gives[0].args;
      // (zone, zone name, account, player id, player name, amount, reason, balance)
      ASSERT_EQ(a.size(), 8u);
      EXPECT_EQ(a[5].ToInt64(), c.gold);
      EXPECT_EQ(a[6].AsText(), "HuBaoReward");
      EXPECT_EQ(a[7].ToInt64(), before + c.gold);
    } else {
      EXPECT_TRUE(gives.empty());
    }
    // The slot as the reply left it: free after a collect, still finished after a refusal.
    EXPECT_EQ(CachedSlot(1).status, c.refused ? 2 : 0);
    // A finished slot shows its done text in the time label and a free one shows no time label, so
    // the label stays only after a refusal.
    EXPECT_EQ(Shown(SlotPath(1, "time")), c.refused);
  }
}

// Two messages work together: the first stores the robbed player in the window, the second brings
// the units and the start action and opens the battle window with both. The player has to arrive
// first, because the second message does not carry one.
TEST_F(EscortWindow, TheLoadedBattleReplacesTheWindowWithTheRobbedPlayer) {
  ASSERT_TRUE(OpenEscort());
  auto opp = std::make_shared<NimblyPlayerBaseInfo>();
  opp->playerID = "p-9";
  opp->playerName = "Nine";
  opp->headTexture = "head_9";
  int started = 0;
  auto* bus = MsgCenter::instance();
  ASSERT_NE(bus, nullptr);
  bus->Broadcast(Escort::Notify_HuBaoBattle, V(opp));
  EXPECT_EQ(Window<Escort>()->oppInfo, opp);
  bus->Broadcast(Escort::Notify_HuBaoBattle, V("not a player"));
  // A payload of another type clears the stored player instead of keeping the old one, which is
  // why the player is broadcast again before the level loads.
  EXPECT_EQ(Window<Escort>()->oppInfo, nullptr);
  bus->Broadcast(Escort::Notify_HuBaoBattle, V(opp));
  bus->Broadcast(MsgDef::Notify_LevelLoaded,
                 V(plat::ValueArray{V("units"), BoxedAction::Make([&started] { ++started; })}));
  ASSERT_TRUE(WaitFor(Escort::kBattleWindow));
  const plat::ValueArray& pars = KeptWindow::opened[Escort::kBattleWindow];
  ASSERT_EQ(pars.size(), 4u);
  EXPECT_EQ(pars[0].AsText(), "units");
  EXPECT_EQ(pars[1].AsText(), "p-9");
  EXPECT_EQ(pars[2].AsText(), "Nine");
  EXPECT_EQ(pars[3].AsText(), "head_9");
  EXPECT_EQ(started, 1) << "the battle starts once its window shows";
}

}  // namespace

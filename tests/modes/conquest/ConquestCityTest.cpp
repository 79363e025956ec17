// The conquest city window on the map's real road: the pass panel by the city's shown flag after a
// reload, the slots by the statuses (clickable, greyed, the open barrier's effect, placed from the
// table), the barrier click (the passed toast, the stage detail's six parameters), the close
// callback, event 125 only while the window is enabled and the start record it hands the launcher,
// and replies of odd shapes (fewer barriers, more statuses, no fight limit).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ConquestCityFixture.h"
#include "battle/windows/battleNimblyUIManager.h"
#include "core/BoxedAction.h"
#include "core/MsgCenter.h"
#include "net/NimblyHttpWrapper.h"
#include "records/BattleStarts.h"
#include "records/Generals.h"
#include "sample-server/GameServer.h"
#include "ui/UI3DFX.h"

namespace {

using ConquestCityWindow = ConquestCityTest;

// A null slot, a missing click wrapper and a wrapper without a callback all read as not clickable,
// so callers can pass whatever Slot() returns without checking it first.
bool Clickable(NimblyConquerBarrierListItem* s) { return s && s->clickWrapper.get() && s->clickWrapper->onClick; }
// The played flag counts as well as a running effect, so the answer does not depend on the frame
// in which a test looks.
bool FxOn(NimblyConquerBarrierListItem* s) { return s && s->fx.get() && (s->fx->IsPlaying() || s->fx->isPlayed); }

class ConquestCityPass : public ConquestCityTest, public ::testing::WithParamInterface<bool> {};

// The city's shown flag: false shows the panel once the last barrier falls, true keeps it hidden.
TEST_P(ConquestCityPass, ThePassPanelShowsOnceEveryBarrierIsPassedUnlessTheCityWasShown) {
  // The parameter is the city's shown flag, so the same steps run once for a city not shown before
  // and once for one already shown.
  const bool shown = GetParam();
  formats["conquerBarrier_Pass"] = "Pass {0}";
  // The campaign is shaped before the window opens because the opening reads it. Three passed and
  // one open must leave the panel hidden for both values of the flag.
  ShapeStatuses({true, true, true, false});
  ShapeShown(shown);
  ASSERT_TRUE(OpenCity());
  City* w = C();
  EXPECT_FALSE(On(w->passPanel)) << "one barrier still open";
  EXPECT_EQ(w->cityTitle->text(), "city-18");
  EXPECT_EQ(w->background->textureName(), "ui_background_zlzy_xiaoguan02");
  // The fight took the last barrier: the reload shows the panel by the flag.
  ShapeStatuses({true, true, true, true});
  // The count is taken just before the reload, so the check for one more request covers that
  // reload alone and not the fetch made on opening.
  const size_t asked = Sent("reqZlzyCityBarriers");
  w->ReloadBarrierInfo();
  ASSERT_TRUE(Idle());
  ASSERT_EQ(Sent("reqZlzyCityBarriers"), asked + 1);
  auto req = LastSent<NimblyBarrierInfoReq>("reqZlzyCityBarriers");
  EXPECT_EQ(req->cityID, kCity);
  EXPECT_EQ(req->StateID, Content::kUnlocked);
  EXPECT_EQ(req->difficulty, 1) << "the first barrier's";
  EXPECT_EQ(On(w->passPanel), !shown);
  // With the flag set the panel stayed hidden, so there is no label, animation or confirm button
  // left to follow.
  if (shown) return;
  EXPECT_EQ(w->passLabel->text(), "Pass city-18");
  EXPECT_EQ(w->passAnimation->PlayCount(City::kPassAnimation), 1);
  const size_t summaries = Sent("reqZlzySummaryInfo");
  w->Invoke(w->sceneObject(), "OnSureshowBtnNimblyClick");
  EXPECT_TRUE(w->isShow);
  ASSERT_TRUE(WaitFor(Map::kWindowName));
  // The request may go out some frames after the map has become current, so it is waited for
  // instead of read at once.
  EXPECT_TRUE(StepUntil([&] { return Sent("reqZlzySummaryInfo") > summaries; })) << "the close callback reloads the state";
}

INSTANTIATE_TEST_SUITE_P(ConquestCityWindow, ConquestCityPass, ::testing::Bool());

TEST_F(ConquestCityWindow, StatusesMatchSlotsByPositionAndOnlyThoseSlotsTakeTaps) {
  // Two statuses meet four configured barriers: 181 gets passed, 182 gets open, and 183 and 184
  // get none. The city id times ten plus the position gives the ids, so 18 * 10 + 2 is 182.
  ShapeStatuses({true, false});
  ASSERT_TRUE(OpenCity());
  City* w = C();
  // Passed: greyed, no effect; open: the effect; the last two: configured, inert.
  EXPECT_TRUE(Clickable(Slot(0)) && Clickable(Slot(1)));
  EXPECT_FALSE(Clickable(Slot(2)) || Clickable(Slot(3)));
  EXPECT_FALSE(FxOn(Slot(0)));
  EXPECT_TRUE(FxOn(Slot(1)));
  EXPECT_FALSE(FxOn(Slot(2)) || FxOn(Slot(3)));
  EXPECT_EQ(Slot(0)->dizuo->spriteName(), NimblyConquerBarrierListItem::kPassedBase);
  EXPECT_EQ(Slot(1)->dizuo->spriteName(), NimblyConquerBarrierListItem::kOpenBase);
  // A slot without a status still takes its name from the configuration, and below also its place;
  // only the tap and the effect depend on a status.
  EXPECT_EQ(Slot(3)->nameLabel->text(), "barrier-184");
  // The heads get their atlas some frames after the binding, so the atlas names are read only once
  // both are there.
  ASSERT_TRUE(StepUntil([&] { return Slot(0)->head->atlas() && Slot(1)->head->atlas(); }));
  EXPECT_EQ(Slot(0)->head->atlasName(), NimblyConquerBarrierListItem::kGrayAtlas);
  EXPECT_EQ(Slot(1)->head->atlasName(), NimblyConquerBarrierListItem::kHeadAtlas);
  EXPECT_EQ(Slot(1)->head->spriteName(), "head_guanyu") << "the table's Icon general's head";
  EXPECT_EQ(Slot(2)->sceneObject()->localPosition().x, 100);
  EXPECT_EQ(Slot(2)->sceneObject()->localPosition().y, -40);

  // A passed barrier: the toast; an open one: the detail over the city with its six parameters.
  Slot(0)->NimblyDoClick();
  EXPECT_EQ(NextToast(), Key("conquerBarrier_isPass"));
  Slot(2)->NimblyDoClick();  // no status: nothing
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Current(), City::kWindowName);
  Slot(1)->NimblyDoClick();
  ASSERT_TRUE(WaitFor(City::kDetailWindow));
  // The tap on the open slot is what sets the current barrier; the taps on the passed slot and on
  // the one without a status opened nothing.
  EXPECT_EQ(w->currentBarrierID, 182);
  const plat::ValueArray& pars = SubWindow::opened[City::kDetailWindow];
  ASSERT_EQ(pars.size(), 6u);
  EXPECT_EQ(pars[0].As<NimblyBarrierDso>()->barrierSid, 182);
  EXPECT_EQ(pars[1].As<NimblyBarrier>()->id, 182);
  ASSERT_NE(pars[2].As<NimblyBarrierItem>(), nullptr);
  EXPECT_EQ(pars[2].As<NimblyBarrierItem>()->barrierSid, 182);
  EXPECT_EQ(pars[3].As<NimblyFormation>(), Holder()->BattleFormation());
  // This compares pointers: the detail holds the very limit record of the city, which is why the
  // callback checked next can be observed through BarriersInfo.
  EXPECT_EQ(pars[4].As<NimblyZlzyFightLimit>(), w->BarriersInfo->fightLimit);
  // The sixth parameter is called here as the detail would call it. Two different values, 0 and
  // then 4, show that the callback writes what it is given and can be used more than once.
  BoxedIntAction::From(pars[5])(0);
  EXPECT_EQ(w->BarriersInfo->fightLimit->leaveFightCount, 0) << "the reset copies the count";
  BoxedIntAction::From(pars[5])(4);
  EXPECT_EQ(w->BarriersInfo->fightLimit->leaveFightCount, 4);
}

TEST_F(ConquestCityWindow, EventOneTwentyFiveStartsTheFightOnlyWhileTheCityIsEnabled) {
  ShapeStatuses({true, false});
  ASSERT_TRUE(OpenCity());
  City* w = C();
  // A star count other than zero is planted so that the zero read after the launch proves a reset
  // and not a value that was there from the start.
  battleNimblyUIManager::statics().star = 3;
  Slot(1)->NimblyDoClick();
  ASSERT_TRUE(WaitFor(City::kDetailWindow));
  // The payload is an array of two arrays, generals first and wise skills second. The start record
  // must take them in that order, as wuJiangs and wiseSkillIds.
  const plat::Value payload(plat::ValueArray{plat::Value(plat::ValueArray{plat::Value("liubei"), plat::Value("guanyu")}),
                                             plat::Value(plat::ValueArray{plat::Value("ws1")})});
  MsgCenter::instance()->Broadcast(MsgDef::Notify_StartFightClick, payload);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Current(), City::kDetailWindow) << "the covered city is deaf to the event";
  plat::SceneObject* detail = Ctrl()->CurrentWindowObject();
  detail->GetComponent<UIManager>()->NimblyReturnBack(detail, nullptr);
  ASSERT_TRUE(WaitFor(City::kWindowName));
  // The boss is set after the city and the detail were opened and before the second broadcast, so
  // the start record has to read the formation when the fight starts.
  Holder()->BattleFormation()->bossID = "boss-main";
  MsgCenter::instance()->Broadcast(MsgDef::Notify_StartFightClick, payload);
  ASSERT_TRUE(WaitFor(City::kLauncher));
  const plat::ValueArray& pars = SubWindow::opened[City::kLauncher];
  ASSERT_EQ(pars.size(), 2u);
  auto req = pars[0].As<NimblyreqConquerBattleBegin>();
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->stateId, Content::kUnlocked);
  EXPECT_EQ(req->citySid, kCity);
  // The event carries no barrier id. 182 is the barrier remembered from the tap on the second slot
  // before the detail opened.
  EXPECT_EQ(req->barrierSid, 182);
  EXPECT_EQ(req->wuJiangs, (std::vector<std::string>{"liubei", "guanyu"}));
  EXPECT_EQ(req->wiseSkillIds, (std::vector<std::string>{"ws1"}));
  EXPECT_EQ(req->bossID, "boss-main");
  EXPECT_TRUE(pars[1].AsBool());
  EXPECT_EQ(battleNimblyUIManager::statics().star, 0);
  EXPECT_FALSE(w->sceneObject()->activeSelf()) << "the other windows hidden";
}

TEST_F(ConquestCityWindow, TheCloseButtonGoesBackAndHandsTheMapTheState) {
  ASSERT_TRUE(OpenCity());
  const size_t summaries = Sent("reqZlzySummaryInfo");
  C()->Invoke(C()->sceneObject(), "OnCloseBtnNimblyClick");
  ASSERT_TRUE(WaitFor(Map::kWindowName));
  EXPECT_TRUE(StepUntil([&] { return Sent("reqZlzySummaryInfo") > summaries; }));
  // C() passes over a window whose destruction is pending, so null means the city window is gone
  // or on its way out, not merely hidden.
  EXPECT_EQ(C(), nullptr);
}

TEST_F(ConquestCityWindow, RepliesOfOddShapesHideSlotsAndIgnoreExtraStatuses) {
  ASSERT_TRUE(OpenCity());
  City* w = C();
  // The handler is replaced only after the city has opened normally, so the odd reply reaches
  // slots that were already bound to four barriers and has to undo what they showed.
  game.Replace("reqZlzyCityBarriers", [](const sample::GameServer::Command&) {
    NimblyBarrierInfoResp r;
    for (int32_t k = 1; k <= 2; ++k) {
      auto b = std::make_shared<NimblyBarrier>();
      b->id = 180 + k;
      b->name = "[ff0000]b" + std::to_string(k);
      r.barriers.push_back(b);
    }
    // The third entry is null and a fourth does not exist, which covers both ways a slot can be
    // left without a barrier. The third slot also gets a passed status by position and must stay
    // hidden and inert all the same.
    r.barriers.push_back(nullptr);
    for (int32_t k = 1; k <= 6; ++k) {
      auto s = std::make_shared<NimblyBarrierDso>();
      s->barrierSid = 180 + k;
      s->isPass = true;
      r.barriersStatus.push_back(s);
    }
    r.fightLimit = nullptr;
    return sample::GameServer::Answer::Ok(r);
  });
  w->ReloadBarrierInfo();
  ASSERT_TRUE(Idle());
  EXPECT_TRUE(Slot(0)->sceneObject()->activeSelf() && Slot(1)->sceneObject()->activeSelf());
  EXPECT_FALSE(Slot(2)->sceneObject()->activeSelf() || Slot(3)->sceneObject()->activeSelf());
  EXPECT_FALSE(Clickable(Slot(2)));
  EXPECT_FALSE(On(w->passPanel)) << "six passed statuses for three barrier entries are not a conquered city";
  // The reply had no limit, yet the window must end up with a limit record, since the detail's
  // parameters and its callback use it.
  ASSERT_NE(w->BarriersInfo->fightLimit, nullptr);
  // A barrier whose row places it nowhere stays where the layout put it.
  const plat::Vec3 before = Slot(0)->sceneObject()->localPosition();
  for (int32_t id : {194, 204}) {
    auto b = std::make_shared<NimblyBarrier>();
    b->id = id;
    Slot(0)->NimblyBindConfigValue(b, nullptr);
    EXPECT_EQ(Slot(0)->sceneObject()->localPosition().x, before.x) << id;
  }
}

}  // namespace

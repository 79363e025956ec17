// The conquest map as a player meets it from the main window's conquest entry, over the sample
// campaign the sample server keeps: the opening (the configuration fetched once and before the
// summary, the frontier selected and flown to), the frontier and the locked states, the state and
// city items (tips, tints, taps only in the selected state), the detail panel and its buttons
// (level-up, output, quick appointment, pass awards, the celebration) and replies that break the
// records' shape.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ConquestFixture.h"
#include "core/BoxedAction.h"
#include "core/PresentationDelegate.h"
#include "modes/conquest/ConquerAppointTitleNimblyUIManager.h"
#include "modes/conquest/ConquerBarrierNimblyUIManager.h"
#include "modes/conquest/ConquerStateAwardNimblyUIManager.h"
#include "modes/conquest/NimblyConquerCityWujiangItem.h"
#include "modes/conquest/NimblyConquerTbl.h"
#include "net/NimblyConquerCache.h"
#include "platform/media/Camera.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Texture.h"
#include "ui/NimblyDropHelper.h"
#include "ui/UI3DFX.h"

namespace {

using Content = sample::ConquestContent;

int32_t CityId(int32_t state, int32_t j) { return Content::kCitiesPerState * (state - 1) + j + 1; }

// ---------------------------------------------------------------------------------------------
// Opening

using ConquestMapOpening = ConquestTest;

TEST_F(ConquestMapOpening, TheEntryFetchesTheConfigurationOnceAndTheSummaryAfterItThenFliesToTheFrontier) {
  ASSERT_TRUE(OpenMap());
  Map* m = M();
  // The configuration is asked for once (by the entry; the map finds it cached) and before the summary.
  EXPECT_EQ(Sent("reqZlzyConfig"), 1u);
  EXPECT_EQ(Sent("reqZlzySummaryInfo"), 1u);
  std::vector<std::string> order;
  for (const auto& s : game.Commands())
    if (s.command == "reqZlzyConfig" || s.command == "reqZlzySummaryInfo") order.push_back(s.command);
  EXPECT_EQ(order, (std::vector<std::string>{"reqZlzyConfig", "reqZlzySummaryInfo"}));
  EXPECT_EQ(LastSent<ServerAccept>("reqZlzySummaryInfo")->accStr, Holder()->playerInfo->playerId);
  EXPECT_EQ(Holder()->conquerCache.conquerConfigInfo, m->conquerConfigInfo);
  EXPECT_TRUE(m->hideTopWindow);
  // The frontier (the last unlocked state) is selected, the camera on its table place, no detail panel.
  EXPECT_EQ(m->currentStateID, Content::kUnlocked);
  EXPECT_EQ(m->currentFightState->stateSid, Content::kUnlocked);
  EXPECT_FALSE(On(m->stateDetailInfoObj));
  EXPECT_TRUE(m->isFirst) << "the frontier is not passed: no detail binding yet";
  const auto place = NimblyConquerTbl::StatePlace(Content::kUnlocked);
  ASSERT_TRUE(place);
  plat::Camera* cam = m->MapCamera();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->sceneObject()->name(), Map::kCameraName);
  EXPECT_TRUE(cam->orthographic);
  EXPECT_EQ(cam->sceneObject()->localPosition(), (plat::Vec3{std::clamp(place->x * m->xscal, m->LeftLimit, m->RightLimit),
                                                             place->y * m->yscal, 0}));
  EXPECT_FLOAT_EQ(cam->orthographicSize, place->size * m->scale);
  EXPECT_FLOAT_EQ(m->FiledValue, place->size * m->scale);
  // The summary's figures.
  EXPECT_EQ(LabelAt(10), "7/10");
  EXPECT_EQ(LabelAt(9), "Power 12345");
  EXPECT_EQ(LabelAt(8), Key("conquerDifficult_1"));
  EXPECT_EQ(m->currentDifficulty, 1);

  // The map's own entry again changes nothing.
  const size_t configs = Sent("reqZlzyConfig");
  m->Invoke(nullptr, "OnZhuLuNimblyClick");
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Sent("reqZlzyConfig"), configs);
  EXPECT_EQ(Current(), Map::kWindowName);
}

TEST_F(ConquestMapOpening, TheMoveFlagFollowsTheRuleViewAndTheLevelUpPopup) {
  ASSERT_TRUE(OpenMap());
  Press("OnRuleBtnNimblyClick");
  EXPECT_FALSE(Map::statics().isEnabelMapMove);
  // The rule view's hide gives the flag back through the presentation slot, the map being current.
  ASSERT_TRUE(PresentationDelegate::enableConquerMapMove.IsSet());
  PresentationDelegate::enableConquerMapMove();
  EXPECT_TRUE(Map::statics().isEnabelMapMove);
  // Not while another window is current.
  Press("OnRankBtnNimblyClick");
  ASSERT_TRUE(WaitFor("ui_win_ConquerRank"));
  PresentationDelegate::enableConquerMapMove();
  EXPECT_FALSE(Map::statics().isEnabelMapMove);
}

TEST_F(ConquestMapOpening, ASummaryBeforeAnyConfigurationIsHeldUntilItArrives) {
  ASSERT_TRUE(OpenMap());
  Map* m = M();
  auto summary = campaign->Summary();
  m->conquerConfigInfo = nullptr;
  Holder()->conquerCache.conquerConfigInfo = nullptr;
  m->conquerSummaryInfo = nullptr;
  // The summary reload answered first; the configuration then fetched again.
  m->NimblyLoadStatusInfo(true, 0);
  ASSERT_TRUE(StepUntil([&] { return Sent("reqZlzySummaryInfo") == 2u && Settled(); }));
  EXPECT_EQ(m->conquerSummaryInfo, nullptr) << "held, not bound";
  m->NimblyLoadConquerAllInfo();
  ASSERT_TRUE(StepUntil([&] { return m->conquerSummaryInfo != nullptr; }));
  EXPECT_EQ(m->conquerSummaryInfo->states.size(), summary->states.size());
  EXPECT_EQ(m->currentStateID, Content::kUnlocked);
}

TEST_F(ConquestMapOpening, StatesTheConfigurationLacksAndShortSummariesAreSkippedNotFatal) {
  // A summary naming a 14th state, an entry without progress, a state without level row, cities
  // or barriers, and awards shorter than the difficulties.
  campaign->Edit([](NimblyConquerSummaryInfo& s) {
    auto extra = plat::proto::Clone(*s.states.back());
    extra->stateDeo->stateSid = 14;
    s.states.push_back(extra);
    s.states.push_back(std::make_shared<NimblyStateFull>());
    s.states[3]->stateUp = nullptr;
    s.states[3]->stateDeo->cityInfos.clear();
    s.states[2]->stateDeo->difficultyStateAwards.clear();
    s.states[1]->stateDeo->cityInfos[0]->barrierDso.clear();
    s.states[0]->stateDeo->currentBoom = -5;
    s.states[0]->stateDeo->currentAward = 2000000000;
    s.fightLimit = nullptr;
  });
  ASSERT_TRUE(OpenMap());
  Map* m = M();
  EXPECT_EQ(m->conquerSummaryInfo->states.size(), static_cast<size_t>(Content::kUnlocked));
  EXPECT_EQ(LabelAt(10), "0/0");
  // Each state detail binds.
  for (int32_t id : {1, 2, 3, 4}) {
    Item(id)->NimblyDoStateClick();
    ASSERT_TRUE(Idle());
    Item(id)->NimblyDoStateClick();
    ASSERT_TRUE(Idle());
    EXPECT_EQ(m->currentStateID, id);
  }
  // A refresh naming a state the summary lacks keeps the selection.
  m->NimblyrefreshAppointInfo(14);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(m->currentStateID, 4);
}

// ---------------------------------------------------------------------------------------------
// Frontier and locked states

using ConquestFrontier = ConquestTest;

TEST_F(ConquestFrontier, TheFirstNStatesUnlockAndTheRestStayLocked) {
  for (int32_t n : {1, 5, 13}) {
    SCOPED_TRACE(n);
    campaign->Reset(n);
    if (M()) {
      M()->NimblyLoadStatusInfo(true, 0);
      ASSERT_TRUE(Idle());
    } else {
      ASSERT_TRUE(OpenMap());
    }
    EXPECT_EQ(M()->currentStateID, n) << "the frontier";
    for (int32_t id = 1; id <= Map::kStates; ++id) {
      NimblyConquerStateListItem* item = Item(id);
      ASSERT_NE(item, nullptr);
      if (id <= n) {
        EXPECT_TRUE(item->isUnLock) << id;
        EXPECT_TRUE(OnIn(item->citiesObj.get())) << id;
        continue;
      }
      EXPECT_FALSE(item->isUnLock) << id;
      EXPECT_EQ(item->countryMap->color, (plat::Color{60 / 255.0f, 60 / 255.0f, 60 / 255.0f, 1})) << id;
      EXPECT_FALSE(On(item->citiesObj)) << id;
      ClearToast();
      item->NimblyDoStateClick();
      EXPECT_EQ(NextToast(), Key("conquerState_Locked")) << id;
    }
  }
}

TEST_F(ConquestFrontier, EveryBarrierPassedMakesTheFirstStateTheFrontierAndTheCampaignButtonOnlySelectsIt) {
  campaign->Reset(Map::kStates, true);
  ASSERT_TRUE(OpenMap());
  Map* m = M();
  EXPECT_EQ(m->currentStateID, 1);
  EXPECT_EQ(m->currentFightState->stateSid, 1);
  Item(3)->NimblyDoStateClick();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(m->currentStateID, 3);
  Press("OnZhengZhanNimblyClick");
  EXPECT_EQ(m->currentStateID, 1);
  EXPECT_EQ(Sent("reqZlzyCityBarriers"), 0u);
}

TEST_F(ConquestFrontier, TheCampaignButtonSelectsTheFrontierAndOpensItsFirstOpenCity) {
  ASSERT_TRUE(OpenMap());
  Map* m = M();
  Item(1)->NimblyDoStateClick();
  ASSERT_TRUE(Idle());
  ASSERT_EQ(m->currentStateID, 1);
  Press("OnZhengZhanNimblyClick");
  ASSERT_TRUE(WaitFor("ui_win_ConquerBarrier"));
  EXPECT_EQ(m->currentStateID, Content::kUnlocked);
  auto req = LastSent<NimblyBarrierInfoReq>("reqZlzyCityBarriers");
  ASSERT_NE(req, nullptr);
  // The frontier's first city is taken; its second has a barrier open.
  EXPECT_EQ(req->cityID, CityId(Content::kUnlocked, 1));
  EXPECT_EQ(req->StateID, Content::kUnlocked);
  EXPECT_EQ(req->difficulty, 1);
  // The real city window holds what the map opened it with.
  auto* city = Window<ConquerBarrierNimblyUIManager>("ui_win_ConquerBarrier");
  ASSERT_NE(city, nullptr);
  EXPECT_NE(city->BarriersInfo, nullptr);
  ASSERT_NE(city->city, nullptr);
  EXPECT_EQ(city->city->id, CityId(Content::kUnlocked, 1));
  EXPECT_TRUE(city->appointManager);
  EXPECT_FALSE(Map::statics().isEnabelMapMove) << "the barrier window covers the map";
}

TEST_F(ConquestFrontier, AGoToCityOpensTheFrontiersFirstOpenCityWhateverCityItNames) {
  ASSERT_TRUE(OpenMap());
  Map* m = M();
  // Kept as the window has always done it: the id asked for is not the one opened.
  m->NimblyClickCity(CityId(Content::kUnlocked, 3));
  ASSERT_TRUE(WaitFor("ui_win_ConquerBarrier"));
  EXPECT_EQ(LastSent<NimblyBarrierInfoReq>("reqZlzyCityBarriers")->cityID, CityId(Content::kUnlocked, 1));
}

// ---------------------------------------------------------------------------------------------
// State and city items

using ConquestStateItems = ConquestTest;

TEST_F(ConquestStateItems, TipsTintsAndDepthsFollowTheSelection) {
  ASSERT_TRUE(OpenMap());
  const plat::Color frontier{130 / 255.0f, 130 / 255.0f, 130 / 255.0f, 1};
  const plat::Color other{120 / 255.0f, 120 / 255.0f, 120 / 255.0f, 1};
  struct Case {
    int32_t selected;
    int32_t id;
    std::string tip;
    plat::Color color;
    int depth;
  } const cases[] = {
      {Content::kUnlocked, 1, Key("conquerState_canLevelUp"), other, 1},  // prosperity reached, awards waiting too
      {Content::kUnlocked, 2, Key("conquerState_canReward"), other, 1},
      {Content::kUnlocked, 4, "", other, 1},
      {Content::kUnlocked, Content::kUnlocked, "", plat::Color::White(), 2},
      {1, 1, "", plat::Color::White(), 2},  // the tip only while not selected
      {1, Content::kUnlocked, "", frontier, 1},
      {2, 2, "", plat::Color::White(), 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.selected) + " / " + std::to_string(c.id));
    if (M()->currentStateID != c.selected) {
      Item(c.selected)->NimblyDoStateClick();
      ASSERT_TRUE(Idle());
    }
    NimblyConquerStateListItem* item = Item(c.id);
    EXPECT_EQ(item->tips->text(), c.tip);
    EXPECT_EQ(item->countryMap->color, c.color);
    EXPECT_EQ(item->countryMap->depth, c.depth);
  }
}

TEST_F(ConquestStateItems, CitiesTakeTapsOnlyInTheSelectedStateAndAPassedCitySendsNothing) {
  ASSERT_TRUE(OpenMap());
  Map* m = M();
  // The frontier is selected: its cities take taps, the other states' do not.
  for (int32_t j = 0; j < 4; ++j) {
    EXPECT_TRUE(CityItem(Content::kUnlocked, j)->boxCollider->enabled()) << j;
    EXPECT_FALSE(CityItem(1, j)->boxCollider->enabled()) << j;
    EXPECT_EQ(CityItem(1, j)->clickWrapper->onClick, nullptr) << j;
  }
  // A tap through the map camera on the frontier's conquered city: every barrier is passed.
  ClearToast();
  TapObject(CityItem(Content::kUnlocked, 0)->clickWrapper->sceneObject());
  EXPECT_EQ(NextToast(), Key("conquerCity_passTip"));
  EXPECT_EQ(Sent("reqZlzyCityBarriers"), 0u);
  // Its second city has a barrier open: it opens.
  TapObject(CityItem(Content::kUnlocked, 1)->clickWrapper->sceneObject());
  ASSERT_TRUE(WaitFor("ui_win_ConquerBarrier"));
  EXPECT_EQ(m->currentCityID, CityId(Content::kUnlocked, 1));
  EXPECT_EQ(Sent("reqZlzyCityBarriers"), 1u);
}

TEST_F(ConquestStateItems, CityLabelsIconsAndEffectsFollowTheirProgress) {
  ASSERT_TRUE(OpenMap());
  using T = NimblyConquerTbl;
  struct Case {
    int32_t state, j;
    std::string manager, icon;
    bool fx;
  } const cases[] = {
      {1, 0, NimblyDropHelper::NimblyDropTitle(Content::kGovernors[0]), "ui_city_1", false},  // a governor
      {1, 2, Key("conquerCity_NoneManager"), "ui_city_3", false},                              // none
      {Content::kUnlocked, 1, Key("conquerBarrier_NotPass"), T::Cell(T::City, CityId(Content::kUnlocked, 1), "Icon"), true},
      {Content::kUnlocked + 1, 0, Key("conquerBarrier_NotPass"),
       T::Cell(T::City, CityId(Content::kUnlocked + 1, 0), "disableIcon"), false},  // a locked state's
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.state) + "/" + std::to_string(c.j));
    NimblyConquerCityListItem* city = CityItem(c.state, c.j);
    EXPECT_EQ(city->managerName->text(), c.manager);
    EXPECT_EQ(city->cityIcon->spriteName(), c.icon);
    EXPECT_EQ(city->cityName->text(), "city-" + std::to_string(CityId(c.state, c.j)));
    const UI3DFX* fx = city->fx.get();
    ASSERT_NE(fx, nullptr);
    // The effect loads before it plays.
    if (c.fx) { EXPECT_TRUE(StepUntil([&] { return fx->IsPlaying() || fx->isPlayed; })); }
    EXPECT_EQ(fx->IsPlaying() || fx->isPlayed, c.fx);
  }
}

TEST_F(ConquestStateItems, CitiesTheConfigurationLacksHideAndStatesItLacksTakeNoTaps) {
  ASSERT_TRUE(Ready());
  game.Replace("reqZlzyConfig", [](const sample::GameServer::Command&) {
    auto c = std::make_shared<NimblyConquerConfigInfo>();
    for (int32_t id = 1; id <= 2; ++id) {
      auto s = std::make_shared<NimblyState>();
      s->id = id;
      c->states.push_back(s);
    }
    // State 1 with two cities, state 2 with none.
    for (int32_t j = 0; j < 2; ++j) {
      auto city = std::make_shared<NimblyCity>();
      city->id = CityId(1, j);
      city->stateSid = 1;
      c->cities.push_back(city);
    }
    return sample::GameServer::Answer::Ok(*c);
  });
  ASSERT_TRUE(OpenMap());
  EXPECT_TRUE(CityItem(1, 1)->sceneObject()->activeSelf());
  EXPECT_FALSE(CityItem(1, 2)->sceneObject()->activeSelf());
  EXPECT_FALSE(CityItem(2, 0)->sceneObject()->activeSelf());
  // States 3 to 5 are in the summary but not in the configuration: locked, silent.
  EXPECT_EQ(M()->conquerSummaryInfo->states.size(), 2u);
  ClearToast();
  Item(4)->NimblyDoStateClick();
  Step(10);
  EXPECT_EQ(Toast(), "");
  EXPECT_FALSE(Item(4)->isUnLock);
}

// ---------------------------------------------------------------------------------------------
// Detail panel

class ConquestDetailPanel : public ConquestTest {
 protected:
  // Selects the state and opens its detail panel (a second tap once the first detail binding is done).
  void Select(int32_t id) {
    Item(id)->NimblyDoStateClick();
    ASSERT_TRUE(Idle());
    if (!On(M()->stateDetailInfoObj)) {
      Item(id)->NimblyDoStateClick();
      ASSERT_TRUE(Idle());
    }
  }
  void SetVip(int32_t vip) { Holder()->playerInfo->VipLevel = vip; }
};

TEST_F(ConquestDetailPanel, TheFirstPassedStateOpensOnTheSecondTapAndLaterOnesAtOnce) {
  ASSERT_TRUE(OpenMap());
  Map* m = M();
  // The frontier again: not passed, nothing.
  Item(Content::kUnlocked)->NimblyDoStateClick();
  ASSERT_TRUE(Idle());
  EXPECT_FALSE(On(m->stateDetailInfoObj));
  EXPECT_TRUE(m->isFirst);
  // The first passed state: bound, closed.
  Item(1)->NimblyDoStateClick();
  ASSERT_TRUE(Idle());
  EXPECT_FALSE(On(m->stateDetailInfoObj));
  EXPECT_FALSE(m->isFirst);
  EXPECT_EQ(LabelAt(0), "state-1") << "its content is bound all the same";
  // The second tap opens it.
  Item(1)->NimblyDoStateClick();
  ASSERT_TRUE(Idle());
  EXPECT_TRUE(On(m->stateDetailInfoObj));
  // Another passed state opens at once; closing hides it.
  Item(2)->NimblyDoStateClick();
  ASSERT_TRUE(Idle());
  EXPECT_TRUE(On(m->stateDetailInfoObj));
  EXPECT_EQ(LabelAt(0), "state-2");
  Press("OnCloseStateDetailBtnNimblyClick");
  EXPECT_FALSE(On(m->stateDetailInfoObj));
  // A state not passed hides it.
  Item(2)->NimblyDoStateClick();
  ASSERT_TRUE(Idle());
  Item(Content::kUnlocked)->NimblyDoStateClick();
  ASSERT_TRUE(Idle());
  EXPECT_FALSE(On(m->stateDetailInfoObj));
}

TEST_F(ConquestDetailPanel, LevelUpButtonOutputAndSliderByState) {
  ASSERT_TRUE(OpenMap());
  Map* m = M();
  struct Case {
    int32_t id;
    bool levelUp, levelInfo, maxTip, sliderObj;
    float slider;
    std::string output;
  } const cases[] = {
      {1, true, true, false, false, 1.0f, "[e2c9b7]50[-]"},    // prosperity reached, output below its cap
      {2, false, false, true, true, 0.4f, "[e52c2c]1000[-]"},  // at the highest level, output at the cap
      {3, false, true, false, false, 1.0f, "[e2c9b7]50[-]"},   // needs no prosperity: never the button, a full bar
      {4, false, true, false, true, 0.4f, "[e2c9b7]50[-]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Select(c.id);
    EXPECT_EQ(On(m->stateLevelUpObj), c.levelUp);
    EXPECT_EQ(On(m->stateLevelInfo), c.levelInfo);
    EXPECT_EQ(On(m->maxLevelTip), c.maxTip);
    EXPECT_EQ(On(m->stateBoomSliderObj), c.sliderObj);
    EXPECT_FLOAT_EQ(m->stateBoomSlider->value(), c.slider);
    EXPECT_EQ(LabelAt(4), c.output);
    EXPECT_EQ(LabelAt(1), "Speed 5");
    EXPECT_EQ(LabelAt(5), "Level " + std::to_string(m->currentStateDso->currentLevel));
  }
}

TEST_F(ConquestDetailPanel, GovernorSlotsPairTheConfiguredCitiesWithTheirProgress) {
  campaign->Edit([](NimblyConquerSummaryInfo& s) { s.states[0]->stateDeo->cityInfos[3]->isPass = false; });
  ASSERT_TRUE(OpenMap());
  Select(1);
  Map* m = M();
  // Three cities conquered: slots 0 to 2 open (two with governors), slot 3 closed.
  struct Case {
    size_t slot;
    bool open, governor;
  } const cases[] = {{0, true, true}, {1, true, true}, {2, true, false}, {3, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    NimblyConquerCityWujiangItem* slot = m->wujiangItems[c.slot].get();
    EXPECT_EQ(slot->cityID, CityId(1, static_cast<int32_t>(c.slot)));
    EXPECT_EQ(slot->isOpen, c.open);
    EXPECT_EQ(slot->isExitWujiang, c.governor);
  }
  EXPECT_EQ(LabelAt(11), Key("conquerAppoint_unLoad"));
  // An open slot asks for the governors and opens the appointment window.
  m->wujiangItems[2]->OnClickWujiang();
  ASSERT_TRUE(WaitFor("ui_win_ConquerAppointTitle"));
  auto* appoint = Window<ConquerAppointTitleNimblyUIManager>("ui_win_ConquerAppointTitle");
  ASSERT_NE(appoint, nullptr);
  EXPECT_EQ(appoint->currentStateID, 1);
  EXPECT_EQ(appoint->currentAppointCityID, CityId(1, 2));
  EXPECT_EQ(appoint->banCountryId, m->conquerConfigInfo->states[0]->banCountry);
  EXPECT_FALSE(appoint->isExitWujiang);
  EXPECT_EQ(m->currentAppointCityID, CityId(1, 2));
  EXPECT_FALSE(Map::statics().isEnabelMapMove);
}

TEST_F(ConquestDetailPanel, CollectingAllAsksForTheVipLevelOnlyWhileOutputWaits) {
  ASSERT_TRUE(OpenMap());
  Select(1);
  const int32_t zl = Holder()->playerInfo->zl;
  struct Case {
    int32_t vip;
    std::string toast;
  } const pending[] = {{0, "UpVip 3"}, {2, "UpVip 3"}};
  for (const Case& c : pending) {
    SetVip(c.vip);
    ClearToast();
    Press("OnGetAllRewardNimblyClick");
    EXPECT_EQ(NextToast(), c.toast);
  }
  EXPECT_EQ(Sent("reqGetStateAward"), 0u);
  // At the level: every state's output collected, the cached currency raised by the amount.
  SetVip(3);
  ClearToast();
  Press("OnGetAllRewardNimblyClick");
  const int32_t total = 50 * (Content::kUnlocked - 1) + 1000;
  EXPECT_EQ(NextToast(), "GetReward " + std::to_string(total));
  EXPECT_TRUE(LastSent<NimblyReqStateGetAward>("reqGetStateAward")->isAll);
  EXPECT_EQ(Holder()->playerInfo->zl, zl + total);
  ASSERT_TRUE(Idle());
  // Nothing left anywhere: no output whatever the VIP level; the single collection too.
  for (int32_t vip : {0, 3, 9}) {
    SetVip(vip);
    ClearToast();
    Press("OnGetAllRewardNimblyClick");
    EXPECT_EQ(NextToast(), Key("conquerState_NoneReward")) << vip;
  }
  ClearToast();
  Press("OnGetRewardNimblyClick");
  EXPECT_EQ(NextToast(), Key("conquerState_NoneReward"));
  EXPECT_EQ(Sent("reqGetStateAward"), 1u);
}

TEST_F(ConquestDetailPanel, CollectingOneStateAndARefusal) {
  ASSERT_TRUE(OpenMap());
  Select(4);
  ClearToast();
  Press("OnGetRewardNimblyClick");
  EXPECT_EQ(NextToast(), "GetReward 50");
  auto req = LastSent<NimblyReqStateGetAward>("reqGetStateAward");
  EXPECT_EQ(req->stateSid, 4);
  EXPECT_FALSE(req->isAll);
  // The server finds nothing to collect (a stale panel): refused.
  M()->currentStateDso->currentAward = 5;
  ClearToast();
  Press("OnGetRewardNimblyClick");
  EXPECT_EQ(NextToast(), Key("conquerState_GetRewardFailure"));
}

TEST_F(ConquestDetailPanel, QuickAppointmentRemovesWhileOneGovernorSitsAndAppointsOnlyWhenNoneDoes) {
  ASSERT_TRUE(OpenMap());
  Select(1);
  struct Case {
    int32_t freeGenerals;
    bool appoint;
    std::string toast, caption;
  } const cases[] = {
      {2, false, Key("conquerAppoint_unLoadSucc"), Key("conquerAppoint_load")},  // two governors sit: removed
      {2, true, Key("conquerAppoint_notEnough"), Key("conquerAppoint_unLoad")},  // four cities, two generals
      {2, false, Key("conquerAppoint_unLoadSucc"), Key("conquerAppoint_load")},
      {4, true, Key("conquerAppoint_enough"), Key("conquerAppoint_unLoad")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.toast);
    campaign->SetFreeGenerals(c.freeGenerals);
    const size_t reloads = Sent("reqZlzySummaryInfo");
    ClearToast();
    Press("OnQuickAppointTipBtnNimblyClick");
    EXPECT_EQ(NextToast(), c.toast);
    EXPECT_EQ(LastSent<NimblyQuickAppointReq>("oneKeyAppointOrRemove")->isAppoint, c.appoint);
    ASSERT_TRUE(StepUntil([&] { return Sent("reqZlzySummaryInfo") > reloads && Settled(); }));
    EXPECT_EQ(LabelAt(11), c.caption);
    EXPECT_EQ(M()->currentStateID, 1);
  }
  // A state without a conquered city is refused.
  campaign->Edit([](NimblyConquerSummaryInfo& s) { s.states.back()->stateDeo->cityInfos[0]->isPass = false; });
  M()->NimblyLoadStatusInfo(true, 0);
  ASSERT_TRUE(Idle());
  ClearToast();
  Press("OnQuickAppointTipBtnNimblyClick");
  EXPECT_EQ(NextToast(), Key("conquerAppoint_enoughFaile"));
}

TEST_F(ConquestDetailPanel, LevelUpWithARiseShowsThePopupWithoutOneRebindsOnly) {
  campaign->Edit([](NimblyConquerSummaryInfo& s) { s.states[1]->stateDeo->currentBoom = 100; });
  ASSERT_TRUE(OpenMap());
  Map* m = M();
  // Needs no prosperity: accepted without a rise, rebound, no popup.
  Select(3);
  Press("OnStateLevelUpNimblyClick");
  EXPECT_EQ(LastSent<NimblyReqStateUpLevel>("reqStateUpLevel")->stateSid, 3);
  EXPECT_FALSE(On(m->stateLevelupSucc));
  EXPECT_TRUE(Map::statics().isEnabelMapMove || !On(m->stateLevelupSucc));
  // A rise: the popup with the old and new figures, the map still.
  Select(1);
  Press("OnStateLevelUpNimblyClick");
  ASSERT_TRUE(On(m->stateLevelupSucc));
  EXPECT_FALSE(Map::statics().isEnabelMapMove);
  EXPECT_EQ(LabelAt(12), "StateLevel 2");
  EXPECT_EQ(LabelAt(13), "StateLevel 3");
  EXPECT_EQ(LabelAt(14), "StateOut 20");
  EXPECT_EQ(LabelAt(15), "StateOut 30");
  EXPECT_EQ(LabelAt(16), "StateGold 200");
  EXPECT_EQ(LabelAt(17), "StateGold 300");
  EXPECT_EQ(m->currentStateDso->currentLevel, 3);
  EXPECT_EQ(LabelAt(5), "Level 3");
  Press("OnCloseStateUpNimblyClick");
  EXPECT_FALSE(On(m->stateLevelupSucc));
  EXPECT_TRUE(Map::statics().isEnabelMapMove);
  // At the highest level the server refuses; below a full bar nothing is sent.
  Select(2);
  ClearToast();
  Press("OnStateLevelUpNimblyClick");
  EXPECT_EQ(NextToast(), Map::kLevelUpFailed);
  Select(4);
  const size_t sent = Sent("reqStateUpLevel");
  Press("OnStateLevelUpNimblyClick");
  EXPECT_EQ(Sent("reqStateUpLevel"), sent);
}

TEST_F(ConquestDetailPanel, PassAwardsOpenTheLowestDifficultyWithStatusOneOrTwo) {
  ASSERT_TRUE(OpenMap());
  struct Case {
    int32_t id;
    int32_t difficulty;  // 0: none
  } const cases[] = {{1, 2}, {2, 1}, {4, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Select(c.id);
    EXPECT_EQ(On(M()->stateRewardObj), c.difficulty != 0);
    ClearToast();
    Press("OnStateRewardBtnNimblyClick");
    if (c.difficulty == 0) {
      EXPECT_EQ(NextToast(), Map::kNoPassAward);
      continue;
    }
    ASSERT_TRUE(WaitFor("ui_win_ConquerStateAward"));
    auto* award = Window<ConquerStateAwardNimblyUIManager>("ui_win_ConquerStateAward");
    ASSERT_NE(award, nullptr);
    EXPECT_EQ(award->currentDifficultAward, c.difficulty);
    EXPECT_EQ(LastSent<NimblyReqStatePassAwardInfo>("reqStatePassAwardInfo")->stateSid, c.id);
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(WaitFor(Map::kWindowName));
  }
}

TEST_F(ConquestDetailPanel, TheCelebrationShowsUntilAcknowledged) {
  ASSERT_TRUE(OpenMap());
  Map* m = M();
  Select(1);
  EXPECT_TRUE(On(m->showObj));
  EXPECT_EQ(LabelAt(6), "Pass state-1");
  Press("OnSureshowBtnNimblyClick");
  ASSERT_TRUE(StepUntil([&] { return Sent("reqZlzySummaryInfo") == 2u && Settled(); }));
  EXPECT_FALSE(On(m->showObj));
  EXPECT_EQ(LastSent<NimblyReqZlzyStateShow>("reqZlzyStateShow")->stateSid, 1);
  // Bound again, the state's celebration stays hidden.
  Select(2);
  Select(1);
  EXPECT_FALSE(On(m->showObj));
}

}  // namespace

// The state pass-award window over the real conquest map: what it binds (title, difficulty, the
// state award's first four rewards, the state label and one row per city award), the state award
// held back while a city award is ready and then received with city id 0, the rows' buttons by
// status, a ready city award received and the popup listing what was bound before the reply, a
// refused receipt, the go-to-city action (the frontier's city, or only closing) against the close
// button (the map refreshed), and a reply without the shown difficulty. Also the reward slot's
// looks by the kind of reward.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ConquestFixture.h"
#include "modes/conquest/ConquerBarrierNimblyUIManager.h"
#include "modes/conquest/ConquerStateAwardNimblyUIManager.h"
#include "modes/conquest/NimblyConquerStateAwardItem.h"
#include "modes/conquest/NimblyConquerStateAwardProp.h"
#include "net/NimblyHttpWrapper.h"
#include "records/Conquest.h"
#include "records/SessionCore.h"
#include "resources/ResTableFullNameWrapper.h"
#include "sample-server/GameServer.h"
#include "ui/DescProp.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyStarHelper.h"

namespace {

using Award = ConquerStateAwardNimblyUIManager;
using Row = NimblyConquerStateAwardProp;
using Slot = NimblyConquerStateAwardItem;
using Names = std::vector<std::string>;

int32_t CityId(int32_t state, int32_t j) { return sample::ConquestContent::kCitiesPerState * (state - 1) + j + 1; }

class ConquestStateAward : public ConquestTest {
 protected:
  void SetUp() override {
    ConquestTest::SetUp();
    formats["conquerReward_NoReceive"] = "NoReceive {0}";
  }
  // The state's award statuses at the first difficulty: the state award and city j's.
  void ShapeAwards(int32_t state, int32_t stateStatus, const std::vector<int32_t>& cities) {
    campaign->Edit([&](NimblyConquerSummaryInfo& s) {
      for (const auto& f : s.states) {
        if (f->stateDeo->stateSid != state) continue;
        f->stateDeo->difficultyStateAwards = {stateStatus};
        for (size_t j = 0; j < f->stateDeo->cityInfos.size(); ++j)
          f->stateDeo->cityInfos[j]->difficultyCityAwards = {j < cities.size() ? cities[j] : 0};
      }
    });
  }
  // The map, the state selected, then the real award window current through its button.
  bool OpenAwards(int32_t state) {
    if (!Ready()) return false;
    if (M() && !ShowMain()) return false;
    Award::RegisterWindowType();
    ConquerBarrierNimblyUIManager::RegisterWindowType();
    if (!OpenMap()) return false;
    Item(state)->NimblyDoStateClick();
    if (!Idle()) return false;
    if (!On(M()->stateDetailInfoObj)) {
      Item(state)->NimblyDoStateClick();
      if (!Idle()) return false;
    }
    ClearToast();
    M()->Invoke(nullptr, "OnStateRewardBtnNimblyClick");
    if (!WaitFor(Award::kWindowName) || !W()) {
      ADD_FAILURE() << "the award window did not show: current " << Current() << ", toast " << Toast()
                    << ", state " << M()->currentStateID << ", asked " << Sent("reqStatePassAwardInfo") << ", statuses "
                    << (M()->currentStateDso ? M()->currentStateDso->difficultyStateAwards.size() : 99) << ", object "
                    << (ui->Find(std::string("root/") + Award::kWindowName) != nullptr) << ", alerts " << alerts.size() << ", reply "
                    << game.CommandsNamed("reqStatePassAwardInfo").back().replyStatus;
      return false;
    }
    return true;
  }
  Award* W() const {
    plat::SceneObject* o = Ctrl() ? Ctrl()->CurrentWindowObject() : nullptr;
    return o ? o->GetComponent<Award>() : nullptr;
  }
  Row* RowOf(int32_t citySid) const {
    if (!W() || !W()->StateAwardScrollList.get()) return nullptr;
    for (plat::SceneObject* o : W()->StateAwardScrollList->NimblyItems()) {
      Row* r = o ? o->GetComponent<Row>() : nullptr;
      if (r && r->NimblyValue() && r->NimblyValue()->cityAward->citySid == citySid) return r;
    }
    return nullptr;
  }
  size_t Rows() const {
    const auto& data = W()->StateAwardScrollList->NimblyData();
    return data ? data->size() : 0;
  }
  // Closes the received-items popup with its button, as the player does.
  void ClosePopup() {
    NimblyReceivedItemView* v = W() && W()->viewObj.get() ? W()->viewObj->GetComponent<NimblyReceivedItemView>() : nullptr;
    ASSERT_NE(v, nullptr);
    ASSERT_TRUE(v->sureBtnNimblyClick.get());
    Tap(v->sureBtnNimblyClick->sceneObject());
  }
  static bool Enabled(plat::SceneObject* button) {
    auto* c = button ? button->GetComponent<plat::BoxCollider>() : nullptr;
    return c && c->enabled();
  }
  void Tap(plat::SceneObject* o) {
    ASSERT_NE(o, nullptr);
    Step(4);
    std::optional<plat::Vec2> at = ui->ScreenCentreOf(o);
    ASSERT_TRUE(at);
    ui->ClickAt(*at);
    ASSERT_TRUE(Idle());
  }
  // The names the received-items popup lists.
  Names Popup() const {
    NimblyReceivedItemView* v = W() && W()->viewObj.get() ? W()->viewObj->GetComponent<NimblyReceivedItemView>() : nullptr;
    Names out;
    if (!v || !v->itemList.get() || !v->itemList->NimblyData()) return out;
    for (const auto& r : *v->itemList->NimblyData()) out.push_back(r->itemName);
    return out;
  }
  static constexpr int32_t kState = Content::kUnlocked;
};

TEST_F(ConquestStateAward, TheStateAwardWaitsForTheCityAwardsAndRowsActByStatus) {
  ShapeAwards(kState, 2, {0, 1, 2, 3});
  ASSERT_TRUE(OpenAwards(kState));
  Award* w = W();
  EXPECT_EQ(w->title_label->text(), "Pass state-5");
  EXPECT_EQ(w->difficulty->text(), Key("conquerDifficult_1"));
  EXPECT_EQ(w->state_label->text(), Key("conquerReward_CanReceive"));
  // Five rewards: the first four shown, the "[" one drawn as the common material.
  ASSERT_EQ(w->stateItems.size(), 5u);
  ASSERT_EQ(w->stateAwards.size(), 4u);
  Names shown;
  for (const auto& s : w->stateAwards) shown.push_back(s->itemName);
  EXPECT_EQ(shown, (Names{"zlzy_box", "[random]1", "jiangling_1", "soul_guanyu"}));
  const std::string material = NimblyDropHelper::NimblyDropTitle(NimblyStarHelper::KEY_TONGYONGCAILIAO);
  ASSERT_NE(material, NimblyDropHelper::NimblyDropTitle("[random]1"));
  EXPECT_EQ(w->stateAwards[1]->lbName->text(), material);
  EXPECT_EQ(w->stateAwards[1]->logo->spriteName(), "logo_tongyongcailiao1") << "the common material's row";
  // One row per city: the buttons of statuses 1 and 2 take taps.
  ASSERT_EQ(Rows(), 4u);
  struct Case {
    int32_t j;
    bool enabled;
    std::string label;
    uint32_t colour;
  };
  const Case cases[] = {{0, false, "NoReceive city-17", NimblyButtonHelper::kLabelDisabled},
                        {1, true, "NoReceive city-18", NimblyButtonHelper::kLabelEnabled},
                        {2, true, Key("conquerReward_CanReceive"), NimblyButtonHelper::kLabelEnabled},
                        {3, false, Key("conquerReward_received"), NimblyButtonHelper::kLabelDisabled}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.j);
    Row* r = RowOf(CityId(kState, c.j));
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Enabled(r->cityBtn.get()), c.enabled);
    EXPECT_EQ(r->cityReward_label->text(), c.label);
    const plat::Color want = NimblyButtonHelper::ColorOf(c.colour);
    EXPECT_FLOAT_EQ(r->cityReward_label->color.r, want.r);
    EXPECT_FLOAT_EQ(r->cityReward_label->color.g, want.g);
    EXPECT_EQ(r->btnSprit->spriteName().empty(), c.j == 3) << "a received row's sprite is cleared";
    EXPECT_EQ(r->StateAwarditems[0]->itemName, "item_tongqian");
    EXPECT_TRUE(r->StateAwarditems[2]->isNull) << "two rewards, two empty slots";
  }
  // The state award is held back while a city award is ready.
  Tap(w->stateBtn.get());
  EXPECT_EQ(NextToast(), Key("conquerReward_GetAwardAll"));
  EXPECT_EQ(Sent("reqGetStatePassAward"), 0u);
  // The ready city award: received, the popup lists its rewards, the row shows it received.
  Tap(RowOf(CityId(kState, 2))->cityBtn.get());
  ASSERT_TRUE(StepUntil([&] { return Sent("reqGetStatePassAward") == 1u && Settled(); }));
  auto req = LastSent<NimblyReqGetStatePassAward>("reqGetStatePassAward");
  EXPECT_EQ(req->stateSid, kState);
  EXPECT_EQ(req->difficulty, 1);
  EXPECT_EQ(req->citySid, CityId(kState, 2));
  EXPECT_TRUE(StepUntil([&] { return Popup() == Names{"item_tongqian", "skill_sample"}; })) << Popup().size();
  ClosePopup();
  EXPECT_EQ(RowOf(CityId(kState, 2))->cityReward_label->text(), Key("conquerReward_received"));
  EXPECT_FALSE(Enabled(RowOf(CityId(kState, 2))->cityBtn.get()));
  // Then the state award goes out with city id 0; the popup lists all five rewards bound before.
  Tap(w->stateBtn.get());
  ASSERT_TRUE(StepUntil([&] { return Sent("reqGetStatePassAward") == 2u && Settled(); }));
  EXPECT_EQ(LastSent<NimblyReqGetStatePassAward>("reqGetStatePassAward")->citySid, 0);
  EXPECT_TRUE(StepUntil([&] {
    return Popup() == Names{"zlzy_box", "[random]1", "jiangling_1", "soul_guanyu", "item_tongqian"};
  })) << Popup().size();
  ClosePopup();
  EXPECT_EQ(w->state_label->text(), Key("conquerReward_received"));
  Tap(w->stateBtn.get());
  EXPECT_EQ(NextToast(), Key("conquerReward_received"));
}

TEST_F(ConquestStateAward, TheStateButtonsToastsAndARefusedReceipt) {
  struct Case {
    int32_t status;
    const char* toast;
  };
  // (A locked state award, the map never opens the window for, is the odd-shapes case's.)
  for (const Case& c : {Case{1, "conquerReward_Passall"}}) {
    SCOPED_TRACE(c.status);
    ShapeAwards(kState, c.status, {1, 1, 1, 1});
    ASSERT_TRUE(OpenAwards(kState));
    Tap(W()->stateBtn.get());
    EXPECT_EQ(NextToast(), Key(c.toast));
    W()->Invoke(nullptr, "OncloseNimblyClick");
    ASSERT_TRUE(WaitFor(Map::kWindowName));
  }
  ShapeAwards(kState, 2, {3, 3, 3, 3});
  ASSERT_TRUE(OpenAwards(kState));
  game.Replace("reqGetStatePassAward", [](const sample::GameServer::Command&) {
    return sample::GameServer::Answer::Ok(NimblyRespGetStatePassAward{});
  });
  const int32_t gold = Holder()->playerInfo->gold;
  Tap(W()->stateBtn.get());
  EXPECT_EQ(NextToast(), Key("conquerReward_failure"));
  EXPECT_EQ(Sent("reqGetStatePassAward"), 1u);
  EXPECT_EQ(W()->state_label->text(), Key("conquerReward_CanReceive")) << "the statuses stay";
  EXPECT_TRUE(Popup().empty());
  EXPECT_EQ(Holder()->playerInfo->gold, gold);
}

// A row not yet earned goes back to the map: the frontier state's city opens when the shown state
// is the frontier, otherwise the window only closes; neither refreshes the map, the close does.
TEST_F(ConquestStateAward, GoingToTheCityAndClosing) {
  struct Case {
    int32_t state;
    bool opensCity;
  };
  for (const Case& c : {Case{kState, true}, Case{1, false}}) {
    SCOPED_TRACE(c.state);
    ShapeAwards(c.state, 2, {1, 1, 1, 1});
    ASSERT_TRUE(OpenAwards(c.state));
    const size_t summaries = Sent("reqZlzySummaryInfo");
    const size_t barriers = Sent("reqZlzyCityBarriers");
    Tap(RowOf(CityId(c.state, 3))->cityBtn.get());
    ASSERT_TRUE(StepUntil([&] { return Current() != Award::kWindowName && Settled(); }));
    if (c.opensCity) {
      ASSERT_TRUE(WaitFor(ConquerBarrierNimblyUIManager::kWindowName));
      EXPECT_EQ(LastSent<NimblyBarrierInfoReq>("reqZlzyCityBarriers")->cityID, CityId(kState, 1))
          << "the frontier's first open city, not the row's";
      Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    } else {
      EXPECT_EQ(Current(), Map::kWindowName);
      EXPECT_EQ(Sent("reqZlzyCityBarriers"), barriers);
    }
    ASSERT_TRUE(WaitFor(Map::kWindowName));
    EXPECT_EQ(Sent("reqZlzySummaryInfo"), summaries) << "no refresh";
  }
  ASSERT_TRUE(OpenAwards(1));
  Map::statics().isEnabelMapMove = false;
  const size_t summaries = Sent("reqZlzySummaryInfo");
  W()->Invoke(nullptr, "OncloseNimblyClick");
  ASSERT_TRUE(WaitFor(Map::kWindowName));
  EXPECT_TRUE(StepUntil([&] { return Sent("reqZlzySummaryInfo") > summaries; })) << "the close refreshes the state";
  EXPECT_TRUE(StepUntil([] { return Map::statics().isEnabelMapMove; }));
}

// Replies of odd shapes: no entry for the difficulty shown; null awards; statuses shorter than
// the awards (read as locked); award lists of different lengths (paired up to the shorter).
TEST_F(ConquestStateAward, RepliesOfOddShapes) {
  ShapeAwards(kState, 2, {});
  auto shape = std::make_shared<int>(0);
  game.Replace("reqStatePassAwardInfo", [shape](const sample::GameServer::Command&) {
    NimblyRespStatePassAwardInfo r;
    auto d = std::make_shared<NimblyDifficultyStateAward>();
    d->difficulty = *shape == 0 ? 2 : 1;
    d->stateAwardCanGet = 2;
    d->stateAward = std::make_shared<NimblyStateAward>();
    d->stateAward->awardId = {"a_1", "a_2", "a_3"};
    d->stateAward->num = {1, 2};
    for (int32_t j = 0; j < 3; ++j) {
      auto city = std::make_shared<NimblyCityAward>();
      city->citySid = CityId(kState, j);
      city->awardId = {"[x]"};
      city->num = {4};
      d->cityAwards.push_back(city);
    }
    d->cityAwards.insert(d->cityAwards.begin() + 1, nullptr);
    d->cityAwardsCanGet = {2};
    r.difficultyStateAwards = {nullptr, d};
    return sample::GameServer::Answer::Ok(r);
  });
  ASSERT_TRUE(OpenAwards(kState));
  Award* w = W();
  EXPECT_EQ(w->currentDifficultStateAward, nullptr) << "only difficulty 2 came";
  for (const auto& s : w->stateAwards) EXPECT_TRUE(s->isNull);
  EXPECT_EQ(Rows(), 0u);
  EXPECT_EQ(w->state_label->text(), Key("conquerReward_Locked"));
  Tap(w->stateBtn.get());
  EXPECT_EQ(NextToast(), Key("conquerReward_CurLocked"));
  w->Invoke(nullptr, "OncloseNimblyClick");
  ASSERT_TRUE(WaitFor(Map::kWindowName));
  *shape = 1;
  ASSERT_TRUE(OpenAwards(kState));
  w = W();
  EXPECT_EQ(w->stateItems.size(), 2u) << "three names, two counts";
  ASSERT_EQ(Rows(), 3u) << "the null award skipped";
  EXPECT_EQ(RowOf(CityId(kState, 0))->NimblyValue()->status, NimblyconquerAward::CanReceive);
  EXPECT_EQ(RowOf(CityId(kState, 2))->NimblyValue()->status, NimblyconquerAward::Locked) << "no status: locked";
}

// ---- the reward slot ----

using ConquerStateAwardItem = ConquestStateAward;

TEST_F(ConquerStateAwardItem, LooksByKindAndTheTooltipOnlyForABoundSlot) {
  ShapeAwards(kState, 2, {});
  ASSERT_TRUE(OpenAwards(kState));
  Slot* s = W()->stateAwards[0].get();
  plat::SceneObject* scratch = plat::SceneObject::Create("scratch", Ctrl()->UIRoot());
  auto* probe = scratch->AddComponent<plat::ui::Sprite>();
  const auto headFrame = [&](int32_t level) {
    NimblyStarHelper::NimblyBindHeadFrame(probe, level, true);
    return probe->spriteName();
  };
  const auto itemFrame = [&](int32_t quality) {
    NimblyStarHelper::NimblyBindItemFrame(probe, quality, true);
    return probe->spriteName();
  };
  struct Case {
    std::string name;
    std::string logoDrawn;  // the name the icon is drawn from
    std::string frame;
    bool jiangling, corner;
    size_t stars;
  };
  const size_t generalStars = static_cast<size_t>(
      std::max(0, ResTableFullNameWrapper::GetIntItem("actor", Content::kNewGeneral, "initialstar")));
  const Case cases[] = {
      {"soul_guanyu", "soul_guanyu", headFrame(8), false, false, 0},
      {Content::kNewGeneral, Content::kNewGeneral, headFrame(0), false, false, generalStars},
      {"jiangling_1", "jiangling_1", headFrame(14), true, false, 0},
      {"[random]2", NimblyStarHelper::KEY_TONGYONGCAILIAO, "", false, false, 0},
      {"skill_sample", "skill_sample", "", false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto reward = std::make_shared<NimblyRewardItem>();
    reward->itemName = c.name;
    reward->count = 7;
    s->NimblyBindValue(reward);
    Step(4);
    EXPECT_FALSE(s->isNull);
    EXPECT_EQ(s->itemName, c.name);
    EXPECT_EQ(s->count->text(), "7");
    if (!c.frame.empty()) {
      EXPECT_EQ(s->itemFrame->spriteName(), c.frame);
    }
    EXPECT_EQ(s->jiangling->activeSelf(), c.jiangling);
    EXPECT_EQ(s->soul->sceneObject()->activeSelf(), c.corner);
    EXPECT_EQ(s->starRoot->children().size(), c.stars);
  }
  // The common material's frame is its drop colour's.
  auto box = std::make_shared<NimblyRewardItem>();
  box->itemName = "item_tongqian";
  s->NimblyBindValue(box);
  EXPECT_EQ(s->itemFrame->spriteName(), itemFrame(NimblyDropHelper::NimblyDropColor("item_tongqian")));
  // A press of a bound slot shows its item; an empty slot shows nothing.
  DescProp* tip = DescProp::instance();
  ASSERT_NE(tip, nullptr);
  s->OnPress(true);
  EXPECT_EQ(tip->_itemName, "item_tongqian");
  const int32_t depth = s->depth;
  EXPECT_GT(depth, 0);
  s->OnPress(false);
  s->OnPress(true);
  EXPECT_EQ(s->depth, depth) << "taken once";
  s->OnPress(false);
  s->NimblyBindValue(nullptr);
  EXPECT_TRUE(s->isNull);
  EXPECT_EQ(s->itemFrame->spriteName(), itemFrame(-1));
  EXPECT_TRUE(s->logo->spriteName().empty());
  EXPECT_TRUE(s->count->text().empty());
  tip->_itemName.clear();
  s->OnPress(true);
  EXPECT_TRUE(tip->_itemName.empty());
  plat::Destroy(scratch);
}

}  // namespace

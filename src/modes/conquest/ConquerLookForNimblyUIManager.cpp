/*
 * Runs the conquest visit window: a gold visit that pays out at once, a silver visit that travels
 * between two states for a set time, and random events that are a box or a question. The gold and
 * silver records, reached through Gold() and Silver(), are the shared state; server replies are
 * copied into them and the bind methods redraw from there. NimblyInitOther has to collect the
 * widgets before NimblyDoInitShow binds values to them. Two named routines count the remaining
 * milliseconds down locally and ask the server again at zero. Reply callbacks hold the window
 * through a LiveRef and do nothing once it is gone.
 */
#include "modes/conquest/ConquerLookForNimblyUIManager.h"

#include <algorithm>
#include <utility>

#include "core/MyTween.h"
#include "core/NimblyMainSceneLoader.h"
#include "hub/mainNimblyUIManager.h"
#include "login/GenSDKHelper.h"
#include "login/GeneralSDKDef.h"
#include "modes/conquest/ConquestVisitRules.h"
#include "modes/conquest/detail/ConquestSteps.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "records/Envelope.h"
#include "records/SessionCore.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/WidgetSteps.h"

using namespace conquest_detail;
using W = ConquerLookForNimblyUIManager;

namespace {

const RequestOptions kRequest{.er = true, .dr = true, .showLoading = true, .retry = true};
// The records carry their status as a plain int32_t, so the enum values are cast once here for the
// comparisons below.
constexpr int32_t kLookfor = static_cast<int32_t>(NimblyLookforStatus::Lookfor);
constexpr int32_t kNoStart = static_cast<int32_t>(NimblyLookforStatus::NoStart);
constexpr int32_t kEnd = static_cast<int32_t>(NimblyLookforStatus::End);

// Passes a gold spend on to the SDK and takes no gold itself. The balance it sends is the one in
// the local player record at the moment of the call. Without a holder, player record or SDK the
// report is skipped and the caller carries on.
void Consume(int32_t amount, const char* why) {
  NimblyHttpWrapper* h = Holder();
  GenSDKHelper* sdk = GenSDKHelper::instance();
  if (!h || !h->playerInfo || !sdk) return;
  const NimblyPlayerInfo& p = *h->playerInfo;
  sdk->consume(h->NimblyserverDbName, h->NimblyserverName, p.playerId, p.nickName, amount, why, p.gold, 1);
}

void UseItem() {
  if (GenSDKHelper* sdk = GenSDKHelper::instance()) sdk->useItem();
}

// Called before a reward request goes out, so that allWuJiangs holds the names from before the
// rewards when the showcase or popup is built. Without a holder the list is empty.
std::vector<std::string> OwnedNames() {
  NimblyHttpWrapper* h = Holder();
  return h ? h->GetAllWuJiangNames() : std::vector<std::string>{};
}

// Copies into the existing player record and keeps the pointer, so other code holding the same
// record sees the new values. A reply without player data changes nothing.
void CopyPlayer(const std::shared_ptr<NimblyPlayerInfo>& info) {
  NimblyHttpWrapper* h = Holder();
  if (h && h->playerInfo && info) h->playerInfo->CopyFrom(info);
}

// Points the reference at the object's component, or clears it when the position holds no object,
// so callers can pass the result of ObjectAt unchecked.
template <class R>
void Set(plat::LiveRef<R>& ref, plat::SceneObject* o) {
  ref = o ? o->GetComponent<R>() : nullptr;
}

}  // namespace

void W::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>(kClassName); }

// The table is built once, on the first call, and starts from the base window's handlers so that
// those keep working. It holds member functions and no instance, which lets windows of this type
// share it.
const UIHandlers& W::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnGoldLookForBtnNimblyClick)
                                      .NIMBLY_ON(W, OnSliverLookForBtnNimblyClick)
                                      .NIMBLY_ON(W, OnLookForNimblyClick)
                                      .NIMBLY_ON(W, OnCloseLookForNimblyClick)
                                      .NIMBLY_ON(W, OnCloseRestTimeNimblyClick)
                                      .NIMBLY_ON(W, OnCloseQuestionNimblyClick);
  return table;
}

// Creates the missing records on the way, so callers get a usable reference even when the window
// was opened without data. Replies are assigned into the record, which keeps the reference valid;
// a new initLookFor in NimblyDoInitShow does not, so do not hold one across a wait.
NimblyGoldLookFor& W::Gold() {
  if (!initLookFor) initLookFor = std::make_shared<NimblyInitConquerLookFor>();
  if (!initLookFor->goldLookFor) initLookFor->goldLookFor = std::make_shared<NimblyGoldLookFor>();
  return *initLookFor->goldLookFor;
}

NimblySilverLookFor& W::Silver() {
  if (!initLookFor) initLookFor = std::make_shared<NimblyInitConquerLookFor>();
  if (!initLookFor->silverLookFor) initLookFor->silverLookFor = std::make_shared<NimblySilverLookFor>();
  return *initLookFor->silverLookFor;
}

// Every number here is a position in the window's widget lists and has to match the template.
// NimblyReceivedItemScrollList, the event manager and the answer items are added when the object
// lacks them, while the parts fetched with Set must already be there.
void W::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  lookForPanel = ObjectAt(o, "objects", 0);
  restTimePanel = ObjectAt(o, "objects", 1);
  rewardPanel = ObjectAt(o, "objects", 2);
  if (plat::SceneObject* l = ObjectAt(o, "objects", 3)) rewardList = l->GetOrAddComponent<NimblyReceivedItemScrollList>();
  if (plat::SceneObject* l = ObjectAt(o, "objects", 4)) fightSoulList = l->GetOrAddComponent<NimblyReceivedItemScrollList>();
  silverPriceGroup = ObjectAt(o, "objects", 5);
  silverTimeGroup = ObjectAt(o, "objects", 6);
  marker = ObjectAt(o, "objects", 7);
  Set(bigFx, ObjectAt(o, "objects", 8));
  eventArea = ObjectAt(o, "objects", 9);
  if (plat::SceneObject* a = eventArea.get()) eventManager = a->GetOrAddComponent<NimblyRandomEventManager>();
  questionPanel = ObjectAt(o, "objects", 10);
  Set(questioner, ObjectAt(o, "objects", 11));
  // The answers take the objects from 12 on and the next position in use is 16, so there is room
  // for four of them.
  for (size_t i = 0; i < kAnswers; ++i)
    if (plat::SceneObject* a = ObjectAt(o, "objects", 12 + i)) answers[i] = a->GetOrAddComponent<NimblyLookForAnswerItem>();
  Set(rewardAni, ObjectAt(o, "objects", 16));
  Set(routeAni, ObjectAt(o, "objects", 17));
  for (size_t i = 0; i < kLabels; ++i) labels[i] = At<plat::ui::Label>(o, "labels", i);
  // These three are also entries 2, 3 and 4 of the handler table below. They are kept as objects
  // because their buttons are shown, hidden, enabled or disabled later.
  againBtn = ObjectAt(o, "clicks", 2);
  fiveBtn = ObjectAt(o, "clicks", 3);
  tenBtn = ObjectAt(o, "clicks", 4);
  using Handler = void (W::*)(plat::SceneObject*);
  // The order is the contract: entry i is attached to position i of the "clicks" list, so 3 is the
  // five-token button, 4 the ten-token one and 5 the gold speed-up. Inserting an entry shifts the
  // handlers after it to other buttons.
  const Handler clicks[] = {&W::NimblyCloseReward, &W::NimblyCloseReward, &W::ReLoadLookForClick,
                            &W::UpSpeedFive,       &W::UpSpeedTen,        &W::UpSpeedNow,
                            &W::NimblyCloseRestTimePanel, &W::NimblyCloesQuestionPanel};
  plat::LiveRef<W> self(this);
  for (size_t i = 0; i < std::size(clicks); ++i)
    if (OnClickWrapper* c = widget_steps::ClickAt(o, i)) {
      const Handler h = clicks[i];
      c->onClick = [self, h](plat::SceneObject* sender) {
        if (W* w = self.get()) (w->*h)(sender);
      };
    }
  // The route places of the states, once (the rows run from state 1 without gaps).
  routePos.clear();
  // The first id without a stateName ends the loop. A state that has a name but no position is
  // left out of routePos, and RoutePos then answers nullopt for it.
  for (int32_t id = 1; ResTableFullNameWrapper::GetItem(kStateTable, std::to_string(id), "stateName"); ++id)
    if (auto at = conquest::NimblyTablePosition(kStateTable, std::to_string(id), "routePos_x", "routePos_y"))
      routePos.emplace_back(id, *at);
}

// The first parameter, when it is of the expected type, replaces the records; otherwise the
// present or default ones are shown. The random events are requested here without holding up the
// opening.
void W::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  if (p.size() > 0)
    if (auto v = p[0].As<NimblyInitConquerLookFor>()) initLookFor = std::move(v);
  // The visit panel starts open unless a silver visit is already travelling, in which case the map
  // with its marker is left in view.
  SetActive(lookForPanel.get(), Silver().lookForStatus != kLookfor);
  SetActive(restTimePanel.get(), false);
  NimblyBindGoldLookforValue();
  NimblyBindSliverLookforValue();
  GetRandomEvent();
  plat::LiveRef<W> self(this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  // Runs when the reward cell asset is cached, or at once without a cache. The opener's callback
  // is called even if the window has gone in the meantime; the marker is placed after it and needs
  // the window.
  auto cached = [self, done] {
    (*done)();
    if (W* w = self.get()) w->PlaceMarker();
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, GetGroupName(), nullptr, cached, {NimblyReceivedItemView::kItemAsset});
  else
    cached();
}

void W::NimblyDoEnable() {
  if (NimblyMainSceneLoader* m = NimblyMainSceneLoader::instance()) m->ShowScene(true);
}

// ---- the gold and silver parts ----

void W::NimblyBindGoldLookforValue() {
  const NimblyGoldLookFor& g = Gold();
  widget_steps::SetText(labels[kLeaveCount], LF("conquerVisit_Leavecount", g.leaveCount, g.totalCount));
  widget_steps::SetText(labels[kGoldPrice], std::to_string(g.needGold));
}

// Redraws the silver part and starts the countdown afresh. The old countdown has to stop first:
// this runs after each silver reply, and two countdowns would each take 1000 off the same record
// every second.
void W::NimblyBindSliverLookforValue() {
  StopRoutine(kLookForTask);
  const NimblySilverLookFor& s = Silver();
  const bool travelling = s.lookForStatus == kLookfor;
  SetActive(silverTimeGroup.get(), travelling);
  SetActive(silverPriceGroup.get(), !travelling);
  if (travelling) StartRoutine(kLookForTask, ShowLookForTime());
  widget_steps::SetText(labels[kVisit], L("conquerVisit"));
  // A missing material shows "0" and its button takes no press
  NimblyHttpWrapper* h = Holder();
  const size_t tokenLabels[] = {kTokenFive, kTokenTen};
  plat::SceneObject* buttons[] = {fiveBtn.get(), tenBtn.get()};
  for (size_t i = 0; i < 2; ++i) {
    // Index 0 is the five-token material and 1 the ten-token one, the same order that UpSpeedFive
    // and UpSpeedTen use.
    auto mat = conquest::NimblySpendMatAt(s, i);
    const int32_t owned = mat && h ? h->NimblyGetPackageItemNum(mat->name) : 0;
    widget_steps::SetText(labels[tokenLabels[i]], std::to_string(owned));
    // The button depends on the record naming a material, not on the amount owned. With too few
    // tokens it can still be pressed, and UpSpeedWith answers with a toast.
    if (mat) NimblyEnableButton(buttons[i]);
    else NimblyDisableButton(buttons[i]);
  }
  widget_steps::SetText(labels[kSilverPrice], std::to_string(s.needSiliver));
  // The status number completes the text key, so a new status value needs a text of its own.
  widget_steps::SetText(labels[kStatus], L("conquerVisit_silverLookfor") + std::to_string(s.lookForStatus));
}

std::optional<plat::Vec3> W::RoutePos(int32_t stateId) const {
  for (const auto& [id, at] : routePos)
    if (id == stateId) return at;
  return std::nullopt;
}

// Moves the marker to its place between two states for the time left. It runs every second during
// a visit, so the animation is set only when it is not already looping; setting it each time would
// restart it at every tick.
void W::ShowLookForAnimation(int32_t startState, int32_t endState, int64_t timeLeft) {
  if (plat::ui::SkeletonAnimation* a = routeAni.get())
    if (a->AnimationName(0) != kRouteAnimation || !a->Loops(0)) a->SetAnimation(0, kRouteAnimation, true);
  std::optional<plat::Vec3> start = RoutePos(startState), end = RoutePos(endState);
  if (!start || !end) {
    // Once per state: the countdown places the marker every second.
    const int32_t missing = start ? endState : startState;
    if (std::find(routeMissingLogged.begin(), routeMissingLogged.end(), missing) == routeMissingLogged.end()) {
      routeMissingLogged.push_back(missing);
      plat::EngineLog::Warning("ui_win_ConquerLookFor: no route place for state " + std::to_string(missing), this);
    }
    return;
  }
  // The status and the time left decide the place; when they give none, the marker stays where it
  // is.
  if (auto at = conquest::NimblyRoutePosition(Silver().lookForStatus, timeLeft, *start, *end))
    if (plat::SceneObject* m = marker.get()) m->SetLocalPosition(*at);
}

void W::PlaceMarker() {
  const NimblySilverLookFor& s = Silver();
  ShowLookForAnimation(s.visitStateID, s.nextVisitStateID, s.nextRecoverTime);
}

// Counts the silver visit down in steps of 1000 ms, then asks the server for the new state and
// does not set the end status itself. From 2500 the record goes to 1500, 500 and -500, so it takes
// three waits and the last one shows zero. The record may stay below zero, which the "< 1" and ">
// 0" tests elsewhere treat as finished.
plat::Routine W::ShowLookForTime() {
  if (Silver().lookForStatus != kLookfor) co_return;
  while (Silver().nextRecoverTime > 0) {
    // Fetched anew in each round, because the window may have been given other records during the
    // wait.
    NimblySilverLookFor& s = Silver();
    s.nextRecoverTime -= 1000;
    const int64_t left = std::max<int64_t>(0, s.nextRecoverTime);
    const std::string time = mainNimblyUIManager::Countdown(left, true);
    widget_steps::SetText(labels[kVisit], L("conquerVisit") + "\n" + time);
    widget_steps::SetText(labels[kRestTime], time);
    // The price falls with the minutes left and is kept in the field, so UpSpeedNow checks and
    // reports the amount the player last saw.
    curSpendGoldCount = conquest::NimblyCalculateSpendGold(conquest::NimblyMinutesLeft(left));
    widget_steps::SetText(labels[kNowPrice], LF("conquerVisit_UPtoNowGold", curSpendGoldCount));
    co_yield plat::WaitSeconds(1);
    PlaceMarker();
  }
  NimblyHttpWrapper* h = Holder();
  if (!h) co_return;
  plat::LiveRef<W> self(this);
  h->NimblyGetConquerLookForResp(
      [self](std::shared_ptr<NimblyInitConquerLookFor> r) {
        W* w = self.get();
        if (!w || !r) return;
        if (r->silverLookFor) w->Silver() = *r->silverLookFor;
        if (r->goldLookFor) w->Gold() = *r->goldLookFor;
        // Rebinding picks up whatever the server says: if the visit still has time left, the
        // countdown starts again from the server's value.
        w->NimblyBindSliverLookforValue();
        widget_steps::SetText(w->labels[kVisit], L("conquerVisit"));
        SetActive(w->restTimePanel.get(), false);
      },
      nullptr);
}

// ---- the gold visit ----

bool W::CheckLeaveCount() {
  if (Gold().leaveCount > 0) return true;
  Toast(L("conquerVisit_GoldLookingForNoCount"));
  return false;
}

void W::OnGoldLookForBtnNimblyClick(plat::SceneObject*) {
  // The checks come before the dialog, so a player without visits or gold is not asked to confirm
  // a purchase that cannot go ahead.
  if (!CanPayGoldVisit()) return;
  plat::LiveRef<W> self(this);
  const int32_t needGold = Gold().needGold;
  NimblyShowBuyCountAlertView(L("tip"), L("ConquerLookFor_GoldLookforTip"), needGold, L("cancel"), nullptr, L("sure"),
                              [self] {
                                if (W* w = self.get()) w->StartGoldLookFor();
                              },
                              false, "ui_com_yuanbao");
}

// The visits-left check, then the currency bar's gold check; on too little gold the bar has shown its
// own prompt and an alert offers the recharge.
bool W::CanPayGoldVisit() {
  // The visits are checked first, so a player with none left gets the toast and no offer to
  // recharge.
  if (!CheckLeaveCount()) return false;
  NimblyTopWindowContent* bar = NimblyTopWindowContent::instance();
  // A missing currency bar counts as too little gold and leads to the same alert.
  if (bar && bar->CheckGold(Gold().needGold)) return true;
  plat::LiveRef<W> self(this);
  NimblyShowAlertView(L("BuyTitle"), L("NotEnoughMoneyToGlodLookFor"), L("cancel"), nullptr, L("sure"),
                      [self] {
                        W* w = self.get();
                        NimblyTopWindowContent* b = NimblyTopWindowContent::instance();
                        if (w && b) b->AddGold(w->sceneObject());
                      },
                      false);
  return false;
}

void W::StartGoldLookFor() {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  // The spend is reported once the server has accepted the visit, at the price it was sent for
  allWuJiangs = OwnedNames();
  plat::LiveRef<W> self(this);
  h->NimblyConquerGoldLookFor(
      [self, price = Gold().needGold](std::shared_ptr<NimblyrespTianziLookFor> r) {
        W* w = self.get();
        if (!w || !r) return;
        if (r->status != static_cast<int32_t>(NimblyTianziLookforStatus::Success))
          return Toast(L("conquerVisit_tianziresp_" + std::to_string(r->status)));
        Consume(price, GeneralSDKDef::ZlzyGoldVisit);
        // The record and the rewards are stored before the routine starts, because it reads both
        // from the window after the effect's wait.
        if (r->goldLookFor) w->Gold() = *r->goldLookFor;
        w->rewardItems = r->rewards;
        // Stops a showing that is still waiting, so that one reply's rewards are not opened twice.
        w->StopRoutine("ShowGlodLookForFx");
        w->StartRoutine("ShowGlodLookForFx", w->ShowGlodLookForFx());
      },
      nullptr);
}

// A visit from the visit panel plays the big effect with that panel hidden and waits for it. A
// repeat from the reward panel has isShowFx off and goes straight to the rewards.
plat::Routine W::ShowGlodLookForFx() {
  StopFx(bigFx.get());
  if (isShowFx) {
    SetActive(lookForPanel.get(), false);
    if (UI3DFX* fx = bigFx.get()) fx->Play(nullptr);
    co_yield plat::WaitSeconds(kGoldFxSeconds);
  }
  ShowReward(rewardItems, true);
  NimblyBindGoldLookforValue();
}

void W::ShowReward(const std::vector<std::shared_ptr<NimblyRewardItem>>& rewards, bool isShowAgain) {
  SetActive(rewardPanel.get(), true);
  if (plat::ui::SkeletonAnimation* a = rewardAni.get()) a->SetAnimation(0, kRewardAnimation, false);
  SetActive(againBtn.get(), isShowAgain);
  const NimblyGoldLookFor& g = Gold();
  widget_steps::SetText(labels[kRewardPrice], std::to_string(g.needGold));
  widget_steps::SetText(labels[kRewardLeaveCount], LF("conquerVisit_Leavecount", g.leaveCount, g.totalCount));
  int fightSouls = 0;
  for (const auto& r : rewards) {
    if (!r) continue;
    if (GenSDKHelper* sdk = GenSDKHelper::instance()) sdk->LogUnlockedAchievementItem(r->itemName);
    if (r->itemName.starts_with("fightsoul_")) ++fightSouls;
  }
  // The old cell effect has to end before the lists are filled again, or it would go on scaling
  // and showing cells of the previous rewards.
  StopRoutine("showItemFx");
  lastShowcase.clear();
  std::vector<std::shared_ptr<NimblyRewardItem>> copy = rewards;
  // Too many fight souls switch to the other list, which has no cell effect and opens no showcase.
  // A count equal to the limit still uses the ordinary list.
  if (fightSouls > NimblyReceivedItemView::kFightSoulListAbove) {
    if (NimblyReceivedItemScrollList* l = rewardList.get()) l->sceneObject()->SetActive(false);
    if (NimblyReceivedItemScrollList* l = fightSoulList.get()) {
      l->sceneObject()->SetActive(true);
      l->UpdateList(copy, 0, false);
      StartRoutine(RepositionLater(l));
    }
    return;
  }
  if (NimblyReceivedItemScrollList* l = fightSoulList.get()) l->sceneObject()->SetActive(false);
  if (NimblyReceivedItemScrollList* l = rewardList.get()) {
    l->sceneObject()->SetActive(true);
    l->UpdateList(copy, 0, false);
    l->Reposition();
    StartRoutine("showItemFx", showItemFx(l));
    StartRoutine(RepositionLater(l));
  }
  lastShowcase = NimblyReceivedItemView::BuildShowcase(rewards, allWuJiangs);
  if (!lastShowcase.empty()) {
    plat::ValueArray entries;
    for (const auto& e : lastShowcase) entries.emplace_back(e);
    // The entries are wrapped in one more array, so the showcase window receives them as a single
    // parameter and not as one parameter per entry.
    NimblyShowWindow(sceneObject(), NimblyReceivedItemView::kShowcase, plat::ValueArray{plat::Value(std::move(entries))},
                     true, nullptr);
  }
}

// Lays the list out again one frame after it was filled. The list is held by a LiveRef because the
// window may close in that frame.
plat::Routine W::RepositionLater(NimblyReceivedItemScrollList* list) {
  plat::LiveRef<NimblyReceivedItemScrollList> l(list);
  co_yield plat::NextFrame();
  if (NimblyReceivedItemScrollList* now = l.get()) now->Reposition();
}

// Shows the cells one after another, each shrinking from 1.2 to its normal size. The again button
// is off until the last cell is through.
plat::Routine W::showItemFx(NimblyReceivedItemScrollList* list) {
  plat::LiveRef<NimblyReceivedItemScrollList> l(list);
  NimblyDisableButton(againBtn.get());
  // Clears the flag left by the previous "again" press; otherwise the new cells would appear
  // without their effect.
  isStopItemFx = false;
  co_yield plat::NextFrame();
  std::vector<plat::LiveRef<plat::SceneObject>> cells;
  if (NimblyReceivedItemScrollList* now = l.get())
    for (plat::SceneObject* c : now->NimblyItems()) cells.emplace_back(c);
  for (const auto& c : cells) SetActive(c.get(), false);
  for (const auto& c : cells) {
    SetActive(c.get(), true);
    const float begin = RealNow();
    float t = 0;
    // Once isStopItemFx is set, this loop ends at once for the current and the remaining cells, so
    // they all appear without further waits.
    while (t < kCellFxSeconds && isActiveAndEnabled() && !isStopItemFx) {
      const float s = LocalUtils::Animations::MyTween::EaseInCirc(1.2f, 1.0f, t / kCellFxSeconds);
      if (plat::SceneObject* cell = c.get()) cell->SetLocalScale({s, s, 1});
      co_yield plat::NextFrame();
      t = RealNow() - begin;
    }
    // Sets the exact size, since the loop may be cut short or step past its end with the last
    // scale still above 1.
    if (plat::SceneObject* cell = c.get()) cell->SetLocalScale({1, 1, 1});
  }
  NimblyEnableButton(againBtn.get());
}

// Brings back the visit panel, which the gold effect may have hidden, and turns the effect on
// again for the next visit started from there.
void W::NimblyCloseReward(plat::SceneObject*) {
  SetActive(rewardPanel.get(), false);
  SetActive(lookForPanel.get(), true);
  isShowFx = true;
}

// Sends the next paid visit without the dialog (the reward panel shows its price), after the same
// visits-left and gold checks as the first visit.
void W::ReLoadLookForClick(plat::SceneObject*) {
  isShowFx = false;
  isStopItemFx = true;
  if (CanPayGoldVisit()) StartGoldLookFor();
}

// ---- the silver visit ----

void W::OnSliverLookForBtnNimblyClick(plat::SceneObject*) {
  // Three pairs of status and time act: start, show the remaining time, or collect. Other pairs do
  // nothing, such as a travelling visit at -500 whose new state is still on its way from the
  // server.
  const NimblySilverLookFor& s = Silver();
  if (s.lookForStatus == kNoStart && s.nextRecoverTime < 1) return StartSilverLookFor();
  if (s.lookForStatus == kLookfor && s.nextRecoverTime > 0) return SetActive(restTimePanel.get(), true);
  if (s.lookForStatus == kEnd && s.nextRecoverTime < 1) return RewardSilverLookFor();
}

void W::StartSilverLookFor() {
  NimblyHttpWrapper* h = Holder();
  NimblyTopWindowContent* bar = NimblyTopWindowContent::instance();
  if (!h || !bar || !bar->CheckSilver(Silver().needSiliver)) return;
  UseItem();
  plat::LiveRef<W> self(this);
  h->NimblyHttpRequest<ServerAccept, NimblySilverLookFor>(
      "ZlzyLingDiLookForBegin", PlayerAccept(),
      [self](std::shared_ptr<NimblySilverLookFor> r) {
        W* w = self.get();
        if (!w || !r) return;
        // The reply is a whole silver record that also carries the player, so the player's values
        // are updated along with it before the window is redrawn.
        CopyPlayer(r->playerInfo);
        w->Silver() = *r;
        w->NimblyBindSliverLookforValue();
        w->PlaceMarker();
      },
      nullptr, kRequest);
}

void W::RewardSilverLookFor() {
  NimblyHttpWrapper* h = Holder();
  if (!h || Silver().nextRecoverTime >= 1) return;
  allWuJiangs = OwnedNames();
  plat::LiveRef<W> self(this);
  h->NimblyGetSilverLookForReward(
      [self](std::shared_ptr<NimblyRespLingDiLookForReward> r) {
        W* w = self.get();
        if (!w || !r) return;
        // A refusal shows the text for its status and leaves the silver record and the old rewards
        // as they were.
        if (r->status != static_cast<int32_t>(NimblyLingDiLookforStatus::Success))
          return Toast(L("conquerVisit_Lingdiresp_" + std::to_string(r->status)));
        if (r->silverLookFor) w->Silver() = *r->silverLookFor;
        w->rewardItems = r->rewards;
        w->ShowRewardPopup(w->rewardItems, true);
        w->NimblyBindSliverLookforValue();
        w->PlaceMarker();
      },
      nullptr);
}

void W::UpSpeedFive(plat::SceneObject*) { UpSpeedWith(0, "conquerVisit_jiasu5LingpaiNotEnough"); }
void W::UpSpeedTen(plat::SceneObject*) { UpSpeedWith(1, "conquerVisit_jiasu10LingpaiNotEnough"); }

void W::UpSpeedWith(size_t index, const char* notEnoughKey) {
  NimblyHttpWrapper* h = Holder();
  auto mat = conquest::NimblySpendMatAt(Silver(), index);
  if (!h || !mat) return;
  // Compares with the amount one use costs: with a needCount of 2 and one token owned, the toast
  // appears and no request is sent.
  if (h->NimblyGetPackageItemNum(mat->name) < mat->needCount) return Toast(L(notEnoughKey));
  UseItem();
  UptoSpeed(mat);
}

void W::UpSpeedNow(plat::SceneObject*) {
  NimblyTopWindowContent* bar = NimblyTopWindowContent::instance();
  if (!bar || !bar->CheckGold(curSpendGoldCount)) return;
  Consume(curSpendGoldCount, GeneralSDKDef::ZlzyUpSpeedVisit);
  UptoSpeed(nullptr);
}

// Sends one speed-up. A null material stands for paying with gold and goes out as hour 0 without a
// spendMat. The guard covers a visit whose countdown ran out while the panel was still open.
void W::UptoSpeed(const std::shared_ptr<NimblySpendMat>& mat) {
  NimblyHttpWrapper* h = Holder();
  const NimblySilverLookFor& s = Silver();
  if (!h || s.lookForStatus != kLookfor || s.nextRecoverTime <= 0) return;
  auto req = std::make_shared<NimblyReqUpToSilverLookFor>();
  req->hour = mat ? mat->hours : 0;
  req->spendMat = mat;
  plat::LiveRef<W> self(this);
  h->NimblyHttpRequest<NimblyReqUpToSilverLookFor, NimblyRespUpToSilverLookFor>(
      "ZlzyLingDiSpeed", std::move(req),
      [self](std::shared_ptr<NimblyRespUpToSilverLookFor> r) {
        W* w = self.get();
        NimblyHttpWrapper* holder = Holder();
        if (!w || !r || !holder) return;
        const auto& silver = r->silverLookFor;
        // Paying gold or reaching the end closes the time panel. A token that leaves time over
        // keeps it open, so another can be used at once.
        if (r->gold > 0 || (silver && silver->nextRecoverTime < 1)) SetActive(w->restTimePanel.get(), false);
        if (r->gold > 0) {
          if (silver) CopyPlayer(silver->playerInfo);
          Toast(LF("conquerVisit_goldcost", r->gold));
        }
        // The package has to be updated before the bind below, which reads the owned token counts
        // from it.
        if (r->item) holder->NimblyUpdatePackageItem(r->item);
        if (silver) w->Silver() = *silver;
        w->NimblyBindSliverLookforValue();
        w->PlaceMarker();
      },
      nullptr, kRequest);
}

void W::NimblyCloseRestTimePanel(plat::SceneObject*) { SetActive(restTimePanel.get(), false); }

// ---- the random events ----

void W::GetRandomEvent() {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<W> self(this);
  h->NimblyHttpRequest<ServerAccept, NimblyRespRandomEventItem>(
      "ZlzyRandomEvent", PlayerAccept(),
      [self](std::shared_ptr<NimblyRespRandomEventItem> r) {
        W* w = self.get();
        if (!w || !r) return;
        // The manager gets the list by address, so this member keeps the reply that owns it alive
        // while it is the current one.
        w->randomEventResp = r;
        if (NimblyRandomEventManager* m = w->eventManager.get())
          m->NimblyBindValue(&r->randomEventList, [self](const NimblyRandomEventPtr& item) {
            if (W* me = self.get()) me->OnRandomEventNimblyClick(item);
          });
        w->StopRoutine(kEventTask);
        w->StartRoutine(kEventTask, w->ShowRandomEventTime());
      },
      nullptr, kRequest);
}

// Waits until the next events are due and then asks for them. From 1500 the time goes to 500 and
// -500, so the request follows after two waits. A reply whose time is already below 1 starts no
// timer, which keeps the window from asking over and over.
plat::Routine W::ShowRandomEventTime() {
  // Holds its own reference, so the countdown stays on one reply even if the member is replaced
  // during a wait.
  std::shared_ptr<NimblyRespRandomEventItem> resp = randomEventResp;
  if (!resp || resp->nextTime < 1) co_return;
  while (resp->nextTime > 0) {
    resp->nextTime -= 1000;
    co_yield plat::WaitSeconds(1);
    if (resp->nextTime < 1) {
      GetRandomEvent();
      co_return;
    }
  }
}

void W::OnRandomEventNimblyClick(const NimblyRandomEventPtr& item) {
  // Remembered because the answer arrives later through OnAnswerNimblyClick, which sends this
  // event's place and question with it.
  curEventItem = item;
  if (!item) return;
  NimblyHttpWrapper* h = Holder();
  if (item->type == static_cast<int32_t>(NimblyLookForEventType::Question)) {
    const std::string row = std::to_string(item->questionID);
    const std::string des = ResTableFullNameWrapper::GetItem(kQuestionTable, row, "questionDes").value_or(std::string());
    // A question without text is logged and dropped before the panel opens, so the player is not
    // left with an empty one.
    if (des.empty()) {
      plat::EngineLog::Info("题库未找到该题目", this);
      return;
    }
    SetActive(questionPanel.get(), true);
    widget_steps::SetText(labels[kQuestion], des);
    if (auto who = conquest::NimblyQuestioner(item->rewards))
      NimblyAtlasHelper::NimblyBindDropSprite(questioner.get(), *who, true);
    plat::LiveRef<W> self(this);
    // Answers are numbered from 1 in the table and towards the server, but from 0 in the array: n
    // = 1 fills answers[0] from "answerID_1".
    for (int32_t n = 1; n <= kAnswers; ++n)
      if (NimblyLookForAnswerItem* a = answers[n - 1].get())
        a->NimblyBindValue(n, ResTableFullNameWrapper::GetItem(kQuestionTable, row, "answerID_" + std::to_string(n))
                                  .value_or(std::string()),
                           [self](int32_t id) {
                             if (W* w = self.get()) w->OnAnswerNimblyClick(id);
                           });
    return;
  }
  if (item->type != static_cast<int32_t>(NimblyLookForEventType::Box) || !h) return;
  allWuJiangs = OwnedNames();
  plat::LiveRef<W> self(this);
  h->NimblyGetRandomEventReward(
      item->posID, item->type,
      [self](std::shared_ptr<NimblyRespRandomEventReward> r) {
        W* w = self.get();
        if (!w || !r) return;
        if (r->success) w->ShowRewardPopup(r->rewards, false);
        else Toast(L("conquerReward_failure"));
        // The list is fetched again whether or not the box was won, so the events shown match the
        // server's.
        w->GetRandomEvent();
      },
      nullptr);
}

void W::OnAnswerNimblyClick(int32_t answerID) {
  NimblyHttpWrapper* h = Holder();
  const NimblyRandomEventPtr item = curEventItem;
  if (!h || !item) return;
  allWuJiangs = OwnedNames();
  plat::LiveRef<W> self(this);
  h->NimblyGetRandomEventQuestionReward(
      item->posID, item->questionID, static_cast<int32_t>(NimblyLookForEventType::Question), answerID,
      [self](std::shared_ptr<NimblyRespRandomEventQuestion> r) {
        W* w = self.get();
        if (!w || !r) return;
        // The question closes on a right and on a wrong answer alike, so each opening allows one
        // answered try.
        SetActive(w->questionPanel.get(), false);
        if (r->isCorrect) w->ShowRewardPopup(r->rewards, false);
        else Toast(L("conquerVisit_randomQuestionFalse"));
        w->GetRandomEvent();
      },
      nullptr);
}

// Passes in the view object from the last popup, if it still exists, and stores the one handed
// back, so it can be offered again next time.
void W::ShowRewardPopup(const std::vector<std::shared_ptr<NimblyRewardItem>>& rewards, bool isPause) {
  plat::LiveRef<W> self(this);
  NimblyReceivedItemView::ShowReceivedItemView(
      sceneObject(), viewObj.get(), rewards, allWuJiangs,
      [self](plat::SceneObject* obj) {
        if (W* w = self.get()) w->viewObj = obj;
      },
      isPause);
}

void W::NimblyCloesQuestionPanel(plat::SceneObject*) { SetActive(questionPanel.get(), false); }

// ---- handlers ----

void W::OnCloseBtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }
// Works as a switch: a second press closes the panel that the first one opened.
void W::OnLookForNimblyClick(plat::SceneObject*) { SetActive(lookForPanel.get(), !Shown(lookForPanel.get())); }
void W::OnCloseLookForNimblyClick(plat::SceneObject*) { SetActive(lookForPanel.get(), false); }
void W::OnCloseRestTimeNimblyClick(plat::SceneObject*) { SetActive(restTimePanel.get(), false); }
void W::OnCloseQuestionNimblyClick(plat::SceneObject*) { SetActive(questionPanel.get(), false); }

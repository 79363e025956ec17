/*
 * Runs the country-war map window: it loads the war, keeps its timers going and moves the map's
 * camera. The show step caches assets, sends InitCountryWar and builds the markers, panels and
 * tabs from the reply. From then on a tick about once a second lowers the timers in the shared
 * state and sends silent refreshes for what ran out. Touches are read in EveryFrame and applied to
 * the camera in LateFrame, while a glide started by MoveMapCamera blocks dragging until it ends.
 * BindFormationInfo or CheckEventDetail must set m_MapTargetPosition before such a glide starts.
 */
#include "guild/countrywar/CountryWarNimblyUIManager.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/BoxedAction.h"
#include "core/Debuger.h"
#include "core/Format.h"
#include "core/LayerManager.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/MyTween.h"
#include "core/NimblyLoading.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/SceneUtils.h"
#include "core/SysDelegate.h"
#include "core/TimeTools.h"
#include "guild/countrywar/CountryWarCityTableHelper.h"
#include "guild/countrywar/CountryWarEventItem.h"
#include "guild/countrywar/CountryWarHelper.h"
#include "guild/countrywar/CountryWarMapItems.h"
#include "guild/countrywar/CountryWarWorldEventList.h"
#include "guild/countrywar/detail/CountryWarSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Scene.h"
#include "platform/engine/Screen.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/proto/RecordDefinitions.h"
#include "platform/widgets/EventCamera.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Tween.h"
#include "platform/widgets/UiSystem.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Envelope.h"
#include "resources/ObjectCache.h"
#include "ui/ScaleManager.h"
#include "ui/UIController.h"
#include "ui/UIPageTable.h"
#include "ui/WidgetSteps.h"

NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<InitCountryWarResp>);

using W = CountryWarNimblyUIManager;
using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

CountryWarState& St() { return CountryWarHelper::State(); }

constexpr const char* kBeforeUICamera = "Before3DUICamera";
constexpr const char* kBeforeUILayer = "BeforeUILayer";
// Milliseconds, so 30 seconds; used when the reply names no positive refresh period.
constexpr int64_t kDefaultRefreshWait = 30000;

// Gives an empty reference when the layout lacks the object, and adds the component when the
// object is there without one.
template <class C>
plat::LiveRef<C> ComponentAt(plat::SceneObject* o, size_t i) {
  plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", i);
  return plat::LiveRef<C>(c ? c->GetOrAddComponent<C>() : nullptr);
}

std::string Formatted(const std::string& key, const auto&... args) {
  return StringFormatArgs(SysDelegate::Localised(key), args...);
}

// Turns the marker about the vertical axis: 0 degrees when its target lies
// left, else 180.
void Face(plat::SceneObject* marker, bool reverse) {
  if (marker) marker->SetLocalEulerAngles({0, reverse ? 0.0f : 180.0f, 0});
}

// The guarded refresh of one team or city: skipped while the whole war is asked or the record's
// own refresh is under way; the reply is merged while the window still takes replies.
template <class R>
void RefreshOne(W& w, const std::shared_ptr<R>& record,
                void (NimblyHttpWrapper::*refresh)(std::shared_ptr<R>, NimblyHttpWrapper::OnFinished<R>,
                                                   NimblyHttpWrapper::OnError),
                void (*merge)(const std::shared_ptr<R>&)) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // InRefresh belongs to the record, so two different teams or cities can be asked at the same
  // time while a second request for the same one is skipped.
  if (!h || !record || w.m_InRefreshAll || record->InRefresh) return;
  plat::LiveRef<W> self(&w);
  (h->*refresh)(
      record,
      [self, merge](std::shared_ptr<R> fresh) {
        W* win = self.get();
        if (win && win->CheckEnabled()) merge(fresh);
      },
      nullptr);
}

}  // namespace

void W::RegisterWindowType() { plat::TypeRegistry::Instance().Register<W>("CountryWarNimblyUIManager"); }

const UIHandlers& W::Handlers() const {
  // Built once on the first call, on top of UIManager's handlers.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnFightRecordBtnNimblyClick)
                                      .NIMBLY_ON(W, OnFightRewardBtnNimblyClick)
                                      .NIMBLY_ON(W, OnChangeFormationBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCountryDailyTaskNimblyClick)
                                      .NIMBLY_ON(W, OnCountryTaskNimblyClick);
  return table;
}

float W::RealTime() { return plat::Engine::Current().clock().realtimeSinceStartup(); }

// ---- window steps ----

void W::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  m_CityRootObj = plat::ui::ObjectAt(o, "objects", 0);
  m_SkeletonObj = plat::ui::ObjectAt(o, "objects", 1);
  if (plat::SceneObject* marker = m_SkeletonObj.get()) {
    m_SkeletonTween = marker->GetOrAddComponent<plat::ui::TweenPosition>();
    // Off until SetTweenInfo has given it a way to go, so the marker does not slide on the
    // layout's own values.
    m_SkeletonTween->SetEnabled(false);
  }
  m_CurSelectTeamInfo = ComponentAt<CountryWarSelectTeamInfo>(o, 2);
  m_MapRoot = plat::ui::ObjectAt(o, "objects", 3);
  m_WorldEvetnList = ComponentAt<CountryWarWorldEventList>(o, 4);
  m_PersonEvent = ComponentAt<CountryWarEventItem>(o, 5);
  m_PersonEventEnemyRoot = plat::ui::ObjectAt(o, "objects", 6);
  if (plat::SceneObject* bg = plat::ui::ObjectAt(o, "objects", 7)) m_BgBounds = bg->GetComponent<plat::BoxCollider>();
  m_EncounterHint = plat::ui::ObjectAt(o, "objects", 8);
  taskHint = plat::ui::ObjectAt(o, "objects", 9);
  countryTaskHint = plat::ui::ObjectAt(o, "objects", 10);
  dailyTaskHint = plat::ui::ObjectAt(o, "objects", 11);
  m_ArmyTokenInfoLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  m_ArmyTokenRecoverTimeLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  // The callbacks below can outlive this window, so they hold a live reference and test it before
  // each use.
  plat::LiveRef<W> self(this);
  if (CountryWarWorldEventList* list = m_WorldEvetnList.get())
    list->OnDetailNimblyClick([self](const std::shared_ptr<CountryWarWorldEvent>& e) {
      if (W* w = self.get()) w->OnWorldEventClick(e);
    });
  m_TeamChangeTab = plat::ui::At<UIPageTable>(o, "pageTables", 0);
  if (UIPageTable* t = m_TeamChangeTab.get())
    t->doOnShow = [self](int32_t index, plat::SceneObject* target) {
      if (W* w = self.get()) w->OnTeamChange(index, target);
    };
  // The table has to be ready before the reply comes, because markers, moves and camera targets
  // take their positions from it.
  CountryWarCityTableHelper::InitTable();
}

void W::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // The base step gets an empty completion: the real one may run only after the server's reply has
  // been bound.
  CountryWarUpdateBaseUIManager::NimblyDoInitShow(pars, InitShowDone());
  // Shared because both the reply and the refusal callback need the one completion.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<W> self(this);
  // Runs once the assets are cached, since CreateCity makes markers from kCityAsset and the event
  // list needs its row asset.
  auto send = [self, done] {
    NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
    if (!self || !h) return;
    h->NimblyHttpRequest<ServerAccept, InitCountryWarResp>(
        "InitCountryWar", std::make_shared<ServerAccept>(),
        [self, done](std::shared_ptr<InitCountryWarResp> resp) {
          W* w = self.get();
          if (!w) return;
          // An empty reply stands in for a null one, so the steps below need no test and the
          // window opens with empty lists.
          if (!resp) resp = std::make_shared<InitCountryWarResp>();
          // The first tick counts from here; time spent on loading is not taken off the timers the
          // server just sent.
          w->m_RefreshStartTime = RealTime();
          if (auto* bus = MsgCenter::instance()) {
            bus->Subscribe(MsgDef::Notify_CountryWarArmyToken, MsgAction(w, &W::BindArmyToken));
            // This handler is a lambda, so it is registered under a name. NimblyDeActive
            // unsubscribes with the same owner and name, and the two must stay equal.
            bus->Subscribe(MsgDef::Notify_CountryWarUpdatePersonEvent,
                           MsgAction::Named(w, "BindPersonEvent", [self](const plat::Value&) {
                             if (W* win = self.get()) win->BindPersonEvent();
                           }));
          }
          // Null entries of the lists are dropped here once, so every later
          // pass can take them as they are.
          std::erase(resp->myFormations, nullptr);
          std::erase(resp->cities, nullptr);
          std::erase(resp->worldEvents, nullptr);
          CountryWarHelper::CountryWarFormationList(CountryWarHelper::ListOf(resp, &InitCountryWarResp::myFormations));
          CountryWarHelper::CountryWarCityList(CountryWarHelper::ListOf(resp, &InitCountryWarResp::cities));
          CountryWarHelper::CountryWarArmyTokenCount(resp->armyToken);
          CountryWarHelper::CountryWarArmyTokenMaxCount(resp->maxArmyToken);
          CountryWarHelper::ArmyTokenRecoverTime(resp->armyTokenRecoverTime);
          CountryWarHelper::CountryWarNextArmyTokenRecoverTime(resp->nextArmyTokenRecoverTime);
          // CalculatePosition divides by this move time, so it is stored before a team is bound
          // further down.
          CountryWarHelper::SetNeighborCityMoveTimes(resp->neighborCityMoveTime);
          CountryWarHelper::CountryWarPersonEvent(resp->personEvent);
          // A period of no length would ask for the whole war on every tick:
          // the default stays.
          St().m_RefreshWaitTime =
              resp->refreshSeconds > 0 ? static_cast<int64_t>(resp->refreshSeconds) * 1000 : kDefaultRefreshWait;
          // RefreshTime does nothing until this is set, so no tick can run on a half-filled state.
          // BindWorldEvent below reads it as well.
          w->m_InitCountryWarResp = resp;
          // Must come before the first team is selected, because BindFormationInfo looks for the
          // team's city among the markers made here.
          w->CreateCity();
          St().m_AttackCosArmyToken = resp->attackNeedArmyToken;
          St().m_ReviveCostGold = resp->reviveNeedGold;
          w->BindWorldEvent();
          // Forced, because the hint's state in the layout need not match m_BEnCounter yet.
          w->CheckEncounter(true);
          if (*done) (*done)();
          St().m_IsEnabelMapMove = true;
          // When there is no such camera, PressOnWidget leaves out its cast through the window
          // layers.
          if (plat::SceneObject* c = plat::Engine::Current().scene().FindObject(kBeforeUICamera))
            w->m_UILayerCamera = c->GetComponent<plat::Camera>();
          w->m_UILayerMask = plat::Layers::MaskOf(w->sceneObject()->layer()) | plat::Layers::GetMask({kBeforeUILayer});
          // Tabs beyond the teams are hidden and take no clicks.
          const size_t teams = CountryWarHelper::CountryWarFormationList()->size();
          if (UIPageTable* t = w->m_TeamChangeTab.get()) {
            t->Init();
            for (auto& p : t->pages)
              if (UIPageItem* item = p.get())
                item->sceneObject()->SetActive(item->pageIndex >= 0 && static_cast<size_t>(item->pageIndex) < teams);
          }
          if (teams == 0) {
            // No team: nothing to walk and nothing to describe.
            SetShown(w->m_SkeletonObj.get(), false);
            if (CountryWarSelectTeamInfo* panel = w->m_CurSelectTeamInfo.get()) panel->sceneObject()->SetActive(false);
          } else if (UIPageTable* t = w->m_TeamChangeTab.get()) {
            t->Check(0, false);
          } else {
            // Without a tab table the first team is selected directly, so the panel and the camera
            // are still set.
            w->OnTeamChange(0, nullptr);
          }
          w->UpdateTaskHint();
        },
        // A refusal leaves the map unopened once its alert is confirmed: the request path keeps the
        // reply callback for a retry, so the completion is let go here and the window before stays.
        [done] { InitShowDone dropped = std::move(*done); }, RequestOptions{});
  };
  // The request waits for the cache; without a cache object it goes out at once.
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, std::move(send), {CountryWarWorldEventList::kRowAsset, kCityAsset});
  else
    send();
}

void W::NimblydoHide() {
  UIManager::NimblydoHide();
  // The map camera is an object of its own, not a child of this window, so hiding the window alone
  // would leave the map drawn.
  SetShown(m_CfwCam.get(), false);
}

void W::NimblydoUnhide() {
  UIManager::NimblydoUnhide();
  SetShown(m_CfwCam.get(), true);
  // The marker's place is worked out anew from the time left, as the team may have changed while
  // the window was hidden.
  BindFormationInfo();
}

void W::NimblyDeActive() {
  CountryWarUpdateBaseUIManager::NimblyDeActive();
  if (auto* bus = MsgCenter::instance()) {
    // Built from the same object and method as the subscription, which is what identifies the
    // handler to remove.
    bus->Unsubscribe(MsgDef::Notify_CountryWarArmyToken, MsgAction(this, &W::BindArmyToken));
    bus->Unsubscribe(MsgDef::Notify_CountryWarUpdatePersonEvent, MsgAction::Named(this, "BindPersonEvent", nullptr));
  }
  CountryWarHelper::ClearAll();
  St().m_AllCityInfos.clear();
  // The markers' references go together with the city records they drew, so the two maps stay in
  // step.
  m_CityItems.clear();
  // A glide cut short leaves nothing behind: the busy collider goes, no
  // completion runs.
  if (glide_.on) {
    glide_ = Glide{};
    if (NimblyLoading* l = NimblyLoading::instance()) l->HideCollider();
  }
  DestroyCamera();
  // The camera is gone by now and the map flag goes off next, so touch handling stops as well.
  StopAllRoutines();
  St().m_IsEnabelMapMove = false;
}

void W::UpdateFormation(const std::shared_ptr<CountryWarFormation>& formation) {
  // Checked before the tests below, because an encounter of a team that is not selected also has
  // to show in the hint.
  CheckEncounter(false);
  if (!formation || !m_CurTeamFormation || !formation->formation || !m_CurTeamFormation->formation) return;
  // Teams are matched by the name of their formation, not by pointer, so another record of the
  // selected team also redraws the panel.
  if (formation->formation->name == m_CurTeamFormation->formation->name) BindFormationInfo();
}

void W::UpdateCity(const std::shared_ptr<CountryWarCity>& city) {
  if (!city) return;
  auto it = m_CityItems.find(city->cityId);
  // The marker is redrawn from the record it already holds; the city passed in is used when it
  // holds none. No callback is passed, so the click stays.
  if (it != m_CityItems.end())
    if (CountryWarCityItem* item = it->second.get()) item->BindValue(item->m_CityInfo ? item->m_CityInfo : city);
}

void W::EveryFrame() {
  RefreshTime();
  // Stores the drag distance and the wanted zoom, which CameraMovement applies in LateFrame.
  TouchHandling();
  StepGlide();
}

void W::LateFrame() { CameraMovement(); }

void W::OnDisable() {
  // The glide ends where it was going when the window stops taking frames.
  if (glide_.on) EndGlide();
}

// ---- the tick ----

void W::RefreshTime() {
  // Before the reply, or while the window is not enabled, no time is taken off. The start time is
  // left alone, so the whole gap is counted by the first tick afterwards.
  if (!m_InitCountryWarResp || !CheckEnabled()) return;
  const float now = RealTime();
  const float elapsed = now - m_RefreshStartTime;
  m_RefreshLastTime = elapsed;
  // Shorter spans are not lost: the start time moves only when a tick runs, so they add up over
  // the frames.
  if (elapsed < 1.0f) return;
  // The timers lose the time that really passed, not a fixed second: 1.25 s gives 1250 ms.
  m_RefreshOffsetTime = static_cast<int32_t>(std::floor(static_cast<double>(elapsed) * 1000.0));
  const int64_t offset = m_RefreshOffsetTime;
  const std::shared_ptr<CountryWarPersonEvent> person = CountryWarHelper::CountryWarPersonEvent();
  // The lists are walked in place: a refresh sent here is answered on a later frame.
  for (const auto& team : *CountryWarHelper::CountryWarFormationList()) {
    if (!team) continue;
    // A timer is lowered on one tick and judged on the next. With 800 ms left and an offset of
    // 1000 it goes to -200, and the next tick flags the team if its status is still Moving. The
    // revive timer works the same way with Relive.
    if (team->nextCityTime >= 1)
      team->nextCityTime -= offset;
    else if (team->status == static_cast<int32_t>(ECountryWarFormation::Moving))
      team->NeedRefresh = true;
    if (team->reviveTime >= 1)
      team->reviveTime -= offset;
    else if (team->status == static_cast<int32_t>(ECountryWarFormation::Relive))
      team->NeedRefresh = true;
    // A team in an encounter is also asked again once the personal event is missing or has no time
    // left. RefreshOne skips a team whose request is still under way, so calling this on every
    // tick does not pile requests up.
    if (team->NeedRefresh ||
        (team->status == static_cast<int32_t>(ECountryWarFormation::Encounter) && (!person || person->leaveTime <= 0)))
      RefreshFormation(team);
  }
  // The countdown to the next token runs only below the maximum; with full tokens it stands still.
  if (CountryWarHelper::CountryWarArmyTokenCount() < CountryWarHelper::CountryWarArmyTokenMaxCount())
    CountryWarHelper::CountryWarNextArmyTokenRecoverTime(CountryWarHelper::CountryWarNextArmyTokenRecoverTime() -
                                                         offset);
  for (const auto& e : m_InitCountryWarResp->worldEvents) {
    if (!e) continue;
    // Several events may have run out at once; the flag in RefreshWorldEvent lets the first call
    // through and turns the others away while the request is under way.
    if (e->leaveTime < 1)
      RefreshWorldEvent();
    else
      e->leaveTime -= offset;
  }
  for (const auto& city : *CountryWarHelper::CountryWarCityList()) {
    if (!city) continue;
    if (city->NeedRefresh) RefreshCity(city);
    if (city->leaveTime >= 1) {
      city->leaveTime -= offset;
      // ends at 0 as the teams' and events' timers do: a timer that ran out exactly on a tick
      // is refreshed on the next one, not left for the full refresh
      if (city->leaveTime < 1) city->NeedRefresh = true;
    }
  }
  if (person) {
    if (person->leaveTime < 1) {
      // An event id below 1 means there is no event, so there is nothing to ask for.
      if (person->eventId >= 1) RefreshPersonEvent();
    } else {
      person->leaveTime -= offset;
      if (CountryWarEventItem* panel = m_PersonEvent.get()) panel->ShowTime(person->leaveTime);
    }
  }
  if (CountryWarWorldEventList* list = m_WorldEvetnList.get()) list->ShowTime();
  // Set back to 0 only by a successful RefreshAll. After a failed one it is still above the
  // period, so the next tick tries again.
  m_CurRefreshWaitTime += offset;
  if (m_CurRefreshWaitTime >= St().m_RefreshWaitTime && !m_InRefreshAll) RefreshAll();
  // Sent after the timers are lowered, so a receiver that reads the shared state sees this tick's
  // values.
  if (auto* bus = MsgCenter::instance()) bus->Broadcast(MsgDef::Notify_CountryWarUpdateForSeconds, plat::Value());
  UpdateTaskHint();
  m_RefreshStartTime = RealTime();
}

// ---- silent refreshes ----

void W::RefreshFormation(const std::shared_ptr<CountryWarFormation>& team) {
  RefreshOne(*this, team, &NimblyHttpWrapper::SyncRefreshCountryWarFormation, &CountryWarHelper::UpdateFormation);
}

void W::RefreshCity(const std::shared_ptr<CountryWarCity>& city) {
  RefreshOne(*this, city, &NimblyHttpWrapper::SyncRefreshCountryWarCity, &CountryWarHelper::UpdateCity);
}

void W::RefreshWorldEvent() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || m_InRefreshWorldEvent || m_InRefreshAll) return;
  // Set before sending, so further calls from the same tick are turned away.
  m_InRefreshWorldEvent = true;
  plat::LiveRef<W> self(this);
  h->SyncRefreshCountryWarWorldEvent(
      [self](std::shared_ptr<CountryWarRefreshWorldEventResp> resp) {
        W* w = self.get();
        if (!w || !w->CheckEnabled() || !resp) return;
        w->m_InRefreshWorldEvent = false;
        for (const auto& e : resp->worldEvents) {
          if (!e) continue;
          auto it = St().m_AllCityInfos.find(e->cityId);
          if (it == St().m_AllCityInfos.end() || !it->second) {
            Debuger::Log("world event " + std::to_string(e->eventId) + " names city " + std::to_string(e->cityId) +
                             ", which the map lacks",
                         LogLevel::Warning);
          } else {
            // Only flagged here; the next tick sends the request for the city, and the same holds
            // for the teams below.
            it->second->NeedRefresh = true;
          }
          // Teams standing in the event's city may be affected too, so they are asked again. A
          // city the map lacks flags no team.
          for (const auto& team : *CountryWarHelper::CountryWarFormationList())
            if (team && team->currentCity == e->cityId && it != St().m_AllCityInfos.end()) team->NeedRefresh = true;
        }
        // The list is rebuilt from m_InitCountryWarResp, so the new events must be merged into it
        // before BindWorldEvent.
        w->m_InitCountryWarResp->UpdateWorldEvents(resp->worldEvents);
        w->BindWorldEvent();
      },
      [self] {
        if (W* w = self.get(); w && w->CheckEnabled()) w->m_InRefreshWorldEvent = false;
      },
      [self] {
        if (W* w = self.get(); w && w->CheckEnabled()) w->m_InRefreshWorldEvent = false;
      });
}

void W::RefreshPersonEvent() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || m_InRefreshPersonEvent || m_InRefreshAll) return;
  m_InRefreshPersonEvent = true;
  plat::LiveRef<W> self(this);
  // Shared by both failure callbacks; without it the flag would stay set and no later tick could
  // ask again.
  auto release = [self] {
    if (W* w = self.get(); w && w->CheckEnabled()) w->m_InRefreshPersonEvent = false;
  };
  h->SyncRefreshCountryWarPersonEvent(
      [self](std::shared_ptr<CountryWarPersonEvent> e) {
        W* w = self.get();
        if (!w || !w->CheckEnabled()) return;
        w->m_InRefreshPersonEvent = false;
        CountryWarHelper::CountryWarPersonEvent(e);
      },
      release, release);
}

void W::RefreshAll() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || m_InRefreshAll) return;
  // While this is set, the single refreshes of teams, cities and events are held back, since the
  // full reply brings all of them.
  m_InRefreshAll = true;
  plat::LiveRef<W> self(this);
  auto release = [self] {
    if (W* w = self.get(); w && w->CheckEnabled()) w->m_InRefreshAll = false;
  };
  h->CountryWarRefresh(
      [self](std::shared_ptr<CountryWarRefreshResp> r) {
        W* w = self.get();
        if (!w || !w->CheckEnabled() || !r) return;
        w->m_InRefreshAll = false;
        // Teams, cities and the personal event go to the shared state through the helper; world
        // events are merged into the first reply, where BindWorldEvent reads them.
        CountryWarHelper::UpdateFormations(r->myFormations);
        CountryWarHelper::UpdateCities(r->cities);
        CountryWarHelper::CountryWarPersonEvent(r->personEvent);
        CountryWarHelper::CountryWarArmyTokenCount(r->armyToken);
        CountryWarHelper::CountryWarNextArmyTokenRecoverTime(r->nextArmyTokenRecoverTime);
        CountryWarHelper::CountryWarStatus(r->timeStatus);
        w->m_InitCountryWarResp->UpdateWorldEvents(r->worldEvents);
        w->BindWorldEvent();
        // Starts the next period, counted from the reply and not from the request.
        w->m_CurRefreshWaitTime = 0;
      },
      release, release);
}

// ---- the selected team ----

void W::OnTeamChange(int32_t index, plat::SceneObject*) {
  const auto& teams = *CountryWarHelper::CountryWarFormationList();
  // An index without a team leaves the present selection, panel and camera as they are.
  if (index < 0 || static_cast<size_t>(index) >= teams.size() || !teams[static_cast<size_t>(index)]) return;
  m_CurTeamFormation = teams[static_cast<size_t>(index)];
  if (CountryWarSelectTeamInfo* panel = m_CurSelectTeamInfo.get()) panel->sceneObject()->SetActive(true);
  // Has to run before MoveMapCamera, because it sets m_MapTargetPosition to the place of the new
  // team.
  BindFormationInfo();
  plat::LiveRef<W> self(this);
  // The team is kept by the callback itself, so the check after the glide concerns the team picked
  // now, even if the selection changes meanwhile.
  std::shared_ptr<CountryWarFormation> team = m_CurTeamFormation;
  MoveMapCamera([self, team] {
    if (W* w = self.get()) w->CheckFormationRevive(team);
  });
}

void W::CheckFormationRevive(const std::shared_ptr<CountryWarFormation>& team) {
  if (team && team->status == static_cast<int32_t>(ECountryWarFormation::Relive))
    NimblyShowWarning(SysDelegate::Localised("tip"), SysDelegate::Localised("countryWar_reviveTips"),
                      SysDelegate::Localised("sure"), nullptr, false);
}

void W::BindFormationInfo() {
  // A copy of the pointer keeps the record alive for the whole method, even if the selection is
  // replaced.
  const std::shared_ptr<CountryWarFormation> team = m_CurTeamFormation;
  if (!team) return;
  // The effect of the former city goes off first, so at most one city is marked by this method. An
  // id of 0 means that none has been marked yet.
  if (m_LastLocationCityId > 0 && m_LastLocationCityId != team->currentCity) {
    auto it = m_CityItems.find(m_LastLocationCityId);
    if (it != m_CityItems.end() && it->second) it->second->ShowFormationLocation(false);
  }
  m_LastLocationCityId = team->currentCity;
  if (auto it = m_CityItems.find(team->currentCity); it != m_CityItems.end() && it->second)
    it->second->ShowFormationLocation(true);
  if (CountryWarSelectTeamInfo* panel = m_CurSelectTeamInfo.get()) panel->BindValue(*team);
  plat::SceneObject* marker = m_SkeletonObj.get();
  plat::ui::TweenPosition* tween = m_SkeletonTween.get();
  if (team->status == static_cast<int32_t>(ECountryWarFormation::Encounter)) {
    SetShown(marker, true);
    // No time left on a half move gives progress 1, so the team stands exactly in the middle
    // between the two cities, where the enemy marker of the event is put too.
    const CountryWarTeamMoveInfo info = CalculatePosition(team->currentCity, team->nextCity, 0, true);
    if (marker) marker->SetLocalPosition(info.m_CurrentPos);
    Face(marker, info.m_Reverse);
    if (tween) tween->SetEnabled(false);
    // The camera follows the point where the team is now, not its destination.
    m_MapTargetPosition = info.m_CurrentPos;
    Debuger::Log("发生遭遇战");
  } else if (team->nextCityTime < 1) {
    m_MapTargetPosition = CountryWarCityTableHelper::CityPosition(team->currentCity);
    if (tween) tween->SetEnabled(false);
    SetShown(marker, false);
  } else {
    SetShown(marker, true);
    // BHalfMoveTime marks a move that ends at the middle of the way, so both the target and the
    // total time are those of the half way.
    const CountryWarTeamMoveInfo info =
        CalculatePosition(team->currentCity, team->nextCity, team->nextCityTime, team->BHalfMoveTime);
    m_MapTargetPosition = info.m_CurrentPos;
    SetTweenInfo(tween, info, nullptr);
    if (team->BHalfMoveTime) {
      const std::shared_ptr<CountryWarPersonEvent>& e = CountryWarHelper::CountryWarPersonEvent();
      Debuger::Log(StringFormatArgs("开始前往事件发生点，在{0}与{1}城池之间",
                                    CountryWarCityTableHelper::CityName(e ? e->city1 : 0),
                                    CountryWarCityTableHelper::CityName(e ? e->city2 : 0)));
    } else {
      Debuger::Log(StringFormatArgs("开始从{0}前往{1}", CountryWarCityTableHelper::CityName(team->currentCity),
                                    CountryWarCityTableHelper::CityName(team->nextCity)));
    }
  }
}

plat::Vec3 W::CalculateMidPosition(plat::Vec3 origin, plat::Vec3 destination) {
  return {(origin.x + destination.x) / 2.0f, (origin.y + destination.y) / 2.0f, 0};
}

// Finds the point of a move from its remaining time in milliseconds. With 60000 in total and 15000
// left, progress is 0.75, so going from x 100 to x 300 the team is at x 250. A half move takes the
// middle, x 200, as its target and the half time as its total.
CountryWarTeamMoveInfo W::CalculatePosition(int32_t originCity, int32_t destinationCity, int64_t time, bool bHalf) {
  plat::Vec3 from = CountryWarCityTableHelper::CityPosition(originCity);
  plat::Vec3 to = CountryWarCityTableHelper::CityPosition(destinationCity);
  from.z = to.z = 0;
  int64_t total = CountryWarHelper::NeighborCityMoveTime();
  if (bHalf) {
    to = CalculateMidPosition(from, to);
    total = CountryWarHelper::HalfNeighborCityMoveTime();
  }
  // Only logged, not corrected: the progress below is not clamped.
  if (time > total)
    Debuger::Log(StringFormatArgs("剩余移动时间{0}大于总移动时间{1},请服务器检查！！！", time, total), LogLevel::Error);
  // A move of no length has arrived: no division by zero.
  const float progress = total > 0 ? 1.0f - static_cast<float>(time) / static_cast<float>(total) : 1.0f;
  CountryWarTeamMoveInfo info;
  info.m_CurrentPos = {from.x + progress * (to.x - from.x), from.y + progress * (to.y - from.y), 0};
  info.m_TargetPos = to;
  // The tween counts in seconds, the server's times in milliseconds.
  info.m_DurationTime = static_cast<float>(time) / 1000.0f;
  // Cities with the same x count as not reversed.
  info.m_Reverse = to.x < from.x;
  return info;
}

void W::SetTweenInfo(plat::ui::TweenPosition* tween, const CountryWarTeamMoveInfo& moveInfo,
                     std::function<void()> onFinished) {
  if (!tween) return;
  plat::SceneObject* marker = tween->sceneObject();
  // The marker is already at the target and no time is left, so it is hidden and no tween is
  // started.
  if (moveInfo.m_TargetPos == marker->localPosition() && moveInfo.m_DurationTime <= 0) {
    marker->SetActive(false);
    return;
  }
  marker->SetActive(true);
  Face(marker, moveInfo.m_Reverse);
  tween->from = moveInfo.m_CurrentPos;
  tween->to = moveInfo.m_TargetPos;
  tween->duration = moveInfo.m_DurationTime;
  // Comes after the new ends and duration are set, so the tween starts over from them and not from
  // those of the last move.
  tween->ResetToBeginning();
  tween->SetEnabled(true);
  tween->PlayForward();
  if (onFinished) onFinished();
}

// ---- cities ----

void W::CreateCity() {
  // The old markers and both maps go first, so a second call does not leave markers behind or
  // treat each city as a repeat.
  St().m_AllCityInfos.clear();
  for (auto& [id, item] : m_CityItems)
    if (CountryWarCityItem* i = item.get()) plat::Destroy(i->sceneObject());
  m_CityItems.clear();
  ObjectCache* cache = ObjectCache::instance();
  plat::SceneObject* root = m_CityRootObj.get();
  plat::LiveRef<W> self(this);
  for (const auto& city : *CountryWarHelper::CountryWarCityList()) {
    if (!city) continue;
    // A repeated id keeps its first city in both maps.
    if (St().m_AllCityInfos.count(city->cityId)) {
      Debuger::Log("city " + std::to_string(city->cityId) + " is listed twice; the first is kept", LogLevel::Warning);
      continue;
    }
    plat::SceneObject* o = cache ? cache->CreateObject(kCityAsset, true, root) : nullptr;
    // A city whose marker could not be made enters neither map, so both hold the same ids and
    // lookups by id treat it as unknown.
    if (!o) continue;
    if (root && o->parent() != root) o->SetParent(root, false);
    auto* item = o->GetOrAddComponent<CountryWarCityItem>();
    o->SetLocalPosition(CountryWarCityTableHelper::CityPosition(city->cityId));
    // Works even if the marker's SetUp has not run yet, as BindValue takes the widgets itself.
    item->BindValue(city, [self](const std::shared_ptr<CountryWarCity>& c) {
      if (W* w = self.get()) w->OnCityClick(c);
    });
    St().m_AllCityInfos[city->cityId] = city;
    m_CityItems[city->cityId] = plat::LiveRef<CountryWarCityItem>(item);
  }
  // The map camera draws and picks only this layer, so it is set again now that the new markers
  // exist.
  if (plat::SceneObject* map = m_MapRoot.get()) LocalUtils::Utils::SetLayer(map, LayerManager::UI3DFxLayer);
}

void W::OnCityClick(const std::shared_ptr<CountryWarCity>& city) {
  if (!city) return;
  // The detail window gets the city and the selected team, by position; the team is null as long
  // as none is selected.
  CountryWarHelper::ShowWindow(sceneObject(), kCityDetailWindow,
                               plat::ValueArray{plat::Value(city), plat::Value(m_CurTeamFormation)}, false, nullptr);
}

// ---- events ----

void W::BindPersonEvent() {
  const std::shared_ptr<CountryWarPersonEvent>& e = CountryWarHelper::CountryWarPersonEvent();
  plat::LiveRef<W> self(this);
  // The panel is bound even when there is no event, so that it can clear what it showed.
  if (CountryWarEventItem* panel = m_PersonEvent.get())
    panel->BindValue(e, [self](const std::shared_ptr<CountryWarPersonEvent>& ev) {
      if (W* w = self.get()) w->OnPersonEventClick(ev);
    });
  plat::SceneObject* enemy = m_PersonEventEnemyRoot.get();
  if (!enemy) return;
  // No event, or an id below 1: the enemy marker is hidden, so it does not stay at the place of
  // the last event.
  if (!e || e->eventId < 1) {
    enemy->SetActive(false);
    return;
  }
  enemy->SetActive(true);
  // The enemy stands halfway between the event's two cities: (100, 40) and (300, 80) give (200,
  // 60).
  enemy->SetLocalPosition(CalculateMidPosition(CountryWarCityTableHelper::CityPosition(e->city1),
                                               CountryWarCityTableHelper::CityPosition(e->city2)));
}

void W::BindWorldEvent() {
  CountryWarWorldEventList* list = m_WorldEvetnList.get();
  if (!list || !m_InitCountryWarResp) return;
  std::vector<std::shared_ptr<CountryWarWorldEvent>> events;
  // Nulls are skipped here again, because later refreshes merge new lists into the one cleaned at
  // the start.
  for (const auto& e : m_InitCountryWarResp->worldEvents)
    if (e) events.push_back(e);
  list->UpdateList(std::move(events), 0, false);
  list->Reposition();
}

void W::OnPersonEventClick(const std::shared_ptr<CountryWarPersonEvent>& event) {
  // With an encounter open, the click leads to the encounter window with the first team found in
  // that status, instead of the event's details.
  if (CountryWarHelper::ExistEncounter()) {
    std::shared_ptr<CountryWarFormation> found;
    for (const auto& team : *CountryWarHelper::CountryWarFormationList())
      if (team && team->status == static_cast<int32_t>(ECountryWarFormation::Encounter)) {
        found = team;
        break;
      }
    if (found) {
      CountryWarHelper::ShowWindow(
          sceneObject(), kEncounterWindow,
          plat::ValueArray{plat::Value(CountryWarHelper::CountryWarPersonEvent()), plat::Value(found)}, false, nullptr);
    } else {
      // The flag is set but no team is in an encounter, so the flag is out of date: it is cleared,
      // the hint is redrawn, and the click does nothing more.
      CountryWarHelper::ExistEncounter(false);
      CheckEncounter(true);
    }
    return;
  }
  ShowEventDetail(plat::Value(event));
}

void W::OnWorldEventClick(const std::shared_ptr<CountryWarWorldEvent>& event) {
  ShowEventDetail(plat::Value(event));
}

void W::ShowEventDetail(const plat::Value& event) {
  plat::LiveRef<W> self(this);
  // The detail window gets the event and a callback. The callback brings back a city id and
  // whether that city should be opened; fewer than two values are ignored.
  CountryWarHelper::ShowWindow(
      sceneObject(), kEventDetailWindow,
      plat::ValueArray{event, BoxedValuesAction::Make([self](const plat::ValueArray& a) {
                         W* w = self.get();
                         if (w && a.size() > 1)
                           w->CheckEventDetail(static_cast<int32_t>(a[0].ToInt64()), a[1].AsBool());
                       })},
      false, nullptr);
}

void W::CheckEventDetail(int32_t cityId, bool needOpenCity) {
  // MoveMapCamera reads its goal from this member, so it is set first.
  m_MapTargetPosition = CountryWarCityTableHelper::CityPosition(cityId);
  m_MapTargetPosition.z = 0;
  plat::LiveRef<W> self(this);
  MoveMapCamera([self, cityId, needOpenCity] {
    W* w = self.get();
    if (!w || !needOpenCity) return;
    // Looked up when the glide is over and not before, so a city that has left the map by then is
    // simply not opened.
    auto it = St().m_AllCityInfos.find(cityId);
    if (it != St().m_AllCityInfos.end()) w->OnCityClick(it->second);
  });
}

// ---- tokens and hints ----

void W::BindArmyToken(const plat::Value& payload) {
  // The payload says whether a countdown is to be shown; if not, its label is emptied.
  if (payload.AsBool()) {
    const int64_t ms = CountryWarHelper::CountryWarNextArmyTokenRecoverTime();
    // A timer already below 0 shows as 0. 125000 ms gives 125 seconds, shown as 2 minutes and 5
    // seconds.
    const int64_t seconds = ms > 0 ? ms / 1000 : 0;
    SetText(
        m_ArmyTokenRecoverTimeLabel,
        Formatted("countryWar_recoverTime", LocalUtils::Utils::NimblyCompleteZero(static_cast<int32_t>(seconds / 60)),
                  LocalUtils::Utils::NimblyCompleteZero(static_cast<int32_t>(seconds % 60))));
  } else {
    SetText(m_ArmyTokenRecoverTimeLabel, std::string());
  }
  SetText(m_ArmyTokenInfoLabel, Formatted("countryWar_sliderProgress", CountryWarHelper::CountryWarArmyTokenCount(),
                                          CountryWarHelper::CountryWarArmyTokenMaxCount()));
}

void W::CheckEncounter(bool bForce) {
  const bool on = CountryWarHelper::ExistEncounter();
  // Without force the hint is touched only on a change, so the calls after single team updates
  // cost nothing.
  if (!bForce && m_BEnCounter == on) return;
  SetShown(m_EncounterHint.get(), on);
  m_BEnCounter = on;
}

bool W::IsSelfCity(int32_t cityId) {
  auto it = St().m_AllCityInfos.find(cityId);
  const auto& mine = St().m_MyCountryInfo;
  // False as well when the city is not on the map or the player's country is not known.
  return it != St().m_AllCityInfos.end() && it->second && mine && it->second->belongToCountry == mine->countryId;
}

bool W::IsAllyCity(int32_t cityId) {
  auto it = St().m_AllCityInfos.find(cityId);
  const auto& mine = St().m_MyCountryInfo;
  if (it == St().m_AllCityInfos.end() || !it->second || !mine) return false;
  // A city without owner and a country without ally both carry 0; without this test they would
  // match and the city would count as allied.
  if (it->second->belongToCountry == 0 && mine->alliedCountry == 0) return false;
  return it->second->belongToCountry == mine->alliedCountry;
}

bool W::CountryDailyTaskHint() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h && h->NimblyCountryDailyTaskHit;
}

bool W::CountryTaskHint() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  return h && h->NimblyCountryTaskStatus == 2;
}

void W::UpdateTaskHint() {
  const bool country = CountryTaskHint(), daily = CountryDailyTaskHint();
  // The common hint shows when at least one of the two single hints does.
  SetShown(taskHint.get(), country || daily);
  SetShown(countryTaskHint.get(), country);
  SetShown(dailyTaskHint.get(), daily);
}

// ---- buttons ----

void W::OnCloseBtnNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender ? sender : sceneObject(), nullptr); }

void W::OnFightRecordBtnNimblyClick(plat::SceneObject*) {
  CountryWarHelper::ShowWindow(sceneObject(), kFightRecordWindow, std::nullopt, false, nullptr);
}

void W::OnFightRewardBtnNimblyClick(plat::SceneObject*) {
  plat::ValueArray ids;
  if (m_InitCountryWarResp)
    for (const std::string& id : m_InitCountryWarResp->fightBoxIds) ids.push_back(plat::Value(id));
  // The ids are wrapped in an array of their own, so the window gets one parameter holding the
  // whole list, even an empty one, and not one parameter per id.
  CountryWarHelper::ShowWindow(sceneObject(), kFightRewardWindow, plat::ValueArray{plat::Value(std::move(ids))}, false,
                               nullptr);
}

void W::OnChangeFormationBtnNimblyClick(plat::SceneObject*) {
  CountryWarHelper::ShowWindow(sceneObject(), kTeamFormationWindow, std::nullopt, false, nullptr);
}

void W::OnCountryDailyTaskNimblyClick(plat::SceneObject*) {
  UIController* c = UIController::instance();
  // Opened from the UI controller's object when there is one, with this window's object as the
  // fallback.
  CountryWarHelper::ShowWindow(c ? c->sceneObject() : sceneObject(), kDailyTaskWindow, std::nullopt, false, nullptr);
}

void W::OnCountryTaskNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  const auto& mine = St().m_MyCountryInfo;
  // The callback uses nothing of this window, so it may run after the map is closed. Without a
  // known country the id 0 is sent.
  h->NimblyInitContryTaskInfo(mine ? mine->countryId : 0, [](std::shared_ptr<NimblyInitCountryTaskVitalityBox> r) {
    if (!r) return;
    // A status other than 1 opens no window but floats a text chosen by the status: 3 reads
    // "CountryWar_ContryTaskStatus3".
    if (r->status != 1) {
      countrywar_detail::Float(SysDelegate::Localised("CountryWar_ContryTaskStatus" + std::to_string(r->status)));
      return;
    }
    UIController* c = UIController::instance();
    if (c)
      CountryWarHelper::ShowWindow(c->sceneObject(), kCountryTaskWindow, plat::ValueArray{plat::Value(r)}, false,
                                   nullptr);
  });
}

// ---- the camera ----

void W::NimblyDoEnable() { CreateCamera(); }

void W::CreateCamera() {
  // Enabling the window again while the camera still lives must not make a second one.
  if (m_CfwCam) return;
  if (plat::SceneObject* map = m_MapRoot.get()) LocalUtils::Utils::SetLayer(map, LayerManager::UI3DFxLayer);
  const float scale = ScaleManager::instance() ? ScaleManager::instance()->Scale() : 1.0f;
  m_ZoomSpeed *= scale;
  m_MinFiledValue *= scale;
  m_MaxFiledValue *= scale;
  // Without the background's collider the bounds keep their present values.
  if (plat::BoxCollider* box = m_BgBounds.get()) {
    const plat::SceneObject* o = box->sceneObject();
    const plat::Vec3 half = box->size * 0.5f;
    plat::Vec3 lo{}, hi{};
    bool first = true;
    // The box's eight corners in the world; their extremes are its world
    // bounds.
    for (int i = 0; i < 8; ++i) {
      // The three lowest bits of i choose the sides: i = 5 has bits 1 and 4, which gives the
      // corner at +x, -y, +z.
      const plat::Vec3 corner{box->center.x + ((i & 1) ? half.x : -half.x),
                              box->center.y + ((i & 2) ? half.y : -half.y),
                              box->center.z + ((i & 4) ? half.z : -half.z)};
      // Each corner is transformed on its own, because with a turned or mirrored object the
      // smallest local corner need not be the smallest in the world.
      const plat::Vec3 p = o->TransformPoint(corner);
      if (first) {
        lo = hi = p;
        first = false;
      }
      lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), std::min(lo.z, p.z)};
      hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), std::max(hi.z, p.z)};
    }
    m_BoundsMin = lo;
    m_BoundsMax = hi;
  }
  plat::SceneObject* o = plat::SceneObject::Create(kCameraName);
  auto* cam = o->AddComponent<plat::Camera>();
  // Only the depth is cleared, so the map is drawn over what earlier cameras have drawn.
  cam->clearFlags = plat::Camera::ClearFlags::Depth;
  cam->depth = 0;
  cam->cullingMask = plat::Layers::MaskOf(LayerManager::UI3DFxLayer);
  cam->orthographic = true;
  // The map opens at its widest zoom; the wanted and the actual size start equal, so the first
  // pinch does not jump.
  cam->orthographicSize = m_MaxFiledValue;
  m_FiledValue = m_MaxFiledValue;
  cam->nearClipPlane = -200;
  cam->farClipPlane = 200;
  cam->rect = {0, 0, 1, 1};
  o->SetLocalPosition({0, 0, 0});
  o->SetLocalEulerAngles({0, 0, 0});
  // Lets the city markers on the map's layer receive clicks through this camera.
  o->AddComponent<plat::ui::EventCamera>()->eventMask = plat::Layers::MaskOf(LayerManager::UI3DFxLayer);
  m_CfwCam = o;
  m_PlayerCamera = cam;
  if (NimblyMainSceneLoader* scene = NimblyMainSceneLoader::instance()) scene->ShowScene(false);
  // Needs the bounds and the camera's size set above; the limits it computes are used by the first
  // glide and drag.
  ConstrainToBounds();
}

void W::DestroyCamera() {
  if (plat::SceneObject* c = m_CfwCam.get()) plat::Destroy(c);
  // Emptied so that the next enable makes a new camera and the steps that test for one do nothing
  // until then.
  m_CfwCam = nullptr;
  m_PlayerCamera = nullptr;
}

void W::ConstrainToBounds() {
  plat::Camera* cam = m_PlayerCamera.get();
  if (!cam) return;
  const plat::Screen& screen = plat::Screen::Current();
  const float size = cam->orthographicSize;
  // The orthographic size is half the height of the view, so the width follows from the screen's
  // shape. Size 5 on 1920 by 1080 gives a half width of about 8.89; bounds from -20 to 20 then let
  // the camera's centre move between about -11.11 and 11.11.
  m_CameraHalfWidth = size * static_cast<float>(screen.width()) / static_cast<float>(screen.height());
  m_RightLimit = m_BoundsMax.x - m_CameraHalfWidth;
  m_LeftLimit = m_BoundsMin.x + m_CameraHalfWidth;
  m_Uplimit = m_BoundsMax.y - size;
  m_Downlimit = m_BoundsMin.y + size;
  // Bounds narrower than the view: the limits meet at the middle.
  if (m_LeftLimit > m_RightLimit) m_LeftLimit = m_RightLimit = (m_BoundsMin.x + m_BoundsMax.x) / 2;
  if (m_Downlimit > m_Uplimit) m_Downlimit = m_Uplimit = (m_BoundsMin.y + m_BoundsMax.y) / 2;
}

int W::TouchCount() { return plat::InputState::Current().touchCount(); }

bool W::IsPhoneTouch() { return TouchCount() > 0; }

// Compares the fingers' distance before and now: 2 when they moved apart, 1 when they came
// together, 0 when the change is too small.
int W::IsEnlarge(plat::Vec2 oP1, plat::Vec2 oP2, plat::Vec2 nP1, plat::Vec2 nP2) {
  const plat::Vec2 o = oP1 - oP2, n = nP1 - nP2;
  const float oldSq = o.x * o.x + o.y * o.y, newSq = n.x * n.x + n.y * n.y;
  // The threshold applies to squared distances, so it is passed sooner when the fingers are far
  // apart: from 100 to 101 is a change of 201 and counts, from 10 to 12 is only 44 and does not.
  if (newSq - oldSq > 50) return 2;
  if (oldSq - newSq > 50) return 1;
  return 0;
}

// Tells whether a press lands on something that takes clicks, first through the window's camera
// and layers, then through the map's own camera. A true result keeps TouchHandling from starting a
// drag.
bool W::PressOnWidget(plat::Vec2 screen) const {
  plat::ui::UiSystem* ui = plat::ui::UiSystem::Find();
  if (!ui) return false;
  if (const plat::Camera* cam = m_UILayerCamera.get())
    if (ui->RaycastThrough(*cam, m_UILayerMask, screen)) return true;
  // The city markers lie on the map's own layer: a press on one of them (not on
  // the background that bounds the camera) is a press on a widget too.
  if (const plat::Camera* map = m_PlayerCamera.get()) {
    auto hit = ui->RaycastThrough(*map, plat::Layers::MaskOf(LayerManager::UI3DFxLayer), screen);
    const plat::BoxCollider* bg = m_BgBounds.get();
    if (hit && (!bg || hit->collider != bg)) return true;
  }
  return false;
}

void W::TouchHandling() {
  // The flag first: a frame of a map that does not follow drags reads no input at all.
  if (!St().m_IsEnabelMapMove || !IsPhoneTouch()) {
    // Lifting the last finger ends the drag, so the next press has to earn the flag again.
    m_CanDragMap = false;
    return;
  }
  const plat::InputState& in = plat::InputState::Current();
  const plat::Touch first = in.GetTouch(0);
  if (in.GetMouseButtonDown(0) || first.phase == plat::TouchPhase::Began) {
    const plat::Vec2 at = in.GetMouseButtonDown(0) ? in.mousePosition() : first.position;
    // Decided once, when the press begins: a finger that starts on the free map keeps dragging
    // even when it later passes over a widget.
    if (!PressOnWidget(at)) m_CanDragMap = true;
  }
  // One finger drags, two fingers zoom; with a second finger down no new drag distance is taken.
  if (m_CanDragMap && TouchCount() == 1) m_TouchMove = first.deltaPosition * 0.5f;
  if (TouchCount() < 2) return;
  const plat::Touch a = in.GetTouch(0), b = in.GetTouch(1);
  // When a finger lands, the comparison starts from the present positions, so the distance of an
  // earlier pinch causes no jump in zoom.
  if (a.phase == plat::TouchPhase::Began || b.phase == plat::TouchPhase::Began) {
    m_OldPosition1 = a.position;
    m_OldPosition2 = b.position;
  }
  if (a.phase != plat::TouchPhase::Moved && b.phase != plat::TouchPhase::Moved) return;
  const plat::Vec2 d1 = a.deltaPosition, d2 = b.deltaPosition;
  const float l1 = std::sqrt(d1.x * d1.x + d1.y * d1.y), l2 = std::sqrt(d2.x * d2.x + d2.y * d2.y);
  // A finger that did not move has no direction, so the angle is tested only when both moved; this
  // also avoids a division by zero.
  if (l1 > 0 && l2 > 0) {
    // Rounding can push the quotient slightly past 1, for which acos has no result, hence the
    // clamp.
    const float cosine = std::clamp((d1.x * d2.x + d1.y * d2.y) / (l1 * l2), -1.0f, 1.0f);
    // Fingers moving much the same way are not a pinch. Moves of (10, 0) and (8, 2) are about 14
    // degrees apart and are ignored; (10, 0) and (-10, 0) are 180 apart and go on to zoom.
    if (std::acos(cosine) * 180.0f / 3.14159265f < 50.0f) return;
  }
  // The travel of the first finger alone sets the size of the zoom step.
  m_Distance = l1;
  const int e = IsEnlarge(m_OldPosition1, m_OldPosition2, a.position, b.position);
  // A smaller size shows less of the map, so fingers moving apart bring it closer.
  if (e == 2) m_FiledValue -= m_Distance * m_ZoomSpeed;
  if (e == 1) m_FiledValue += m_Distance * m_ZoomSpeed;
  // The wanted size stays within the zoom range, and so does the camera's size that follows it.
  m_FiledValue = std::clamp(m_FiledValue, m_MinFiledValue, m_MaxFiledValue);
  m_OldPosition1 = a.position;
  m_OldPosition2 = b.position;
}

void W::CameraMovement() {
  plat::Camera* cam = m_PlayerCamera.get();
  if (!St().m_IsEnabelMapMove || !cam || !IsPhoneTouch()) return;
  plat::SceneObject* o = cam->sceneObject();
  if (TouchCount() >= 2) {
    // Covers 60 percent of the remaining difference each frame, which eases the zoom: from 10
    // towards 5 it goes to 7, then to 5.8.
    cam->orthographicSize += 0.6f * (m_FiledValue - cam->orthographicSize);
    // The limits depend on the size, so they are renewed before the position is held to them
    // below.
    ConstrainToBounds();
  }
  // The camera moves against the finger, so the map seems to move with it.
  m_XOffset = -m_TouchMove.x * m_MoveSpeed;
  m_YOffset = -m_TouchMove.y * m_MoveSpeed;
  const plat::Vec3 p = o->localPosition();
  // Cuts the step at the edge: with the limit at -11 and the camera at -10.5, a step of -1 becomes
  // -0.5. The same test brings the camera back inside when zooming out has narrowed the limits.
  if (m_LeftLimit >= p.x + m_XOffset)
    m_XOffset = m_LeftLimit - p.x;
  else if (m_RightLimit <= p.x + m_XOffset)
    m_XOffset = m_RightLimit - p.x;
  if (m_Downlimit >= p.y + m_YOffset)
    m_YOffset = m_Downlimit - p.y;
  else if (m_Uplimit <= p.y + m_YOffset)
    m_YOffset = m_Uplimit - p.y;
  o->SetLocalPosition({p.x + m_XOffset, p.y + m_YOffset, p.z});
  // Gives 2 at the closest zoom and 3 at the widest, so a drag moves the camera faster when more
  // of the map is in view. It takes effect from the next frame, and the test avoids a division by
  // zero for an empty zoom range.
  if (m_MaxFiledValue != m_MinFiledValue)
    m_MoveSpeed = 2 - (m_MinFiledValue - m_FiledValue) / (m_MaxFiledValue - m_MinFiledValue);
  // Cleared once applied, so a frame without new movement does not repeat the last step.
  m_TouchMove = {0, 0};
}

void W::MoveMapCamera(std::function<void()> onFinished) {
  // When this check fails there is no glide and the callback is dropped without being run.
  if (!CountryWarHelper::CheckCountryWarStatus()) return;
  plat::Camera* cam = m_PlayerCamera.get();
  // Without a camera there is nothing to move, so the callback runs at once and the caller's next
  // step still happens.
  if (!cam) {
    if (onFinished) onFinished();
    return;
  }
  // A glide under way ends where it was going before the next one starts.
  if (glide_.on) EndGlide();
  Glide g;
  g.start = RealTime();
  g.from = cam->sceneObject()->localPosition();
  // The goal is held inside the limits, so a city near the edge may end off the centre. The min
  // and max put the two limits in order, which std::clamp requires.
  g.to = {std::clamp(m_MapTargetPosition.x, std::min(m_LeftLimit, m_RightLimit), std::max(m_LeftLimit, m_RightLimit)),
          std::clamp(m_MapTargetPosition.y, std::min(m_Downlimit, m_Uplimit), std::max(m_Downlimit, m_Uplimit)), 0};
  g.onFinished = std::move(onFinished);
  // Already there: the callback runs at once, and neither the collider nor the drag lock is
  // touched.
  if (g.from == g.to) {
    if (g.onFinished) g.onFinished();
    return;
  }
  // The collider is taken away again by EndGlide, or by NimblyDeActive when the window goes; each
  // way out of a running glide has to do so.
  if (NimblyLoading* l = NimblyLoading::instance()) l->ShowCollider();
  St().m_IsEnabelMapMove = false;
  g.on = true;
  glide_ = std::move(g);
}

void W::StepGlide() {
  if (!glide_.on) return;
  plat::Camera* cam = m_PlayerCamera.get();
  const float t = (RealTime() - glide_.start) / kGlideSeconds;
  // Ends early, at the goal, when the camera is gone or the window is no longer enabled, so the
  // collider does not stay up.
  if (!cam || t >= 1.0f || !CheckEnabled()) return EndGlide();
  cam->sceneObject()->SetLocalPosition(
      LocalUtils::Animations::MyTween::EaseOutQuad(glide_.from, glide_.to, std::clamp(t, 0.0f, 1.0f)));
}

void W::EndGlide() {
  // The glide is moved out and reset before anything else, because the callback may call
  // MoveMapCamera and must not find this one still running.
  Glide g = std::move(glide_);
  glide_ = Glide{};
  if (plat::Camera* cam = m_PlayerCamera.get()) cam->sceneObject()->SetLocalPosition(g.to);
  St().m_IsEnabelMapMove = true;
  if (NimblyLoading* l = NimblyLoading::instance()) l->HideCollider();
  // Runs last, when the camera is in place and dragging is free again, so a window opened or a
  // glide started from here is not undone by the lines above.
  if (g.onFinished) g.onFinished();
}

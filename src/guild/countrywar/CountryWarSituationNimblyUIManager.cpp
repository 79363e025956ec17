/*
 * Opens the country war's lobby, fills it from one server reply and keeps it current. Opening
 * caches the row prefabs, sends the request, stores the reply in the state shared through
 * CountryWarHelper, binds the panels from it and then starts a one-second countdown. The countdown
 * lowers the times inside that stored reply and switches the fight phase, which decides whether
 * the join button is usable. Praises from the top list and from the rank window go through one
 * method, which checks the shared state, sends the request and writes the result back.
 */
#include "guild/countrywar/CountryWarSituationNimblyUIManager.h"

#include <utility>
#include <vector>

#include "core/Format.h"
#include "core/LocalPlayerData.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/SysDelegate.h"
#include "core/Utility.h"
#include "guild/countrywar/CountryWarCityTableHelper.h"
#include "guild/countrywar/CountryWarHelper.h"
#include "guild/countrywar/CountryWarRankRows.h"
#include "guild/countrywar/CountryWarSituationRows.h"
#include "guild/countrywar/detail/CountryWarSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/proto/RecordDefinitions.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/Envelope.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyRuleView.h"
#include "ui/WidgetSteps.h"

NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<CountryWarSituation>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<CountryWarLikeResp>);

using Client::Library::LocalClock;
using W = CountryWarSituationNimblyUIManager;

namespace {

// Returns a reference, not a copy, so what is written through it is seen by other users of
// CountryWarHelper::State().
CountryWarState& St() { return CountryWarHelper::State(); }

// The result is empty when the widget list has no object at that index; otherwise the component is
// added if the object lacks it. Callers therefore test get() before use.
template <class C>
plat::LiveRef<C> ComponentAt(plat::SceneObject* o, size_t i) {
  plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", i);
  return plat::LiveRef<C>(c ? c->GetOrAddComponent<C>() : nullptr);
}

}  // namespace

void W::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<W>("CountryWarSituationNimblyUIManager");
}

const UIHandlers& W::Handlers() const {
  // Built on the first call and then shared by the windows of this class. It starts from the base
  // table, so the handlers of UIManager stay reachable.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnJoinFightBtnNimblyClick)
                                      .NIMBLY_ON(W, OnRankBtnNimblyClick)
                                      .NIMBLY_ON(W, OnRuleBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void W::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  for (size_t i = 0; i < 3; ++i) countryPanels[i] = ComponentAt<CountryWarSituationCountryInfoProp>(o, i);
  joinBtn = plat::ui::ObjectAt(o, "objects", 3);
  logList = ComponentAt<CountryWarSituationLogList>(o, 4);
  superRankList = ComponentAt<CountryWarSuperRankList>(o, 5);
  yesterdaySummary = ComponentAt<CountryWarYesterdaySummary>(o, 6);
  resultSummary = ComponentAt<CountryWarResultSummary>(o, 7);
  smallMapRoot = plat::ui::ObjectAt(o, "objects", 8);
  truceLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  leaveTimeLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  if (CountryWarSuperRankList* list = superRankList.get()) {
    // The list keeps this callback, so it holds a LiveRef instead of the raw pointer and does
    // nothing once the window is gone.
    plat::LiveRef<W> self(this);
    list->OnBtnNimblyClick([self](const std::shared_ptr<CountryWarRank>& rank) {
      if (W* w = self.get()) w->OnPraiseClick(rank);
    });
  }
  // City names and positions come from this table, so it is set up before a reply is bound.
  CountryWarCityTableHelper::InitTable();
}

void W::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  // Both the success and the failure callback need the completion, so they share one copy of it.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<W> self(this);
  auto start = [self, done] {
    W* w = self.get();
    if (!w) return;
    w->InitSituationInfo(
        [self, done] {
          W* win = self.get();
          if (!win) return;
          win->BindOtherInfo();
          // The routine starts only after a first reply is stored, and after BindOtherInfo has set
          // the truce text and the map.
          win->StartRoutine(kRefreshTimeRoutine, RefreshTime(self));
          (*done)();
        },
        [self, done] {
          // Without a first reply the lobby has nothing to show: the opening ends and the player
          // is taken back.
          (*done)();
          if (W* win = self.get()) win->NimblyReturnBack(win->sceneObject(), nullptr);
        });
  };
  // The request is sent from the cache's callback, with the prefabs for the rows and the small map
  // handed over first. Without a cache it is sent at once.
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, std::move(start),
                       {CountryWarSituationLogList::kRowAsset, CountryWarSuperRankList::kRowAsset,
                        CountryWarOccupyCityList::kRowAsset, kSmallCityAsset});
  else
    start();
}

// A reload passes no completion, so it repeats LoadValue but neither BindOtherInfo, which would
// create a second set of city objects, nor the start of the countdown.
void W::NimblyAfterReloadValue() { InitSituationInfo(nullptr); }

// The praised players are forgotten here and filled in again from the praiseList of the next
// reply.
void W::NimblyDeActive() { St().m_PraisePlayerDic.clear(); }

// ---- the situation ----

void W::InitSituationInfo(std::function<void()> onFinished, std::function<void()> onError) {
  m_ShowYesterdayReport = LocalPlayerData::GetBool(m_ShowYesterdayKey, true);
  const int32_t today = LocalClock::DayOfYear();
  // The stored choice holds only for the day it was made on. With false and day 120 stored, a
  // request on day 120 does not ask for the report; on day 121 the choice is set back to true and
  // the report is asked for.
  if (!m_ShowYesterdayReport && today != LocalPlayerData::GetInt(m_YesterdayDateKey, 0)) {
    m_ShowYesterdayReport = true;
    LocalPlayerData::SetBool(m_ShowYesterdayKey, true);
    LocalPlayerData::SetInt(m_YesterdayDateKey, today);
  }
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  // With no HTTP wrapper no callback would ever run, so the failure path is taken here; during the
  // opening this still ends the opening.
  if (!h) {
    if (onError) onError();
    return;
  }
  auto req = std::make_shared<CountryWarSituationReq>();
  req->showYesterdayReport = m_ShowYesterdayReport;
  plat::LiveRef<W> self(this);
  h->NimblyHttpRequest<CountryWarSituationReq, CountryWarSituation>(
      "CountryWarSituation", std::move(req),
      [self, onFinished = std::move(onFinished)](std::shared_ptr<CountryWarSituation> reply) {
        W* w = self.get();
        if (!w) return;
        // An empty reply becomes an empty situation with a time record, because BindOtherInfo
        // dereferences timeInfo without a test.
        if (!reply) reply = std::make_shared<CountryWarSituation>();
        if (!reply->timeInfo) reply->timeInfo = std::make_shared<CountryWarTime>();
        // The reply must be stored before the next two calls, since both read it from the shared
        // state and take no argument.
        St().m_InitResp = std::move(reply);
        BindPraiseCache();
        w->LoadValue();
        if (onFinished) onFinished();
        if (NimblyMainSceneLoader* scene = NimblyMainSceneLoader::instance()) scene->ShowScene(true);
      },
      std::move(onError));
}

void W::LoadValue() {
  const std::shared_ptr<CountryWarSituation>& resp = St().m_InitResp;
  if (!resp) return;
  // The final result takes precedence: when the reply holds both reports, only the result panel is
  // opened. Yesterday's report also needs to have been asked for by this window.
  if (resp->resultReport) {
    if (CountryWarResultSummary* r = resultSummary.get()) {
      r->sceneObject()->SetActive(true);
      r->BindValue(*resp->resultReport);
    }
  } else if (resp->yesterdayReport && m_ShowYesterdayReport) {
    if (CountryWarYesterdaySummary* y = yesterdaySummary.get()) {
      y->sceneObject()->SetActive(true);
      // The check mark is taken from the preference only the first time, so a later reload does
      // not overwrite what the player has ticked since.
      if (!notShowBound_) {
        notShowBound_ = true;
        y->NotShowYesterdaySummary(!LocalPlayerData::GetBool(m_ShowYesterdayKey, true));
      }
      y->BindValue(*resp->yesterdayReport);
    }
  }
  // A panel without a country of the reply is hidden; countries beyond the panels are not shown
  for (size_t i = 0; i < 3; ++i) {
    CountryWarSituationCountryInfoProp* panel = countryPanels[i].get();
    // With two countries in the reply, index 2 yields null and the third panel is hidden.
    const std::shared_ptr<CountryWarCountry> country = i < resp->countries.size() ? resp->countries[i] : nullptr;
    if (panel) panel->sceneObject()->SetActive(country != nullptr);
    if (!country) continue;
    if (panel) panel->BindValue(*country, resp->OccupationCount(country->countryId));
    if (country->countryId == resp->myCountryId) St().m_MyCountryInfo = country;
  }
  if (CountryWarSituationLogList* list = logList.get()) {
    std::vector<std::shared_ptr<CountryWarLog>> logs;
    for (const auto& l : resp->latestLogs)
      if (l) logs.push_back(l);
    // Index of the last log, taken before the vector is moved away: five logs give 4, no logs give
    // -1.
    const int last = static_cast<int>(logs.size()) - 1;
    list->UpdateList(std::move(logs), last, false);
    list->Reposition();
  }
  BindTopList();
  // InStartFight redraws the button only on a change, so its first look has to be set here.
  SetButtonEnable();
}

void W::BindTopList() {
  const std::shared_ptr<CountryWarSituation>& resp = St().m_InitResp;
  CountryWarSuperRankList* list = superRankList.get();
  if (!resp || !list) return;
  std::vector<std::shared_ptr<CountryWarRank>> ranks;
  for (const auto& r : resp->ranks) {
    if (!r) continue;
    // The rows see only their rank record, so the number of praises left is copied into each
    // player before the list is built.
    if (r->rankPlayer) r->rankPlayer->LeaveLikeCount = resp->leaveLikeCount;
    ranks.push_back(r);
  }
  list->UpdateList(std::move(ranks), 0, false);
  list->Reposition();
}

void W::BindOtherInfo() {
  const std::shared_ptr<CountryWarSituation>& resp = St().m_InitResp;
  if (!resp) return;
  // Relies on InitSituationInfo having filled in timeInfo before its completion runs.
  const CountryWarTime& t = *resp->timeInfo;
  widget_steps::SetText(truceLabel, StringFormatArgs(SysDelegate::Localised("countryWar_truceDesc"),
                                                     t.fightEndTimeStr, t.fightStartTimeStr));
  ObjectCache* cache = ObjectCache::instance();
  plat::SceneObject* root = smallMapRoot.get();
  if (!cache || !root) return;
  for (const auto& city : resp->citySituations) {
    if (!city) continue;
    // Each call creates one object per city and removes none, so this method is meant to run once
    // per opening.
    plat::SceneObject* o = cache->CreateObject(kSmallCityAsset, true, root);
    if (!o) continue;
    // The parent is set before the position, because a local position is relative to the parent.
    if (o->parent() != root) o->SetParent(root, false);
    CountryWarSmallCityItem* item = o->GetOrAddComponent<CountryWarSmallCityItem>();
    // Table positions are scaled down to the small map: a city at 1000, 400 lands at 85, 34.
    o->SetLocalPosition(CountryWarCityTableHelper::CityPosition(city->cityId) * kSmallMapScale);
    item->BindValue(*city);
  }
}

// ---- the countdown ----

plat::Routine W::RefreshTime(plat::LiveRef<W> self) {
  while (true) {
    co_yield plat::WaitSeconds(1.0);
    W* w = self.get();
    if (!w) co_return;
    w->RefreshTimeStep();
  }
}

// Works on the reply's own time fields, so a newly stored reply restarts the countdown from its
// values. Example with the war already started, 2000 ms to the fight and 4000 ms to its end: step
// one shows one second, step two reaches 0 and clears the label, step three turns the fight on,
// step four brings the end time to 0 and step five turns the fight off.
void W::RefreshTimeStep() {
  const std::shared_ptr<CountryWarSituation>& resp = St().m_InitResp;
  if (!resp) return;
  if (!resp->timeInfo) resp->timeInfo = std::make_shared<CountryWarTime>();
  CountryWarTime& t = *resp->timeInfo;
  // The flag follows one step after the time runs out: 2000 becomes 1000, then 0, and the third
  // step finds less than 1 and marks the war as started.
  if (t.leaveStartTime >= 1) {
    t.leaveStartTime -= kStepMs;
    m_CurTime = t.leaveStartTime;
    m_InStartCountryWar = false;
  } else {
    m_InStartCountryWar = true;
  }
  // Comes after the start check so that a finished war overrides it and leaves no countdown to
  // show.
  if (t.leaveEndTime < 1) {
    m_InStartCountryWar = false;
    m_CurTime = 0;
  } else {
    t.leaveEndTime -= kStepMs;
  }
  if (t.leaveFightStartTime >= 1) {
    t.leaveFightStartTime -= kStepMs;
    // Until the war has started, the label keeps the time to the war's start. A reload that brings
    // a new time to the fight also ends a fight phase still switched on.
    if (m_InStartCountryWar) {
      m_CurTime = t.leaveFightStartTime;
      if (m_InStartFight) InStartFight(false);
    }
  } else if (m_InStartCountryWar && !m_InStartFight) {
    InStartFight(true);
  }
  // Checked after the fight's start, so when both times have run out the step ends with the fight
  // off.
  if (t.leaveFightEndTime >= 1)
    t.leaveFightEndTime -= kStepMs;
  else if (m_InStartFight)
    InStartFight(false);
  // The label is empty during the fight and when the time is used up.
  widget_steps::SetText(leaveTimeLabel, m_InStartFight || m_CurTime < 1
                                            ? std::string()
                                            : countrywar_detail::ClockText("countryWar_levaveTimeFormat", m_CurTime, false));
}

void W::InStartFight(bool on) {
  // The countdown calls this repeatedly; only a real change redraws the button.
  if (m_InStartFight == on) return;
  m_InStartFight = on;
  SetButtonEnable();
}

void W::SetButtonEnable() {
  NimblyButtonHelper::NimblySetArtButtonEnabled(joinBtn.get(), m_InStartFight, "ui_zd_btn01", "ui_zd_btn02");
}

// ---- handlers ----

void W::OnJoinFightBtnNimblyClick(plat::SceneObject* sender) {
  NimblyTransTo(sender ? sender : sceneObject(), kMapWindow, std::nullopt, false, nullptr);
}

void W::OnRankBtnNimblyClick(plat::SceneObject* sender) {
  plat::LiveRef<W> self(this);
  // The rank window receives the operation as a parameter, and it does nothing if the lobby is
  // gone by the time it is called.
  GivePraise praise = [self](const std::shared_ptr<CountryWarRankPlayer>& player, PraiseDone completion) {
    if (W* w = self.get()) w->CountryWarGivePraise(player, std::move(completion));
  };
  // A snapshot from the moment of the click, 0 when there is no reply yet.
  const int32_t left = St().m_InitResp ? St().m_InitResp->leaveLikeCount : 0;
  NimblyShowWindow(sender ? sender : sceneObject(), kRankWindow,
                   plat::ValueArray{BoxedGivePraise::Make(std::move(praise)), plat::Value(left)}, false, nullptr);
}

void W::OnRuleBtnNimblyClick(plat::SceneObject*) {
  plat::LiveRef<W> self(this);
  // The view object is kept, so the next click hands the existing one back to ShowRuleView.
  NimblyRuleView::ShowRuleView(sceneObject(), m_RuleObj.get(), kRuleType, [self](plat::SceneObject* obj) {
    if (W* w = self.get()) w->m_RuleObj = obj;
  });
}

void W::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  // The city table is emptied in the callback of the return, not before it.
  NimblyReturnBack(sender ? sender : sceneObject(), [] { CountryWarCityTableHelper::ClearAll(); });
}

// ---- praise ----

void W::OnPraiseClick(const std::shared_ptr<CountryWarRank>& rank) {
  if (rank && rank->rankPlayer) CountryWarGivePraise(rank->rankPlayer, nullptr);
}

// The completion runs only when a reply arrives; a refusal, an empty reply or a failed request
// does not call it.
void W::CountryWarGivePraise(const std::shared_ptr<CountryWarRankPlayer>& player, PraiseDone completion) {
  if (!player) return;
  const std::string key = player->PraisePlayerId();
  // Tested before the remaining count, so a player already praised gets this hint even when no
  // praises are left.
  if (St().m_PraisePlayerDic.count(key)) {
    countrywar_detail::Float(SysDelegate::Localised("countryWar_praiseResultTips2"));
    return;
  }
  if (!St().m_InitResp || St().m_InitResp->leaveLikeCount <= 0) {
    countrywar_detail::Float(SysDelegate::Localised("countryWar_praiseMax"));
    return;
  }
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  auto req = std::make_shared<CountryWarLikeReq>();
  req->zone = player->zone;
  req->playerId = player->playerBaseInfo ? player->playerBaseInfo->playerID : std::string();
  plat::LiveRef<W> self(this);
  h->NimblyHttpRequest<CountryWarLikeReq, CountryWarLikeResp>(
      "CountryWarLike", std::move(req),
      [self, player, key, completion = std::move(completion)](std::shared_ptr<CountryWarLikeResp> r) {
        if (!r) return;
        // A copy of the pointer keeps this situation alive through the callback, even if the
        // shared one is replaced meanwhile.
        const std::shared_ptr<CountryWarSituation> resp = St().m_InitResp;
        if (r->status != 0) {
          countrywar_detail::Float(SysDelegate::Localised("countryWar_praiseResultTips") + std::to_string(r->status));
        } else {
          // Written into the record the caller passed in, so a row holding the same record shows
          // the new total once it is redrawn.
          player->val2 = r->totalLike;
          if (resp) resp->leaveLikeCount = r->leaveLikeCount;
        }
        W* w = self.get();
        // With none left, the whole list is rebuilt so that each row learns of it: going from 1 to
        // 0 rebinds everything, going from 3 to 2 redraws a single row.
        if (resp && resp->leaveLikeCount < 1) {
          if (w) w->BindTopList();
        } else if (r->status != 1) {
          // Reached with status 0 and with other codes except 1, which leaves the player unmarked.
          UpdatePraiseCache(key);
          if (CountryWarSuperRankList* list = w ? w->superRankList.get() : nullptr)
            for (plat::SceneObject* o : list->NimblyItems())
              if (CountryWarSuperRankItem* row = o ? o->GetComponent<CountryWarSuperRankItem>() : nullptr) {
                const auto& rank = row->NimblyValue();
                if (rank && rank->rankPlayer && rank->rankPlayer->PraisePlayerId() == key) {
                  row->NimblyRefresh();
                  break;
                }
              }
        }
        if (completion) completion(r);
      },
      nullptr);
}

// Only the presence of the key counts, and emplace ignores a key that is already there.
void W::UpdatePraiseCache(const std::string& key) { St().m_PraisePlayerDic.emplace(key, true); }

void W::BindPraiseCache() {
  if (!St().m_InitResp) return;
  for (const std::string& key : St().m_InitResp->praiseList) UpdatePraiseCache(key);
}

void W::NotShowYesterdayToday() {
  // The choice and its day belong together: with an older day stored, InitSituationInfo would
  // switch the report on again at the next request.
  LocalPlayerData::SetBool(m_ShowYesterdayKey, false);
  LocalPlayerData::SetInt(m_YesterdayDateKey, LocalClock::DayOfYear());
}
